// The built-in voice for the words of parents' lists and the children's names, as the
// session's ListVoice: one WordClips of the run's language (with its worker thread, or
// between frames in `spare` in the browser), made the first time the voice is used and
// shared by every copy of the ListVoice returned.
#pragma once

#include "core/SpareTime.hpp"
#include "model/Language.hpp"
#include "model/ListVoice.hpp"

namespace zorva {

// `spare` must outlive every copy of the voice; the language is copied.
ListVoice BuiltInVoice(SpareTime& spare, const Language& language = Language::English());

}  // namespace zorva
