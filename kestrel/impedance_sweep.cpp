// OPT: sweep the source (or load) impedance over a grid and keep the one
// with the highest transducer gain; then back into the terminal dialogue.
#include <string>
#include <variant>

#include "console/fault.h"
#include "console/input.h"
#include "console/output.h"
#include "kestrel/commands.h"
#include "kestrel/impedance.h"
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

float ohms(float normalised, float Z0) { return single(Wide(normalised) * Z0); }

}  // namespace

void ImpedanceSweep(State& s) {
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
        return;  // the dialogue asks its question again; nothing has changed
    }

    // A step beyond single precision leaves no grid to search: the sweep
    // stops with Overflow, nothing changed.
    if (grid.N != 0) {
        console::clear_faults();
        single((Wide(grid.end_r) - grid.start_r) / grid.N);
        single((Wide(grid.end_x) - grid.start_x) / grid.N);
    }

    // The threshold is the gain of the terminations in force now, whatever
    // an earlier command left in GTDB.
    const float start_gain = grid_point_gain(s, s.T.GAMMAS, s.T.GAMMAL);
    const SweepOutcome best = sweep_search(side, sweep_device(s, side), grid, start_gain);
    console::clear_faults();  // points without a finite gain leave their flags
    if (best.moved) {
        (side == SweptSide::source ? s.T.ZS : s.T.ZL) = best.z;
        s.results.GTDB = best.db;
    } else if (gain_has_db(start_gain)) {
        s.results.GTDB = gain_db(start_gain);
    }

    console::new_line(SCREEN);
    const Complex& z = side == SweptSide::source ? s.T.ZS : s.T.ZL;
    console::put_text(SCREEN, side == SweptSide::source ? "Zin =" : "Zout = ");
    console::put_number(SCREEN, ohms(z.re, Z0_OHMS));
    console::put_text(SCREEN, " , ");
    console::put_number(SCREEN, ohms(z.im, Z0_OHMS), console::Sep::line_end);
    console::new_line(SCREEN);

    if (side == SweptSide::source) {
        s.T.GAMMAS = reflection_of(s.T.ZS);
        s.results.GAMMAOUT = gamma_out(s.device.two_port, s.T.GAMMAS);
        impedance_of(s.results.GAMMAOUT, Z0_OHMS);  // not kept; a coefficient without an impedance stops the sweep
    } else {
        s.T.GAMMAL = reflection_of(s.T.ZL);
        s.results.GAMMAIN = gamma_in(s.device.two_port, s.T.GAMMAL);
        impedance_of(s.results.GAMMAIN, Z0_OHMS);  // not kept; a coefficient without an impedance stops the sweep
    }
    TGReport(s);
}

}  // namespace kestrel
