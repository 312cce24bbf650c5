// The family on this device and the child now playing, for the whole run of the app.
// The save folder the game starts with holds the family; the chosen child's folder
// becomes the engine's persistent data path, so the progress record reads and writes
// that child's save file and nothing else.
//
// With one child the game runs as it always has: no file is made and nothing is shown.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/Family.hpp"

namespace zorva {

class Engine;

class Household {
  public:
    // `saveRoot`: the persistent data path the app started with.
    Household(Engine& engine, std::string saveRoot);

    // The save folder the family lives in.
    const std::string& saveRoot() const { return saveRoot_; }
    // Where the children's names are kept as the voice says them (<name>.wav).
    std::filesystem::path namesFolder() const { return std::filesystem::path(saveRoot_) / "names"; }
    // The grown-ups' own recordings of the game's clips (model/Recordings).
    std::filesystem::path recordingsFolder() const {
        return std::filesystem::path(saveRoot_) / "recordings";
    }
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
    // A child was chosen in this run (on "Who is playing?" or in the corner).
    bool chosen() const { return chosen_.has_value(); }

    // The settings of the child now playing, read once per scene, so a change made in
    // the parents' corner acts from the next scene on. With no family file yet they are
    // the defaults: the game as it ships.
    ChildSettings Settings();
    // Reads them again now: for a scene being made, before it counts as the next scene.
    ChildSettings FreshSettings();

  private:
    ChildSettings ReadSettings();
    bool NoFileYet() const;

    Engine& engine_;
    std::string saveRoot_;
    std::unique_ptr<Family> family_;
    std::string problem_;
    std::optional<int64_t> chosen_;
    bool opened_ = false;  // family() was tried
    ChildSettings settings_;
    std::optional<uint64_t> settingsScene_;  // the scene serial settings_ was read in
};

}  // namespace zorva
