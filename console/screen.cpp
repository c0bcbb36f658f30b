#include "console/detail/screen.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>

#include "console/detail/temporary_files.h"

namespace console::detail {
namespace {

// A screen whose reader has gone (a closed pipe) ends the program quietly,
// as Unix tools end: by SIGPIPE, with no temporary file left behind. Any
// other failure of the screen is not an error.
void notice_closed_screen(std::FILE* out) {
    if (!std::ferror(out) || errno != EPIPE) return;
    remove_temporaries();
    std::signal(SIGPIPE, SIG_DFL);
    std::raise(SIGPIPE);
    std::_Exit(128 + SIGPIPE);  // when SIGPIPE is blocked
}

}  // namespace

ScreenSink::ScreenSink(std::FILE* out, std::string* capture, bool terminal)
    : Sink(true), out_(out), capture_(capture), terminal_(terminal) {}

void ScreenSink::write(std::string_view bytes) {
    written_since_clear_ = true;
    if (capture_)
        capture_->append(bytes);
    else
        if (std::fwrite(bytes.data(), 1, bytes.size(), out_) != bytes.size()) notice_closed_screen(out_);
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
    if (!capture_ && std::fflush(out_) != 0) notice_closed_screen(out_);
}

}  // namespace console::detail
