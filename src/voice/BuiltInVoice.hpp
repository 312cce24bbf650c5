// The run's one built-in voice for the words of parents' lists, made (with its worker
// thread, or between frames in the browser) the first time a word is asked for. It is
// the lists' voice from the start: ListPlay asks it for every word of a list begun.
#pragma once

#include "voice/WordClips.hpp"

namespace zorva {

WordClips& BuiltInVoice();

}  // namespace zorva
