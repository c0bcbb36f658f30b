#include "numeric/checked.h"

#include <cfenv>
#include <cfloat>
#include <cmath>
#include <limits>

namespace numeric {
namespace {

// The scope that the formulas record into; outside any, a fault is
// dropped (the value it leaves says enough).
thread_local FaultScope* innermost = nullptr;

// Values from here on round to infinity as a single.
constexpr long double SINGLE_LIMIT = 0x1.ffffffp127L;

}  // namespace

std::string_view message(Fault fault) {
    switch (fault) {
        case Fault::division_by_zero: return "Division by zero";
        case Fault::illegal_function_call: return "Illegal function call";
        case Fault::overflow: return "Overflow";
        case Fault::none: break;
    }
    return {};
}

FaultScope::FaultScope() : outer_(innermost) {
    clear_flags();
    innermost = this;
}

FaultScope::~FaultScope() { innermost = outer_; }

void FaultScope::raise(Fault fault) {
    if (first_ == Fault::none) first_ = fault;
}

void record(Fault fault) {
    if (innermost) innermost->raise(fault);
}

void clear_flags() { std::feclearexcept(FE_ALL_EXCEPT); }

float single(long double value) {
    int flags = std::fetestexcept(FE_DIVBYZERO | FE_OVERFLOW | FE_INVALID);
    if (flags & FE_DIVBYZERO)
        record(Fault::division_by_zero);
    else if ((flags & FE_INVALID) || std::isnan(value))
        record(Fault::illegal_function_call);
    else if ((flags & FE_OVERFLOW) || !(std::fabs(value) < SINGLE_LIMIT))
        record(Fault::overflow);
    clear_flags();
    return static_cast<float>(value);
}

long double quotient(long double dividend, long double divisor) {
    if (divisor == 0) {
        record(Fault::division_by_zero);
        clear_flags();
        return std::numeric_limits<long double>::quiet_NaN();
    }
    return dividend / divisor;
}

long double root(long double radicand, long double scale) {
    if (std::isnan(radicand)) {
        record(Fault::illegal_function_call);
        clear_flags();
        return radicand;
    }
    if (radicand < 0) {
        // A radicand that is exactly 0 can come out a few units below it.
        long double tolerance = 4.0L * FLT_EPSILON * std::fabs(scale);
        if (-radicand > tolerance) {
            record(Fault::illegal_function_call);
            clear_flags();
            return std::numeric_limits<long double>::quiet_NaN();
        }
        return 0;
    }
    return std::sqrt(radicand);
}

long double ln(long double x) {
    if (!(x > 0)) {
        record(Fault::illegal_function_call);
        clear_flags();
        return std::numeric_limits<long double>::quiet_NaN();
    }
    return std::log(x);
}

}  // namespace numeric
