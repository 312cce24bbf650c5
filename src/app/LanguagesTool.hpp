// zorva languages list: the language packs a data folder holds, as JSON.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace zorva {

// The shipped data folder (beside the binary, installed or in the build); empty if none.
std::string ShippedDataDir();

// args: the words after "languages". Returns the exit status.
int RunLanguagesCommand(const std::vector<std::string>& args, const std::string& saveDir,
                        std::ostream& out, std::ostream& err);

}  // namespace zorva
