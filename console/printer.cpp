#include "console/detail/printer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "console/lifetime.h"

namespace console::detail {

PrinterSink::~PrinterSink() {
    if (fd_ >= 0) {
        if (!pending_.empty()) (void)!::write(fd_, pending_.data(), pending_.size());
        ::close(fd_);
    }
}

void PrinterSink::send(std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd_, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            pending_.clear();
            ::close(fd_);
            fd_ = -1;
            run_time_error("Device I/O error", "LPT1");
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

void PrinterSink::emit(std::string_view bytes) {
    if (fd_ < 0) {
        // The printer file is opened at the first printed character, for
        // appending: hardcopy accumulates across runs.
        // Not blocking: a FIFO without a reader fails at once (ENXIO).
        fd_ = ::open("LPT1", O_WRONLY | O_APPEND | O_CREAT | O_NOCTTY | O_NONBLOCK | O_CLOEXEC, 0666);
        if (fd_ < 0) run_time_error("Device I/O error", "LPT1");
        ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) & ~O_NONBLOCK);
    }
    pending_.append(bytes);
}

void PrinterSink::emit_line_end() {
    emit("\r\n");
    std::string line;
    line.swap(pending_);
    send(line);
}

void PrinterSink::finish() {
    if (fd_ < 0) return;
    std::string line;
    line.swap(pending_);
    int fd = fd_;
    fd_ = -1;
    std::string_view rest = line;
    while (!rest.empty()) {
        ssize_t n = ::write(fd, rest.data(), rest.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        rest.remove_prefix(static_cast<std::size_t>(n));
    }
    ::close(fd);
}

}  // namespace console::detail
