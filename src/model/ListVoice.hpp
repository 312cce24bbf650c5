// How a list's words come to be spoken into `<folder>/<word>.wav`: on the desktop the
// built-in voice (voice/BuiltInVoice); where none is given, every word plays without
// its clip.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace zorva {

enum class WordClipState { Pending, Ready, Failed };

struct ListVoice {
    std::function<WordClipState(const std::filesystem::path& folder, const std::string& word)>
        request;
    // Why a word failed.
    std::function<std::string(const std::filesystem::path& folder, const std::string& word)> error;
    // Blocks until every word asked for is spoken or failed: headless runs, never a window.
    std::function<void()> wait = {};
};

}  // namespace zorva
