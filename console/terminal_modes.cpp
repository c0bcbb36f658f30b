#include "console/detail/terminal_modes.h"

#include <signal.h>

#include "console/detail/ending_signals.h"

namespace console::detail {
namespace {

// Written whole before `held` is set, so the handler never sees half.
termios kept_modes{};
int kept_fd = -1;
volatile sig_atomic_t held = 0;

}  // namespace

void remember_terminal_modes(int fd, const termios& modes) {
    catch_ending_signals();
    held = 0;
    kept_modes = modes;
    kept_fd = fd;
    held = 1;
}

void forget_terminal_modes() { held = 0; }

void restore_terminal_modes() {
    if (held) ::tcsetattr(kept_fd, TCSANOW, &kept_modes);
}

}  // namespace console::detail
