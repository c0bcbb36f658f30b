#include "design/line_texts.h"

#include <cmath>
#include <cstdio>
#include <numbers>

#include "design/part_text.h"
#include "lines/microstrip.h"
#include "lines/open_end.h"
#include "lines/wave.h"
#include "numeric/shortest_text.h"

namespace design {
namespace {

std::string fixed(double x, int decimals) {
    char text[48];
    std::snprintf(text, sizeof text, "%.*f", decimals, x);
    return text;
}

std::string mm(double metres) { return fixed(metres * 1e3, 3); }

// The length the line's delay is of: an open end's fringing field
// lengthens it.
double delay_length(const Line& line) {
    if (line.end != LineEnd::open) return line.length;
    const lines::LineAt at = lines::line_at(line.substrate, line.width, line.f_hz);
    const double er = lines::permittivity_at(line.substrate, line.f_hz).er;
    return line.length + lines::open_end_kjk(line.width / line.substrate.h, er, at.eeff_static) * line.substrate.h;
}

}  // namespace

std::string line_kind_text(const Line& line) {
    switch (line.end) {
    case LineEnd::open: return "OPEN STUB";
    case LineEnd::shorted: return "SHORTED STUB";
    case LineEnd::through: break;
    }
    return "SERIES LINE";
}

std::string line_dimensions_text(const Line& line) {
    const lines::LineAt at = lines::line_at(line.substrate, line.width, line.f_hz);
    const double degrees = at.beta * line.length * 180 / std::numbers::pi;
    return "W " + mm(line.width) + " MM, L " + mm(line.length) + " MM, Z0 " + fixed(at.z0, 1) + " OHMS, " +
           fixed(degrees, 1) + " DEG AT F";
}

std::string line_netlist_text(const Line& line, const std::string& a, const std::string& b) {
    const lines::LineAt at = lines::line_at(line.substrate, line.width, line.f_hz);
    const bool shorted = line.end == LineEnd::shorted;
    const std::string far = b.empty() ? line.ref + "_end" : b;
    const double td = delay_length(line) * std::sqrt(at.eeff) / lines::C0;
    // To 0.1 um: at a stub's quarter-wave notch a micrometre of length moves S21 by half a dB, and a
    // simulator that rebuilds the strip from this line should find the design's.
    std::string text = "* " + line.ref + " microstrip W=" + fixed(line.width * 1e3, 4) + "mm L=" +
                       fixed(line.length * 1e3, 4) + "mm" +
                       (shorted ? " via" : "") + "\n";
    text += line.ref + " " + a + " 0 " + far + " 0 Z0=" + spice_number(at.z0) + " TD=" + spice_number(td) + "\n";
    if (shorted) text += line.via_ref() + " " + far + " 0 " + spice_number(line.via_l()) + "\n";
    return text;
}

std::string substrate_text(const lines::Substrate& s) {
    using numeric::shortest_text;
    std::string text = "er=" + shortest_text(s.er) + ",h=" + shortest_text(s.h * 1e3) + "mm,t=" + shortest_text(s.t * 1e6) +
                       "um,tand=" + shortest_text(s.tand) + ",rho=" + shortest_text(s.rho) + ",rough=" +
                       shortest_text(s.rough * 1e6) + "um";
    if (s.dielectric == lines::Dielectric::svensson)
        text += ",dielectric=svensson,er-at=" + shortest_text(s.er_at_hz / 1e9) + "GHz";
    return text;
}

std::string line_label(const Line& line) {
    return line.ref + " W " + fixed(line.width * 1e3, 2) + " L " + fixed(line.length * 1e3, 2) + " mm";
}

}  // namespace design
