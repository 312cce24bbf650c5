/*
 * Prints a save file as JSON, or builds one from JSON on standard input, with the same member
 * names both ways so that shown output can be edited and fed back. Show goes from ReadSaveFile
 * through ToJson; Make goes from ParseInput through FromJson to WriteSaveFile, and writes only
 * once the whole input has been accepted. Both take the members from the GameDataMembers table.
 * The exit status is 0 for success, 1 for a failure and 2 for wrong usage.
 */
#include "app/SaveTool.hpp"

#include <cstdint>
#include <istream>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "progress/GameData.hpp"
#include "progress/SaveFile.hpp"

namespace zorva {

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kUsage = "usage: zorva save show FILE | zorva save make FILE < VALUES.json";

// A problem with the JSON given to `save make`.
struct InputError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The ordered JSON type keeps the members in table order. MuteAudio goes out as true or false, not
// as a number, because FromJson accepts nothing else for it.
Json ToJson(const GameData& data) {
    Json j = Json::object();
    for (const GameDataMember& m : GameDataMembers()) {
        if (m.kind == GameDataMember::Kind::MuteAudio)
            j[m.name] = data.MuteAudio;
        else
            j[m.name] = MemberValue(data, m);
    }
    return j;
}

const GameDataMember* MemberNamed(const std::string& name) {
    // Built on the first call and kept. It holds addresses of table entries and views of their
    // names, so the table must stay in place for as long as the program runs.
    static const auto byName = [] {
        std::unordered_map<std::string_view, const GameDataMember*> map;
        for (const GameDataMember& m : GameDataMembers())
            map.emplace(m.name, &m);
        return map;
    }();
    auto it = byName.find(name);
    return it == byName.end() ? nullptr : it->second;
}

// nlohmann's messages start with "[json.exception.parse_error.101] "; the rest is for people.
std::string OneLine(std::string_view what) {
    if (size_t close = what.find("] "); what.starts_with("[json.") && close != what.npos)
        what.remove_prefix(close + 2);
    std::string line(what);
    for (char& c : line)
        if (c == '\n' || c == '\r') c = ' ';
    return line;
}

Json ParseInput(std::istream& in) {
    std::unordered_set<std::string> keys;
    std::string duplicate;
    // The parser keeps one of two equal keys silently; a repair tool must not guess.
    auto noDuplicates = [&](int depth, Json::parse_event_t event, Json& parsed) {
        // Depth 1 is the keys of the outermost object. Deeper keys need no check, as FromJson
        // refuses a nested value anyway. Only the first repeated key is remembered, and it is
        // reported once parsing has finished.
        if (event == Json::parse_event_t::key && depth == 1 && duplicate.empty() &&
            !keys.insert(parsed.get<std::string>()).second)
            duplicate = parsed.get<std::string>();
        return true;
    };
    Json j;
    try {
        j = Json::parse(in, noDuplicates);
    } catch (const Json::parse_error& e) {
        throw InputError("bad JSON: " + OneLine(e.what()));
    }
    if (!duplicate.empty()) throw InputError("'" + duplicate + "' is given twice");
    return j;
}

// Members that are not named keep the value a fresh GameData gives them, so {} is accepted and
// yields the defaults. An unknown name is an error, which catches a misspelt member.
GameData FromJson(const Json& j) {
    if (!j.is_object()) throw InputError("expected a JSON object of save file members");
    GameData data;
    for (const auto& [key, value] : j.items()) {
        const GameDataMember* m = MemberNamed(key);
        if (!m) throw InputError("'" + key + "' is not a save file member");
        if (m->kind == GameDataMember::Kind::MuteAudio) {
            if (!value.is_boolean()) throw InputError("'MuteAudio' must be true or false");
            data.MuteAudio = value.get<bool>();
            continue;
        }
        constexpr int64_t kMin = std::numeric_limits<int32_t>::min();
        constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
        // The parser stores non-negative integers as unsigned, so these are compared as unsigned
        // first. Read as int64_t, 18446744073709551615 would turn into -1 and pass. 2147483647 is
        // accepted, 2147483648 is not, and 1.0 is refused as it is no integer type.
        bool inRange = value.is_number_unsigned()
                           ? value.get<uint64_t>() <= static_cast<uint64_t>(kMax)
                           : value.is_number_integer() && value.get<int64_t>() >= kMin &&
                                 value.get<int64_t>() <= kMax;
        if (!inRange)
            throw InputError("'" + key + "' must be an integer from " + std::to_string(kMin) +
                             " to " + std::to_string(kMax));
        SetMemberValue(data, *m, static_cast<int32_t>(value.get<int64_t>()));
    }
    return data;
}

int Show(const std::string& file, std::ostream& out, std::ostream& err) {
    std::optional<GameData> data = ReadSaveFile(file);
    if (!data) {
        err << "zorva: " << file << ": no such file\n";
        return 1;
    }
    out << ToJson(*data).dump(2) << '\n';
    // Output may sit in a buffer, so a full disk can show up only at the flush. Without it the
    // command could report success for text that was lost.
    out.flush();
    if (!out) {
        err << "zorva: cannot write to standard output\n";
        return 1;
    }
    return 0;
}

int Make(const std::string& file, std::istream& in, std::ostream& err) {
    GameData data;
    try {
        data = FromJson(ParseInput(in));
    } catch (const InputError& e) {
        err << "zorva: standard input: " << e.what() << '\n';
        return 1;
    }
    // A kept file is only a notice: the new save has been written, so the status stays 0.
    if (std::optional<KeptFile> kept = WriteSaveFile(file, data))
        err << "zorva: " << kept->problem << "; kept it as " << kept->path << '\n';
    return 0;
}

}  // namespace

int RunSaveCommand(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                   std::ostream& err) {
    if (args.size() != 2 || (args[0] != "show" && args[0] != "make")) {
        err << "zorva: " << kUsage << '\n';
        return 2;
    }
    // A SaveError from reading or writing ends here as a message and status 1; bad JSON was
    // already dealt with in Make.
    try {
        return args[0] == "show" ? Show(args[1], out, err) : Make(args[1], in, err);
    } catch (const SaveError& e) {
        err << "zorva: " << e.what() << '\n';
        return 1;
    }
}

}  // namespace zorva
