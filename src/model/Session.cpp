/*
 * Holds the state shared through a run and decides which record, language and stage are in force.
 * BeginHousehold makes the family and then calls FollowLanguage, which picks the language and
 * gives the engine its text lookup and clip folders. Stage and StageOfLevel choose between the
 * word list and the shipped modes by whether a list is playing.
 */
#include "model/Session.hpp"

#include <algorithm>
#include <stdexcept>

#include "model/GameControl.hpp"
#include "model/HistoryWriter.hpp"
#include "model/Recordings.hpp"

namespace zorva {

Session::Session() = default;
Session::~Session() = default;

Session& Session::Of(const Engine& engine) {
    Session* session = engine.FindService<Session>();
    if (!session) throw std::logic_error("the engine was given no session");
    return *session;
}

GameControl* Session::progress() const { return One<GameControl>(); }

GameControl& Session::Record() const {
    GameControl* record = progress();
    if (!record) throw MissingReference();
    return *record;
}

Household& Session::BeginHousehold(Engine& engine, std::string saveRoot) {
    // Only the first call counts: a later one gets the same household, and its saveRoot is
    // ignored.
    if (!household_) {
        household_ = std::make_unique<Household>(engine, std::move(saveRoot));
        engine.SetNameFolder(household_->namesFolder().string());
        // Must come after household_ is set, since the child's language and the recordings folder
        // are read from it.
        FollowLanguage(engine);
    }
    return *household_;
}

void Session::InstallLanguages(std::vector<Language> languages) {
    languages_ = std::move(languages);
    // English has to stand first because FollowLanguage falls back to the front of this list,
    // which must therefore never be empty.
    if (languages_.empty() || !languages_.front().english())
        languages_.insert(languages_.begin(), Language::English());
    // The language being played keeps its catalogue if it is English's.
    for (const Language& l : languages_)
        if (l.code() == language_.code()) language_ = l;
}

void Session::SetLanguage(Language language) {
    fixed_ = language.code();
    auto same = std::find_if(languages_.begin(), languages_.end(),
                             [&](const Language& l) { return l.code() == language.code(); });
    if (same != languages_.end())
        *same = language;
    else
        languages_.push_back(language);
    // Moved last: the search and the copies above still read it.
    language_ = std::move(language);
}

void Session::FollowLanguage(Engine& engine) {
    const std::string want = fixed_.empty() ? FreshSettings().language : fixed_;
    const Language* chosen = &languages_.front();
    for (const Language& l : languages_)
        if (l.code() == want) chosen = &l;
    if (chosen->code() != want)
        engine.LogOnce("the language \"" + want + "\" is not installed; " + chosen->name() +
                       " is played");
    // The family's recordings come first: a grown-up's voice before a pack's or the shipped.
    const std::string recorded = household_ ? household_->recordingsFolder().string() : "";
    // The clip folders depend on just these three values, so if none has changed the engine
    // already has the right ones.
    if (chosen->code() == language_.code() && dataDir_ == engine.dataDir() && recorded_ == recorded)
        return;
    language_ = *chosen;
    // The lambda reads language_ at each lookup, so a later change of language needs no new
    // function. It holds `this`, so the session must outlive its use. A missing or empty
    // translation shows the English.
    engine.SetSceneTexts([this](const std::string& english) {
        const std::string* shown = language_.catalogue().Find(english);
        return shown && !shown->empty() ? *shown : english;
    });
    dataDir_ = engine.dataDir();
    recorded_ = recorded;
    std::vector<std::string> folders;
    if (!recorded.empty()) folders = Recordings(recorded).ClipFolders(language_.code());
    if (!language_.folder().empty()) folders.push_back(engine.dataDir() + "/" + language_.folder());
    engine.SetClipFolders(std::move(folders));
}

ChildSettings Session::Settings() { return household_ ? household_->Settings() : ChildSettings{}; }

ChildSettings Session::FreshSettings() {
    return household_ ? household_->FreshSettings() : ChildSettings{};
}

PlayedStage& Session::Stage() {
    if (lists_.playing) return list_;
    return shipped_;
}

PlayedStage& Session::StageOfLevel(std::string_view scene) {
    // A scene of some other list than the one playing is answered by the shipped modes.
    auto level = ParseListScene(scene);
    if (lists_.playing && level && level->first == lists_.playing->listId()) return list_;
    return shipped_;
}

std::string Session::FinishHistories() {
    if (!histories_) return "";
    // Flushed before the problem is read, so that a failure of a write still queued is reported
    // too. Going through histories() here would make a writer merely to flush it.
    histories_->Flush();
    return histories_->problem();
}

HistoryWriter& Session::histories() {
    // Problems are told on the game's thread, by whoever posted.
    if (!histories_) histories_ = std::make_unique<HistoryWriter>(nullptr, &committed_);
    return *histories_;
}

}  // namespace zorva
