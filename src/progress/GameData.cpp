#include "progress/GameData.hpp"

namespace zorva {

namespace {
std::vector<GameDataMember> MakeMembers() {
    std::vector<GameDataMember> members;
    members.reserve(kGameDataMemberCount);
    members.push_back({"MuteAudio", GameDataMember::Kind::MuteAudio, Mode::Lev1E, 0});
    // Bonus stages first, for counters and for results alike.
    auto bonusFirst = [](auto&& visit) {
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

int32_t MemberValue(const GameData& data, const GameDataMember& member) {
    switch (member.kind) {
        case GameDataMember::Kind::MuteAudio:
            return data.MuteAudio ? 1 : 0;
        case GameDataMember::Kind::Counter:
            return data.counters[Index(member.mode)];
        case GameDataMember::Kind::Result:
            return data.results[Index(member.mode)][member.level - 1];
    }
    return 0;
}

void SetMemberValue(GameData& data, const GameDataMember& member, int32_t value) {
    switch (member.kind) {
        case GameDataMember::Kind::MuteAudio:
            data.MuteAudio = value != 0;
            break;
        case GameDataMember::Kind::Counter:
            data.counters[Index(member.mode)] = value;
            break;
        case GameDataMember::Kind::Result:
            data.results[Index(member.mode)][member.level - 1] = value;
            break;
    }
}

}  // namespace zorva
