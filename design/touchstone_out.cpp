// The finished amplifier as a Touchstone version 1 file: its S-parameters
// at every frequency of the band, then its own noise parameters (NFmin,
// Γopt, Rn of the whole amplifier) where the transistor's file has them.
#include <cmath>
#include <numbers>

#include "design/outputs.h"
#include "numeric/shortest_text.h"
#include "twoport/decibel.h"
#include "numeric/constants.h"

namespace design {
namespace {

void number(std::string& line, double value) {
    line += ' ';
    numeric::append_shortest(line, value);
}

void polar(std::string& line, const twoport::Complex& z) {
    number(line, std::abs(z));
    number(line, std::arg(z) * 180 / numeric::PI_DOUBLE);
}

}  // namespace

std::string design_touchstone(const Design& design, const BandInput& band) {
    std::string text = "! " + command_text(design, band) + "\n";
    text += "! the finished amplifier, ports of 50 ohms\n# HZ S MA R 50\n";
    for (const PointResponse& r : design.response) {
        numeric::append_shortest(text, r.freq_hz);
        for (const twoport::Complex& s : {r.s.m11, r.s.m21, r.s.m12, r.s.m22}) polar(text, s);
        text += '\n';
    }
    if (!band.has_noise_rows) return text;
    text += "! noise parameters of the amplifier: NFmin dB, Gamma opt, Rn / 50\n";
    for (const PointResponse& r : design.response) {
        if (!r.noise) continue;
        numeric::append_shortest(text, r.freq_hz);
        number(text, twoport::power_db(r.noise->fmin));
        polar(text, r.noise->gamma_opt);
        number(text, r.noise->rn / 50);
        text += '\n';
    }
    return text;
}

}  // namespace design
