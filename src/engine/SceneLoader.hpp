// Builds a scene from its text: first every instance of another scene file is
// placed (docs/scene-format.md, "Instances"), then the objects, components, field
// values and button bindings are made, every name checked against the registry.
// Nothing runs here: the engine installs the scene and calls the load and start
// steps.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Engine.hpp"
#include "engine/SceneText.hpp"

namespace zorva {

// The scene with every instance and include placed: it holds plain objects only.
// Scene files are named from `scenesDir`. Throws SceneError naming the file, the
// line and the field, or the chain of files for a file that places itself.
// `keep`, if given, holds placed files from one call to the next, by file name:
// for a source that makes many scenes of the same files.
using PlacedFiles = std::map<std::string, SceneDoc, std::less<>>;
SceneDoc PlaceInstances(SceneDoc doc, const std::string& scenesDir, PlacedFiles* keep = nullptr);

// Throws SceneError naming the file, the line and the field. Files that the scene
// places are read from the engine's DATA/scenes.
std::unique_ptr<Scene> BuildScene(Engine& engine, const std::string& name, std::string_view text,
                                  const std::string& file);
std::unique_ptr<Scene> BuildScene(Engine& engine, const std::string& name, const SceneDoc& doc);
// The one top-level object of DATA/scenes/FILE (such as "parts/Key.scene"), with
// everything under it, built but not yet live: for code that places copies of a part
// while its scene runs (Lifecycle::Place). Its bindings may name only its own objects.
// Throws SceneError for a missing or bad file, or one with more than one top object.
std::unique_ptr<Object> BuildPart(Engine& engine, const std::string& file);
// Builds the part and places it under `parent` at `at`, moved with everything under it as
// an instance in a scene file is; live at once. `prepare` may set its fields first, before
// any of its load steps run.
Object& PlacePart(Engine& engine, const std::string& file, Object& parent, Vec2 at,
                  const std::function<void(Object&)>& prepare = {});
// The text of a scene file of at most kSceneMaxFileBytes; nullopt if there is none.
// Throws SceneError for one that cannot be read: a pipe, a device, too large, no access.
std::optional<std::string> ReadSceneText(const std::string& file);
// Reads DATA/scenes/NAME.scene, or asks the engine's scene sources for NAME. A
// scene without objects is refused.
std::unique_ptr<Scene> LoadSceneFile(Engine& engine, const std::string& dataDir,
                                     const std::string& name);

}  // namespace zorva
