#include "model/Session.hpp"

#include <stdexcept>

#include "model/GameControl.hpp"
#include "model/HistoryWriter.hpp"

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
    if (!household_) {
        household_ = std::make_unique<Household>(engine, std::move(saveRoot));
        engine.SetNameFolder(household_->namesFolder().string());
    }
    return *household_;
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
    auto level = ParseListScene(scene);
    if (lists_.playing && level && level->first == lists_.playing->listId()) return list_;
    return shipped_;
}

std::string Session::FinishHistories() {
    if (!histories_) return "";
    histories_->Flush();
    return histories_->problem();
}

HistoryWriter& Session::histories() {
    // Problems are told on the game's thread, by whoever posted.
    if (!histories_) histories_ = std::make_unique<HistoryWriter>(nullptr, &committed_);
    return *histories_;
}

}  // namespace zorva
