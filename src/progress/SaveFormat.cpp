#include "progress/SaveFormat.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <bitset>
#include <cstring>
#include <string>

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

// How a member of the table is stored in the file.
uint8_t TypeOf(const GameDataMember& m) {
    return m.kind == GameDataMember::Kind::MuteAudio ? kBoolean : kInt32;
}

// Value sizes of the primitives by type; 0 for the variable-length and the unknown ones.
constexpr std::array<uint8_t, 256> kFixedSizes = [] {
    std::array<uint8_t, 256> sizes{};
    for (uint8_t t : {kBoolean, kByte, kSByte})
        sizes[t] = 1;
    for (uint8_t t : {kInt16, kUInt16})
        sizes[t] = 2;
    for (uint8_t t : {kInt32, kUInt32, kSingle})
        sizes[t] = 4;
    for (uint8_t t : {kDouble, kInt64, kUInt64, kTimeSpan, kDateTime})
        sizes[t] = 8;
    return sizes;
}();

size_t FixedSize(uint8_t type) { return kFixedSizes[type]; }

// Member names are short: their first and last (up to) eight bytes and their length, mixed
// by multiplying, tell them apart well and cost a few instructions.
uint32_t NameHash(std::string_view name) {
    const char* p = name.data();
    const size_t n = name.size();
    uint64_t head = 0, tail = 0;
    if (n >= 8) {
        std::memcpy(&head, p, 8);
        std::memcpy(&tail, p + n - 8, 8);
    } else if (n >= 4) {
        uint32_t h, t;
        std::memcpy(&h, p, 4);
        std::memcpy(&t, p + n - 4, 4);
        head = h;
        tail = t;
    } else if (n > 0) {
        head = uint64_t{static_cast<uint8_t>(p[0])} |
               uint64_t{static_cast<uint8_t>(p[n / 2])} << 8 |
               uint64_t{static_cast<uint8_t>(p[n - 1])} << 16;
    }
    uint64_t h = (head * 0x9e3779b97f4a7c15u) ^ tail ^ n;
    h ^= h >> 32;  // the last letters sit in the top bytes: fold them down before multiplying
    h *= 0xc2b2ae3d27d4eb4fu;
    return static_cast<uint32_t>(h >> 32);
}

// The member table's names in an open-addressed hash table, for files whose members
// come in another order than ours.
class NameTable {
  public:
    explicit NameTable(const std::vector<GameDataMember>& members) : members_(members) {
        for (size_t i = 0; i < members.size(); ++i) {
            if (!members[i].name.empty()) firsts_[static_cast<uint8_t>(members[i].name[0])] = true;
            uint32_t hash = NameHash(members[i].name);
            size_t b = hash & kMask;
            while (buckets_[b].member >= 0)
                b = (b + 1) & kMask;
            buckets_[b] = {hash, static_cast<int32_t>(i)};
        }
    }
    // The member's index in the table, or -1.
    int Find(std::string_view name, uint32_t hash) const {
        // Most other members' names start with a letter that none of ours does.
        if (name.empty() || !firsts_[static_cast<uint8_t>(name[0])]) return -1;
        for (size_t b = hash & kMask;; b = (b + 1) & kMask) {
            const Bucket& at = buckets_[b];
            if (at.member < 0) return -1;
            if (at.hash == hash && members_[static_cast<size_t>(at.member)].name == name)
                return at.member;
        }
    }

  private:
    static constexpr size_t kBuckets = 1024;  // more than twice the members: short probes
    static constexpr size_t kMask = kBuckets - 1;
    static_assert(kGameDataMemberCount * 2 <= kBuckets);
    struct Bucket {
        uint32_t hash = 0;
        int32_t member = -1;  // -1: empty
    };
    const std::vector<GameDataMember>& members_;
    std::array<Bucket, kBuckets> buckets_;
    std::bitset<256> firsts_;  // the first bytes of our names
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

// What every message we write shares, made once from the member table: the bytes up to
// the first value, and where each member's name, types and value sit in a message.
struct Layout {
    explicit Layout(const std::vector<GameDataMember>& members) : byName(members) {
        std::vector<uint8_t>& p = prefix;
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
        PutInt32(p, static_cast<int32_t>(members.size()));
        namesStart = p.size();
        for (const GameDataMember& m : members) {
            nameAt.push_back(static_cast<uint32_t>(p.size() - namesStart));
            PutString(p, m.name);
        }
        nameAt.push_back(static_cast<uint32_t>(p.size() - namesStart));
        binaryTypesStart = p.size();
        p.insert(p.end(), members.size(), kPrimitiveMember);
        primitiveTypesStart = p.size();
        for (const GameDataMember& m : members) {
            valueAt.push_back(static_cast<uint32_t>(valueAt.back() + FixedSize(TypeOf(m))));
            p.push_back(TypeOf(m));
        }
        PutInt32(p, kLibraryId);
        size = p.size() + valueAt.back() + 1;
    }

    std::vector<uint8_t> prefix;  // every byte before the first value
    size_t namesStart = 0;        // where the first member name starts in prefix
    // nameAt[i]: where member i's name starts, counted from namesStart; one more at the end.
    std::vector<uint32_t> nameAt;
    size_t binaryTypesStart = 0;     // our members' binary types: all primitive
    size_t primitiveTypesStart = 0;  // and their primitive types
    // valueAt[i]: where member i's value starts, counted from the first value; then the end.
    std::vector<uint32_t> valueAt{0};
    NameTable byName;
    size_t size = 0;  // whole message
};

const Layout& TheLayout() {
    static const Layout layout(GameDataMembers());
    return layout;
}

[[noreturn]] void Fail(const std::string& what) {
    throw SaveError("not a valid save file: " + what);
}

// How many leading bytes of a and b agree, looking at no more than n. The library's memcmp
// is far faster than a loop: blocks that double in size from `guess` up to one that differs,
// then halves of that down to a few bytes.
size_t CommonPrefix(const uint8_t* a, const uint8_t* b, size_t n, size_t guess) {
    constexpr size_t kSmall = 64;
    size_t same = 0;
    size_t part = std::min(std::max(guess, kSmall), n);
    while (std::memcmp(a + same, b + same, part) == 0) {
        same += part;
        if (same == n) return n;
        part = std::min(2 * part, n - same);
    }
    while (part > kSmall) {  // the first difference is in the `part` bytes from `same`
        size_t half = part / 2;
        if (std::memcmp(a + same, b + same, half) == 0) {
            same += half;
            part -= half;
        } else {
            part = half;
        }
    }
    // The last few bytes a word at a time, then the byte that differs.
    for (uint64_t x, y; same + 8 <= n; same += 8) {
        std::memcpy(&x, a + same, 8);
        std::memcpy(&y, b + same, 8);
        if (x != y) break;
    }
    while (same < n && a[same] == b[same])
        ++same;
    return same;
}

// Little-endian, as one store: the compiler does not merge four byte stores here.
void StoreInt32(uint8_t* p, int32_t value) {
    auto u = static_cast<uint32_t>(value);
    if constexpr (std::endian::native == std::endian::big)
        u = (u >> 24) | ((u >> 8) & 0xff00) | ((u << 8) & 0xff0000) | (u << 24);
    std::memcpy(p, &u, sizeof u);
}

int32_t LoadInt32(const uint8_t* b) {
    return static_cast<int32_t>(uint32_t{b[0]} | uint32_t{b[1]} << 8 | uint32_t{b[2]} << 16 |
                                uint32_t{b[3]} << 24);
}

// A bounds-checked cursor over hostile bytes.
class Reader {
  public:
    explicit Reader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    size_t position() const { return pos_; }
    size_t left() const { return bytes_.size() - pos_; }
    const uint8_t* here() const { return bytes_.data() + pos_; }
    bool atEnd() const { return pos_ == bytes_.size(); }
    // A second cursor over the same bytes, from an earlier position.
    Reader At(size_t position) const {
        Reader r(bytes_);
        r.pos_ = position;
        return r;
    }

    const uint8_t* Take(size_t n) {
        if (n > left()) Fail("it ends early, at byte " + std::to_string(bytes_.size()));
        const uint8_t* at = here();
        pos_ += n;
        return at;
    }
    uint8_t Byte() { return *Take(1); }
    int32_t Int32() { return LoadInt32(Take(4)); }
    // A length-prefixed string: 7-bit length in at most five bytes, then UTF-8 bytes.
    std::string_view String() {
        // Nearly every string is shorter than 128 bytes: a length of one byte.
        if (size_t n = left() > 0 ? here()[0] : 0x80; n < 0x80 && n < left()) {
            std::string_view s(reinterpret_cast<const char*>(here() + 1), n);
            pos_ += 1 + n;
            return s;
        }
        return LongString();
    }
    std::string_view LongString() {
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

// A stretch of the class record's member list: members of ours that follow each other in
// our order, or one member that is not ours.
struct Stretch {
    int16_t first;     // the first one's index in the member table, or -1: not ours
    uint16_t count;    // 1 for one that is not ours
    uint8_t type = 0;  // not ours: its primitive type, or kStringValue
};

// The member list of the class record: the names, then their binary types, then the
// primitive types of the primitive ones. Other writers keep our members in our order,
// maybe with others among them, so the reader takes the bytes that match ours a stretch
// at a time and looks up only the rest.
class MemberListReader {
  public:
    explicit MemberListReader(Reader& r) : r_(r) {}

    std::vector<Stretch> Read() {
        int32_t count = r_.Int32();
        if (count < 0 || count > kMaxMembers)
            Fail("the GameData object claims " + std::to_string(count) + " members");
        namesAt_ = r_.position();
        std::vector<Stretch> list = ReadNames(static_cast<size_t>(count));
        ReadTypes(list, static_cast<size_t>(count));
        return list;
    }

  private:
    std::vector<Stretch> ReadNames(size_t count) {
        const uint8_t* ours = layout_.prefix.data() + layout_.namesStart;
        const uint32_t* at = layout_.nameAt.data();
        const size_t total = members_.size();
        std::vector<Stretch> list;
        list.reserve(count);
        size_t found = 0;
        size_t next = 0;  // the member of ours expected next
        std::bitset<1024> otherHashes;
        bool othersMayRepeat = false;
        for (size_t i = 0; i < count;) {
            // A stretch of ours starts where the next name is the one we would write next.
            if (next < total && StartsWith(ours + at[next], at[next + 1] - at[next])) {
                // Our own files hold our names and nothing else: the first compare takes them all.
                size_t rest = std::min<size_t>(r_.left(), at[total] - at[next]);
                size_t same = CommonPrefix(r_.here(), ours + at[next], rest, i == 0 ? rest : 256);
                // The whole names among those bytes: their starts are at most `same` further.
                size_t run = static_cast<size_t>(
                    std::upper_bound(at + next + 1, at + total + 1, at[next] + same) -
                    (at + next + 1));
                run = std::min(run, count - i);
                if (run > 0) {
                    Claim(next, run);
                    list.push_back({static_cast<int16_t>(next), static_cast<uint16_t>(run)});
                    r_.Take(at[next + run] - at[next]);
                    i += run;
                    next += run;
                    found += run;
                    continue;
                }
            }
            std::string_view name = r_.String();
            uint32_t hash = NameHash(name);
            int m = layout_.byName.Find(name, hash);
            if (m >= 0) {
                Claim(static_cast<size_t>(m), 1);
                next = static_cast<size_t>(m) + 1;
                ++found;
            } else {
                // Names that are not ours must not repeat either. A bit for each one's hash
                // shows that they do not, nearly always; else they are all compared.
                othersMayRepeat = othersMayRepeat || otherHashes[hash % otherHashes.size()];
                otherHashes[hash % otherHashes.size()] = true;
            }
            list.push_back({static_cast<int16_t>(m), 1});
            ++i;
        }
        if (found < total)
            for (size_t m = 0; m < total; ++m)
                if (!seen_[m]) Fail("member '" + members_[m].name + "' is missing");
        if (othersMayRepeat) RefuseRepeatedOthers(count);
        return list;
    }

    // Whether the bytes at the cursor begin with these few (a name of ours, its length first).
    bool StartsWith(const uint8_t* name, size_t n) const {
        if (n > r_.left()) return false;
        // A loop, not memcmp: a name is a dozen bytes, and most differ in the first.
        for (size_t i = 0; i < n; ++i)
            if (name[i] != r_.here()[i]) return false;
        return true;
    }

    // Members first .. first + n - 1 of ours are in the file, once.
    void Claim(size_t first, size_t n) {
        uint8_t* from = seen_.data() + first;
        const void* twice = n == 1 ? (*from ? from : nullptr) : std::memchr(from, 1, n);
        if (twice) {
            const auto m = static_cast<size_t>(static_cast<const uint8_t*>(twice) - seen_.data());
            Fail("member '" + members_[m].name + "' appears twice");
        }
        std::memset(from, 1, n);
    }

    // Reads the names again and refuses the file if one that is not ours comes twice.
    void RefuseRepeatedOthers(size_t count) const {
        Reader again = r_.At(namesAt_);
        std::vector<std::string_view> others;
        for (size_t i = 0; i < count; ++i)
            if (std::string_view name = again.String();
                layout_.byName.Find(name, NameHash(name)) < 0)
                others.push_back(name);
        std::sort(others.begin(), others.end());
        if (auto twice = std::adjacent_find(others.begin(), others.end()); twice != others.end())
            Fail("member '" + std::string(*twice) + "' appears twice");
    }

    // Shorter stretches are checked member by member: quicker than calling memcmp.
    static constexpr size_t kShortStretch = 8;

    void ReadTypes(std::vector<Stretch>& list, size_t count) {
        const uint8_t* binary = r_.Take(count);
        // The primitive types follow, one for each primitive member: checked as they are used.
        const uint8_t* primitive = r_.here();
        const size_t primitives = r_.left();
        const uint8_t* ourBinary = layout_.prefix.data() + layout_.binaryTypesStart;
        const uint8_t* ourPrimitive = layout_.prefix.data() + layout_.primitiveTypesStart;
        size_t i = 0;  // the file's member
        size_t k = 0;  // its primitive type, if it has one
        for (Stretch& s : list) {
            // Types as we write them take one compare; anything else is checked member by
            // member, by the rule of the format.
            if (s.first >= 0 && s.count >= kShortStretch && s.count <= primitives - k &&
                std::memcmp(binary + i, ourBinary + s.first, s.count) == 0 &&
                std::memcmp(primitive + k, ourPrimitive + s.first, s.count) == 0) {
                i += s.count;
                k += s.count;
                continue;
            }
            for (size_t j = 0; j < s.count; ++j, ++i) {
                uint8_t type = kStringValue;
                if (binary[i] == kPrimitiveMember) {
                    if (k == primitives) r_.Take(k + 1);  // ends early
                    type = primitive[k++];
                    if (!IsPrimitive(type))
                        Fail("member '" + NameOf(i) + "' has unknown primitive type " +
                             std::to_string(type));
                } else if (binary[i] != kStringMember) {
                    Fail("member '" + NameOf(i) + "' is of binary type " +
                         std::to_string(binary[i]) + ", which a save file does not hold");
                }
                if (s.first < 0) {
                    s.type = type;
                } else if (uint8_t expected = TypeOf(members_[static_cast<size_t>(s.first) + j]);
                           type != expected) {
                    Fail("member '" + NameOf(i) + "' has type " + TypeName(type) + " instead of " +
                         TypeName(expected));
                }
            }
        }
        r_.Take(k);
    }

    // The name of the file's i-th member, read again: only for the message of a failure.
    std::string NameOf(size_t i) const {
        Reader again = r_.At(namesAt_);
        std::string_view name;
        for (size_t k = 0; k <= i; ++k)
            name = again.String();
        return std::string(name);
    }

    Reader& r_;
    const Layout& layout_ = TheLayout();
    const std::vector<GameDataMember>& members_ = GameDataMembers();
    size_t namesAt_ = 0;
    std::array<uint8_t, kGameDataMemberCount> seen_{};  // 1: found in the file
};

// The object ids a message has given out: the root's, the libraries' and the strings'. They
// share one space. The libraries come first, right after the root.
class ObjectIds {
  public:
    explicit ObjectIds(int32_t root) { Add(root); }

    bool Used(int32_t id) const {
        return std::find(first_.begin(), first_.begin() + firstCount_, id) !=
                   first_.begin() + firstCount_ ||
               Contains(more_, id);
    }
    bool IsLibrary(int32_t id) const {
        return std::find(first_.begin() + 1, first_.begin() + 1 + libraries_, id) !=
               first_.begin() + 1 + libraries_;
    }
    // False when there are too many libraries for a save file.
    bool AddLibrary(int32_t id) {
        if (libraries_ == kMaxLibraries) return false;
        Add(id);
        ++libraries_;
        return true;
    }
    void Add(int32_t id) {
        if (firstCount_ < first_.size())
            first_[firstCount_++] = id;
        else
            more_.push_back(id);
    }

  private:
    // A message has a few ids: they live here, without an allocation.
    std::array<int32_t, 1 + kMaxLibraries + 16> first_;
    size_t firstCount_ = 0;
    size_t libraries_ = 0;
    std::vector<int32_t> more_;
};

// A String member's value: an inline string, a null, or a reference to an earlier string.
void SkipStringValue(Reader& r, ObjectIds& ids) {
    size_t start = r.position();
    switch (r.Byte()) {
        case kBinaryObjectString: {
            int32_t id = r.Int32();
            if (ids.Used(id)) Fail("object id " + std::to_string(id) + " is used twice");
            ids.Add(id);
            r.String();
            return;
        }
        case kObjectNull:
            return;
        case kMemberReference:
            if (!ids.Used(r.Int32()))
                Fail("a reference to an unknown object at byte " + std::to_string(start));
            return;
        default:
            Fail("an unexpected record at byte " + std::to_string(start) +
                 " where a string value was expected");
    }
}

// The value of a member that is not ours.
void SkipValue(Reader& r, uint8_t type, ObjectIds& ids) {
    if (size_t size = FixedSize(type))
        r.Take(size);
    else if (type == kStringValue)
        SkipStringValue(r, ids);
    else if (type == kChar)
        r.SkipChar();
    else
        r.String();  // a Decimal is written as its text
}

}  // namespace

size_t EncodedGameDataSize() { return TheLayout().size; }

void EncodeGameData(const GameData& data, std::vector<uint8_t>& out) {
    const Layout& layout = TheLayout();
    out.resize(layout.size);
    uint8_t* p = std::copy(layout.prefix.begin(), layout.prefix.end(), out.data());
    const std::vector<GameDataMember>& members = GameDataMembers();
    // Results are nearly all the members: their branch comes first and lets the compiler
    // drop the accessor's switch. Unrolled, the loop runs at about a member a cycle.
#pragma GCC unroll 4
    for (const GameDataMember *m = members.data(), *end = m + members.size(); m != end; ++m) {
        // NOLINTNEXTLINE(bugprone-branch-clone): the likely branch first, as said above
        if (m->kind == GameDataMember::Kind::Result) [[likely]] {
            StoreInt32(p, MemberValue(data, *m));
            p += 4;
        } else if (TypeOf(*m) == kBoolean) {
            *p++ = static_cast<uint8_t>(MemberValue(data, *m));
        } else {
            StoreInt32(p, MemberValue(data, *m));
            p += 4;
        }
    }
    *p = kMessageEnd;
}

std::vector<uint8_t> EncodeGameData(const GameData& data) {
    std::vector<uint8_t> out;
    EncodeGameData(data, out);
    return out;
}

GameData DecodeGameData(std::span<const uint8_t> bytes) {
    Reader r(bytes);
    if (r.Byte() != kSerializationHeader) Fail("it does not start with a serialization header");
    int32_t rootId = r.Int32();
    r.Int32();  // header id: only remoting messages give it a meaning
    int32_t major = r.Int32();
    int32_t minor = r.Int32();
    if (major != 1 || minor != 0)
        Fail("format version " + std::to_string(major) + "." + std::to_string(minor));

    ObjectIds ids(rootId);
    for (;;) {
        size_t start = r.position();
        uint8_t record = r.Byte();
        if (record == kClassWithMembersAndTypes) break;
        if (record != kBinaryLibrary)
            Fail("record type " + std::to_string(record) + " at byte " + std::to_string(start) +
                 " where the GameData object was expected");
        int32_t id = r.Int32();
        if (ids.Used(id) || !ids.AddLibrary(id))
            Fail("a bad library record at byte " + std::to_string(start));
        r.String();
    }
    if (r.Int32() != rootId) Fail("the first object is not the message's root");
    if (std::string_view name = r.String(); name != "GameData")
        Fail("it holds a '" + std::string(name) + "', not a GameData");
    const std::vector<Stretch> list = MemberListReader(r).Read();
    if (!ids.IsLibrary(r.Int32())) Fail("the GameData class names an undeclared library");

    const Layout& layout = TheLayout();
    const std::vector<GameDataMember>& members = GameDataMembers();
    GameData data;
    for (const Stretch& s : list) {
        if (s.first < 0) {
            SkipValue(r, s.type, ids);
            continue;
        }
        const size_t first = static_cast<size_t>(s.first);
        const uint8_t* v = r.Take(layout.valueAt[first + s.count] - layout.valueAt[first]);
        // A local pointer: `data` may be the caller's, so the table's could not stay in a
        // register. Results first, as in the encoder.
        for (const GameDataMember *m = members.data() + first, *end = m + s.count; m != end; ++m) {
            // NOLINTNEXTLINE(bugprone-branch-clone): the likely branch first, as said above
            if (m->kind == GameDataMember::Kind::Result) [[likely]] {
                SetMemberValue(data, *m, LoadInt32(v));
                v += 4;
            } else if (TypeOf(*m) == kBoolean) {
                SetMemberValue(data, *m, *v++);  // as .NET reads a Boolean: any non-zero is true
            } else {
                SetMemberValue(data, *m, LoadInt32(v));
                v += 4;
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
