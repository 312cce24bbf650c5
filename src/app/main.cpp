/*
 * Hands the process to one of the command-line tools when the first argument names it; otherwise
 * parses the arguments as game options and runs the game. A tool gets the words after its own
 * name, and its return value becomes the exit status. An option that cannot be parsed ends the
 * process with 2, an exception that escapes the game with 1.
 */
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/App.hpp"
#include "app/FamilyTool.hpp"
#include "app/LanguagesTool.hpp"
#include "app/SaveTool.hpp"
#include "app/WordsTool.hpp"

#ifndef ZORVA_VERSION
#define ZORVA_VERSION "0"
#endif

int main(int argc, char** argv) {
    // Leaves out argv[0], so args[0] is the first word after the program's name.
    std::vector<std::string> args(argv + 1, argv + argc);
    // Only the first word can pick a tool; anywhere else the same word goes to ParseOptions.
    if (!args.empty() && args[0] == "save")
        return zorva::RunSaveCommand({args.begin() + 1, args.end()}, std::cin, std::cout,
                                     std::cerr);
    if (!args.empty() && args[0] == "children")
        return zorva::RunChildrenCommand({args.begin() + 1, args.end()}, zorva::DefaultSaveDir(),
                                         std::cout, std::cerr);
    if (!args.empty() && args[0] == "progress")
        return zorva::RunProgressCommand({args.begin() + 1, args.end()}, zorva::DefaultSaveDir(),
                                         std::cout, std::cerr);
    if (!args.empty() && args[0] == "words")
        return zorva::RunWordsCommand({args.begin() + 1, args.end()}, zorva::DefaultSaveDir(),
                                      std::cout, std::cerr);
    if (!args.empty() && args[0] == "languages")
        return zorva::RunLanguagesCommand({args.begin() + 1, args.end()}, zorva::DefaultSaveDir(),
                                          std::cout, std::cerr);
    zorva::AppOptions options;
    try {
        options = zorva::ParseOptions(args);
    } catch (const std::invalid_argument& e) {
        std::cerr << "zorva: " << e.what() << " (try --help)\n";
        return 2;
    }
    // Help is tested before version, so asking for both prints only the usage.
    if (options.help) {
        std::cout << zorva::Usage();
        return 0;
    }
    if (options.version) {
        std::cout << "zorva " << ZORVA_VERSION << "\n";
        return 0;
    }
    try {
        return zorva::RunGame(options, std::cout, std::cerr);
    } catch (const std::exception& e) {
        // Faults are told where they happen; this only keeps a missed one from aborting.
        std::cerr << "zorva: " << e.what() << "\n";
        return 1;
    }
}
