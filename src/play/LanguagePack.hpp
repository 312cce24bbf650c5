// A language pack checked whole before a child can play it: its words, their pictures and
// clips, its letters' pictures and clips, and every clip the shipped voice has besides
// the words and letters. docs/languages.md tells what a pack holds.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "model/Language.hpp"

namespace zorva {

// Throws SceneError or LanguageError naming the file (and line) at fault. With `files`
// false, only the pack's text is checked (the browser, whose clips and pictures come later).
void CheckLanguagePack(const std::string& dataDir, const Language& language, bool files = true);

// Every installed language that loads and passes the check, English first; each one
// refused is told through `log` with why, and is not offered.
std::vector<Language> LoadLanguages(const std::string& dataDir, bool files,
                                    const std::function<void(const std::string&)>& log);

}  // namespace zorva
