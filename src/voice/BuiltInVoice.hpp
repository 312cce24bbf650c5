// The built-in voice for the words of parents' lists and the children's names, as the
// session's ListVoice: a word is said in the language being played when it is asked
// for (Session::language), by that language's WordClips (with its worker thread, or
// between frames in `spare` in the browser), made the first time a word is asked in it
// and shared by every copy of the ListVoice returned.
#pragma once

#include "core/SpareTime.hpp"
#include "model/ListVoice.hpp"
#include "model/Session.hpp"

namespace zorva {

// `spare` and `session` must outlive every copy of the voice.
ListVoice BuiltInVoice(SpareTime& spare, const Session& session);

}  // namespace zorva
