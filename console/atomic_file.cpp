#include "console/atomic_file.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "console/detail/temporary_files.h"

namespace console {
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

// The new name should survive a crash as well.
void sync_directory(const std::string& path) {
    int dir = ::open(directory_of(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return;
    ::fsync(dir);
    ::close(dir);
}

}  // namespace

int write_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) return ENOSPC;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

AtomicFile::~AtomicFile() { discard(); }

int AtomicFile::failed(int error) {
    discard();
    return error;
}

int AtomicFile::open(const std::string& path, Others others) {
    discard();
    path_ = replaced_path(path);
    mode_t mode = new_file_mode();
    struct stat st{};
    if (::stat(path_.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) return EISDIR;
        if (::access(path_.c_str(), W_OK) != 0) return EACCES;
        if (!S_ISREG(st.st_mode)) {
            if (others == Others::refused) return NOT_REGULAR;
            // There is no old file to keep. A FIFO without a reader fails
            // at once instead of waiting for one.
            fd_ = ::open(path_.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
            if (fd_ < 0) return failed(errno);
            ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) & ~O_NONBLOCK);
            return 0;
        }
        mode = st.st_mode & 07777;
    } else if (errno != ENOENT) {
        return failed(errno);
    }
    std::string stem = base_of(path_);
    if (stem.size() + 9 > NAME_MAX) stem = "halcyon";
    const std::string dir = directory_of(path_);
    temp_ = (dir == "/" ? std::string() : dir) + "/." + stem + ".XXXXXX";
    fd_ = detail::create_temporary(temp_, ticket_);
    if (fd_ < 0) {
        int error = errno;
        temp_.clear();
        return failed(error);
    }
    ::fchmod(fd_, mode);
    return 0;
}

int AtomicFile::write(std::string_view bytes) {
    if (fd_ < 0) return EBADF;
    if (pending_.size() + bytes.size() < FLUSH_AT) {
        pending_.append(bytes);
        return 0;
    }
    // A large piece goes out as it is, after what came before it.
    if (int error = write_out()) return error;
    if (int error = write_all(fd_, bytes)) return failed(error);
    return 0;
}

int AtomicFile::write_out() {
    if (int error = write_all(fd_, pending_)) return failed(error);
    pending_.clear();
    return 0;
}

int AtomicFile::prepare() {
    if (fd_ < 0) return EBADF;
    if (int error = write_out()) return error;
    if (::fsync(fd_) != 0 && errno != EINVAL && errno != EROFS) return failed(errno);
    int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0 && errno != EINTR) return failed(errno);
    prepared_ = true;
    return 0;
}

int AtomicFile::commit() {
    if (!prepared_)
        if (int error = prepare()) return error;
    prepared_ = false;
    if (temp_.empty()) return 0;  // written in place
    if (::rename(temp_.c_str(), path_.c_str()) != 0) return failed(errno);
    detail::forget_temporary(ticket_);
    ticket_ = -1;
    temp_.clear();
    sync_directory(path_);
    return 0;
}

void AtomicFile::discard() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    prepared_ = false;
    if (!temp_.empty()) ::unlink(temp_.c_str());
    detail::forget_temporary(ticket_);
    ticket_ = -1;
    temp_.clear();
    pending_.clear();
}

std::optional<CommitFailure> commit_together(std::span<AtomicFile* const> files) {
    for (std::size_t i = 0; i < files.size(); ++i)
        if (int error = files[i]->prepare()) {
            for (AtomicFile* f : files) f->discard();
            return CommitFailure{i, error};
        }
    // A signal now would leave some files new and some old: it waits for the renames.
    const detail::EndingSignalsHeld held;
    for (std::size_t i = 0; i < files.size(); ++i)
        if (int error = files[i]->commit()) {
            for (AtomicFile* f : files.subspan(i + 1)) f->discard();
            return CommitFailure{i, error};
        }
    return std::nullopt;
}

std::optional<TargetIdentity> target_identity(const std::string& path) {
    const std::string target = replaced_path(path);
    if (auto file = file_identity(target)) return TargetIdentity{*file, ""};
    if (auto folder = file_identity(directory_of(target))) return TargetIdentity{*folder, base_of(target)};
    return std::nullopt;
}

}  // namespace console
