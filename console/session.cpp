#include "console/detail/session.h"

#include <unistd.h>

#include "console/detail/file_slot.h"
#include "console/detail/terminal.h"
#include "console/lifetime.h"

namespace console::detail {
namespace {

std::unique_ptr<Session>& current() {
    static std::unique_ptr<Session> s;
    return s;
}

}  // namespace

Session::Session(std::unique_ptr<ScreenSink> screen_, std::unique_ptr<Keyboard> keyboard_,
                 std::string program_)
    : program(std::move(program_)), screen(std::move(screen_)), keyboard(std::move(keyboard_)) {}

Session::~Session() = default;

std::unique_ptr<Session> standard_session(std::string program) {
    return std::make_unique<Session>(
        std::make_unique<ScreenSink>(stdout, nullptr, isatty(STDOUT_FILENO) == 1), standard_keyboard(),
        std::move(program));
}

Session& session() {
    auto& s = current();
    if (!s) s = standard_session("program");
    return *s;
}

bool session_installed() { return current() != nullptr; }

std::unique_ptr<Session> install(std::unique_ptr<Session> next) {
    std::unique_ptr<Session> old = std::move(current());
    current() = std::move(next);
    return old;
}

Sink& sink_for(Target target) {
    switch (target.kind) {
    case Target::screen:
        return *session().screen;
    case Target::printer:
        return session().printer;
    case Target::file:
        break;
    }
    if (Sink* s = file_sink(target.slot)) return *s;
    run_time_error("Bad file number", "file " + std::to_string(target.slot));
}

void finish_output() {
    Session& s = session();
    s.screen->flush();
    s.printer.finish();
}

}  // namespace console::detail
