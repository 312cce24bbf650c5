// How a list's words come to be spoken into `<folder>/<word>.wav` (English's) or
// `<folder>/<code>/<word>.wav` (another language's, WordVoiceFolder): the built-in voice
// (voice/BuiltInVoice); where none is given, every word plays without its clip.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "model/Language.hpp"

namespace zorva {

// The folder, inside a list's clip folder and the names' folder, that holds the words
// the built-in voice says in `language`: none for English, whose clips stay where they
// always were, else the language's code, so that a word spelled alike in two languages
// ("pan") is said in each.
inline std::string WordVoiceFolder(const Language& language) {
    return language.code() == "en" ? "" : language.code();
}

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
