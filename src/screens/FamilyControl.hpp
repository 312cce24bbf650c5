// The family on this device and the child now playing, for the whole run of the app:
// placed in the first scene beside the progress record, it survives every scene change.
// The save folder the game starts with holds the family; the chosen child's folder
// becomes the engine's persistent data path, so the progress record reads and writes
// that child's save file and nothing else.
//
// With one child the game runs as it always has: no file is made and nothing is shown.
// With two or more, the first request for the main menu in a run (the title timer's)
// opens the "who is playing?" screen instead; that screen opens the main menu.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/Family.hpp"
#include "engine/Object.hpp"

namespace zorva {

inline constexpr const char* kChildrenScene = "ChildrenScene";
inline constexpr const char* kParentsScene = "ParentsScene";

class FamilyControl : public Component {
  public:
    // The one live family; empty until the first one loads.
    static inline Ref<FamilyControl> control;

    FamilyControl() { UseLateFrame(); }
    FamilyControl(const FamilyControl& other) : Component(other) { UseLateFrame(); }

    void OnLoad() override;
    // After every frame step: the title's request for the main menu is known by then.
    void OnLateFrame() override;

    // The save folder the family lives in: the persistent data path the app started with.
    const std::string& saveRoot() const { return saveRoot_; }
    // The family, opened (and made) on first use; null if it cannot be had at all, and
    // then problem() says why.
    Family* family();
    const std::string& problem();
    // How many children play here; 1 while there is no family file yet.
    size_t ChildCount();
    std::vector<Child> Children();
    // The child now playing: the one chosen, or the first one.
    std::optional<Child> Current();
    // That child plays from now on: the progress record switches to the child's save.
    void Choose(const Child& child);
    std::string FolderOf(const Child& child) const;

    // The settings of the child now playing, read once per scene, so a change made in
    // the parents' corner acts from the next scene on. With no family (tests, or no file
    // yet) they are the defaults: the game as it ships.
    static ChildSettings Settings();
    // Reads them again now: for a scene being made, before it counts as the next scene.
    static ChildSettings FreshSettings();

    static void Bind(ClassBuilder<FamilyControl>& b);

  private:
    std::string saveRoot_;
    std::unique_ptr<Family> family_;
    std::string problem_;
    std::optional<int64_t> chosen_;
    bool opened_ = false;  // family() was tried
    bool asked_ = false;   // the start of this run's play was decided
    ChildSettings settings_;
    std::optional<uint64_t> settingsScene_;  // the scene serial settings_ was read in

    ChildSettings ReadSettings();
};

}  // namespace zorva
