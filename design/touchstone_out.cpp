// The finished amplifier as a Touchstone version 1 file: its S-parameters
// at every frequency of the band, then its own noise parameters (NFmin,
// Γopt, Rn of the whole amplifier) where the transistor's file has them.
// Only rows that read back are written: kestrel's reader takes every
// number as a single (both its sides read the file), and a version 1
// reader tells the noise block by its first frequency lying below the last
// S-parameter frequency.
#include <cfloat>
#include <cmath>
#include <numbers>

#include "design/outputs.h"
#include "numeric/shortest_text.h"
#include "twoport/decibel.h"
#include "numeric/constants.h"

namespace design {
namespace {

bool fits(double value) { return std::isfinite(value) && std::fabs(value) <= static_cast<double>(FLT_MAX); }

void number(std::string& line, double value) {
    line += ' ';
    numeric::append_shortest(line, value);
}

void polar(std::string& line, const twoport::Complex& z) {
    number(line, std::abs(z));
    number(line, std::arg(z) * 180 / numeric::PI_DOUBLE);
}

bool polar_fits(const twoport::Complex& z) { return fits(std::abs(z)) && fits(std::arg(z)); }

// The noise row as written, or none where a number would not read back:
// Rn is written per 50 ohms and read back in ohms.
std::optional<std::string> noise_row(const PointResponse& r) {
    const twoport::NoiseParams& n = *r.noise;
    const double nfmin_db = twoport::power_db(n.fmin), rn = n.rn / 50;
    const double rn_read = static_cast<double>(static_cast<long double>(rn) * 50);
    if (!fits(nfmin_db) || !polar_fits(n.gamma_opt) || !fits(rn) || !fits(rn_read)) return std::nullopt;
    std::string line;
    numeric::append_shortest(line, r.freq_hz);
    number(line, nfmin_db);
    polar(line, n.gamma_opt);
    number(line, rn);
    return line + '\n';
}

void note(TouchstoneText& out, const std::string& text) {
    out.text += "! " + text + "\n";
    out.notes.push_back(text);
}

// The rows that read back, each one left out said; the whole block left
// out where its first row is not below the last S-parameter frequency.
void noise_block(TouchstoneText& out, const Design& design, const BandInput& band) {
    std::string rows, left_out;
    std::vector<std::string> notes;
    double first = 0;
    for (const PointResponse& r : design.response) {
        if (!r.noise) continue;
        const std::optional<std::string> row = noise_row(r);
        if (!row) {
            notes.push_back("no noise row at " + frequency_text(band, r.freq_hz) +
                            ": the amplifier's noise parameters there are not finite or too large for the file");
            rows += "! " + notes.back() + "\n";
            continue;
        }
        if (first == 0) first = r.freq_hz;
        rows += *row;
    }
    if (first != 0 && !(first < design.response.back().freq_hz)) {
        note(out, "no noise block: it would begin at " + frequency_text(band, first) +
                      ", the last S-parameter frequency, and a version 1 reader finds a noise block only below it");
        return;
    }
    out.text += "! noise parameters of the amplifier: NFmin dB, Gamma opt, Rn / 50\n" + rows;
    out.notes.insert(out.notes.end(), notes.begin(), notes.end());
}

}  // namespace

TouchstoneText design_touchstone(const Design& design, const BandInput& band) {
    TouchstoneText out;
    out.text = "! " + command_text(design, band) + "\n";
    out.text += "! the finished amplifier, ports of 50 ohms\n# HZ S MA R 50\n";
    for (const PointResponse& r : design.response) {
        if (!fits(r.freq_hz) || !polar_fits(r.s.m11) || !polar_fits(r.s.m21) || !polar_fits(r.s.m12) ||
            !polar_fits(r.s.m22)) {
            out.refusal = "the amplifier's S-parameters at " + frequency_text(band, r.freq_hz) +
                          " are not finite or too large for a Touchstone file: no file written";
            return out;
        }
        numeric::append_shortest(out.text, r.freq_hz);
        for (const twoport::Complex& s : {r.s.m11, r.s.m21, r.s.m12, r.s.m22}) polar(out.text, s);
        out.text += '\n';
    }
    if (band.has_noise_rows) noise_block(out, design, band);
    return out;
}

}  // namespace design
