/*
 * Builds the member list once, on the first call, and returns the same vector from then on; the
 * order of the loops here is the file order.
 */
#include "progress/GameData.hpp"

namespace zorva {

namespace {
std::vector<GameDataMember> MakeMembers() {
    std::vector<GameDataMember> members;
    members.reserve(kGameDataMemberCount);
    // Mode and level are fillers here: MemberValue reads neither for this kind.
    members.push_back({"MuteAudio", GameDataMember::Kind::MuteAudio, Mode::Lev1E, 0});
    // Bonus stages first, for counters and for results alike.
    auto bonusFirst = [](auto&& visit) {
        // Two passes, so modes keep their table order within each group; a stem starting with B
        // marks a bonus stage.
        for (bool bonus : {true, false})
            for (const ModeRow& row : kModes)
                if ((Row(row.stage).resultStem[0] == 'B') == bonus) visit(row);
    };
    bonusFirst([&](const ModeRow& row) {
        members.push_back({std::string(row.counter), GameDataMember::Kind::Counter, row.mode, 0});
    });
    bonusFirst([&](const ModeRow& row) {
        for (int level = 1; level <= LevelCount(row.mode); ++level)
            members.push_back(
                {ResultName(row.mode, level), GameDataMember::Kind::Result, row.mode, level});
    });
    return members;
}
}  // namespace

const std::vector<GameDataMember>& GameDataMembers() {
    static const std::vector<GameDataMember> members = MakeMembers();
    return members;
}

}  // namespace zorva
