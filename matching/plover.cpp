// plover: the frame with the minimum-Q tee.
#include "matching/circuits.h"
#include "matching/programs.h"
#include "matching/tee_network.h"

namespace matching {
namespace {

numeric::Fault TeeSolutions(const Values& v, Circuits& circuits) {
    TeeNetwork result = tee_network(v.Ri, v.Xi, v.Ro, v.Xo);
    for (const TeeSolution& s : result.solutions)
        if (numeric::Fault f = circuits.print({s.XA, s.XB, s.XC}); f != numeric::Fault::none) return f;
    if (result.series.match == Match::none) put_notice(NO_NETWORK);
    return result.stop.fault;
}

}  // namespace

const FrameTable PLOVER{
    .title = " CALCULATE 'T' MATCHING CIRCUIT of minimum 'Q'",
    .credit = " HALCYON PROJECT  12/1988",
    .order = {Edit::Ro, Edit::Xo, Edit::Ri, Edit::Xi, Edit::FREQUENCY},
    .edit_column = 25,
    .network_title = "Minimum Q T-Section Conjugate match.  HALCYON PROJECT  June 17, 1988",
    .drawing =
        {
            "  -----  Xi  -----O  O-----Xa-----------Xc-----O  O-----Xo------",
            "  |                               |                            |",
            "  |                               |                            |",
            "  Ri                              Xb                          Ro",
            "  |                               |                            |",
            "  |                               |                            |",
            "  GND                            GND                         GND",
        },
    .second_drawing = {},
    .circuit_values_heading = false,
    .frequency_label = "         FREQUENCY=",
    .circuit_no_start = 0,
    .first_label = "XA=",
    .further_labels = {{"\\      \\", {"     XB="}}, {"\\      \\", {"     XC="}}},
    .value_picture = "   ######.###",
    .print_solutions = TeeSolutions,
};

}  // namespace matching
