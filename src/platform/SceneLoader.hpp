// Builds a scene from its text: objects, components, field values and button
// bindings, every name checked against the registry. Nothing runs here: the
// engine installs the scene and calls the load and start steps.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Engine.hpp"
#include "platform/SceneText.hpp"

namespace zorva {

// Throws SceneError naming the file, the line and the field.
std::unique_ptr<Scene> BuildScene(Engine& engine, const std::string& name, std::string_view text,
                                  const std::string& file);
std::unique_ptr<Scene> BuildScene(Engine& engine, const std::string& name, const SceneDoc& doc);
std::optional<std::string> ReadSceneText(const std::string& file);
// Reads DATA/scenes/NAME.scene, or asks the engine's scene sources for NAME.
std::unique_ptr<Scene> LoadSceneFile(Engine& engine, const std::string& dataDir,
                                     const std::string& name);

}  // namespace zorva
