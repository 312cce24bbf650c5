#include "progress/SaveFile.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <span>
#include <string_view>

#include "core/Committed.hpp"

namespace zorva {

namespace {

SaveFile::Identity IdentityOf(const struct stat& st) {
    return {static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino),
            static_cast<int64_t>(st.st_size),
            int64_t{st.st_mtim.tv_sec} * 1'000'000'000 + st.st_mtim.tv_nsec};
}

// Reads errno first: its arguments are built without allocating, so nothing clobbers it.
[[noreturn]] void FailErrno(const std::string& path, const char* what) {
    int error = errno;
    throw SaveError(path + ": " + what + ": " + std::strerror(error));
}

class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }

  private:
    int fd_;
};

// Reads an open file whole; false with errno set on a read error or when it is too large.
bool ReadAll(int fd, std::vector<uint8_t>& out) {
    out.clear();
    uint8_t chunk[16384];
    for (;;) {
        ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return true;
        if (out.size() + static_cast<size_t>(n) > kMaxSaveFileBytes) {
            errno = EFBIG;
            return false;
        }
        out.insert(out.end(), chunk, chunk + n);
    }
}

bool WriteAll(int fd, std::span<const uint8_t> bytes) {
    for (size_t done = 0; done < bytes.size();) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

std::string DirectoryOf(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string BaseNameOf(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A temporary file is the save's name, ".tmp." and a run of letters and digits: mkstemp's
// six, or a process id as earlier builds named them.
constexpr std::string_view kTemporaryInfix = ".tmp.";
constexpr size_t kMaxTemporarySuffix = 16;

bool IsTemporaryOf(std::string_view name, std::string_view saveName) {
    if (!name.starts_with(saveName)) return false;
    name.remove_prefix(saveName.size());
    if (!name.starts_with(kTemporaryInfix)) return false;
    name.remove_prefix(kTemporaryInfix.size());
    if (name.empty() || name.size() > kMaxTemporarySuffix) return false;
    for (char c : name)
        if (!(c >= '0' && c <= '9') && !(c >= 'a' && c <= 'z') && !(c >= 'A' && c <= 'Z'))
            return false;
    return true;
}

// Writes bytes to a new file next to path and renames it over path, calling beforeRename
// once the new file is complete; returns the new file's identity. The temporary file is
// gone whatever happens.
SaveFile::Identity ReplaceFile(const std::string& path, const std::vector<uint8_t>& bytes,
                               const std::function<void()>& beforeRename) {
    // A unique name: a file left by a killed save never stands in the way.
    std::string temp = path + std::string(kTemporaryInfix) + "XXXXXX";
    FileDescriptor fd(::mkostemp(temp.data(), O_CLOEXEC));
    if (fd.get() < 0) FailErrno(path, "cannot create the temporary file");

    struct Cleanup {
        const std::string& temp;
        bool armed = true;
        ~Cleanup() {
            if (armed) ::unlink(temp.c_str());
        }
    } cleanup{temp};
    // Held until the file is renamed and closed: it tells the start-up clean-up that this
    // temporary file belongs to a live save.
    ::flock(fd.get(), LOCK_EX | LOCK_NB);

    // Keep the permissions of the file being replaced.
    struct stat old {};
    if (::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode) &&
        ::fchmod(fd.get(), old.st_mode & 07777) != 0)
        FailErrno(path, "cannot set the temporary file's permissions");
    if (!WriteAll(fd.get(), bytes)) FailErrno(path, "cannot write the temporary file");
    if (::fsync(fd.get()) != 0) FailErrno(path, "cannot flush the temporary file");
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) FailErrno(path, "cannot stat the temporary file");
    beforeRename();
    if (::rename(temp.c_str(), path.c_str()) != 0) FailErrno(path, "cannot replace the file");
    cleanup.armed = false;

    // Make the rename itself durable. The new file is in place already; a folder that
    // cannot be synced (some filesystems refuse) only leaves that to the system.
    FileDescriptor dir(::open(DirectoryOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) ::fsync(dir.get());
    return IdentityOf(st);  // a rename keeps the inode, the size and the time
}

// Copies the file at path to a new file aside; false with errno EEXIST when aside exists.
bool CopyFile(const std::string& path, const std::string& aside) {
    FileDescriptor from(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (from.get() < 0) return false;
    FileDescriptor to(::open(aside.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (to.get() < 0) return false;
    uint8_t chunk[16384];
    for (;;) {
        ssize_t n = ::read(from.get(), chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n == 0 && ::fsync(to.get()) == 0) return true;
        if (n <= 0 || !WriteAll(to.get(), {chunk, static_cast<size_t>(n)})) break;
    }
    int error = errno;
    ::unlink(aside.c_str());
    errno = error == EEXIST ? EIO : error;  // EEXIST tells the caller to try another name
    return false;
}

// Gives the file at path a second name beside it that no other file has, and returns it.
// The file itself stays in place until the rename of the new save replaces it.
std::string KeepAside(const std::string& path, std::time_t now) {
    constexpr int kMaxTries = 100;  // kept copies that already carry this second's name
    std::tm utc{};
    char stamp[32] = "unknown-time";
    if (::gmtime_r(&now, &utc)) std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
    const std::string base = path + ".damaged-" + stamp;
    for (int n = 1; n <= kMaxTries; ++n) {
        std::string aside = n == 1 ? base : base + "-" + std::to_string(n);
        if (::link(path.c_str(), aside.c_str()) == 0) return aside;
        if (errno == EEXIST) continue;
        // A filesystem without hard links (a memory or browser one): a copy of the bytes.
        if (CopyFile(path, aside)) return aside;
        if (errno == EEXIST) continue;
        FailErrno(path, "cannot keep the unreadable file aside");
    }
    throw SaveError(path + ": cannot keep the unreadable file aside: " + std::to_string(kMaxTries) +
                    " copies kept in one second");
}

}  // namespace

std::optional<KeptFile> SaveFile::Write(const std::string& path, const GameData& data) {
    EncodeGameData(data, encoded_);
    bool known = false;
    if (path == knownPath_) {
        struct stat st {};
        known = ::stat(path.c_str(), &st) == 0 && IdentityOf(st) == knownIdentity_;
        if (known && encoded_ == knownBytes_) return std::nullopt;
    }
    knownPath_.clear();  // a write that fails leaves nothing known
    std::optional<KeptFile> kept;
    knownIdentity_ = ReplaceFile(path, encoded_, [&] {
        // A file last read or written here is a good save; any other may hold a child's
        // progress that a repair could still get back.
        if (!known) kept = KeepIfUnreadable(path);
    });
    knownBytes_ = encoded_;
    knownPath_ = path;
    if (committed_) committed_->Tell(path);
    return kept;
}

std::optional<KeptFile> SaveFile::KeepIfUnreadable(const std::string& path) {
    struct stat st {};
    // Only a regular file is lost by the rename: a link is replaced, not what it names.
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    std::string problem;
    try {
        SaveFile().Read(path);
        return std::nullopt;
    } catch (const SaveError& e) {
        problem = e.what();
    }
    if (IdentityOf(st) == keptIdentity_) return std::nullopt;  // kept by a save that failed
    KeptFile kept{KeepAside(path, now_()), std::move(problem)};
    keptIdentity_ = IdentityOf(st);
    return kept;
}

int SaveFile::RemoveStaleTemporaries(const std::string& path) {
    const std::string saveName = BaseNameOf(path);
    DIR* dir = ::opendir(DirectoryOf(path).c_str());
    if (!dir) return 0;
    const int dirFd = ::dirfd(dir);
    int removed = 0;
    while (const dirent* entry = ::readdir(dir)) {
        if (!IsTemporaryOf(entry->d_name, saveName)) continue;
        constexpr int kFlags = O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
        FileDescriptor fd(::openat(dirFd, entry->d_name, kFlags));
        struct stat st {};
        if (fd.get() < 0 || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        // A live save holds its temporary file locked until it has renamed it.
        if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) continue;
        struct stat now {};
        if (::fstatat(dirFd, entry->d_name, &now, AT_SYMLINK_NOFOLLOW) != 0 ||
            now.st_ino != st.st_ino || now.st_dev != st.st_dev)
            continue;  // renamed into place meanwhile, the name taken by another file
        if (::unlinkat(dirFd, entry->d_name, 0) == 0) ++removed;
    }
    ::closedir(dir);
    return removed;
}

std::optional<GameData> SaveFile::Read(const std::string& path) {
    knownPath_.clear();  // a read that fails leaves nothing known
    // Non-blocking: a pipe put in the file's place must not hang the game.
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0 && errno == ENOENT) return std::nullopt;
    if (fd.get() < 0) FailErrno(path, "cannot open");
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) FailErrno(path, "cannot stat");
    if (!S_ISREG(st.st_mode)) throw SaveError(path + ": not a regular file");
    if (static_cast<uint64_t>(st.st_size) > kMaxSaveFileBytes)
        throw SaveError(path + ": " + std::to_string(st.st_size) +
                        " bytes, too large for a save file");
    if (!ReadAll(fd.get(), knownBytes_)) FailErrno(path, "cannot read");

    GameData data;
    try {
        data = DecodeGameData(knownBytes_);
    } catch (const SaveError& e) {
        throw SaveError(path + ": " + e.what());
    }
    // A file that changed while it was read is not known by these bytes.
    if (knownBytes_.size() == static_cast<size_t>(st.st_size)) {
        knownIdentity_ = IdentityOf(st);
        knownPath_ = path;
    }
    return data;
}

std::optional<KeptFile> WriteSaveFile(const std::string& path, const GameData& data) {
    return SaveFile().Write(path, data);
}

std::optional<GameData> ReadSaveFile(const std::string& path) { return SaveFile().Read(path); }

}  // namespace zorva
