#include "progress/SaveFile.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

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

std::string DirectoryOf(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Writes bytes to a new file next to path and renames it over path; returns the new
// file's identity. The temporary file is gone whatever happens.
SaveFile::Identity ReplaceFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    // No other live process has our id, so a file of this name is left from a crash.
    const std::string temp = path + ".tmp." + std::to_string(::getpid());
    constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC;
    int created = ::open(temp.c_str(), kFlags, 0644);
    if (created < 0 && errno == EEXIST && ::unlink(temp.c_str()) == 0)
        created = ::open(temp.c_str(), kFlags, 0644);
    FileDescriptor fd(created);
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
    return IdentityOf(st);  // a rename keeps the inode, the size and the time
}

}  // namespace

void SaveFile::Write(const std::string& path, const GameData& data) {
    EncodeGameData(data, encoded_);
    if (path == knownPath_ && encoded_ == knownBytes_) {
        struct stat st {};
        if (::stat(path.c_str(), &st) == 0 && IdentityOf(st) == knownIdentity_) return;
    }
    knownPath_.clear();  // a write that fails leaves nothing known
    knownIdentity_ = ReplaceFile(path, encoded_);
    knownBytes_ = encoded_;
    knownPath_ = path;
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

void WriteSaveFile(const std::string& path, const GameData& data) { SaveFile().Write(path, data); }

std::optional<GameData> ReadSaveFile(const std::string& path) { return SaveFile().Read(path); }

}  // namespace zorva
