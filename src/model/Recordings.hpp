// The family's own recordings: a grown-up's voice saying a letter, a word, a spoken line,
// a child's name or a word of a list, played in place of the shipped or built-in clip.
// They live beside the family's other files, under <save folder>/recordings/:
//
//   <language code>/voice/letters/a.wav, <code>/voice/words/cat.wav, <code>/voice/lines/...
//       a shipped clip "voice/.../x.ogg" as said in that language
//   names/<word>.wav       a child's name ("name:<word>"), the same in every language
//   lists/<id>/<word>.wav  a word of a list ("list-word:<id>/<word>"); a list is made in
//                          one language, so its words are said the same whatever is played
//
// These folders come before the data folder among the engine's clip folders
// (Engine::SetClipFolders), so a recording is the clip a level loads by the shipped name.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/Committed.hpp"

namespace zorva {

class Recordings {
  public:
    // `root`: the family's recordings folder.
    explicit Recordings(std::filesystem::path root) : root_(std::move(root)) {}

    // The file of the recording of `clip` in the language `code`; nullopt for a name no
    // recording can take (not a voice clip, or one that would reach out of the folder).
    std::optional<std::filesystem::path> FileOf(const std::string& clip,
                                                const std::string& code) const;
    bool Has(const std::string& clip, const std::string& code) const;
    // Writes the recording as a WAV file through a temporary one renamed into place, and
    // tells `committed`; returns why not (empty when written).
    std::string Save(const std::string& clip, const std::string& code,
                     std::span<const float> samples, int rate, const Committed& committed) const;
    // Takes the recording away, so the shipped clip plays again; returns why not.
    std::string Remove(const std::string& clip, const std::string& code,
                       const Committed& committed) const;
    // The engine's clip folders for a language, the recordings' first.
    std::vector<std::string> ClipFolders(const std::string& code) const;

  private:
    std::filesystem::path root_;
};

}  // namespace zorva
