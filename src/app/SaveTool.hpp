// `zorva save show FILE` and `zorva save make FILE`: inspect or repair a save file.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace zorva {

// args are the words after "save". Returns the process exit status.
int RunSaveCommand(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                   std::ostream& err);

}  // namespace zorva
