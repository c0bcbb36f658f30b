// OPT: sweep the source (or load) impedance over a grid and keep the one
// with the highest transducer gain at which the amplifier is stable; then
// back into the terminal dialogue.
#include <string>
#include <variant>

#include "console/input.h"
#include "console/output.h"
#include "kestrel/commands.h"
#include "kestrel/impedance.h"
#include "kestrel/report_lines.h"
#include "kestrel/sweep.h"
#include "kestrel/terminations.h"

namespace kestrel {

using console::Kind;
using console::SCREEN;

namespace {

// Beyond this many steps the grid (N + 1 squared points) would keep the
// program busy for minutes with nothing on the screen.
constexpr float MOST_STEPS = 10000;

SweepGrid read_grid(const char* prompt) {
    for (;;) {
        std::vector<console::Value> v = console::prompt_input(
            prompt, {Kind::number, Kind::number, Kind::number, Kind::number, Kind::number});
        SweepGrid g{std::get<float>(v[0]), std::get<float>(v[1]), std::get<float>(v[2]), std::get<float>(v[3]),
                    std::get<float>(v[4])};
        if (g.N <= MOST_STEPS) return g;
        console::put_line(SCREEN, "# POINTS MUST NOT EXCEED 10000");
    }
}

// A step beyond single precision leaves no grid to search: the command
// stops with the fault's message, nothing changed.
bool CheckSteps(const SweepGrid& grid) {
    if (grid.N == 0) return true;
    numeric::FaultScope scope;
    numeric::single((static_cast<long double>(grid.end_r) - grid.start_r) / grid.N);
    numeric::single((static_cast<long double>(grid.end_x) - grid.start_x) / grid.N);
    if (!scope.ok()) return put_fault(scope.fault()), false;
    return true;
}

// The chosen termination, or the one in force when no stable point of the
// grid beat it, in ohms.
bool PutChoice(const State& s, SweptSide side, const SweepOutcome& best) {
    console::new_line(SCREEN);
    if (!best.moved && best.points > 0) console::put_line(SCREEN, "NO STABLE POINT OF THE GRID IMPROVES THE GAIN");
    const Complex& z = side == SweptSide::source ? s.T.ZS : s.T.ZL;
    console::put_text(SCREEN, side == SweptSide::source ? "Zin =" : "Zout = ");
    Complex z_ohms;
    if (!stored(z_ohms, [&] { return in_ohms(z, Z0_OHMS); })) return false;
    console::put_number(SCREEN, z_ohms.re);
    console::put_text(SCREEN, " , ");
    console::put_number(SCREEN, z_ohms.im, console::Sep::line_end);
    console::new_line(SCREEN);
    return true;
}

// The state that follows the swept side, as the impedance reports form it;
// each value is kept as far as the first fault. The impedance is not kept,
// but one without a finite value stops the sweep.
bool FollowSweptSide(State& s, SweptSide side) {
    Complex impedance;
    Reflection other;  // the other port's reflection, as ZO or ZI forms it
    if (side == SweptSide::source)
        return stored(s.T.GAMMAS, [&] { return reflection_of(s.T.ZS); }) &&
               stored(other, [&] { return gamma_out(s.device.two_port, s.T.GAMMAS); }) &&
               stored(impedance, [&] { return impedance_of(other, Z0_OHMS); });
    return stored(s.T.GAMMAL, [&] { return reflection_of(s.T.ZL); }) &&
           stored(other, [&] { return gamma_in(s.device.two_port, s.T.GAMMAL); }) &&
           stored(impedance, [&] { return impedance_of(other, Z0_OHMS); });
}

}  // namespace

bool ImpedanceSweep(State& s) {
    console::new_line(SCREEN);
    const std::string answer = console::input_text("ZI OR ZO");
    console::new_line(SCREEN);
    SweptSide side;
    SweepGrid grid;
    if (answer == "ZI") {
        side = SweptSide::source;
        grid = read_grid("START ZI(R & I), END ZI(R & I) AND # POINTS");
    } else if (answer == "ZO") {
        side = SweptSide::load;
        console::new_line(SCREEN);
        grid = read_grid("START ZO(R & I), END ZO(R & I) AND # POINTS");
    } else {
        return true;  // the dialogue asks its question again; nothing has changed
    }
    if (!CheckSteps(grid)) return false;

    // The threshold is the gain of the terminations in force now, whatever
    // an earlier command left in GTDB; terminations at which the amplifier
    // is unstable set none.
    const SweepDevice device = sweep_device(s);
    const PointGain start = point_gain(device, s.T.GAMMAS, s.T.GAMMAL);
    const Reflection& fixed = side == SweptSide::source ? s.T.GAMMAL : s.T.GAMMAS;
    const SweepOutcome best = sweep_search(side, device, fixed, grid, start);
    if (best.moved) (side == SweptSide::source ? s.T.ZS : s.T.ZL) = best.z;
    return PutChoice(s, side, best) && FollowSweptSide(s, side) && TGReport(s);
}

}  // namespace kestrel
