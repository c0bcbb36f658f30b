// What the circle commands leave in the program state.
#include <gtest/gtest.h>

#include "circle_devices.h"
#include "console/fault.h"
#include "console/testing.h"
#include "kestrel/commands.h"
#include "kestrel/complex.h"
#include "kestrel/stability.h"

namespace {

using namespace circle_test;
using kestrel::State;

State device_state(const Device& d) {
    State s;
    s.PI = kestrel::pi_constant();
    s.DEG_PER_RAD = kestrel::deg_per_rad_constant();
    s.Z0 = 50;
    s.S = two_port(d);
    s.T.GAMMAS = reflection(polar(0.3, 120));
    s.T.GAMMAL = reflection(polar(0.4, 60));
    s.GT = 99, s.GTDB = 19.95635f;  // as an earlier TG might have left them
    return s;
}

TEST(SCReport, AStableDeviceLeavesTheMatchGain) {
    State s = device_state(STABLE);
    {
        console::ScriptedSession session("N\nN\n");
        kestrel::SCReport(s);
    }
    kestrel::MatchGain g = kestrel::match_gain(s.S, kestrel::conjugate_match(s.S, 50));
    EXPECT_EQ(s.GT, g.GT);
    EXPECT_EQ(s.GTDB, g.GTDB);
}

TEST(SCReport, AnUnstableDeviceLeavesTheGainAsItWas) {
    State s = device_state(UNSTABLE);
    {
        console::ScriptedSession session("N\n");
        kestrel::SCReport(s);
    }
    EXPECT_EQ(s.GT, 99);
    EXPECT_FLOAT_EQ(s.GTDB, 19.95635f);
}

TEST(GCReport, LeavesTheStateAsItWas) {
    State s = device_state(STABLE);
    const State before = s;
    {
        console::ScriptedSession session("N\nN\nBOTH\n1\n0.5\nN\nGS\n9\nNO\n");
        kestrel::GCReport(s);
    }
    EXPECT_EQ(s.T.GAMMAS.re, before.T.GAMMAS.re);
    EXPECT_EQ(s.T.GAMMAS.im, before.T.GAMMAS.im);
    EXPECT_EQ(s.T.GAMMAL.re, before.T.GAMMAL.re);
    EXPECT_EQ(s.T.GAMMAL.mag, before.T.GAMMAL.mag);
    EXPECT_EQ(s.GT, before.GT);
}

}  // namespace
