#include "app/DataFolder.hpp"

#include <system_error>

namespace zorva {

namespace {
// A folder is the game's data when it holds the first scene the game opens.
constexpr const char* kMarker = "scenes/TitleScene.scene";
}  // namespace

std::filesystem::path ExecutableDir() {
    std::error_code ec;
    // Linux names the running binary here, whatever the working folder or argv[0] say.
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty()) return {};
    return exe.parent_path();
}

std::filesystem::path FindDataDir(const std::filesystem::path& exeDir,
                                  const std::vector<std::filesystem::path>& places) {
    for (const std::filesystem::path& place : places) {
        if (place.empty()) continue;
        if (place.is_relative() && exeDir.empty()) continue;
        std::filesystem::path dir = place.is_relative() ? exeDir / place : place;
        std::error_code ec;
        if (!std::filesystem::is_regular_file(dir / kMarker, ec)) continue;
        std::filesystem::path found = std::filesystem::weakly_canonical(dir, ec);
        return ec ? dir.lexically_normal() : found;
    }
    return {};
}

}  // namespace zorva
