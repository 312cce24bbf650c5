/*
 * Builds level scene and result names from the mode tables and turns names back into modes and
 * levels. The look-ups are exact, case-sensitive scans of the mode rows, and an unknown name gives
 * an empty result.
 */
#include "progress/ModeTable.hpp"

#include <charconv>

namespace zorva {

std::string LevelSceneName(std::string_view prefix, int32_t level) {
    return std::string(prefix) + std::to_string(level);
}

std::string ResultName(Mode m, int level) {
    const ModeRow& row = Row(m);
    std::string name(Row(row.stage).resultStem);
    name += Letter(row.difficulty);
    // Two digits, zero-padded: level 7 gives "07", level 20 gives "20". ResultByName relies on
    // this fixed width.
    name += static_cast<char>('0' + level / 10);
    name += static_cast<char>('0' + level % 10);
    return name;
}

namespace {
// The member pointer picks which name column to compare, so one scan serves all three look-ups.
template <class Field>
std::optional<Mode> Find(std::string_view name, Field field) {
    for (const ModeRow& row : kModes)
        if (row.*field == name) return row.mode;
    return std::nullopt;
}
}  // namespace

std::optional<Mode> ModeByFlag(std::string_view flag) { return Find(flag, &ModeRow::flag); }
std::optional<Mode> ModeByCounter(std::string_view c) { return Find(c, &ModeRow::counter); }
std::optional<Mode> ModeByOperation(std::string_view op) { return Find(op, &ModeRow::operation); }

std::optional<std::pair<Mode, int>> ResultByName(std::string_view name) {
    if (name.size() < 4) return std::nullopt;
    std::string_view digits = name.substr(name.size() - 2);
    if (digits[0] < '0' || digits[0] > '9' || digits[1] < '0' || digits[1] > '9')
        return std::nullopt;
    // Read from the end, since stems differ in length: "BLevel1E10" splits into "BLevel1", 'E' and
    // 10.
    int level = (digits[0] - '0') * 10 + (digits[1] - '0');
    char letter = name[name.size() - 3];
    std::string_view stem = name.substr(0, name.size() - 3);
    for (const ModeRow& row : kModes) {
        if (Row(row.stage).resultStem != stem || Letter(row.difficulty) != letter) continue;
        // Stem and letter fit only one row, so a bad level ends the search: "BLevel1E11" fails
        // because that stage has 10 levels.
        if (level < 1 || level > LevelCount(row.mode)) return std::nullopt;
        return std::pair{row.mode, level};
    }
    return std::nullopt;
}

}  // namespace zorva
