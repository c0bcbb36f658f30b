// What the circle commands leave in the program state.
#include <gtest/gtest.h>

#include "circle_devices.h"
#include "console/testing.h"
#include "kestrel/commands.h"
#include "kestrel/complex.h"
#include "kestrel/stability.h"

namespace {

using namespace circle_test;
using kestrel::State;

// Only the S-parameter data and the two reflection coefficients are set; T.ZS and T.ZL keep
// State's defaults.
State device_state(const Device& d) {
    State s;
    s.device.two_port = two_port(d);
    s.T.GAMMAS = reflection(polar(0.3, 120));
    s.T.GAMMAL = reflection(polar(0.4, 60));
    return s;
}

TEST(GCReport, LeavesTheStateAsItWas) {
    State s = device_state(STABLE);
    // Copied after the setup, so the comparison covers the whole State, terminations included, and
    // not the device alone.
    const State before = s;
    {
        console::ScriptedSession session("N\nN\nBOTH\n1\n0.5\nN\nGS\n9\nNO\n");
        kestrel::GCReport(s);
    }
    EXPECT_EQ(s, before);
}

}  // namespace
