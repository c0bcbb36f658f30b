#pragma once
// The pieces of the design picture, each drawn into a box of the page: the
// schematic of the finished amplifier and its response across the band,
// with every part and trace carrying its values in data- attributes; and
// the source plane's figures at F (the stabilised transistor, the chosen
// and the built source). Pure: the design in, SVG text and values out.
#include <optional>
#include <string>
#include <vector>

#include "design/band_input.h"
#include "design/design.h"

namespace design::picture {

struct Box {
    double left = 0, top = 0, right = 0, bottom = 0;
};

// The parts as the schematic draws them, read from the amplifier's circuit
// (amplifier_circuit.h): the elements in signal order, each a series or a
// shunt branch of one or two parts, and where the transistor sits among them.
struct DrawnSchematic {
    std::vector<Element> elements;
    std::size_t device_at = 0;  // the first element after the transistor
};
DrawnSchematic drawn_schematic(const Design& d);

// The schematic: the input port, the parts in signal order (series parts in
// the line, shunt parts to ground), the transistor as a box named as the
// netlist names it, the output port, and the stages named under them. Each
// part is <g class="part"> with data-ref, data-kind (R, L, C), data-value
// (henries, farads, ohms), data-connection (series, shunt), data-stage and,
// for a part with loss, data-esr. Its size for the parts it draws:
double schematic_width(const Design& d, const BandInput& band);
double schematic_height(const Design& d);
std::string schematic_drawing(const Design& d, const BandInput& band, const Box& box);

// The response: S21, S11, S22 in dB, the noise figure on its own axis and
// mu, mu' with the line mu = 1, F marked and the 1 dB gain bandwidth
// shaded. Each trace is a polyline with data-series (the CSV's column
// name) and its values in data-freq-hz and data-values; each panel a group
// with its axes in data-x-* and data-y-*.
std::string response_drawing(const Design& d, const Box& box);

// The source plane at F: the stabilised transistor as built (the
// stabiliser's standard values), the source the design chose for it and
// the one the input network of standard values presents.
struct SourcePlane {
    twoport::Mat2 s;                              // at 50 ohms
    std::optional<twoport::NoiseParams> noise;    // none without noise data at F
    Complex gamma_s, gamma_s_built;
    std::optional<Complex> gamma_ms;              // where the match exists
    double ga_db = 0;                             // available gain at the built source
    std::optional<double> nf_db;                  // noise figure there
};
SourcePlane source_plane(const Design& d, const BandInput& band);

// A part's value as a picture writes it: "3.9 nH", "1.6 pF", "36 Ω", "1.5 kΩ".
std::string value_text(Kind kind, double value);

}  // namespace design::picture
