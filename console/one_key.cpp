#include "console/detail/one_key.h"

#include <termios.h>
#include <unistd.h>

#include <cerrno>

#include "console/detail/terminal_modes.h"

namespace console::detail {
namespace {

constexpr unsigned char ESCAPE = 0x1b;
// The bytes of one key arrive together; a pause this long ends the key
// (in tenths of a second).
constexpr cc_t KEY_PAUSE = 1;
constexpr int LONGEST_KEY = 32;

bool read_byte(int fd, unsigned char& byte) {
    for (;;) {
        ssize_t n = ::read(fd, &byte, 1);
        if (n == 1) return true;
        if (n < 0 && errno == EINTR) continue;
        return false;
    }
}

// The rest of a key whose first byte starts a sequence.
void read_rest_of_key(int fd, termios raw) {
    raw.c_cc[VMIN] = 0;
    raw.c_cc[VTIME] = KEY_PAUSE;
    if (tcsetattr(fd, TCSANOW, &raw) != 0) return;
    unsigned char byte;
    for (int i = 0; i < LONGEST_KEY && read_byte(fd, byte); ++i) {
    }
}

}  // namespace

void wait_for_one_key(int fd) {
    termios saved{};
    if (isatty(fd) != 1 || tcgetattr(fd, &saved) != 0) return;
    termios raw = saved;
    // Any key counts, Ctrl-C too, so the terminal is never left without echo.
    raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ISIG);
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    tcflush(fd, TCIFLUSH);  // keys typed ahead do not count
    // A signal that ends the program while it waits gives the terminal
    // back as it was, as the key does.
    remember_terminal_modes(fd, saved);
    if (tcsetattr(fd, TCSANOW, &raw) != 0) {
        forget_terminal_modes();
        return;
    }
    unsigned char first;
    if (read_byte(fd, first) && (first == ESCAPE || first >= 0xc0)) read_rest_of_key(fd, raw);
    tcsetattr(fd, TCSANOW, &saved);
    forget_terminal_modes();
}

}  // namespace console::detail
