/*
 * Checks the encoder and decoder of the save format in memory, without files. Valid records are
 * compared byte for byte with what the test helper Message builds, and at fixed offsets, so that a
 * mistake shared by encoder and decoder still shows. The refusal tests start from a valid message
 * and change it as a Message, as raw bytes, by cutting it short or at random. A refusal has to
 * arrive as a SaveError, and the tables also look for a part of its text.
 */
#include "progress/SaveFormat.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "SaveMessage.hpp"

namespace zorva {
namespace {

using namespace test;

// Reads little-endian by starting at the highest byte: 02 00 00 00 gives 2, and ff ff ff ff gives
// -1. Reading past the end throws through at().
int32_t Int32At(const Bytes& b, size_t at) {
    uint32_t u = 0;
    for (int k = 3; k >= 0; --k)
        u = u << 8 | b.at(at + static_cast<size_t>(k));
    return static_cast<int32_t>(u);
}

TEST(SaveFormat, RecordsComeBackUnchanged) {
    GameData extremes;
    // Names of odd length get the minimum and those of even length the maximum, so L1E holds
    // INT32_MIN and BL1E holds INT32_MAX.
    for (const GameDataMember& m : GameDataMembers())
        SetMemberValue(extremes, m, m.name.size() % 2 ? INT32_MIN : INT32_MAX);
    const std::pair<const char*, GameData> cases[] = {
        {"all zero", GameData{}},
        {"distinct", Distinct()},
        {"other distinct", Distinct(0xdeadbeef)},
        {"int32 limits", extremes},
    };
    for (const auto& [name, data] : cases) {
        Bytes bytes = EncodeGameData(data);
        EXPECT_EQ(DecodeGameData(bytes), data) << name;
        EXPECT_EQ(bytes, Message(data).Encode()) << name;
    }
}

TEST(SaveFormat, TheRecordsAndValuesSitWhereTheFormatPutsThem) {
    GameData data = Distinct();
    Bytes b = EncodeGameData(data);
    ASSERT_EQ(b.size(), EncodedGameDataSize());
    // Header 17, library record 76, class record up to its names 18, names with their length bytes
    // 4216, types 824, library id 4, values 1645 and end 1 make 6801. Renaming or adding a member
    // changes this number.
    EXPECT_EQ(b.size(), 6801u);

    // Record type 0, then four little-endian numbers: root id 1, header id -1, and version 1.0.
    const Bytes header{0, 1, 0, 0, 0, 0xff, 0xff, 0xff, 0xff, 1, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(Bytes(b.begin(), b.begin() + 17), header);
    EXPECT_EQ(b[17], 12);  // library record
    EXPECT_EQ(Int32At(b, 18), 2);
    EXPECT_EQ(b[22], kSaveLibraryName.size());
    EXPECT_EQ(std::string(b.begin() + 23, b.begin() + 23 + 70), kSaveLibraryName);

    size_t cls = 23 + kSaveLibraryName.size();
    EXPECT_EQ(b[cls], 5);  // class with members and types
    EXPECT_EQ(Int32At(b, cls + 1), 1);
    // The first byte is the length of the name. A hex escape takes in any hex digits that follow
    // it, so a name starting with A to F would need its literal split after the length.
    EXPECT_EQ(std::string(b.begin() + cls + 5, b.begin() + cls + 14), "\x08GameData");
    EXPECT_EQ(Int32At(b, cls + 14), 412);
    EXPECT_EQ(std::string(b.begin() + cls + 18, b.begin() + cls + 28), "\x09MuteAudio");

    // Then 412 zero BinaryType bytes, one Boolean, 411 Int32, library 2, the values, the end.
    const size_t values = b.size() - 1 - (1 + 411 * 4);
    const size_t types = values - 4 - 412 - 412;
    // The last name has to end exactly where the types begin, which ties the offsets counted from
    // the front to those counted from the back.
    EXPECT_EQ(std::string(b.begin() + types - 10, b.begin() + types), "\x09Level3H20");
    for (size_t i = 0; i < 412; ++i)
        ASSERT_EQ(b[types + i], 0) << i;
    EXPECT_EQ(b[types + 412], 1);
    for (size_t i = 1; i < 412; ++i)
        ASSERT_EQ(b[types + 412 + i], 8) << i;
    EXPECT_EQ(Int32At(b, values - 4), 2);
    const auto& members = GameDataMembers();
    // Member 0 is the one-byte Boolean, so member 1 starts at values + 1 and member 411 at values
    // + 1641, its last byte just before the end record.
    for (size_t i : {1, 21, 22, 200, 411})
        EXPECT_EQ(Int32At(b, values + 1 + 4 * (i - 1)), MemberValue(data, members[i]))
            << members[i].name;
    EXPECT_EQ(b.back(), 11);
}

TEST(SaveFormat, TheFirstValueByteIsTheMuteSetting) {
    const size_t first = EncodedGameDataSize() - 1 - 411 * 4 - 1;
    for (bool mute : {false, true}) {
        GameData data;
        data.MuteAudio = mute;
        EXPECT_EQ(EncodeGameData(data)[first], mute ? 1 : 0);
    }
}

TEST(SaveFormat, EncodingIsTheSameEveryTimeAndReusesTheBuffer) {
    GameData data = Distinct();
    Bytes once = EncodeGameData(data);
    // Longer than a message and filled with other bytes, so leftover content or a size that did
    // not shrink would show.
    Bytes buffer(10000, 0xaa);
    EncodeGameData(data, buffer);
    EXPECT_EQ(buffer, once);
    const uint8_t* storage = buffer.data();
    EncodeGameData(GameData{}, buffer);
    EncodeGameData(data, buffer);
    EXPECT_EQ(buffer, once);
    // Messages have one fixed size, so a buffer that was used once needs no new storage.
    EXPECT_EQ(buffer.data(), storage);
}

TEST(SaveFormat, MembersAreFoundByNameAndOthersSkipped) {
    Message msg = WithExtras();
    EXPECT_EQ(DecodeGameData(msg.Encode()), Distinct());

    Message reordered;
    // A default Message carries the values of Distinct(), so reversing its members changes their
    // order but not the result.
    std::reverse(reordered.members.begin(), reordered.members.end());
    EXPECT_EQ(DecodeGameData(reordered.Encode()), Distinct());
}

TEST(SaveFormat, ALibraryDeclaredEarlierMayHoldTheClass) {
    Message msg;
    // The class points to the second library. Its name lacks the version details of the usual one
    // and is still accepted.
    msg.libraries = {{2, "Other, Version=1.0.0.0"}, {7, "Assembly-CSharp"}};
    msg.classLibrary = 7;
    EXPECT_EQ(DecodeGameData(msg.Encode()), Distinct());
}

TEST(SaveFormat, BrokenMessagesAreRefused) {
    using Edit = std::function<void(Message&)>;
    // Inserts one more member at position 5 and leaves the regular ones complete, so the refusal
    // can only come from the added member.
    auto extra = [](Message::Member m) { return [m](Message& msg) { msg.Insert(5, m); }; };
    // A member is given as name, binary type, primitive type and value bytes. In the Char cases
    // 0xff can never begin a UTF-8 character, and 0xe2 announces two continuation bytes, which 'a'
    // and 'b' are not.
    const struct {
        const char* name;
        Edit edit;
        const char* message;  // part of the error
    } cases[] = {
        {"another class", [](Message& m) { m.className = "GameDataX"; },
         "'GameDataX', not a GameData"},
        {"a member missing", [](Message& m) { m.members.erase(m.members.begin() + 300); },
         "missing"},
        {"an Int32 as Int64", [](Message& m) { m["L1E"].primitive = 9; },
         "'L1E' has type Int64 instead of Int32"},
        {"MuteAudio as Int32", [](Message& m) { m["MuteAudio"].primitive = 8; },
         "type Int32 instead of Boolean"},
        {"an Int32 as String",
         [](Message& m) {
             // Record type 10 is a null, a valid value for a string, so only the declared type is
             // wrong.
             m["BL2N"] = {"BL2N", 1, 0, {10}};
         },
         "'BL2N' has type String instead of Int32"},
        {"a member twice", extra({"BL1E", 0, 8, {0, 0, 0, 0}}), "'BL1E' appears twice"},
        {"an extra twice",
         [](Message& m) {
             m.Insert(0, {"X", 0, 2, {1}});
             m.Insert(0, {"X", 0, 2, {1}});
         },
         "'X' appears twice"},
        {"an object member", extra({"Obj", 2, 0, {10}}), "binary type 2"},
        {"a class member", extra({"Cls", 4, 0, {10}}), "binary type 4"},
        {"primitive type 4", extra({"P4", 0, 4, {}}), "unknown primitive type 4"},
        {"primitive type 18", extra({"P18", 0, 18, {}}), "unknown primitive type 18"},
        {"a reference to nothing", extra({"R", 1, 0, Reference(99)}), "unknown object"},
        {"a string reusing the root id", extra({"S", 1, 0, InlineString(1, "x")}), "used twice"},
        {"a string reusing a library id", extra({"S", 1, 0, InlineString(2, "x")}), "used twice"},
        {"a class record as a string value", extra({"S", 1, 0, {5}}), "string value"},
        {"a bad Char", extra({"C", 0, 3, {0xff}}), "bad character"},
        {"a cut Char", extra({"C", 0, 3, {0xe2, 'a', 'b'}}), "bad character"},
        {"an undeclared library", [](Message& m) { m.classLibrary = 3; }, "undeclared library"},
        {"no library", [](Message& m) { m.libraries.clear(); }, "undeclared library"},
        {"a library declared twice", [](Message& m) { m.libraries.push_back(m.libraries[0]); },
         "library record"},
        {"a library with the root's id",
         [](Message& m) {
             m.libraries[0].first = 1;
             m.classLibrary = 1;
         },
         "library record"},
        {"the object is not the root", [](Message& m) { m.objectId = 4; }, "root"},
        {"no end record", [](Message& m) { m.trailer = {0}; }, "end-of-message"},
        {"a byte after the end",
         [](Message& m) {
             // 11 ends the message properly, which leaves one byte too many.
             m.trailer = {11, 0};
         },
         "1 stray bytes"},
        {"another record after the object",
         [](Message& m) {
             m.trailer = {10, 11};
         },
         "end-of-message"},
    };
    for (const auto& c : cases) {
        Message msg;
        c.edit(msg);
        try {
            DecodeGameData(msg.Encode());
            ADD_FAILURE() << c.name << ": decoded";
        } catch (const SaveError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
                << c.name << ": " << e.what();
        }
    }
}

TEST(SaveFormat, BrokenRecordFramesAndHugeSizesAreRefused) {
    const Bytes good = Message().Encode();
    // 17 + 1 + 4 + 1 + 70 = 93 is where the class record starts. The member count follows its
    // type, its id and the nine bytes of the class name, at 107.
    const size_t cls = 17 + 1 + 4 + 1 + kSaveLibraryName.size();
    const size_t count = cls + 1 + 4 + 9;
    using Edit = std::function<void(Bytes&)>;
    // Overwrites four bytes in place, so the offsets after them stay valid.
    auto setInt32 = [](size_t at, int32_t v) {
        return [=](Bytes& b) {
            Bytes le;
            PutInt32(le, v);
            std::copy(le.begin(), le.end(), b.begin() + static_cast<long>(at));
        };
    };
    // A string length in place of "GameData"'s: its bytes, then whatever follows.
    auto classNameLength = [=](Bytes length) {
        // Swaps the single length byte for one to six others, which moves the rest of the message.
        return [=](Bytes& b) {
            b.erase(b.begin() + static_cast<long>(cls + 5));
            b.insert(b.begin() + static_cast<long>(cls + 5), length.begin(), length.end());
        };
    };
    // Lengths hold seven bits per byte, lowest first: ff 7f is 127 + 127 * 128 = 16383, more than
    // the file has, and 80 80 80 80 10 is 2^32. With 413 members the type bytes are read as one
    // more name, so the failing check is left open: the empty text matches any SaveError.
    const struct {
        const char* name;
        Edit edit;
        const char* message;
    } cases[] = {
        {"empty", [](Bytes& b) { b.clear(); }, "ends early"},
        {"no header", [](Bytes& b) { b[0] = 1; }, "serialization header"},
        {"version 2.0", setInt32(9, 2), "version 2.0"},
        {"version 1.1", setInt32(13, 1), "version 1.1"},
        {"a system class record", [=](Bytes& b) { b[cls] = 4; }, "record type 4"},
        {"a class with id record", [=](Bytes& b) { b[cls] = 1; }, "record type 1"},
        {"an array record", [](Bytes& b) { b[17] = 7; }, "record type 7"},
        {"member count 5000", setInt32(count, 5000), "claims 5000 members"},
        {"member count -1", setInt32(count, -1), "claims -1 members"},
        {"member count 2^31-1", setInt32(count, INT32_MAX), "members"},
        {"member count 413", setInt32(count, 413), ""},
        {"string of 2^31-1 bytes", classNameLength({0xff, 0xff, 0xff, 0xff, 0x07}), "bytes at"},
        {"string length over 5 bytes", classNameLength({0xff, 0xff, 0xff, 0xff, 0x8f, 0x01}),
         "bad string length"},
        {"string length above 2^32", classNameLength({0x80, 0x80, 0x80, 0x80, 0x10}),
         "bad string length"},
        {"string longer than the file", classNameLength({0xff, 0x7f}), "ends early"},
    };
    for (const auto& c : cases) {
        Bytes b = good;
        c.edit(b);
        try {
            DecodeGameData(b);
            ADD_FAILURE() << c.name << ": decoded";
        } catch (const SaveError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
                << c.name << ": " << e.what();
        }
    }
}

TEST(SaveFormat, EveryTruncationIsRefused) {
    for (const Bytes& full : {EncodeGameData(Distinct()), WithExtras().Encode()}) {
        // Runs from the empty input to one lacking only its end record. The full length is left
        // out because it decodes.
        for (size_t n = 0; n < full.size(); ++n)
            ASSERT_THROW(DecodeGameData(std::span(full.data(), n)), SaveError) << n;
    }
}

TEST(SaveFormat, RandomDamageEitherDecodesOrIsRefused) {
    const Bytes originals[] = {EncodeGameData(Distinct()), WithExtras().Encode()};
    // The fixed seed gives the same damage on each run, so a failure can be repeated.
    std::mt19937 random(20240517);
    int refused = 0;
    for (int round = 0; round < 3000; ++round) {
        Bytes b = originals[round % 2];
        // Mostly in the class record, where lengths, counts and types live.
        size_t span = round % 3 ? 5200 : b.size();
        // One to four bytes are overwritten, and a new byte may equal the old one, so a round can
        // leave the message intact.
        int flips = 1 + static_cast<int>(random() % 4);
        for (int k = 0; k < flips; ++k)
            b[random() % span] = static_cast<uint8_t>(random());
        // Decoding may succeed, since a damaged value is just another number. Any exception other
        // than SaveError escapes and fails the test.
        try {
            DecodeGameData(b);
        } catch (const SaveError&) {
            ++refused;
        }
    }
    // Guards the test itself: if the damage rarely reached the decoder's checks, the loop would
    // pass without proving much.
    EXPECT_GT(refused, 1000);
}

}  // namespace
}  // namespace zorva
