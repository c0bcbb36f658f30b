#pragma once
// The temporary files of the output files being written, removed when
// a signal ends the program before their commit (ending_signals.h).
#include <signal.h>

#include <string>

namespace console::detail {

// Holds the ending signals back for its lifetime; one that comes meanwhile
// is delivered at its end.
class EndingSignalsHeld {
public:
    EndingSignalsHeld();
    ~EndingSignalsHeld();
    EndingSignalsHeld(const EndingSignalsHeld&) = delete;
    EndingSignalsHeld& operator=(const EndingSignalsHeld&) = delete;

private:
    sigset_t old_;
};

// Creates a temporary file from `pattern` (its name ends in "XXXXXX", which
// becomes the name made) and puts it on the list, with the ending signals
// held back between the two. The open descriptor, or -1 with errno set;
// `ticket` gets its entry (-1 when the list is full or nothing was made).
int create_temporary(std::string& pattern, int& ticket);
// Puts a temporary file on the list (and sets the signal handlers of
// ending_signals.h up); returns its ticket, or -1 when the list is full.
int remember_temporary(const std::string& path);
// Takes it off the list again (after its rename or removal).
void forget_temporary(int ticket);
// Removes every file on the list; async-signal-safe.
void remove_temporaries();

}  // namespace console::detail
