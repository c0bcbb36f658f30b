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

State device_state(const Device& d) {
    State s;
    s.device.two_port = two_port(d);
    s.T.GAMMAS = reflection(polar(0.3, 120));
    s.T.GAMMAL = reflection(polar(0.4, 60));
    s.results.GT = 99, s.results.GTDB = 19.95635f;  // as an earlier TG might have left them
    return s;
}

TEST(SCReport, AStableDeviceLeavesTheMatchGain) {
    State s = device_state(STABLE);
    {
        console::ScriptedSession session("N\nN\n");
        kestrel::SCReport(s);
    }
    kestrel::MatchGain g = kestrel::stability(s.device.two_port).gain;
    EXPECT_EQ(s.results.GT, g.GT);
    EXPECT_EQ(s.results.GTDB, g.GTDB);
}

TEST(SCReport, AnUnstableDeviceLeavesTheGainAsItWas) {
    State s = device_state(UNSTABLE);
    {
        console::ScriptedSession session("N\n");
        kestrel::SCReport(s);
    }
    EXPECT_EQ(s.results.GT, 99);
    EXPECT_FLOAT_EQ(s.results.GTDB, 19.95635f);
}

TEST(GCReport, LeavesTheStateAsItWas) {
    State s = device_state(STABLE);
    const State before = s;
    {
        console::ScriptedSession session("N\nN\nBOTH\n1\n0.5\nN\nGS\n9\nNO\n");
        kestrel::GCReport(s);
    }
    EXPECT_EQ(s, before);
}

}  // namespace
