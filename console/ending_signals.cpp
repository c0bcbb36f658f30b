#include "console/detail/ending_signals.h"

#include <signal.h>

#include "console/detail/temporary_files.h"
#include "console/detail/terminal_modes.h"

namespace console::detail {
namespace {

extern "C" void on_ending_signal(int number) {
    remove_temporaries();
    restore_terminal_modes();
    // Then the signal's own end, so the parent sees what ended the program.
    ::signal(number, SIG_DFL);
    ::raise(number);
}

}  // namespace

void catch_ending_signals() {
    static bool caught = false;
    if (caught) return;
    caught = true;
    for (int number : ENDING_SIGNALS) {
        struct sigaction old{};
        if (::sigaction(number, nullptr, &old) != 0) continue;
        if (old.sa_handler != SIG_DFL) continue;
        struct sigaction action{};
        action.sa_handler = on_ending_signal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = static_cast<int>(SA_RESETHAND);
        ::sigaction(number, &action, nullptr);
    }
}

}  // namespace console::detail
