#pragma once
// Run-time errors (the report, then the end of the program) and results
// without a finite value (a message, then the command stops).
#include <functional>
#include <string>
#include <string_view>

namespace console {

// Thrown by end_program and by the run-time error report; caught by
// run_program, which returns the exit status.
struct ProgramExit {
    int status;
};

// Runs a program's body with the console set up on standard input and
// output (or on the scripted session in force); returns its exit status.
// `name` is shown in run-time error reports.
int run_program(std::string_view name, const std::function<void()>& body);

// Ends the program normally (status 0): closes the files, prints nothing.
[[noreturn]] void end_program();

// The run-time error report: message " in module " name " at address "
// place, "Hit any key to return to system", one key, status 1.
[[noreturn]] void run_time_error(std::string_view message, std::string_view place);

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
