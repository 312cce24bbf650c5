// What lives for the whole run of the game: the progress record, the family and the
// child playing, the children's histories, the word list being played and the voice
// that speaks the lists' words. The app builds one session and offers it to the
// engine as a service; components reach it through Session::Of(engine()), never
// through a static.
//
// The progress record and the family's anchor are components that the first scene
// places. The first of each class to load claims its place here (Claim) and survives
// every scene change; a later one is removed by its own load step. A claimed
// component that goes (its engine ends) leaves its place empty.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>

#include "engine/Engine.hpp"
#include "model/HistoryWriter.hpp"
#include "model/Household.hpp"
#include "model/Language.hpp"
#include "model/ListStage.hpp"
#include "model/ListVoice.hpp"

namespace zorva {

class GameControl;

class Session {
  public:
    Session();
    ~Session();  // the histories' writer writes what is queued, then stops
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // The engine's session; throws std::logic_error if it was given none.
    static Session& Of(const Engine& engine);

    // The run's one component of class T: true if `component` holds the place (it took it
    // now, or held it already), false if another one does.
    template <class T>
    bool Claim(T& component) {
        Ref<Component>& held = claimed_[typeid(T)];
        if (!held) held = Ref<Component>(&component);
        return held.get() == &component;
    }
    template <class T>
    T* One() const {
        auto it = claimed_.find(typeid(T));
        return it == claimed_.end() ? nullptr : static_cast<T*>(it->second.get());
    }
    // The progress record, or null before one loaded.
    GameControl* progress() const;
    // The progress record; throws MissingReference before one loaded.
    GameControl& Record() const;

    // The family, once the first scene's family anchor began it; null before (and in
    // scenes that place none).
    Household* household() { return household_ ? household_.get() : nullptr; }
    Household& BeginHousehold(Engine& engine, std::string saveRoot);
    // The household's family (Household::family), or null without a household.
    Family* family() { return household_ ? household_->family() : nullptr; }
    // The playing child's settings (Household::Settings), or the defaults without a family.
    ChildSettings Settings();
    ChildSettings FreshSettings();

    // The one writer of the children's histories, made on first use.
    HistoryWriter& histories();

    // The voice for the lists' words; returns the one it replaces.
    ListVoice SetVoice(ListVoice voice) { return std::exchange(voice_, std::move(voice)); }
    const ListVoice& voice() const { return voice_; }

    // The word list being played, the wins this run posted, the levels waiting for a word.
    ListPlayState& lists() { return lists_; }

    // The language of the run: English unless the app sets another before the first scene.
    const Language& language() const { return language_; }
    void SetLanguage(Language language) { language_ = std::move(language); }

  private:
    std::map<std::type_index, Ref<Component>> claimed_;
    std::unique_ptr<Household> household_;
    std::unique_ptr<HistoryWriter> histories_;
    ListVoice voice_;
    ListPlayState lists_;
    Language language_ = Language::English();
};

}  // namespace zorva
