// The family's word lists in the parents' corner: a button per list down the left (a
// page of them at a time), and for the list chosen there its picture, name and words,
// to rename, delete after a confirm step, and give words or take them away. Names and
// words are typed on the name keyboard, pictures picked from the shipped ones. A new
// word is kept only once the voice has said it into the list's folder (a build without
// one keeps it at once), and a text file dropped on the window becomes a new list named
// after the file.
//
// Every change goes through WordLists, which checks it whole: what it refuses is shown
// with its reason and leaves the lists as they were.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/Controls.hpp"
#include "engine/Object.hpp"
#include "model/WordLists.hpp"

namespace zorva {

class NameKeyboard;
class PicturePicker;

class ListsView : public Component {
  public:
    static constexpr size_t kRowsPerPage = 6;

    std::string row = "parts/ListRow.scene";    // a list's button
    std::string chip = "parts/WordChip.scene";  // a word's button
    Ref<Object> rows;                           // a grid: the lists' buttons are placed under it
    Ref<Object> previous, next;                 // the pages of lists
    Ref<Object> editor;                         // the chosen list's side, hidden without one
    Ref<Text> empty;                            // what to do while there are no lists
    Ref<Picture> picture;                       // the list's picture, a button
    Ref<Text> name, count, message;
    Ref<Object> words;  // a grid: the words' buttons are placed under it
    Ref<Object> confirm;
    Ref<Text> confirmText;
    Ref<NameKeyboard> keyboard;
    Ref<PicturePicker> picker;

    // Reads the lists again and shows them, the list `select` chosen if it is one.
    void Show(std::optional<int64_t> select = std::nullopt);
    // A file dropped on the window: a new list named after the file, or the reason not.
    void Import(const std::string& path);
    void Say(const std::string& text);
    std::optional<int64_t> selected() const { return selected_; }

    void NewList();
    void ChooseList(Picture* button);  // the button's object is named "List<id>"
    void ChooseWord(Picture* button);  // named by its word
    void Rename();
    void Delete();
    void ConfirmDelete();
    void Keep();
    void AddWord();
    void RemoveWord();
    void ListPicture();
    void WordPicture();
    void PreviousLists();
    void NextLists();

    static void Bind(ClassBuilder<ListsView>& b);

  private:
    // A word offered on the keyboard, to join a list once it has its clip (a new list when
    // `list` is 0).
    struct Waiting {
        int64_t list = 0;
        std::string listName;
        std::string word;
    };
    std::optional<WordList> Chosen() const;
    void MakeRows();
    void MakeWords(const WordList& list);
    // What OK on the word keyboard does: checks the word, then asks for its clip.
    std::optional<std::string> Offer(int64_t list, const std::string& listName,
                                     const std::string& word);
    // The clip is there: the word joins its list. Returns why not.
    std::optional<std::string> Join(const Waiting& w);
    void OpenWordKeyboard(int64_t list, const std::string& listName, const std::string& heading);
    bool KeyboardOpen() const;

    // Once the voice has said the word offered as number `offer` into `folder`, or failed
    // to: the word joins its list and the keyboard closes, or the keyboard says why not.
    Routine JoinOnceSaid(Waiting w, std::filesystem::path folder, uint64_t offer);
    // The keyboard closed before the new list's first word was kept: no list is made.
    Routine DropDraftWithoutAWord();
    // A word of a dropped file, said into its list's folder; one the voice fails is told.
    Routine SayDroppedWord(std::filesystem::path folder, std::string word);

    std::vector<WordList> lists_;
    std::vector<Ref<Object>> rowObjects_, wordObjects_;
    std::optional<int64_t> selected_;
    std::optional<std::string> selectedWord_;
    size_t firstRow_ = 0;
    uint64_t offers_ = 0;  // words offered so far: one waiting for its voice is the last
    std::optional<std::string> draft_;  // a new list's name, until its first word is kept
};

}  // namespace zorva
