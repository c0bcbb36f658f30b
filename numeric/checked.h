#pragma once
// Checked arithmetic: the store of a formula's result into a single, and the
// operations whose faults the floating-point flags cannot tell apart. A
// result without a finite value is a fault, kept as a value: the first
// fault of a run of formulas is recorded in the innermost FaultScope of the
// thread (beside the floating-point flags it reads, which are per thread
// too), and the formulas go on with whatever value came out. An analysis
// opens a scope, stores its values in order, and after each value asks
// whether it stopped there (FaultScope::stops); its result carries the
// fault and the value it stopped at (Stop), and its report prints the
// values before that one and then the fault's message.
//
// Nothing here touches a terminal, a file or the program's lifetime.
#include <string_view>

namespace numeric {

enum class Fault : unsigned char { none, division_by_zero, illegal_function_call, overflow };

// "Division by zero", "Illegal function call", "Overflow"; empty for none.
std::string_view message(Fault fault);

// Where a result stopped: the fault and the first of its values (in the
// result's order, `Value` an enumeration of them) that has no result.
// With no fault every value exists.
template <class Value>
struct Stop {
    Fault fault = Fault::none;
    Value at{};
    explicit operator bool() const { return fault != Fault::none; }
    // Whether value `v` was computed: no fault, or a value before the fault's.
    bool reached(Value v) const { return fault == Fault::none || v < at; }
    friend bool operator==(const Stop&, const Stop&) = default;
};

// The first fault of the formulas run while it is the innermost scope of
// its thread. Opening one clears the floating-point flags; closing it
// hands nothing on (the enclosing scope keeps its own record).
class FaultScope {
public:
    FaultScope();
    ~FaultScope();
    FaultScope(const FaultScope&) = delete;
    FaultScope& operator=(const FaultScope&) = delete;

    Fault fault() const { return first_; }
    bool ok() const { return first_ == Fault::none; }
    // Records a fault found outside the checked operations (a rule of the
    // formula itself); the first fault stays.
    void raise(Fault fault);
    // After value `at` of a result: whether a fault stopped it; if so `stop`
    // gets the fault and `at`. The usual form is
    //     r.GT = ...; if (scope.stops(r.stop, Gains::GT)) return r;
    template <class Value>
    bool stops(Stop<Value>& stop, Value at) const {
        if (ok()) return false;
        stop = Stop<Value>{first_, at};
        return true;
    }

private:
    friend void record(Fault fault);
    Fault first_ = Fault::none;
    FaultScope* outer_;
};

// Records a fault in the innermost scope of this thread (its first stays).
void record(Fault fault);
// Clears the floating-point flags.
void clear_flags();

// The checked store of a result into a single: records the fault that the
// floating-point flags of the formula show (division by zero, invalid
// operation, overflow), or Overflow for a value beyond single precision,
// then clears the flags for the next formula. The value is returned as it
// rounds, finite or not, so that the formulas after a fault run on.
float single(long double value);
// A divisor of exactly 0 is "Division by zero".
long double quotient(long double dividend, long double divisor);
// Square root; a radicand negative only through rounding (within a few
// units in the last place of single precision of `scale`) counts as 0.
// Otherwise a negative radicand is "Illegal function call".
long double root(long double radicand, long double scale = 1.0L);
// Natural logarithm; an argument of 0 or less is "Illegal function call".
long double ln(long double x);

}  // namespace numeric
