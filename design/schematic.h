#pragma once
// The finished amplifier as parts: an ordered list of elements from the
// input port to the output port, each a series or a shunt branch of one or
// two parts, with the transistor between the input stabiliser and the
// output stabiliser. What the report lists, the netlist writes and a
// picture draws.
#include <array>
#include <complex>
#include <optional>
#include <string>
#include <vector>

#include "design/e_series.h"
#include "design/line_element.h"
#include "parts/measured.h"
#include "parts/part.h"
#include "twoport/noisy_twoport.h"

namespace design {

using Complex = std::complex<double>;

enum class Kind { R, L, C };
enum class Connection { series, shunt };
// Where an element sits: the transistor comes after the input stabiliser
// and the feed to its input terminal (bias.h).
enum class Stage { input_network, input_stabiliser, input_feed, output_feed, output_stabiliser, output_network };

// What a part does for the transistor's bias (bias.h): a part of the signal
// path alone, one that is also the DC block of its port (a series
// capacitor of a network), or one added for the bias: a DC block, a feed
// choke, a bypass to ground.
enum class Function { signal, block, dc_block, feed, damping, bypass };

// Whether the search chooses the part's value (standard values, a table's
// parts): every part but those the bias adds (a DC block, a feed, its
// damping, a bypass), which keep their rule's values.
inline bool searched(Function f) { return f == Function::signal || f == Function::block; }

struct Part {
    std::string ref;   // "L1", "C2", "R1": the kind's letter and its number in signal order
    Kind kind = Kind::R;
    double value = 0;  // henries, farads or ohms, as built
    double exact = 0;  // what the synthesis asked for
    std::optional<StandardValue> standard;  // none: the exact value is built
    double esr = 0;    // ohms in series, for a part of finite Q (fixed at F); 0 ideal
    // A bought part's model (parts/part.h): esl henries in series (C, R),
    // cp farads across the part and its series elements (L, R); 0 none.
    double esl = 0, cp = 0;
    // The table's part it is; none: an ideal part. Points into the table
    // the design's options hold.
    const parts::Part* sold = nullptr;
    // A part the table knows by a measured file: its impedance is the one
    // its points show (parts/measured.h), between them linear in frequency;
    // its model is then none.
    const std::vector<parts::MeasuredPoint>* measured = nullptr;
    Function function = Function::signal;
    // The resistor that stands for the loss in the netlist: "RL1", "RC2".
    std::string esr_ref() const { return "R" + ref; }
    // The model's series inductance "LC1" and capacitance across "CL2".
    std::string esl_ref() const { return "L" + ref; }
    std::string cp_ref() const { return "C" + ref; }
};

// How the parts of one element are joined.
enum class Branch { one, in_series, in_parallel };

struct Element {
    Stage stage = Stage::input_network;
    Connection connection = Connection::series;
    Branch branch = Branch::one;
    std::array<Part, 3> parts{};
    // Parts used: 1, or 2 with in_series / in_parallel, or 3 in_series (a
    // bias feed: its choke, its damping resistor and its bypass, bias.h).
    int count = 1;
    // A microstrip line (series) or stub (shunt) instead of parts; its
    // count is then 0.
    std::optional<Line> line;
};

struct Schematic {
    std::vector<Element> elements;  // in signal order, input to output
    // Index of the first element after the transistor.
    std::size_t device_at() const;
};

// The impedance of a part at angular frequency omega, its loss and its
// model included.
Complex part_impedance(const Part& part, double omega);
// A measured part's series impedance at omega: linear in frequency between
// its points, the end point's beyond them.
Complex measured_impedance(const std::vector<parts::MeasuredPoint>& points, double omega);
// The element as a two-port at omega, with the thermal noise of its
// resistance at 290 K.
twoport::NoisyTwoPort element_twoport(const Element& element, double omega);

// The parts' references in signal order: per kind L1, L2, ..., C1, ...,
// R1, ...; the lines TL1, TL2, ...
void number_parts(Schematic& schematic);
// A part of the given kind and value, its loss from the quality factor at
// omega (none: ideal).
Part make_part(Kind kind, double value, double omega, const std::optional<double>& q);
// The loss of a part of finite Q at omega: omega L / Q, 1 / (omega C Q).
double esr_at(Kind kind, double value, double omega, const std::optional<double>& q);

}  // namespace design
