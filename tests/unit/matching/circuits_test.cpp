/*
 * Checks how a reactance X at angular frequency OMEGA becomes a component value with its unit.
 * Tables of cases cover the choice of pF, uH or nH, and two further tests read the numeric fault
 * left by a call whose result is discarded.
 */
#include "matching/circuits.h"

#include <gtest/gtest.h>

#include <string>

#include "numeric/checked.h"

namespace {

using matching::element_value;

// OMEGA at 1E8 Hz, as the frame stores it: (2 x 3.1415927) x 1E8 in single.
const float OMEGA_1E8 = static_cast<float>(2 * static_cast<long double>(3.1415927f) * 1e8L);

struct CircuitCase {
    float X;
    double value;
    std::string unit;
};

TEST(ElementValue, CapacitanceBelowZeroInductanceFromZeroUp) {
    // X = 0 belongs with the inductances: 0 / OMEGA is 0, while 1 / (OMEGA x 0) has no value.
    for (const CircuitCase& c : {CircuitCase{-25, 63.662, "pF"}, CircuitCase{20, 0.032, "uH"}, CircuitCase{0, 0, "uH"},
                          CircuitCase{-20, 79.577, "pF"}, CircuitCase{25, 0.040, "uH"}}) {
        SCOPED_TRACE(c.X);
        matching::ElementValue v = element_value(c.X, OMEGA_1E8);
        // Half a unit of the third decimal: 20 / 6.2832E8 is 0.03183 uH, which passes as 0.032.
        EXPECT_NEAR(v.value, c.value, 0.0005);
        EXPECT_EQ(v.unit, c.unit);
    }
}

TEST(ElementValue, CapacitanceBeyondSinglePrecisionIsOverflow) {
    numeric::FaultScope scope;
    // 1 / (1E-40 x 6.28E8) is about 1.6E31 F, or 1.6E43 pF, above the single precision limit of
    // 3.4E38.
    element_value(-1e-40f, OMEGA_1E8);
    EXPECT_EQ(scope.fault(), numeric::Fault::overflow);
}

TEST(ElementValue, ZeroFrequencyIsDivisionByZero) {
    numeric::FaultScope scope;
    element_value(20, 0);
    EXPECT_EQ(scope.fault(), numeric::Fault::division_by_zero);
}

}  // namespace

namespace {

// OMEGA at 2.4 GHz, stored as the frame stores it.
const float OMEGA_2G4 = static_cast<float>(2 * static_cast<long double>(3.1415927f) * 2.4e9L);

TEST(ElementValue, InductanceBelowOneHundredthOfAMicrohenryInNanohenries) {
    struct At {
        float X, OMEGA;
        double value;
        std::string unit;
    };
    // 6.2 and 6.5 ohms straddle the change of unit, at 9.868 and 10.345 nH; zero stays in uH
    // although it is below the limit.
    for (const At& c : {At{20, OMEGA_2G4, 1.326, "nH"}, At{25, OMEGA_2G4, 1.658, "nH"},
                        At{6.2f, OMEGA_1E8, 9.868, "nH"}, At{6.5f, OMEGA_1E8, 0.010, "uH"},
                        At{0, OMEGA_2G4, 0, "uH"}, At{200, OMEGA_2G4, 0.013, "uH"},
                        At{-20, OMEGA_2G4, 3.316, "pF"}}) {
        SCOPED_TRACE(testing::Message() << c.X << " ohms at " << c.OMEGA);
        matching::ElementValue v = element_value(c.X, c.OMEGA);
        EXPECT_NEAR(v.value, c.value, 0.0005);
        EXPECT_EQ(v.unit, c.unit);
    }
}

}  // namespace
