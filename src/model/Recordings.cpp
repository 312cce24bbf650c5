/*
 * Maps a clip's name to a WAV file under one root folder, then looks for, writes or deletes that
 * file. FileOf is the gate: Has, Save and Remove ask it first, so a name it refuses touches no
 * file. Save and Remove tell Committed only after the rename or the removal has succeeded. No
 * state is kept but the root, so each call asks the file system afresh.
 */
#include "model/Recordings.hpp"

#include <fstream>
#include <system_error>

#include "core/Take.hpp"

namespace zorva {

namespace {
// A part of a path as a clip names it: no folder of its own, nothing hidden, no ".." and
// no character a file system might take for something else.
bool PlainPart(std::string_view part) {
    // The limit is in bytes, not letters. Refusing a leading dot also refuses "." and "..".
    if (part.empty() || part.size() > 100 || part.front() == '.') return false;
    for (char c : part) {
        // Where char is signed, a UTF-8 byte such as 0xC3 would be negative, fall below 0x20 and
        // be refused without this cast.
        auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || c == '/' || c == '\\' || c == ':' || c == '*' || c == '?' || c == '"' ||
            c == '<' || c == '>' || c == '|')
            return false;
    }
    return true;
}

bool PlainPath(std::string_view path, size_t parts) {
    size_t seen = 0;
    while (true) {
        size_t slash = path.find('/');
        // With no slash left, `slash` is npos and substr takes all that remains. A leading,
        // trailing or doubled slash yields an empty part, which PlainPart refuses.
        if (!PlainPart(path.substr(0, slash))) return false;
        ++seen;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return seen == parts;
}

bool PlainCode(const std::string& code) {
    return !code.empty() && code.size() <= 16 &&
           code.find_first_not_of("abcdefghijklmnopqrstuvwxyz-_ABCDEFGHIJKLMNOPQRSTUVWXYZ") ==
               std::string::npos;
}
}  // namespace

std::optional<std::filesystem::path> Recordings::FileOf(const std::string& clip,
                                                        const std::string& code) const {
    const std::string listWord = "list-word:", name = "name:", voice = "voice/";
    if (clip.rfind(listWord, 0) == 0) {
        std::string rest = clip.substr(listWord.size());
        // PlainPath comes first, so there is exactly one slash when the id before it is tested:
        // "12/cat" passes, "a1/cat" does not.
        if (!PlainPath(rest, 2) ||
            rest.substr(0, rest.find('/')).find_first_not_of("0123456789") != std::string::npos)
            return std::nullopt;
        return root_ / "lists" / (rest + ".wav");
    }
    if (clip.rfind(name, 0) == 0) {
        std::string rest = clip.substr(name.size());
        if (!PlainPath(rest, 1)) return std::nullopt;
        return root_ / "names" / (rest + ".wav");
    }
    // The prefix counts as a part: "voice/words/cat.ogg" has three, and with the code "en" becomes
    // en/voice/words/cat.wav under the root. Only this kind of clip needs a code.
    if (clip.rfind(voice, 0) != 0 || !PlainCode(code) || !PlainPath(clip, 3)) return std::nullopt;
    std::filesystem::path file = std::filesystem::path(clip).replace_extension(".wav");
    return root_ / code / file;
}

bool Recordings::Has(const std::string& clip, const std::string& code) const {
    auto file = FileOf(clip, code);
    std::error_code ec;
    return file && std::filesystem::is_regular_file(*file, ec);
}

std::string Recordings::Save(const std::string& clip, const std::string& code,
                             std::span<const float> samples, int rate,
                             const Committed& committed) const {
    auto file = FileOf(clip, code);
    if (!file) return "\"" + clip + "\" cannot be recorded";
    std::error_code ec;
    std::filesystem::create_directories(file->parent_path(), ec);
    if (ec) return "cannot make " + file->parent_path().string() + ": " + ec.message();
    std::filesystem::path part = *file;
    // Appends to the name itself, giving cat.wav.part in the same folder, so the rename need not
    // cross file systems.
    part += ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        std::string bytes = EncodeWav(samples, rate);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Pushes out the buffered bytes, so that a full disk shows in the stream's state before it
        // is tested.
        out.flush();
        if (!out) {
            out.close();
            std::filesystem::remove(part, ec);
            return "cannot write " + part.string();
        }
    }
    std::filesystem::rename(part, *file, ec);
    if (ec) {
        // A second error code, so that the clean-up does not overwrite the rename's error before
        // it is reported.
        std::error_code ignored;
        std::filesystem::remove(part, ignored);
        return "cannot write " + file->string() + ": " + ec.message();
    }
    committed.Tell(file->string());
    return {};
}

std::string Recordings::Remove(const std::string& clip, const std::string& code,
                               const Committed& committed) const {
    auto file = FileOf(clip, code);
    if (!file) return "\"" + clip + "\" cannot be recorded";
    std::error_code ec;
    // False without an error means there was no file: that counts as done, but `committed` is not
    // told.
    if (!std::filesystem::remove(*file, ec)) return ec ? ec.message() : std::string();
    committed.Tell(file->string());
    return {};
}

std::vector<std::string> Recordings::ClipFolders(const std::string& code) const {
    std::vector<std::string> folders;
    if (PlainCode(code)) folders.push_back((root_ / code).string());
    folders.push_back(root_.string());
    return folders;
}

}  // namespace zorva
