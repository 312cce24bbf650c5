#include "progress/SaveFormat.hpp"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>

namespace zorva {

namespace {

// Record types of the format that a GameData message uses.
enum Record : uint8_t {
    kSerializationHeader = 0,
    kClassWithMembersAndTypes = 5,
    kBinaryObjectString = 6,
    kMemberReference = 9,
    kObjectNull = 10,
    kMessageEnd = 11,
    kBinaryLibrary = 12,
};

enum BinaryType : uint8_t { kPrimitiveMember = 0, kStringMember = 1 };

enum Primitive : uint8_t {
    kBoolean = 1,
    kByte = 2,
    kChar = 3,
    kDecimal = 5,
    kDouble = 6,
    kInt16 = 7,
    kInt32 = 8,
    kInt64 = 9,
    kSByte = 10,
    kSingle = 11,
    kTimeSpan = 12,
    kDateTime = 13,
    kUInt16 = 14,
    kUInt32 = 15,
    kUInt64 = 16,
    // Not a primitive of the format: marks a String member in the decoder's type list.
    kStringValue = 0xff,
};

constexpr int32_t kRootId = 1;
constexpr int32_t kLibraryId = 2;
constexpr int32_t kMaxMembers = 4096;
constexpr uint32_t kMaxStringBytes = 1u << 20;
constexpr size_t kMaxLibraries = 64;

// Where each of the 412 members lives inside a GameData, for copying without a switch.
static_assert(std::is_standard_layout_v<GameData>);
static_assert(sizeof(GameData::results) == sizeof(int32_t) * kModeCount * kMaxLevels);

// The class record's member list, once checked against the 412.
struct MemberList {
    std::vector<int> slot;       // index among the 412, or -1 for a member to skip
    std::vector<uint8_t> types;  // primitive type, or kStringValue
};

struct Layout {
    std::vector<uint8_t> prefix;  // every byte before the first value
    // The member count, names and types as we write them: most files repeat them exactly.
    size_t membersStart = 0, membersEnd = 0;
    MemberList ours;
    std::vector<uint16_t> offsets;        // byte offset of member i in GameData
    std::vector<std::string_view> names;  // member i's name
    std::unordered_map<std::string_view, int> byName;
    size_t size = 0;  // whole message
};

void PutInt32(std::vector<uint8_t>& out, int32_t value) {
    auto u = static_cast<uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<uint8_t>(u >> shift));
}

void PutString(std::vector<uint8_t>& out, std::string_view s) {
    for (auto n = static_cast<uint32_t>(s.size());; n >>= 7) {
        if (n < 0x80) {
            out.push_back(static_cast<uint8_t>(n));
            break;
        }
        out.push_back(static_cast<uint8_t>(n | 0x80));
    }
    out.insert(out.end(), s.begin(), s.end());
}

uint16_t OffsetOf(const GameDataMember& m) {
    size_t offset = 0;
    switch (m.kind) {
        case GameDataMember::Kind::MuteAudio:
            offset = offsetof(GameData, MuteAudio);
            break;
        case GameDataMember::Kind::Counter:
            offset = offsetof(GameData, counters) + Index(m.mode) * sizeof(int32_t);
            break;
        case GameDataMember::Kind::Result:
            offset =
                offsetof(GameData, results) +
                (Index(m.mode) * kMaxLevels + static_cast<size_t>(m.level - 1)) * sizeof(int32_t);
            break;
    }
    return static_cast<uint16_t>(offset);
}

Layout MakeLayout() {
    const std::vector<GameDataMember>& members = GameDataMembers();
    // Encoder and decoder take member 0 as the one Boolean and every other as an Int32.
    auto isMute = [](const GameDataMember& m) { return m.kind == GameDataMember::Kind::MuteAudio; };
    if (members.empty() || !isMute(members[0]) ||
        std::any_of(members.begin() + 1, members.end(), isMute))
        throw std::logic_error("the save members must start with MuteAudio, and only there");
    Layout layout;
    std::vector<uint8_t>& p = layout.prefix;
    p.push_back(kSerializationHeader);
    PutInt32(p, kRootId);
    PutInt32(p, -1);  // header id: no remoting headers
    PutInt32(p, 1);   // major version
    PutInt32(p, 0);   // minor version
    p.push_back(kBinaryLibrary);
    PutInt32(p, kLibraryId);
    PutString(p, kSaveLibraryName);
    p.push_back(kClassWithMembersAndTypes);
    PutInt32(p, kRootId);
    PutString(p, "GameData");
    layout.membersStart = p.size();
    PutInt32(p, static_cast<int32_t>(members.size()));
    for (const GameDataMember& m : members)
        PutString(p, m.name);
    p.insert(p.end(), members.size(), kPrimitiveMember);
    for (const GameDataMember& m : members)
        p.push_back(m.kind == GameDataMember::Kind::MuteAudio ? kBoolean : kInt32);
    layout.membersEnd = p.size();
    PutInt32(p, kLibraryId);

    for (const GameDataMember& m : members) {
        layout.byName.emplace(m.name, static_cast<int>(layout.names.size()));
        layout.names.push_back(m.name);
        layout.offsets.push_back(OffsetOf(m));
        layout.ours.slot.push_back(static_cast<int>(layout.ours.slot.size()));
        layout.ours.types.push_back(isMute(m) ? kBoolean : kInt32);
    }
    layout.size = p.size() + 1 + (members.size() - 1) * sizeof(int32_t) + 1;
    return layout;
}

const Layout& TheLayout() {
    static const Layout layout = MakeLayout();
    return layout;
}

[[noreturn]] void Fail(const std::string& what) {
    throw SaveError("not a valid save file: " + what);
}

// A bounds-checked cursor over hostile bytes.
class Reader {
  public:
    explicit Reader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    size_t position() const { return pos_; }
    bool atEnd() const { return pos_ == bytes_.size(); }

    const uint8_t* Take(size_t n) {
        if (n > bytes_.size() - pos_)
            Fail("it ends early, at byte " + std::to_string(bytes_.size()));
        const uint8_t* at = bytes_.data() + pos_;
        pos_ += n;
        return at;
    }
    uint8_t Byte() { return *Take(1); }
    // Steps over `expected` if the bytes here are exactly those.
    bool Skip(std::span<const uint8_t> expected) {
        if (expected.size() > bytes_.size() - pos_ ||
            std::memcmp(bytes_.data() + pos_, expected.data(), expected.size()) != 0)
            return false;
        pos_ += expected.size();
        return true;
    }
    int32_t Int32() {
        const uint8_t* b = Take(4);
        uint32_t u =
            uint32_t{b[0]} | uint32_t{b[1]} << 8 | uint32_t{b[2]} << 16 | uint32_t{b[3]} << 24;
        return static_cast<int32_t>(u);
    }
    // A length-prefixed string: 7-bit length in at most five bytes, then UTF-8 bytes.
    std::string_view String() {
        size_t start = pos_;
        uint32_t length = 0;
        for (int i = 0;; ++i) {
            uint8_t b = Byte();
            if (i == 4 && b > 0x07) Fail("bad string length at byte " + std::to_string(start));
            length |= uint32_t{b & 0x7fu} << (7 * i);
            if (!(b & 0x80)) break;
        }
        if (length > kMaxStringBytes)
            Fail("a string of " + std::to_string(length) + " bytes at byte " +
                 std::to_string(start));
        return {reinterpret_cast<const char*>(Take(length)), length};
    }
    // One UTF-8 encoded character.
    void SkipChar() {
        size_t start = pos_;
        uint8_t lead = Byte();
        size_t more = lead < 0x80                    ? 0
                      : lead >= 0xc2 && lead <= 0xdf ? 1
                      : lead >= 0xe0 && lead <= 0xef ? 2
                      : lead >= 0xf0 && lead <= 0xf4 ? 3
                                                     : 4;
        if (more == 4) Fail("a bad character at byte " + std::to_string(start));
        for (const uint8_t* b = Take(more); more > 0; --more, ++b)
            if ((*b & 0xc0) != 0x80) Fail("a bad character at byte " + std::to_string(start));
    }

  private:
    std::span<const uint8_t> bytes_;
    size_t pos_ = 0;
};

// Fixed value sizes of the primitives; 0 for the variable-length and the unknown ones.
size_t FixedSize(uint8_t type) {
    switch (type) {
        case kBoolean:
        case kByte:
        case kSByte:
            return 1;
        case kInt16:
        case kUInt16:
            return 2;
        case kInt32:
        case kUInt32:
        case kSingle:
            return 4;
        case kDouble:
        case kInt64:
        case kUInt64:
        case kTimeSpan:
        case kDateTime:
            return 8;
        default:
            return 0;
    }
}

bool IsPrimitive(uint8_t type) { return FixedSize(type) != 0 || type == kChar || type == kDecimal; }

std::string TypeName(uint8_t type) {
    static constexpr const char* kNames[] = {
        "",      "Boolean", "Byte",   "Char",     "",         "Decimal", "Double", "Int16", "Int32",
        "Int64", "SByte",   "Single", "TimeSpan", "DateTime", "UInt16",  "UInt32", "UInt64"};
    if (type == kStringValue) return "String";
    if (type < std::size(kNames) && *kNames[type]) return kNames[type];
    return "primitive type " + std::to_string(type);
}

template <class T>
bool Contains(const std::vector<T>& v, const T& x) {
    return std::find(v.begin(), v.end(), x) != v.end();
}

MemberList ReadMembers(Reader& r) {
    const Layout& layout = TheLayout();
    int32_t count = r.Int32();
    if (count < 0 || count > kMaxMembers)
        Fail("the GameData object claims " + std::to_string(count) + " members");

    MemberList list;
    list.slot.resize(static_cast<size_t>(count));
    std::vector<bool> seen(layout.names.size());
    std::unordered_set<std::string_view> others;
    std::vector<std::string_view> names(static_cast<size_t>(count));
    for (size_t i = 0; i < names.size(); ++i) {
        std::string_view name = names[i] = r.String();
        int slot = -1;
        if (i < layout.names.size() && layout.names[i] == name) {
            slot = static_cast<int>(i);
        } else if (auto it = layout.byName.find(name); it != layout.byName.end()) {
            slot = it->second;
        } else if (!others.insert(name).second) {
            Fail("member '" + std::string(name) + "' appears twice");
        }
        if (slot >= 0) {
            if (seen[static_cast<size_t>(slot)])
                Fail("member '" + std::string(name) + "' appears twice");
            seen[static_cast<size_t>(slot)] = true;
        }
        list.slot[i] = slot;
    }

    const uint8_t* binaryTypes = r.Take(names.size());
    list.types.resize(names.size());
    for (size_t i = 0; i < names.size(); ++i) {
        uint8_t type = kStringValue;
        if (binaryTypes[i] == kPrimitiveMember) {
            type = r.Byte();
            if (!IsPrimitive(type))
                Fail("member '" + std::string(names[i]) + "' has unknown primitive type " +
                     std::to_string(type));
        } else if (binaryTypes[i] != kStringMember) {
            Fail("member '" + std::string(names[i]) + "' is of binary type " +
                 std::to_string(binaryTypes[i]) + ", which a save file does not hold");
        }
        list.types[i] = type;
        if (int slot = list.slot[i]; slot >= 0) {
            uint8_t expected = slot == 0 ? kBoolean : kInt32;
            if (type != expected)
                Fail("member '" + std::string(names[i]) + "' has type " + TypeName(type) +
                     " instead of " + TypeName(expected));
        }
    }
    for (size_t k = 0; k < seen.size(); ++k)
        if (!seen[k]) Fail("member '" + std::string(layout.names[k]) + "' is missing");
    return list;
}

// A String member's value: an inline string, a null, or a reference to an earlier string.
void SkipStringValue(Reader& r, std::vector<int32_t>& ids) {
    size_t start = r.position();
    switch (r.Byte()) {
        case kBinaryObjectString: {
            int32_t id = r.Int32();
            if (Contains(ids, id)) Fail("object id " + std::to_string(id) + " is used twice");
            ids.push_back(id);
            r.String();
            return;
        }
        case kObjectNull:
            return;
        case kMemberReference:
            if (!Contains(ids, r.Int32()))
                Fail("a reference to an unknown object at byte " + std::to_string(start));
            return;
        default:
            Fail("an unexpected record at byte " + std::to_string(start) +
                 " where a string value was expected");
    }
}

}  // namespace

size_t EncodedGameDataSize() { return TheLayout().size; }

void EncodeGameData(const GameData& data, std::vector<uint8_t>& out) {
    const Layout& layout = TheLayout();
    out.resize(layout.size);
    uint8_t* p = out.data();
    std::memcpy(p, layout.prefix.data(), layout.prefix.size());
    p += layout.prefix.size();
    *p++ = data.MuteAudio ? 1 : 0;
    const auto* base = reinterpret_cast<const unsigned char*>(&data);
    for (size_t i = 1; i < layout.offsets.size(); ++i, p += 4) {
        int32_t v;
        std::memcpy(&v, base + layout.offsets[i], sizeof v);
        if constexpr (std::endian::native != std::endian::little) {
            auto u = static_cast<uint32_t>(v);
            v = static_cast<int32_t>((u >> 24) | ((u >> 8) & 0xff00) | ((u << 8) & 0xff0000) |
                                     (u << 24));
        }
        std::memcpy(p, &v, sizeof v);
    }
    *p = kMessageEnd;
}

std::vector<uint8_t> EncodeGameData(const GameData& data) {
    std::vector<uint8_t> out;
    EncodeGameData(data, out);
    return out;
}

GameData DecodeGameData(std::span<const uint8_t> bytes) {
    const Layout& layout = TheLayout();
    Reader r(bytes);
    if (r.Byte() != kSerializationHeader) Fail("it does not start with a serialization header");
    int32_t rootId = r.Int32();
    r.Int32();  // header id: only remoting messages give it a meaning
    int32_t major = r.Int32();
    int32_t minor = r.Int32();
    if (major != 1 || minor != 0)
        Fail("format version " + std::to_string(major) + "." + std::to_string(minor));

    // Object and library ids share one space; a string may not reuse either.
    std::vector<int32_t> ids{rootId};
    std::vector<int32_t> libraries;
    for (;;) {
        size_t start = r.position();
        uint8_t record = r.Byte();
        if (record == kClassWithMembersAndTypes) break;
        if (record != kBinaryLibrary)
            Fail("record type " + std::to_string(record) + " at byte " + std::to_string(start) +
                 " where the GameData object was expected");
        int32_t id = r.Int32();
        if (Contains(ids, id) || libraries.size() >= kMaxLibraries)
            Fail("a bad library record at byte " + std::to_string(start));
        r.String();
        ids.push_back(id);
        libraries.push_back(id);
    }
    if (r.Int32() != rootId) Fail("the first object is not the message's root");
    if (std::string_view name = r.String(); name != "GameData")
        Fail("it holds a '" + std::string(name) + "', not a GameData");
    std::span<const uint8_t> ours(layout.prefix.data() + layout.membersStart,
                                  layout.prefix.data() + layout.membersEnd);
    const bool ourLayout = r.Skip(ours);
    MemberList theirs;
    if (!ourLayout) theirs = ReadMembers(r);
    const MemberList& members = ourLayout ? layout.ours : theirs;
    if (!Contains(libraries, r.Int32())) Fail("the GameData class names an undeclared library");

    GameData data;
    auto* base = reinterpret_cast<unsigned char*>(&data);
    const uint16_t* offsets = layout.offsets.data();
    if (ourLayout) {
        // Our own layout: the values are one Boolean and 411 Int32 in member order.
        const uint8_t* v = r.Take(1 + (layout.offsets.size() - 1) * sizeof(int32_t));
        data.MuteAudio = *v++ != 0;  // as .NET reads a Boolean: any non-zero is true
        for (size_t i = 1; i < layout.offsets.size(); ++i, v += 4) {
            auto u =
                uint32_t{v[0]} | uint32_t{v[1]} << 8 | uint32_t{v[2]} << 16 | uint32_t{v[3]} << 24;
            auto value = static_cast<int32_t>(u);
            std::memcpy(base + offsets[i], &value, sizeof value);
        }
    } else {
        for (size_t i = 0; i < members.slot.size(); ++i) {
            int slot = members.slot[i];
            uint8_t type = members.types[i];
            if (slot == 0) {
                data.MuteAudio = r.Byte() != 0;
            } else if (slot > 0) {
                int32_t value = r.Int32();
                std::memcpy(base + offsets[slot], &value, sizeof value);
            } else if (type == kStringValue) {
                SkipStringValue(r, ids);
            } else if (type == kChar) {
                r.SkipChar();
            } else if (type == kDecimal) {
                r.String();
            } else {
                r.Take(FixedSize(type));
            }
        }
    }
    size_t end = r.position();
    if (r.Byte() != kMessageEnd) Fail("no end-of-message record at byte " + std::to_string(end));
    if (!r.atEnd())
        Fail(std::to_string(bytes.size() - r.position()) + " stray bytes after the end");
    return data;
}

}  // namespace zorva
