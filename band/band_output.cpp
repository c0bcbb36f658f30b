#include "band/band_output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace kestrel::band {
namespace {

constexpr std::size_t FLUSH_AT = 1 << 16;

std::string folder_of(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

mode_t new_file_mode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

BandOutput::BandOutput(std::string path) : path_(std::move(path)) {}

BandOutput::~BandOutput() {
    if (!path_.empty() && fd_ >= 0) ::close(fd_);
    if (!temp_.empty()) ::unlink(temp_.c_str());
}

bool BandOutput::fail(int error_number) {
    if (!failed_) error_ = (path_.empty() ? "standard output" : path_) + ": " + std::strerror(error_number);
    failed_ = true;
    return false;
}

bool BandOutput::open() {
    if (path_.empty()) {
        fd_ = STDOUT_FILENO;
        return true;
    }
    // A link stays a link: the file it names is the one replaced.
    std::string real = path_;
    if (char* resolved = ::realpath(path_.c_str(), nullptr)) {
        real = resolved;
        std::free(resolved);
    }
    struct stat st{};
    mode_t mode = new_file_mode();
    if (::stat(real.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) return fail(EISDIR);
        if (::access(real.c_str(), W_OK) != 0) return fail(EACCES);  // renaming would get round it
        if (!S_ISREG(st.st_mode)) {
            // A device or a pipe is written in place; there is no old file to keep.
            fd_ = ::open(real.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
            return fd_ >= 0 || fail(errno);
        }
        mode = st.st_mode & 07777;
    }
    target_ = real;
    const std::string folder = folder_of(real);
    temp_ = (folder == "/" ? "" : folder) + "/.kestrel-out.XXXXXX";
    fd_ = ::mkostemp(temp_.data(), O_CLOEXEC);
    if (fd_ < 0) {
        const int error_number = errno;
        temp_.clear();
        return fail(error_number);
    }
    ::fchmod(fd_, mode);
    return true;
}

void BandOutput::write(std::string_view text) {
    if (buffer_.size() + text.size() < FLUSH_AT) {
        buffer_.append(text);
        return;
    }
    // A large piece goes out as it is, after what came before it.
    if (flush()) put(text);
}

bool BandOutput::flush() {
    const bool ok = put(buffer_);
    buffer_.clear();
    return ok;
}

bool BandOutput::put(std::string_view rest) {
    while (!rest.empty() && !failed_) {
        const ssize_t n = ::write(fd_, rest.data(), rest.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return fail(errno);
        if (n == 0) return fail(ENOSPC);
        rest.remove_prefix(static_cast<std::size_t>(n));
    }
    return !failed_;
}

bool BandOutput::finish() {
    if (!flush()) return false;
    if (path_.empty()) return true;
    if (!temp_.empty() && ::fsync(fd_) != 0 && errno != EINVAL && errno != EROFS) return fail(errno);
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0 && errno != EINTR) return fail(errno);
    if (temp_.empty()) return true;  // written in place
    if (::rename(temp_.c_str(), target_.c_str()) != 0) return fail(errno);
    temp_.clear();
    return true;
}

}  // namespace kestrel::band
