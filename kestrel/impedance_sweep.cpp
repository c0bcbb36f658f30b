// OPT: sweep the source (or load) impedance over a grid and keep the one
// with the highest transducer gain; then back into the terminal dialogue.
#include <string>
#include <variant>

#include "console/fault.h"
#include "console/input.h"
#include "console/output.h"
#include "kestrel/commands.h"
#include "kestrel/impedance.h"
#include "kestrel/dialogue_faults.h"
#include "kestrel/precision.h"
#include "kestrel/sweep_search.h"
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

    // A step beyond single precision leaves no grid to search: the sweep
    // stops with Overflow, nothing changed.
    if (grid.N != 0) {
        or_fault([&] {
            return Complex{single((Wide(grid.end_r) - grid.start_r) / grid.N),
                           single((Wide(grid.end_x) - grid.start_x) / grid.N)};
        });
    }

    // The threshold is the gain of the terminations in force now, whatever
    // an earlier command left in GTDB.
    const float start_gain = grid_point_gain(s, s.T.GAMMAS, s.T.GAMMAL);
    const SweepOutcome best = sweep_search(side, sweep_device(s, side), grid, start_gain);
    if (best.moved) {
        (side == SweptSide::source ? s.T.ZS : s.T.ZL) = best.z;
        s.results.GTDB = best.db;
    } else if (gain_has_db(start_gain)) {
        s.results.GTDB = gain_db(start_gain);
    }

    console::new_line(SCREEN);
    const Complex& z = side == SweptSide::source ? s.T.ZS : s.T.ZL;
    console::put_text(SCREEN, side == SweptSide::source ? "Zin =" : "Zout = ");
    const Complex z_ohms = or_fault([&] { return in_ohms(z, Z0_OHMS); });
    console::put_number(SCREEN, z_ohms.re);
    console::put_text(SCREEN, " , ");
    console::put_number(SCREEN, z_ohms.im, console::Sep::line_end);
    console::new_line(SCREEN);

    if (side == SweptSide::source) {
        s.T.GAMMAS = or_fault([&] { return reflection_of(s.T.ZS); });
        s.results.GAMMAOUT = or_fault([&] { return gamma_out(s.device.two_port, s.T.GAMMAS); });
        // The impedance is not kept, but one without a finite value stops the sweep.
        or_fault([&] { return impedance_of(s.results.GAMMAOUT, Z0_OHMS); });
    } else {
        s.T.GAMMAL = or_fault([&] { return reflection_of(s.T.ZL); });
        s.results.GAMMAIN = or_fault([&] { return gamma_in(s.device.two_port, s.T.GAMMAL); });
        or_fault([&] { return impedance_of(s.results.GAMMAIN, Z0_OHMS); });
    }
    return TGReport(s);
}

}  // namespace kestrel
