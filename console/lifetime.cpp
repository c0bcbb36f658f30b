#include "console/lifetime.h"

#include <csignal>
#include <new>
#include <string>

#include "console/detail/file_slot.h"
#include "console/detail/session.h"

namespace console {
namespace {

// The normal end: every output file replaces its name. A file that cannot
// be committed is reported; its failure comes back as a value, so the
// report does not run inside the file layer.
int normal_end() {
    if (std::optional<FileFailure> failure = detail::commit_all_files())
        run_time_error(failure->message, failure->name);
    detail::finish_output();
    return 0;
}

// Ends the body: an exception that leaves it becomes the exit status.
int run_body(const std::function<void()>& body) {
    try {
        try {
            body();
        } catch (const std::bad_alloc&) {
            run_time_error("Out of memory", "main");
        }
        return normal_end();
    } catch (const ProgramExit& exit) {
        detail::finish_output();
        return exit.status;
    }
}

}  // namespace

int run_program(std::string_view name, const std::function<void()>& body) {
    // A screen that has gone away (a closed pipe) is noticed by its write
    // (see the screen), not by a signal in the middle of a file operation.
    std::signal(SIGPIPE, SIG_IGN);
    if (!detail::session_installed()) detail::install(detail::standard_session(std::string(name)));
    detail::session().program = std::string(name);
    return run_body(body);
}

void end_program() {
    normal_end();
    throw ProgramExit{0};
}

void run_time_error(std::string_view message, std::string_view place) {
    detail::Session& s = detail::session();
    // An output file that did not get its last line stays as it was.
    detail::discard_all_files();
    detail::ScreenSink& screen = *s.screen;
    // The report always names a place; a failure without one is the program's.
    std::string where = place.empty() ? std::string("main") : std::string(place);
    screen.line_end();
    screen.put_chars(std::string(message) + " in module " + s.program + " at address " + where);
    screen.line_end();
    screen.put_chars("Hit any key to return to system");
    screen.line_end();
    detail::finish_output();
    s.keyboard->wait_key();
    throw ProgramExit{1};
}

}  // namespace console
