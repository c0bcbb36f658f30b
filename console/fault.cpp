// The throwing checked stores of the older code (see fault.h).
#include "console/fault.h"

#include <cfenv>
#include <cfloat>
#include <cmath>

#include "console/output.h"

namespace console {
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
