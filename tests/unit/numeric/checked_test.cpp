/*
 * Checks how arithmetic faults are recorded while formulas keep running. A FaultScope opened
 * before a formula picks up the first fault that the checked operations or the floating-point
 * flags report, and the test reads it from the scope afterwards. The later tests build on this:
 * nested scopes keep separate records, and a Stop notes the value at which a sequence of
 * calculations failed.
 */
#include "numeric/checked.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <functional>
#include <string>

namespace {

using numeric::Fault;

// Keeps the compiler from working the formulas out beforehand.
volatile long double zero = 0, one = 1, big = 1e30L;

struct Case {
    const char* name;
    // Held as a callable so that the formula runs only once the loop has opened a scope for it.
    std::function<void()> formula;
    Fault fault;
};

// Each formula alone in a scope: the fault it records, none for a result.
TEST(Checked, FaultOfEachOperation) {
    // The edge cases turn on rounding: 0x1.ffffffp127 lies exactly halfway between FLT_MAX
    // (0x1.fffffep127) and 2^128, and the tie goes to infinity, while 0x1.fffffeffffp127 lies just
    // below halfway and rounds down to FLT_MAX. Zero over zero depends on the route: quotient
    // reports a division by zero, the plain operator an illegal function call.
    const Case cases[] = {
        {"finite store", [] { numeric::single(1.5L); }, Fault::none},
        {"beyond single precision", [] { numeric::single(1E39L); }, Fault::overflow},
        {"largest single", [] { numeric::single(FLT_MAX); }, Fault::none},
        {"divisor 0", [] { numeric::quotient(1, 0); }, Fault::division_by_zero},
        {"0 / 0", [] { numeric::quotient(0, 0); }, Fault::division_by_zero},
        {"divisor -0", [] { numeric::quotient(1, -0.0L); }, Fault::division_by_zero},
        {"root of 4", [] { numeric::root(4); }, Fault::none},
        {"root of -1", [] { numeric::root(-1); }, Fault::illegal_function_call},
        {"root negative by rounding", [] { numeric::root(-1E-8L); }, Fault::none},
        {"root negative beyond rounding of its scale", [] { numeric::root(-1E-4L, 1); }, Fault::illegal_function_call},
        {"root of NaN", [] { numeric::root(std::nanl("")); }, Fault::illegal_function_call},
        {"ln of 1", [] { numeric::ln(1); }, Fault::none},
        {"ln of 0", [] { numeric::ln(0); }, Fault::illegal_function_call},
        {"ln of -1", [] { numeric::ln(-1); }, Fault::illegal_function_call},
        {"store of NaN", [] { numeric::single(std::nanl("")); }, Fault::illegal_function_call},
        // The floating-point flags of the formula before the store.
        {"flag of 1 / 0", [] { numeric::single(one / zero); }, Fault::division_by_zero},
        {"flag of 0 / 0", [] { numeric::single(zero / zero); }, Fault::illegal_function_call},
        {"flag of overflow", [] { numeric::single(big * big); }, Fault::overflow},
        // The edge of single precision: what rounds to infinity overflows.
        {"rounds to infinity", [] { numeric::single(0x1.ffffffp127L); }, Fault::overflow},
        {"rounds to minus infinity", [] { numeric::single(-0x1.ffffffp127L); }, Fault::overflow},
        {"rounds to the largest", [] { numeric::single(0x1.fffffeffffp127L); }, Fault::none},
        {"infinity", [] { numeric::single(HUGE_VALL); }, Fault::overflow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new scope for each case, since a recorded fault stays and would hide that of the next
        // formula.
        numeric::FaultScope scope;
        c.formula();
        EXPECT_EQ(scope.fault(), c.fault);
    }
}

TEST(Checked, RootNegativeByRoundingIsZero) {
    numeric::FaultScope scope;
    EXPECT_EQ(numeric::root(-1E-8L, 1), 0);
    EXPECT_TRUE(scope.ok());
}

// root(-1) alone would record an illegal function call, but the division came first and its fault
// stands. The NaN still travels through the sum into s.
TEST(Checked, FirstFaultStaysAndFormulasGoOn) {
    numeric::FaultScope scope;
    long double q = numeric::quotient(1, 0);
    float s = numeric::single(numeric::root(-1) + q);
    EXPECT_TRUE(std::isnan(s));
    EXPECT_EQ(scope.fault(), Fault::division_by_zero);
}

TEST(Checked, InnerScopeKeepsItsOwnRecord) {
    numeric::FaultScope outer;
    {
        numeric::FaultScope inner;
        numeric::ln(0);
        EXPECT_EQ(inner.fault(), Fault::illegal_function_call);
    }
    // The inner fault has not passed outwards when its scope ends, and the outer scope still
    // records new ones.
    EXPECT_TRUE(outer.ok());
    numeric::quotient(1, 0);
    EXPECT_EQ(outer.fault(), Fault::division_by_zero);
}

// The order of the enumerators matters: reached() is true for values before the stop.
enum class Value { first, second, third };

TEST(Checked, StopsAtTheValueWhoseFormulaFailed) {
    numeric::FaultScope scope;
    numeric::Stop<Value> stop;
    numeric::single(2);
    EXPECT_FALSE(scope.stops(stop, Value::first));
    numeric::single(numeric::quotient(1, 0));
    EXPECT_TRUE(scope.stops(stop, Value::second));
    EXPECT_TRUE(stop);
    EXPECT_EQ(stop.at, Value::second);
    EXPECT_TRUE(stop.reached(Value::first));
    EXPECT_FALSE(stop.reached(Value::second));
    EXPECT_FALSE(stop.reached(Value::third));
    // A default Stop marks no failure, so even the last value counts as reached.
    EXPECT_TRUE(numeric::Stop<Value>{}.reached(Value::third));
}

TEST(Checked, Messages) {
    EXPECT_EQ(numeric::message(Fault::division_by_zero), "Division by zero");
    EXPECT_EQ(numeric::message(Fault::illegal_function_call), "Illegal function call");
    EXPECT_EQ(numeric::message(Fault::overflow), "Overflow");
    EXPECT_EQ(numeric::message(Fault::none), "");
}

}  // namespace
