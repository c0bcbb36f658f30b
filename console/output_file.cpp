// An output file, written under a temporary name in its own directory and
// renamed over its name only when complete: a failed write leaves the old
// file as it was.
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "console/detail/file_slot.h"
#include "console/text_file.h"

namespace console::detail {
namespace {

constexpr std::size_t FLUSH_AT = 1 << 16;

std::string directory_of(const std::string& name) {
    std::size_t slash = name.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : name.substr(0, slash);
}

std::string base_of(const std::string& name) {
    std::size_t slash = name.rfind('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

mode_t new_file_mode() {
    mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

OutputFile::OutputFile(std::string name) : Sink(false), name_(std::move(name)) {
    std::string base = base_of(name_);
    if (base.empty() || base == "." || base == ".." || name_.find('\0') != std::string::npos)
        file_failure("Bad file name", name_);
    if (base.size() > NAME_MAX) file_failure("Bad file name", name_);
    path_ = name_;
    mode_t mode = new_file_mode();
    struct stat st{};
    if (::lstat(path_.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        // A link stays a link: the file it names is the one replaced.
        if (char* real = ::realpath(name_.c_str(), nullptr)) {
            path_ = real;
            std::free(real);
        }
    }
    if (::stat(path_.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) file_failure("Permission denied", name_);
        // Renaming would get round a file that may not be written.
        if (::access(path_.c_str(), W_OK) != 0) file_failure("Permission denied", name_);
        if (!S_ISREG(st.st_mode)) {
            // A device is written in place; there is no old file to keep.
            fd_ = ::open(path_.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
            if (fd_ < 0) file_failure(file_error_message(errno, Mode::writing), name_);
            ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) & ~O_NONBLOCK);
            return;
        }
        mode = st.st_mode & 07777;
    } else if (errno != ENOENT) {
        file_failure(file_error_message(errno, Mode::writing), name_);
    }
    std::string dir = directory_of(path_);
    std::string stem = base_of(path_);
    if (stem.size() + 9 > NAME_MAX) stem = "halcyon";
    temp_ = (dir == "/" ? "" : dir) + "/." + stem + ".XXXXXX";
    fd_ = ::mkostemp(temp_.data(), O_CLOEXEC);
    if (fd_ < 0) {
        int error = errno;
        temp_.clear();
        file_failure(file_error_message(error, Mode::writing), name_);
    }
    ::fchmod(fd_, mode);
}

OutputFile::~OutputFile() { discard(); }

void OutputFile::emit(std::string_view bytes) {
    pending_.append(bytes);
    if (pending_.size() >= FLUSH_AT) write_out();
}

void OutputFile::emit_line_end() { emit("\r\n"); }

void OutputFile::write_out() {
    std::string_view rest = pending_;
    while (!rest.empty()) {
        ssize_t n = ::write(fd_, rest.data(), rest.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) fail(errno);
        if (n == 0) fail(ENOSPC);
        rest.remove_prefix(static_cast<std::size_t>(n));
    }
    pending_.clear();
}

void OutputFile::commit() {
    if (fd_ < 0) return;
    pending_ += '\x1a';
    write_out();
    if (::fsync(fd_) != 0 && errno != EINVAL && errno != EROFS) fail(errno);
    int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0 && errno != EINTR) fail(errno);
    if (temp_.empty()) return;  // a device written in place
    if (::rename(temp_.c_str(), path_.c_str()) != 0) fail(errno);
    temp_.clear();
    // The new name itself should survive a crash as well.
    int dir = ::open(directory_of(path_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

void OutputFile::discard() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!temp_.empty()) ::unlink(temp_.c_str());
    temp_.clear();
    pending_.clear();
}

void OutputFile::fail(int error) {
    std::string name = name_;
    discard();
    file_failure(file_error_message(error, Mode::writing), name);
}

}  // namespace console::detail
