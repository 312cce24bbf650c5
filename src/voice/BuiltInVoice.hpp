// The built-in voice for the words of parents' lists, as the session's ListVoice: one
// WordClips (with its worker thread, or between frames in `spare` in the browser), made
// the first time the voice is used and shared by every copy of the ListVoice returned.
#pragma once

#include "core/SpareTime.hpp"
#include "model/ListVoice.hpp"

namespace zorva {

// `spare` must outlive every copy of the voice.
ListVoice BuiltInVoice(SpareTime& spare);

}  // namespace zorva
