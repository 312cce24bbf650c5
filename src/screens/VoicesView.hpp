// The grown-ups' own voice in the parents' corner: what can be recorded in groups along
// the top (the letters, each stage's words, each list's words, the children's names, the
// spoken lines), the group's things as cards in the middle (a page at a time, a recorded
// one starred), and for the card chosen a big round button to press and hold while speaking:
// letting go ends the take, which is trimmed, levelled and kept (model/Recordings) to be
// played before the game's own clip. Holding it again redoes it; Play says the clip as the
// game will, Remove takes the recording away. On a keyboard, Space or Enter on the round
// button starts the take and again ends it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Capture.hpp"
#include "engine/Controls.hpp"
#include "engine/Object.hpp"

namespace zorva {

class Session;

class VoicesView : public Component {
  public:
    VoicesView() = default;
    // A take being made when the scene goes ends with it, and the music comes back.
    ~VoicesView() override;
    // Copied as scenes are made (never while taking).
    VoicesView(const VoicesView&) = default;
    VoicesView& operator=(const VoicesView&) = delete;

    static constexpr size_t kCardsPerPage = 15;
    static constexpr double kLongestTake = 12;  // seconds held before the take ends itself

    std::string card = "parts/VoiceCard.scene";
    Ref<Object> cards;                                     // a grid: the cards are placed under it
    Ref<Picture> letters, words, listWords, names, lines;  // the groups' buttons
    Ref<Text> group;             // the group's name (which stage, which list)
    Ref<Object> previous, next;  // the pages, then the stages or lists
    Ref<Object> chosen;          // the chosen card's side, hidden without one
    Ref<Picture> picture;        // the chosen thing's picture
    Ref<Text> label;             // and its name or text
    Ref<Picture> record;         // the round button, held to record
    Ref<Text> recordLabel;
    Ref<Object> play, remove;
    Ref<Text> message;

    enum class Group : uint8_t { Letters, Words, ListWords, Names, Lines };
    struct Item {
        std::string label;
        std::string clip;     // the clip the game plays: "voice/words/cat.ogg", "name:sam"
        std::string picture;  // empty: none
    };

    void OnFrame() override;
    // Reads what can be recorded again and shows the group open.
    void Show();
    void Say(const std::string& text);
    // Ends a take being made without keeping it (the page closes).
    void Cancel();
    bool recording() const { return taking_; }
    const std::vector<Item>& items() const { return items_; }
    std::optional<size_t> selected() const { return selected_; }

    void ShowLetters();
    void ShowWords();
    void ShowListWords();
    void ShowNames();
    void ShowLines();
    void Previous();
    void Next();
    void Choose(Picture* card);  // the card's object is named "Card<index>"
    void Play();
    void Remove();

    static void Bind(ClassBuilder<VoicesView>& b);

  private:
    void Open(Group g);
    std::vector<Item> ItemsOf(Group g, size_t part, std::string& name, size_t& parts) const;
    void MakeCards();
    void ShowChosen();
    void Begin();
    void End();
    std::string Code() const;
    bool Recorded(const Item& item) const;

    Group group_ = Group::Letters;
    size_t part_ = 0;   // which stage or list
    size_t parts_ = 1;  // how many the group has
    size_t page_ = 0;
    std::vector<Item> items_;
    std::vector<Ref<Object>> cardObjects_;
    std::optional<size_t> selected_;
    bool taking_ = false;
    std::optional<int> finger_;  // the touch holding the button; none: the mouse or a key
    bool byKey_ = false;
    std::vector<float> take_;
    uint64_t voice_ = 0;  // what Play started
    // While taking: the microphone and the session told, both outliving the scene.
    AudioCapture* mic_ = nullptr;
    Session* listening_ = nullptr;
};

}  // namespace zorva
