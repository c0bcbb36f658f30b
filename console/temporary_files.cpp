#include "console/detail/temporary_files.h"

#include <fcntl.h>
#include <limits.h>
#include <pthread.h>
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstring>

#include "console/detail/ending_signals.h"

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

}  // namespace

EndingSignalsHeld::EndingSignalsHeld() {
    sigset_t ending;
    sigemptyset(&ending);
    for (int number : ENDING_SIGNALS) sigaddset(&ending, number);
    ::pthread_sigmask(SIG_BLOCK, &ending, &old_);
}

EndingSignalsHeld::~EndingSignalsHeld() { ::pthread_sigmask(SIG_SETMASK, &old_, nullptr); }

int create_temporary(std::string& pattern, int& ticket) {
    catch_ending_signals();
    // No signal may find the file made and not yet on the list.
    EndingSignalsHeld held;
    const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    ticket = fd < 0 ? -1 : remember_temporary(pattern);
    return fd;
}

int remember_temporary(const std::string& path) {
    catch_ending_signals();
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
