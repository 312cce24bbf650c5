// `zorva children list` and `zorva progress show CHILD`: the family's children, and how
// one child is doing, as JSON for a parent or a teacher at a computer.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace zorva {

// args are the words after "children" or "progress"; `saveDir` is the save folder when
// the words give no --save-dir. Returns the process exit status (0, 1 failed, 2 usage).
int RunChildrenCommand(const std::vector<std::string>& args, const std::string& saveDir,
                       std::ostream& out, std::ostream& err);
int RunProgressCommand(const std::vector<std::string>& args, const std::string& saveDir,
                       std::ostream& out, std::ostream& err);

}  // namespace zorva
