#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "console/detail/screen.h"
#include "console/fault.h"

namespace console::detail {

ScreenSink::ScreenSink(std::FILE* out, std::string* capture, bool terminal)
    : Sink(true), out_(out), capture_(capture), terminal_(terminal) {}

void ScreenSink::write(std::string_view bytes) {
    written_since_clear_ = true;
    if (capture_)
        capture_->append(bytes);
    else
        std::fwrite(bytes.data(), 1, bytes.size(), out_);  // a closed screen is not an error
}

void ScreenSink::emit(std::string_view bytes) {
    write(bytes);
    line_text_.append(bytes);
}

void ScreenSink::emit_line_end() {
    write("\n");
    line_text_.clear();
}

void ScreenSink::typed_line_ended() {
    col = 1;
    line_text_.clear();
    written_since_clear_ = true;
}

void ScreenSink::clear() {
    if (terminal_) {
        write("\x1b[H\x1b[2J");
    } else if (written_since_clear_) {
        // A file or pipe gets a form feed, except for a screen still empty.
        write("\f");
    }
    written_since_clear_ = false;
    line_text_.clear();
    col = 1;
}

void ScreenSink::flush() {
    if (!capture_) std::fflush(out_);
}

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
        fd_ = ::open("LPT1", O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
        if (fd_ < 0) run_time_error("Device I/O error", "LPT1");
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
