#include "console/detail/temporary_files.h"

#include <limits.h>
#include <signal.h>
#include <unistd.h>

#include <cstring>

namespace console::detail {
namespace {

// A fixed table, so that the handler needs neither the heap nor locks: a
// path is complete before its entry is marked in use.
struct Entry {
    volatile sig_atomic_t used = 0;
    char path[PATH_MAX] = {};
};
constexpr int ENTRIES = 16;
Entry entries[ENTRIES];

constexpr int ENDING_SIGNALS[] = {SIGINT, SIGTERM, SIGHUP};

extern "C" void on_ending_signal(int number) {
    remove_temporaries();
    // Then the signal's own end, so the parent sees what ended the program.
    ::signal(number, SIG_DFL);
    ::raise(number);
}

void set_handlers_up() {
    for (int number : ENDING_SIGNALS) {
        struct sigaction old{};
        if (::sigaction(number, nullptr, &old) != 0) continue;
        // A signal ignored on purpose (nohup) stays ignored; one with a
        // handler of its own keeps it.
        if (old.sa_handler != SIG_DFL) continue;
        struct sigaction action{};
        action.sa_handler = on_ending_signal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESETHAND;
        ::sigaction(number, &action, nullptr);
    }
}

}  // namespace

int remember_temporary(const std::string& path) {
    static bool handlers = false;
    if (!handlers) {
        handlers = true;
        set_handlers_up();
    }
    if (path.size() >= PATH_MAX) return -1;
    for (int i = 0; i < ENTRIES; ++i) {
        if (entries[i].used) continue;
        std::memcpy(entries[i].path, path.c_str(), path.size() + 1);
        entries[i].used = 1;
        return i;
    }
    return -1;
}

void forget_temporary(int ticket) {
    if (ticket >= 0 && ticket < ENTRIES) entries[ticket].used = 0;
}

void remove_temporaries() {
    for (Entry& e : entries)
        if (e.used) ::unlink(e.path);
}

}  // namespace console::detail
