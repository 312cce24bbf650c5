// What lives for the whole run of the game: the progress record, the family and the
// child playing, the children's histories, the word list being played and the voice
// that speaks the lists' words, what is being played, the level's events, the language
// and the signal that a file was committed. The app builds one session and offers it to
// the engine as a service; components reach it through Session::Of(engine()), never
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

#include "core/Committed.hpp"
#include "engine/Engine.hpp"
#include "model/HistoryWriter.hpp"
#include "model/Household.hpp"
#include "model/Language.hpp"
#include "model/LevelEvents.hpp"
#include "model/ListStage.hpp"
#include "model/ListVoice.hpp"
#include "model/ShippedModes.hpp"
#include "model/SpokenLines.hpp"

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
    // Waits until the writer has written and read what it was given, if it was ever made; then
    // what went wrong last (empty if nothing did).
    std::string FinishHistories();

    // Told after each write of a file of the save folder by the writers the session hands
    // it to (the progress record's save, the family's and the histories' commits).
    Committed& committed() { return committed_; }

    // The voice for the lists' words; returns the one it replaces.
    ListVoice SetVoice(ListVoice voice) { return std::exchange(voice_, std::move(voice)); }
    const ListVoice& voice() const { return voice_; }

    // The word list being played, the wins this run posted, the levels waiting for a word.
    ListPlayState& lists() { return lists_; }

    // What the level being played tells: its judged taps and its grading.
    LevelEvents& levelEvents() { return levelEvents_; }

    // The lines the screens ask the narrator to say.
    SpokenLines& spokenLines() { return spokenLines_; }

    // Set while a grown-up records a take (the corner's Voices page): the music is silent
    // then, so that the microphone hears only the voice.
    bool listening = false;

    // What is being played: the word list begun, else the shipped modes.
    PlayedStage& Stage();
    // What a level scene plays: the list being played if the scene is one of its levels,
    // else the shipped modes (a shipped level never takes a list's path).
    PlayedStage& StageOfLevel(std::string_view scene);

    // The language being played: the one the command line fixed, else the playing child's
    // (ChildSettings::language), else English. Only languages the app installed are
    // played; a child's language that is not one of them plays English.
    const Language& language() const { return language_; }
    // The languages that can be played, English first; what the app found sound.
    const std::vector<Language>& languages() const { return languages_; }
    void InstallLanguages(std::vector<Language> languages);
    // The language of every child this run (the command line's --language); empty: each
    // child's own.
    void FixLanguage(std::string code) { fixed_ = std::move(code); }
    const std::string& fixedLanguage() const { return fixed_; }
    // Makes the language being played the one it should be now, and the engine's clips
    // its own: the family's recordings in it (model/Recordings), then its pack's. Called at start,
    // when a child is chosen and when their settings change.
    void FollowLanguage(Engine& engine);
    // Installs a language and plays it for every child (a language made in code, as tests
    // do). Its clips are the data folder's until FollowLanguage.
    void SetLanguage(Language language);

  private:
    Committed committed_;  // first: the writers below tell it until they are gone
    std::map<std::type_index, Ref<Component>> claimed_;
    std::unique_ptr<Household> household_;
    std::unique_ptr<HistoryWriter> histories_;
    ListVoice voice_;
    ListPlayState lists_;
    LevelEvents levelEvents_;
    SpokenLines spokenLines_;
    ShippedModes shipped_{*this};
    ListProgress list_{*this};
    Language language_ = Language::English();
    std::vector<Language> languages_{Language::English()};
    std::string fixed_;
    std::string dataDir_;   // the engine's, when the clip folders were last set
    std::string recorded_;  // the family's recordings folder then
};

// Asks the narrator to say the line of that clip ("voice/lines/welcome.ogg") once nothing
// else speaks (audio/Narrator).
inline void SayLine(const Engine& engine, std::string clip) {
    Session::Of(engine).spokenLines().Say(std::move(clip), engine.sceneSerial());
}

}  // namespace zorva
