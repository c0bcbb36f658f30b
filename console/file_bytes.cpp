#include "console/file_bytes.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

#include "console/detail/file_slot.h"
#include "console/text_file.h"

namespace console {
namespace {

// A missing folder in the name is told apart from a missing file.
std::string open_failure(int error, const std::string& name) {
    std::size_t slash = name.rfind('/');
    if (error == ENOENT && slash != std::string::npos && slash > 0) {
        struct stat st{};
        if (::stat(name.substr(0, slash).c_str(), &st) != 0) error = ENOTDIR;
    }
    return detail::file_error_message(error, Mode::reading);
}

// Reads up to size bytes into bytes (already sized); a file that grew or
// shrank since fstat is read as it is now.
std::optional<std::string> read_all(int fd, std::string& bytes) {
    std::size_t have = 0;
    for (;;) {
        if (have == bytes.size()) bytes.resize(have + (have < 4096 ? 4096 : have / 2));
        ssize_t n = ::read(fd, bytes.data() + have, bytes.size() - have);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::string(detail::file_error_message(errno, Mode::reading));
        if (n == 0) break;
        have += static_cast<std::size_t>(n);
        // A file that grows while it is read is not followed for ever.
        if (have > LONGEST_FILE) return std::string("File too large");
    }
    bytes.resize(have);
    return std::nullopt;
}

// A large file's buffer in large pages, where the system has them: a
// tenth of the page faults, and of the time they take.
void large_pages(char* data, std::size_t size) {
    constexpr std::uintptr_t LARGE = std::uintptr_t(1) << 21;
    if (size < 2 * LARGE) return;
    const std::uintptr_t start = (reinterpret_cast<std::uintptr_t>(data) + LARGE - 1) & ~(LARGE - 1);
    const std::uintptr_t stop = (reinterpret_cast<std::uintptr_t>(data) + size) & ~(LARGE - 1);
    if (stop > start) ::madvise(reinterpret_cast<void*>(start), stop - start, MADV_HUGEPAGE);
}

}  // namespace

std::optional<FileIdentity> file_identity(std::string_view path) {
    struct stat st{};
    if (path.find('\0') != std::string_view::npos || ::stat(std::string(path).c_str(), &st) != 0)
        return std::nullopt;
    return FileIdentity{static_cast<unsigned long long>(st.st_dev), static_cast<unsigned long long>(st.st_ino)};
}

std::optional<std::string> read_file_bytes(std::string_view name_view, std::string& bytes, FileIdentity* identity) {
    bytes.clear();
    const std::string name(name_view);
    if (name.empty() || name.find('\0') != std::string::npos) return std::string("Bad file name");
    const std::string found = detail::find_for_reading(name);
    const int fd = ::open(found.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return open_failure(errno, name);
    struct stat st{};
    std::optional<std::string> failure;
    if (::fstat(fd, &st) != 0)
        failure = detail::file_error_message(errno, Mode::reading);
    else if (S_ISDIR(st.st_mode))
        failure = "File not found";
    else if (!S_ISREG(st.st_mode))
        failure = "Bad file mode";
    else if (static_cast<unsigned long long>(st.st_size) > LONGEST_FILE)
        failure = "File too large";
    if (!failure && identity)
        *identity = {static_cast<unsigned long long>(st.st_dev), static_cast<unsigned long long>(st.st_ino)};
    if (!failure) {
        // One more byte than the size, so that the read that finds the end
        // needs no second buffer.
        const std::size_t size = static_cast<std::size_t>(st.st_size) + 1;
        bytes.reserve(size);
        large_pages(bytes.data(), size);
        bytes.resize(size);
        failure = read_all(fd, bytes);
    }
    ::close(fd);
    if (failure) bytes.clear();
    return failure;
}

}  // namespace console

namespace console {

bool file_exists(std::string_view name) {
    if (name.empty() || name.find('\0') != std::string_view::npos) return false;
    struct stat st{};
    return ::stat(detail::find_for_reading(std::string(name)).c_str(), &st) == 0;
}

}  // namespace console
