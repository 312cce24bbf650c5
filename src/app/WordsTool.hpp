// `zorva words import FILE --list NAME`, `zorva words list` and `zorva words remove NAME`:
// the family's word lists from the command line, for a teacher at a computer.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace zorva {

// args are the words after "words"; `saveDir` is the save folder when the words give no
// --save-dir. Returns the process exit status (0, 1 bad input or failed, 2 usage).
int RunWordsCommand(const std::vector<std::string>& args, const std::string& saveDir,
                    std::ostream& out, std::ostream& err);

}  // namespace zorva
