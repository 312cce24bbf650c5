#include "progress/SaveFile.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace zorva {

namespace {

// What stat says about a file; a file rewritten in place or replaced changes some of it.
struct FileIdentity {
    dev_t dev = 0;
    ino_t ino = 0;
    off_t size = 0;
    int64_t mtimeNs = 0;
    bool operator==(const FileIdentity&) const = default;
};

FileIdentity IdentityOf(const struct stat& st) {
    return {st.st_dev, st.st_ino, st.st_size,
            int64_t{st.st_mtim.tv_sec} * 1'000'000'000 + st.st_mtim.tv_nsec};
}

// File times come from a coarse clock (and some filesystems keep whole seconds), so a
// write by someone else just after ours may leave the time as it was. The stat is trusted
// only once the file's time is older than this.
constexpr int64_t kRacyWindowNs = 2'000'000'000;

int64_t NowNs() {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    return int64_t{ts.tv_sec} * 1'000'000'000 + ts.tv_nsec;
}

// The bytes a path held when we last wrote or read it.
struct Known {
    std::vector<uint8_t> bytes;
    FileIdentity identity;
    bool settled = false;  // the identity alone tells whether the file has changed since
};

constexpr size_t kMaxKnownPaths = 16;

std::mutex& KnownMutex() {
    static std::mutex mutex;
    return mutex;
}
std::unordered_map<std::string, Known>& KnownFiles() {
    static std::unordered_map<std::string, Known> known;
    return known;
}

// Call with KnownMutex held.
void Remember(const std::string& path, const std::vector<uint8_t>& bytes,
              const FileIdentity& identity, int64_t comparedAtNs) {
    auto& known = KnownFiles();
    if (known.size() >= kMaxKnownPaths && !known.contains(path)) known.clear();
    Known& k = known[path];
    k.bytes = bytes;
    k.identity = identity;
    k.settled = identity.mtimeNs + kRacyWindowNs < comparedAtNs;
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
    // Closes now, for the caller to see the error.
    int Close() {
        int rc = ::close(fd_);
        fd_ = -1;
        return rc;
    }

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

bool WriteAll(int fd, const std::vector<uint8_t>& bytes) {
    for (size_t done = 0; done < bytes.size();) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// Whether the file at path holds exactly these bytes; `identity` gets the stat it was read
// under. A file that cannot be read compares unequal: it is then simply replaced.
bool FileHolds(const std::string& path, const std::vector<uint8_t>& bytes, FileIdentity& identity) {
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat st {};
    if (fd.get() < 0 || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    if (static_cast<size_t>(st.st_size) != bytes.size()) return false;
    thread_local std::vector<uint8_t> onDisk;
    if (!ReadAll(fd.get(), onDisk)) return false;
    identity = IdentityOf(st);
    return onDisk == bytes;
}

std::string DirectoryOf(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Writes bytes to a new file next to path and renames it over path; returns the new
// file's identity. The temporary file is gone whatever happens.
FileIdentity ReplaceFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    static std::atomic<unsigned> serial{0};
    std::string temp =
        path + ".tmp." + std::to_string(::getpid()) + "." + std::to_string(serial.fetch_add(1));
    FileDescriptor fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
    if (fd.get() < 0) FailErrno(path, "cannot create the temporary file");

    struct Cleanup {
        const std::string& temp;
        bool armed = true;
        ~Cleanup() {
            if (armed) ::unlink(temp.c_str());
        }
    } cleanup{temp};

    // Keep the permissions of the file being replaced.
    struct stat old {};
    if (::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode) &&
        ::fchmod(fd.get(), old.st_mode & 07777) != 0)
        FailErrno(path, "cannot set the temporary file's permissions");
    if (!WriteAll(fd.get(), bytes)) FailErrno(path, "cannot write the temporary file");
    if (::fsync(fd.get()) != 0) FailErrno(path, "cannot flush the temporary file");
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) FailErrno(path, "cannot stat the temporary file");
    if (fd.Close() != 0) FailErrno(path, "cannot close the temporary file");
    if (::rename(temp.c_str(), path.c_str()) != 0) FailErrno(path, "cannot replace the file");
    cleanup.armed = false;

    // Make the rename itself durable. The new file is in place already; a folder that
    // cannot be synced (some filesystems refuse) only leaves that to the system.
    FileDescriptor dir(::open(DirectoryOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) ::fsync(dir.get());
    return IdentityOf(st);
}

}  // namespace

void WriteSaveFile(const std::string& path, const GameData& data) {
    thread_local std::vector<uint8_t> bytes;
    EncodeGameData(data, bytes);

    std::lock_guard lock(KnownMutex());
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
        static_cast<size_t>(st.st_size) == bytes.size()) {
        auto& known = KnownFiles();
        auto it = known.find(path);
        bool trusted =
            it != known.end() && it->second.settled && it->second.identity == IdentityOf(st);
        if (trusted && it->second.bytes == bytes) return;
        // Changed by someone else, or too recent to tell by the stat: look at the bytes.
        int64_t now = NowNs();
        FileIdentity identity;
        if (!trusted && FileHolds(path, bytes, identity)) {
            Remember(path, bytes, identity, now);
            return;
        }
    }
    FileIdentity identity = ReplaceFile(path, bytes);
    Remember(path, bytes, identity, NowNs());
}

std::optional<GameData> ReadSaveFile(const std::string& path) {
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
    int64_t now = NowNs();
    std::vector<uint8_t> bytes;
    if (!ReadAll(fd.get(), bytes)) FailErrno(path, "cannot read");

    GameData data;
    try {
        data = DecodeGameData(bytes);
    } catch (const SaveError& e) {
        throw SaveError(path + ": " + e.what());
    }
    if (bytes.size() == static_cast<size_t>(st.st_size)) {
        std::lock_guard lock(KnownMutex());
        Remember(path, bytes, IdentityOf(st), now);
    }
    return data;
}

}  // namespace zorva
