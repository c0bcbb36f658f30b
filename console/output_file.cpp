// An output file, written under a temporary name in its own directory and
// renamed over its name only when complete: a failed write leaves the old
// file as it was.
#include "console/detail/output_file.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "console/detail/file_names.h"
#include "console/detail/temporary_files.h"
#include "console/lifetime.h"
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

// A link stays a link: the file it names is the one replaced.
std::string replaced_path(const std::string& name) {
    struct stat st{};
    if (::lstat(name.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return name;
    char* real = ::realpath(name.c_str(), nullptr);
    if (!real) return name;
    std::string path = real;
    std::free(real);
    return path;
}

}  // namespace

FileFailure OutputFile::failed(int error) {
    discard();
    return FileFailure{file_error_message(error, Mode::writing), name_};
}

std::optional<FileFailure> OutputFile::open(std::string name) {
    name_ = std::move(name);
    std::string base = base_of(name_);
    if (base.empty() || base == "." || base == ".." || name_.find('\0') != std::string::npos ||
        base.size() > NAME_MAX)
        return FileFailure{"Bad file name", name_};
    path_ = replaced_path(name_);
    mode_t mode = new_file_mode();
    struct stat st{};
    if (::stat(path_.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) return FileFailure{"Permission denied", name_};
        // Renaming would get round a file that may not be written.
        if (::access(path_.c_str(), W_OK) != 0) return FileFailure{"Permission denied", name_};
        if (!S_ISREG(st.st_mode)) {
            // A device is written in place; there is no old file to keep. A
            // FIFO without a reader fails at once instead of waiting for one.
            fd_ = ::open(path_.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
            if (fd_ < 0) return failed(errno);
            ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) & ~O_NONBLOCK);
            return std::nullopt;
        }
        mode = st.st_mode & 07777;
    } else if (errno != ENOENT) {
        return failed(errno);
    }
    std::string stem = base_of(path_);
    if (stem.size() + 9 > NAME_MAX) stem = "halcyon";
    return create_temporary(directory_of(path_), stem, mode);
}

std::optional<FileFailure> OutputFile::create_temporary(std::string_view dir, std::string_view stem,
                                                        unsigned mode) {
    temp_ = (dir == "/" ? std::string() : std::string(dir)) + "/." + std::string(stem) + ".XXXXXX";
    fd_ = ::mkostemp(temp_.data(), O_CLOEXEC);
    if (fd_ < 0) {
        int error = errno;
        temp_.clear();
        return failed(error);
    }
    ticket_ = remember_temporary(temp_);
    ::fchmod(fd_, static_cast<mode_t>(mode));
    return std::nullopt;
}

OutputFile::~OutputFile() { discard(); }

void OutputFile::emit(std::string_view bytes) {
    pending_.append(bytes);
    if (pending_.size() < FLUSH_AT) return;
    if (int error = write_out()) {
        FileFailure failure = failed(error);
        file_failure(failure.message, failure.name);
    }
}

void OutputFile::emit_line_end() { emit("\r\n"); }

int OutputFile::write_out() {
    std::string_view rest = pending_;
    while (!rest.empty()) {
        ssize_t n = ::write(fd_, rest.data(), rest.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) return ENOSPC;
        rest.remove_prefix(static_cast<std::size_t>(n));
    }
    pending_.clear();
    return 0;
}

std::optional<FileFailure> OutputFile::commit() {
    if (fd_ < 0) return std::nullopt;
    pending_ += '\x1a';
    if (int error = write_out()) return failed(error);
    if (::fsync(fd_) != 0 && errno != EINVAL && errno != EROFS) return failed(errno);
    int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0 && errno != EINTR) return failed(errno);
    if (temp_.empty()) return std::nullopt;  // a device written in place
    if (::rename(temp_.c_str(), path_.c_str()) != 0) return failed(errno);
    forget_temporary(ticket_);
    ticket_ = -1;
    temp_.clear();
    // The new name itself should survive a crash as well.
    int dir = ::open(directory_of(path_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return std::nullopt;
}

void OutputFile::discard() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!temp_.empty()) ::unlink(temp_.c_str());
    forget_temporary(ticket_);
    ticket_ = -1;
    temp_.clear();
    pending_.clear();
}

}  // namespace console::detail
