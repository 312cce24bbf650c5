#include "model/Household.hpp"

#include <filesystem>

#include "engine/Engine.hpp"
#include "model/GameControl.hpp"
#include "model/Session.hpp"

namespace zorva {

Household::Household(Engine& engine, std::string saveRoot)
    : engine_(engine), saveRoot_(std::move(saveRoot)) {}

Family* Household::family() {
    if (!opened_) {
        opened_ = true;
        try {
            family_ = std::make_unique<Family>(saveRoot_, &Session::Of(engine_).committed());
            if (!family_->damagedRows().empty()) engine_.Log(family_->damagedRows());
        } catch (const std::exception& e) {
            problem_ = std::string("The list of children cannot be opened: ") + e.what();
            engine_.Log(problem_);
        }
    }
    return family_.get();
}

const std::string& Household::problem() {
    if (Family* f = family(); f && problem_.empty()) return f->problem();
    return problem_;
}

bool Household::NoFileYet() const {
    std::error_code ec;
    return !opened_ &&
           !std::filesystem::exists(std::filesystem::path(saveRoot_) / Family::kFileName, ec);
}

size_t Household::ChildCount() {
    // No file yet: the one child of every first start, who needs nothing made.
    if (NoFileYet()) return 1;
    return Children().size();
}

std::vector<Child> Household::Children() {
    Family* f = family();
    if (!f) return {};
    try {
        return f->Children();
    } catch (const std::exception& e) {
        engine_.LogOnce(std::string("cannot read the children: ") + e.what());
        return {};
    }
}

std::optional<Child> Household::Current() {
    auto children = Children();
    if (children.empty()) return std::nullopt;
    if (chosen_)
        for (const Child& c : children)
            if (c.id == *chosen_) return c;
    return children.front();
}

std::string Household::FolderOf(const Child& child) const {
    // The first child's folder is the save folder itself, written as the app was given it.
    if (child.folder.empty() || !family_) return saveRoot_;
    return family_->FolderOf(child).string();
}

void Household::Choose(const Child& child) {
    chosen_ = child.id;
    settingsScene_.reset();
    if (GameControl* progress = Session::Of(engine_).progress())
        progress->UseFolder(FolderOf(child));
    Session::Of(engine_).FollowLanguage(engine_);
}

ChildSettings Household::ReadSettings() {
    // One child and no file: nothing was ever changed, and asking must not make the file.
    if (NoFileYet())
        settings_ = {};
    else if (auto child = Current(); child && Family::ValidSettings(child->settings))
        settings_ = child->settings;
    else {
        if (child) engine_.LogOnce("settings out of range for " + child->name + ": defaults");
        settings_ = {};
    }
    settingsScene_ = engine_.sceneSerial();
    return settings_;
}

ChildSettings Household::Settings() {
    if (settingsScene_ == engine_.sceneSerial()) return settings_;
    return ReadSettings();
}

ChildSettings Household::FreshSettings() { return ReadSettings(); }

}  // namespace zorva
