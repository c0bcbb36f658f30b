#pragma once
// The throwing checked stores of the older code, kept beside the program's
// lifetime until every caller has moved to numeric/checked.h, where faults
// are values. New code includes console/lifetime.h and numeric/checked.h.
#include <functional>
#include <string>

#include "console/lifetime.h"

namespace console {

// A result without a finite value: "Division by zero", "Overflow" or
// "Illegal function call". Thrown by the checked operations below and by
// single(); caught by guarded().
struct ArithmeticFault {
    std::string message;
};

// The checked store of a result into a single: raises the fault that the
// floating-point flags of the formula show (division by zero, overflow,
// invalid operation), or Overflow for a value beyond single precision.
// Clears the flags for the next formula.
float single(long double value);
// Checked operations for the faults that flags cannot tell apart.
long double quotient(long double dividend, long double divisor);  // "Division by zero"
// Square root; a radicand negative only through rounding (within a few
// units in the last place of single precision of `scale`) counts as 0.
long double root(long double radicand, long double scale = 1.0L);  // "Illegal function call"
long double ln(long double x);                                      // "Illegal function call"
// Clears the floating-point flags (at the start of a command).
void clear_faults();

// Runs a command; on an arithmetic fault prints its message on a line of
// its own and returns false.
bool guarded(const std::function<void()>& command);

}  // namespace console
