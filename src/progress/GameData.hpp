// The save snapshot: the 412 members that a save file carries, copied field for
// field from and to the progress record.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "progress/ModeTable.hpp"

namespace zorva {

struct GameData {
    bool MuteAudio = false;
    std::array<int32_t, kModeCount> counters{};  // unlock counters, by Mode
    // level results, by Mode then level - 1; Bonus Level 1 uses the first 10
    std::array<std::array<int32_t, kMaxLevels>, kModeCount> results{};

    bool operator==(const GameData&) const = default;
};

// One member of the save file, in file order.
struct GameDataMember {
    enum class Kind : uint8_t { MuteAudio, Counter, Result };
    std::string name;
    Kind kind;
    Mode mode;  // Counter and Result
    int level;  // Result: 1-based
};

inline constexpr int kGameDataMemberCount = 412;

// The 412 members in their file order: MuteAudio, the bonus counters, the
// regular counters, the bonus results, the regular results.
const std::vector<GameDataMember>& GameDataMembers();

// The one way to a member's value, as an integer (MuteAudio as 0 or 1). Inline, because
// the save format's encoder and decoder call it for every member of every message.
inline int32_t MemberValue(const GameData& data, const GameDataMember& member) {
    switch (member.kind) {
        case GameDataMember::Kind::MuteAudio:
            return data.MuteAudio ? 1 : 0;
        case GameDataMember::Kind::Counter:
            return data.counters[Index(member.mode)];
        case GameDataMember::Kind::Result:
            return data.results[Index(member.mode)][static_cast<size_t>(member.level) - 1];
    }
    return 0;
}

inline void SetMemberValue(GameData& data, const GameDataMember& member, int32_t value) {
    switch (member.kind) {
        case GameDataMember::Kind::MuteAudio:
            data.MuteAudio = value != 0;
            break;
        case GameDataMember::Kind::Counter:
            data.counters[Index(member.mode)] = value;
            break;
        case GameDataMember::Kind::Result:
            data.results[Index(member.mode)][static_cast<size_t>(member.level) - 1] = value;
            break;
    }
}

}  // namespace zorva
