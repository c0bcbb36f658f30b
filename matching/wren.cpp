// wren: the frame with the L-section.
#include <utility>

#include "console/output.h"
#include "matching/circuits.h"
#include "matching/l_section.h"
#include "matching/programs.h"

namespace matching {
namespace {

numeric::Fault print_arrangement(std::string_view heading, const LArrangement& a, Circuits& circuits) {
    if (!a.solved) return numeric::Fault::none;
    console::put_line(console::SCREEN, heading);
    for (const LSolution& s : a.solutions)
        if (numeric::Fault f = circuits.print({s.Xp, s.Xs}); f != numeric::Fault::none) return f;
    return numeric::Fault::none;
}

// Equal resistances: the series element alone, its shunt element open.
numeric::Fault print_series_only(const SeriesMatch& series, Circuits& circuits) {
    if (series.match == Match::none) {
        put_notice(NO_NETWORK);
        return numeric::Fault::none;
    }
    console::put_line(console::SCREEN, "Xp IS NOT NEEDED");
    return circuits.print({Element{0, true}, Element{series.X, false}});
}

numeric::Fault LSectionSolutions(const Values& v, Circuits& circuits) {
    LSection result = l_section(v.Ri, v.Xi, v.Ro, v.Xo);
    if (result.series.match != Match::network) return print_series_only(result.series, circuits);
    for (auto [heading, a] : {std::pair{"Xp IS AT INPUT", &result.at_input},
                              std::pair{"Xp IS AT OUTPUT", &result.at_output}})
        if (numeric::Fault f = print_arrangement(heading, *a, circuits); f != numeric::Fault::none) return f;
    if (result.stop) return result.stop.fault;
    if (!result.at_input.solved && !result.at_output.solved) put_notice("N O  S O L U T I O N");
    return numeric::Fault::none;
}

}  // namespace

const FrameTable WREN{
    .title = " CALCULATE L MATCHING CIRCUIT",
    .credit = " HALCYON PROJECT  12/1988",
    .order = {Edit::Ri, Edit::Xi, Edit::Ro, Edit::Xo, Edit::FREQUENCY},
    .edit_column = 25,
    .network_title = "L - Section Conjugate Match.   HALCYON PROJECT  June 19,1988",
    .drawing =
        {
            "O----- Xi  -----O  O-----  Xs  -----O  O-----  Xo-----O",
            " |                  |                                |",
            " |                  |                                |",
            " Ri                 Xp                              Ro",
            " |                  |                                |",
            " |                  |                                |",
            "Gnd                Gnd                             Gnd",
        },
    .second_drawing =
        {
            "                  O-----  Xs' -----O",
            "                                  |",
            "                                  |",
            "                                 Xp'",
            "                                  |",
            "                                  |",
            "                                Gnd",
        },
    .circuit_values_heading = true,
    .frequency_label = "            FREQUENCY=",
    .circuit_no_start = 1,
    .first_label = "Xp=",
    .further_labels = {{"\\    \\", {"      ", "   Xs="}}},
    .value_picture = "       ######.###",
    .print_solutions = LSectionSolutions,
};

}  // namespace matching
