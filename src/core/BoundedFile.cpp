#include "core/BoundedFile.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

namespace zorva {

namespace {

std::string KindError(mode_t mode) {
    if (S_ISDIR(mode)) return "is a folder, not a file";
    if (S_ISFIFO(mode)) return "is a pipe, not a file";
    if (S_ISSOCK(mode)) return "is a socket, not a file";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "is a device, not a file";
    return "is not a regular file";
}

FileBytes Failed(std::string error, bool missing = false) {
    FileBytes out;
    out.error = std::move(error);
    out.missing = missing;
    return out;
}

struct Descriptor {
    int fd = -1;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

}  // namespace

std::string ByteCount(size_t bytes) {
    if (bytes >= (size_t{1} << 20) && bytes % (size_t{1} << 20) == 0)
        return std::to_string(bytes >> 20) + " MiB";
    if (bytes >= (size_t{1} << 10) && bytes % (size_t{1} << 10) == 0)
        return std::to_string(bytes >> 10) + " KiB";
    return std::to_string(bytes) + " bytes";
}

FileBytes ReadBoundedFile(const std::string& path, size_t maxBytes) {
    if (path.empty()) return Failed("no file named", true);
    if (path.find('\0') != std::string::npos) return Failed("a file name holds no NUL byte");
    // A look first, so that a device is never opened: opening some has effects of its own.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        int why = errno;
        return Failed(std::strerror(why), why == ENOENT || why == ENOTDIR);
    }
    if (!S_ISREG(st.st_mode)) return Failed(KindError(st.st_mode));
    // The path may have changed since: the opened file is checked again, and a pipe put
    // there meanwhile does not block the open.
    Descriptor file;
    file.fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (file.fd < 0) {
        int why = errno;
        return Failed(std::strerror(why), why == ENOENT || why == ENOTDIR);
    }
    if (::fstat(file.fd, &st) != 0) return Failed(std::strerror(errno));
    if (!S_ISREG(st.st_mode)) return Failed(KindError(st.st_mode));
    std::string tooLarge = "larger than " + ByteCount(maxBytes);
    if (st.st_size < 0 || static_cast<uint64_t>(st.st_size) > maxBytes) return Failed(tooLarge);

    // The size is only a hint: a file that grows while it is read stops at the limit.
    std::string bytes(static_cast<size_t>(st.st_size) + 1, '\0');
    size_t got = 0;
    while (true) {
        if (got == bytes.size()) {
            if (bytes.size() > maxBytes) return Failed(tooLarge);
            bytes.resize(std::min(maxBytes + 1, bytes.size() * 2 + 4096));
        }
        ssize_t n = ::read(file.fd, bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return Failed(std::strerror(errno));
        if (n == 0) break;
        got += static_cast<size_t>(n);
    }
    if (got > maxBytes) return Failed(tooLarge);
    bytes.resize(got);
    FileBytes out;
    out.bytes = std::move(bytes);
    return out;
}

}  // namespace zorva
