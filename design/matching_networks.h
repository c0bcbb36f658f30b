#pragma once
// The lossless matching networks, from the matching library's solvers: the
// input network between the 50-ohm input port and the (stabilised)
// transistor presents ZS to the transistor; the output network between the
// transistor and the 50-ohm output port presents ZL. The solvers match a
// source conjugately to a load, so the input network is solved from 50
// ohms to ZS* and the output network from ZL* to 50 ohms.
//   l     the L-sections of both arrangements (shunt element first or
//         series element first), up to four solutions
//   pi    without a Q: the minimum-Q pi of the solver (where one side is
//         real and has the smaller parallel resistance, its shunt element is
//         not needed and the network is an L); with a Q: two L-sections
//         through a resistance below both sides' parallel resistances, the
//         two series elements joined, four solutions
//   tee   without a Q: the minimum-Q tee of the solver; with a Q: two
//         L-sections through a resistance above both sides' series
//         resistances, the two shunt elements joined, four solutions
//   stub  microstrip on the board (stub_networks.h): a line from the
//         transistor, then an open or shorted stub across the port, four
//         solutions
//   line-l  the L-section's two arrangements in microstrip: a series line
//         and a stub, the stub across the port (as stub) or across the
//         transistor's side, up to eight solutions
// Where the two sides' resistances are equal the match of lumped parts is
// one series element (or no network at all, where the reactances cancel
// already).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "design/schematic.h"
#include "lines/substrate.h"

namespace design {

enum class Network { l, pi, tee, stub, line_l };

// The kinds are one table (matching_networks.cpp): each one's word for
// --network, its name in the report and its solver.
std::optional<Network> network_named(std::string_view word);
const char* network_word(Network network);         // "pi"
const char* network_report_name(Network network);  // "PI NETWORKS"
// The words in the table's order: ("|", "|") "l|pi|tee", (", ", " or ") "l, pi or tee".
std::string network_words(const char* between, const char* last);

struct NetworkChoice {
    NetworkChoice() = default;
    NetworkChoice(Network kind, std::optional<double> network_q = std::nullopt) : network(kind), q(network_q) {}
    Network network = Network::l;
    std::optional<double> q;  // for pi and tee
    // For networks of lines: the board, and the impedances of the line
    // from the transistor and of the stub (ohms at F).
    std::optional<lines::Substrate> substrate;
    double line_z0 = 50, stub_z0 = 50;
    bool open_stubs_only = false;  // no stub shorted through a via (a bias feed's DC path)
};

// True for a network of microstrip lines (it needs a board).
bool network_of_lines(Network network);

// One solution: its elements in signal order, values exact, ideal.
struct NetworkSolution {
    std::vector<Element> elements;
    std::string label;  // "SHUNT FIRST", "SERIES FIRST", "+Q +Q", ...
};

struct NetworkSolutions {
    std::vector<NetworkSolution> solutions;  // empty with `error`
    std::string error;
};

// The network from the 50-ohm input port that presents zs to the transistor.
NetworkSolutions input_networks(const NetworkChoice& choice, Complex zs, double omega);
// The network from the transistor to the 50-ohm output port that presents
// zl to the transistor.
NetworkSolutions output_networks(const NetworkChoice& choice, Complex zl, double omega);

// The lowest Q a pi or tee between the two impedances can have.
double minimum_q(Network network, Complex source, Complex load);

}  // namespace design
