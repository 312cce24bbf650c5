#include "screens/FamilyControl.hpp"

#include <filesystem>

#include "engine/Engine.hpp"
#include "progress/GameControl.hpp"
#include "screens/LevelControl.hpp"

namespace zorva {

void FamilyControl::OnLoad() {
    if (!control) {
        control = Ref<FamilyControl>(this);
        object().MarkSurvive();
        saveRoot_ = engine().persistentDataPath();
    } else if (control.get() != this) {
        object().Remove();
    }
}

void FamilyControl::OnLateFrame() {
    if (asked_ || control.get() != this) return;
    const auto& pending = engine().pendingScene();
    if (!pending || *pending != kMainMenuScene) return;
    asked_ = true;
    if (ChildCount() >= 2) engine().LoadScene(kChildrenScene);
}

Family* FamilyControl::family() {
    if (!opened_) {
        opened_ = true;
        try {
            family_ = std::make_unique<Family>(saveRoot_);
        } catch (const std::exception& e) {
            problem_ = std::string("The list of children cannot be opened: ") + e.what();
            engine().Log(problem_);
        }
    }
    return family_.get();
}

const std::string& FamilyControl::problem() {
    if (Family* f = family(); f && problem_.empty()) return f->problem();
    return problem_;
}

size_t FamilyControl::ChildCount() {
    std::error_code ec;
    // No file yet: the one child of every first start, who needs nothing made.
    if (!opened_ &&
        !std::filesystem::exists(std::filesystem::path(saveRoot_) / Family::kFileName, ec))
        return 1;
    return Children().size();
}

std::vector<Child> FamilyControl::Children() {
    Family* f = family();
    if (!f) return {};
    try {
        return f->Children();
    } catch (const std::exception& e) {
        engine().LogOnce(std::string("cannot read the children: ") + e.what());
        return {};
    }
}

std::optional<Child> FamilyControl::Current() {
    auto children = Children();
    if (children.empty()) return std::nullopt;
    if (chosen_)
        for (const Child& c : children)
            if (c.id == *chosen_) return c;
    return children.front();
}

std::string FamilyControl::FolderOf(const Child& child) const {
    // The first child's folder is the save folder itself, written as the app was given it.
    if (child.folder.empty() || !family_) return saveRoot_;
    return family_->FolderOf(child).string();
}

void FamilyControl::Choose(const Child& child) {
    chosen_ = child.id;
    settingsScene_.reset();
    asked_ = true;
    if (GameControl::control) GameControl::control->UseFolder(FolderOf(child));
}

ChildSettings FamilyControl::ReadSettings() {
    std::error_code ec;
    // One child and no file: nothing was ever changed, and asking must not make the file.
    if (!opened_ &&
        !std::filesystem::exists(std::filesystem::path(saveRoot_) / Family::kFileName, ec))
        settings_ = {};
    else if (auto child = Current(); child && Family::ValidSettings(child->settings))
        settings_ = child->settings;
    else {
        if (child) engine().LogOnce("settings out of range for " + child->name + ": defaults");
        settings_ = {};
    }
    settingsScene_ = engine().sceneSerial();
    return settings_;
}

ChildSettings FamilyControl::Settings() {
    if (!control) return {};
    FamilyControl& f = *control;
    if (f.settingsScene_ == f.engine().sceneSerial()) return f.settings_;
    return f.ReadSettings();
}

ChildSettings FamilyControl::FreshSettings() {
    if (!control) return {};
    return control->ReadSettings();
}

void FamilyControl::Bind(ClassBuilder<FamilyControl>&) {}

ZORVA_COMPONENT(FamilyControl)

}  // namespace zorva
