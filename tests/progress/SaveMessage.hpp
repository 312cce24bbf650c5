// Save file messages built member by member, independently of the encoder, for the
// format's tests and benchmarks: a test can add, drop or retype members and change any
// field of the records.
#pragma once

#include <bit>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "progress/GameData.hpp"
#include "progress/SaveFormat.hpp"

namespace zorva::test {

using Bytes = std::vector<uint8_t>;

// Every member a different value, MuteAudio set: a misplaced member shows.
inline GameData Distinct(uint32_t seed = 7) {
    GameData data;
    const auto& members = GameDataMembers();
    // The multiplier is odd, so the wrapping 32-bit product differs for each index, and the xor
    // with the seed keeps the values apart. The arithmetic is unsigned because signed overflow
    // would be undefined. With seed 7, member 0 gets 7 and member 1 gets 0x9e3779b6, which is
    // negative as an int32_t.
    for (size_t i = 0; i < members.size(); ++i)
        SetMemberValue(data, members[i],
                       static_cast<int32_t>(static_cast<uint32_t>(i) * 2654435761u ^ seed));
    // Has to follow the loop, which runs over MuteAudio's entry in the member list too.
    data.MuteAudio = true;
    return data;
}

// Low byte first on any host: 258 becomes 02 01 00 00 and -1 becomes ff ff ff ff.
inline void PutInt32(Bytes& out, int32_t v) {
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> shift));
}
inline void PutInt64(Bytes& out, int64_t v) {
    for (int shift = 0; shift < 64; shift += 8)
        out.push_back(static_cast<uint8_t>(static_cast<uint64_t>(v) >> shift));
}
inline void PutString(Bytes& out, std::string_view s) {
    // The length counts bytes, not characters, and goes out seven bits at a time, low group first,
    // with the high bit set while more follow. 300 becomes ac 02. An empty string still gets a
    // single 0 byte, because the test for the end comes after the write.
    for (auto n = static_cast<uint32_t>(s.size());; n >>= 7) {
        out.push_back(static_cast<uint8_t>(n < 0x80 ? n : (n & 0x7f) | 0x80));
        if (n < 0x80) break;
    }
    out.insert(out.end(), s.begin(), s.end());
}
inline Bytes Str(std::string_view s) {
    Bytes b;
    PutString(b, s);
    return b;
}

// A message built member by member, written independently of the encoder, so a test can
// add, drop or retype members and change any field of the records.
struct Message {
    struct Member {
        std::string name;
        uint8_t binaryType;  // 0 primitive, 1 string
        uint8_t primitive;   // for binaryType 0
        Bytes value;         // the value's bytes as they follow the class record
    };
    int32_t rootId = 1;
    std::vector<std::pair<int32_t, std::string>> libraries{{2, std::string(kSaveLibraryName)}};
    int32_t objectId = 1;
    std::string className = "GameData";
    std::vector<Member> members;
    int32_t classLibrary = 2;
    Bytes trailer{11};

    explicit Message(const GameData& data = Distinct()) {
        for (const GameDataMember& m : GameDataMembers()) {
            Bytes v;
            if (m.kind == GameDataMember::Kind::MuteAudio)
                v.push_back(data.MuteAudio ? 1 : 0);
            else
                PutInt32(v, MemberValue(data, m));
            // The type code has to fit the width of the value: code 1 goes with MuteAudio's one
            // byte, code 8 with the four bytes of the others.
            members.push_back(
                {m.name, 0, uint8_t(m.kind == GameDataMember::Kind::MuteAudio ? 1 : 8), v});
        }
    }
    // Finds the first member of that name and throws for an unknown one, so a mistyped name stops
    // a test instead of adding a member. An Insert can invalidate the reference returned.
    Member& operator[](std::string_view name) {
        for (Member& m : members)
            if (m.name == name) return m;
        throw std::out_of_range(std::string(name));
    }
    void Insert(size_t at, Member m) { members.insert(members.begin() + static_cast<long>(at), m); }

    // Ids, type codes and value bytes go out as they stand, unchecked, so inconsistent messages
    // can be built; only the member count and the string lengths are derived. Names, types and
    // values form separate runs, each in member order.
    Bytes Encode() const {
        Bytes b{0};
        for (int32_t v : {rootId, -1, 1, 0})
            PutInt32(b, v);
        for (const auto& [id, name] : libraries) {
            b.push_back(12);
            PutInt32(b, id);
            PutString(b, name);
        }
        b.push_back(5);
        PutInt32(b, objectId);
        PutString(b, className);
        PutInt32(b, static_cast<int32_t>(members.size()));
        for (const Member& m : members)
            PutString(b, m.name);
        for (const Member& m : members)
            b.push_back(m.binaryType);
        for (const Member& m : members)
            if (m.binaryType == 0) b.push_back(m.primitive);
        PutInt32(b, classLibrary);
        for (const Member& m : members)
            b.insert(b.end(), m.value.begin(), m.value.end());
        b.insert(b.end(), trailer.begin(), trailer.end());
        return b;
    }
};

// Keeps the low bytes of the little-endian two's complement form, so signed and unsigned values
// share it: -300 in two bytes is d4 fe, 65000 is e8 fd.
inline Bytes Fixed(int64_t v, int size) {
    Bytes b;
    PutInt64(b, v);
    b.resize(static_cast<size_t>(size));
    return b;
}
inline Bytes InlineString(int32_t id, std::string_view s) {
    Bytes b{6};
    PutInt32(b, id);
    PutString(b, s);
    return b;
}
inline Bytes Reference(int32_t id) {
    Bytes b{9};
    PutInt32(b, id);
    return b;
}
inline Bytes DoubleBytes(double v) { return Fixed(std::bit_cast<int64_t>(v), 8); }

// Extra members of every kind Mono writes, among and around the 412.
inline Message WithExtras() {
    Message msg;
    msg.Insert(0, {"Name", 1, 0, InlineString(3, "Zoë €")});
    // Positions count the extras already inserted: with Name at 0, the first original member is at
    // 1, so Ticks lands right after it.
    msg.Insert(2, {"Ticks", 0, 9, Fixed(-1234567890123, 8)});
    msg.Insert(3, {"Volume", 0, 6, DoubleBytes(0.5)});
    msg.Insert(100, {"Nickname", 1, 0, {10}});
    // Refers back to the string that Name carries under id 3, so it comes later in the message
    // than Name.
    msg.Insert(101, {"Again", 1, 0, Reference(3)});
    msg.Insert(102, {"Euro", 0, 3, {0xe2, 0x82, 0xac}});
    msg.Insert(103, {"A", 0, 3, {'a'}});
    msg.Insert(104, {"Coins", 0, 5, Str("12345.678")});
    msg.Insert(200, {"Seen", 0, 1, {1}});
    msg.Insert(201, {"Stars", 0, 2, {200}});
    msg.Insert(202, {"Mood", 0, 10, {0xfb}});
    msg.Insert(203, {"Lives", 0, 7, Fixed(-300, 2)});
    msg.Insert(204, {"Visits", 0, 14, Fixed(65000, 2)});
    msg.Insert(205, {"Scale", 0, 11, Fixed(0x3fc00000, 4)});
    msg.Insert(206, {"Taps", 0, 15, Fixed(4000000000, 4)});
    msg.Insert(207, {"Points", 0, 16, Fixed(-2, 8)});
    msg.Insert(208, {"Played", 0, 12, Fixed(57000000000, 8)});
    msg.members.push_back({"Since", 0, 13, Fixed(638514054000000000, 8)});
    msg.members.push_back({"Motto", 1, 0, InlineString(4, "")});
    return msg;
}

}  // namespace zorva::test
