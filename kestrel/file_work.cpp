/*
 * Copies the whole State, runs the work and, if that reports a failure, restores the copy before
 * printing the reason.
 */
#include "kestrel/file_work.h"

#include "console/output.h"

namespace kestrel {

using console::SCREEN;

std::string failure_line(const console::FileFailure& failure) {
    if (failure.name.empty()) return failure.message;
    return failure.message + ": " + failure.name;
}

bool device_file_name(const std::string& name) {
    const std::size_t n = name.size();
    // The length test comes first because n - 2 would wrap around for shorter names.
    return n >= 2 && name[n - 2] == '.' && (name[n - 1] == 'S' || name[n - 1] == 's');
}

bool FileWork(State& s, const std::function<void()>& work) {
    const State before = s;
    const auto failure = console::attempt_file_work(work);
    if (!failure) return true;
    s = before;
    // Ends a partly written line so the message starts in column 1.
    if (console::column(SCREEN) != 1) console::new_line(SCREEN);
    console::put_line(SCREEN, failure_line(*failure));
    return false;
}

}  // namespace kestrel
