// heron: the frame with the pi network.
#include "matching/circuits.h"
#include "matching/pi_network.h"
#include "matching/programs.h"

namespace matching {
namespace {

numeric::Fault PiSolutions(const Values& v, Circuits& circuits) {
    PiNetwork result = pi_network(v.Ri, v.Xi, v.Ro, v.Xo);
    for (const PiSolution& s : result.solutions)
        if (numeric::Fault f = circuits.print({s.Xa, s.Xb, s.Xc}); f != numeric::Fault::none) return f;
    if (result.series.match == Match::none) put_notice(NO_NETWORK);
    return result.stop.fault;
}

}  // namespace

const FrameTable HERON{
    .title = "CALCULATE CONJUGATE  PI MATCHING CIRCUIT",
    .credit = "HALCYON PROJECT  12/1988",
    .order = {Edit::Ri, Edit::Xi, Edit::Ro, Edit::Xo, Edit::FREQUENCY},
    .edit_column = 21,
    .network_title = "PI - Conjugate matching network.      HALCYON PROJECT  June 20,1988 ",
    // The series element is Xb and the shunt across the load Xc, as the
    // solver computes them; the drawing names them so.
    .drawing =
        {
            "O-----  Xi  -----O  O------  Xb  ------O  O------O",
            " |                   |                |         |",
            " |                   |                |         |",
            " Ri                 Xa               Xc        Ro",
            " |                   |                |         |",
            " |                   |                |         |",
            "Gnd                 Gnd              Gnd       Gnd",
        },
    .second_drawing = {},
    .circuit_values_heading = true,
    .frequency_label = "        FREQUENCY=",
    .circuit_no_start = 1,
    .first_label = "Xa=",
    .further_labels = {{"\\      \\", {"     Xb="}}, {"\\      \\", {"     Xc="}}},
    .value_picture = "   ######.###",
    .print_solutions = PiSolutions,
};

}  // namespace matching
