#include "console/fault.h"

#include <cfenv>
#include <cfloat>
#include <cmath>
#include <csignal>
#include <new>

#include "console/detail/session.h"
#include "console/output.h"

namespace console {

int run_program(std::string_view name, const std::function<void()>& body) {
    // A screen that has gone away (a closed pipe) must not kill the run.
    std::signal(SIGPIPE, SIG_IGN);
    if (!detail::session_installed()) detail::install(detail::standard_session(std::string(name)));
    detail::session().program = std::string(name);
    try {
        try {
            clear_faults();
            body();
            end_program();
        } catch (const ArithmeticFault& fault) {
            run_time_error(fault.message, "main");
        } catch (const std::bad_alloc&) {
            run_time_error("Out of memory", "main");
        }
    } catch (const ProgramExit& exit) {
        detail::finish_output();
        return exit.status;
    }
    return 0;
}

void end_program() {
    detail::close_all_files(true);
    detail::finish_output();
    throw ProgramExit{0};
}

void run_time_error(std::string_view message, std::string_view place) {
    detail::Session& s = detail::session();
    // An output file that did not get its last line stays as it was.
    detail::close_all_files(false);
    detail::ScreenSink& screen = *s.screen;
    screen.line_end();
    // The report always names a place; a failure without one is the program's.
    if (place.empty()) place = "main";
    screen.put_chars(std::string(message) + " in module " + s.program + " at address " + std::string(place));
    screen.line_end();
    screen.put_chars("Hit any key to return to system");
    screen.line_end();
    detail::finish_output();
    s.keyboard->wait_key();
    throw ProgramExit{1};
}

namespace {

// Values from here on round to infinity as a single.
constexpr long double SINGLE_LIMIT = 0x1.ffffffp127L;

[[noreturn]] void fault(const char* message) {
    clear_faults();
    throw ArithmeticFault{message};
}

}  // namespace

float single(long double value) {
    int flags = std::fetestexcept(FE_DIVBYZERO | FE_OVERFLOW | FE_INVALID);
    if (flags & FE_DIVBYZERO) fault("Division by zero");
    if ((flags & FE_INVALID) || std::isnan(value)) fault("Illegal function call");
    if ((flags & FE_OVERFLOW) || !(std::fabs(value) < SINGLE_LIMIT)) fault("Overflow");
    clear_faults();
    return static_cast<float>(value);
}

long double quotient(long double dividend, long double divisor) {
    if (divisor == 0) fault("Division by zero");
    return dividend / divisor;
}

long double root(long double radicand, long double scale) {
    if (std::isnan(radicand)) fault("Illegal function call");
    if (radicand < 0) {
        // A radicand that is exactly 0 can come out a few units below it.
        long double tolerance = 4.0L * FLT_EPSILON * std::fabs(scale);
        if (-radicand > tolerance) fault("Illegal function call");
        return 0;
    }
    return std::sqrt(radicand);
}

long double ln(long double x) {
    if (!(x > 0)) fault("Illegal function call");
    return std::log(x);
}

void clear_faults() {
    std::feclearexcept(FE_ALL_EXCEPT);
}

bool guarded(const std::function<void()>& command) {
    clear_faults();
    try {
        command();
        return true;
    } catch (const ArithmeticFault& f) {
        clear_faults();
        if (column(SCREEN) != 1) new_line(SCREEN);
        put_line(SCREEN, f.message);
        return false;
    }
}

}  // namespace console
