#include "broadband/match_texts.h"

#include <cmath>
#include <cstdio>

#include "numeric/constants.h"
#include "numeric/shortest_text.h"
#include "twoport/convert.h"

namespace broadband {
namespace {

constexpr double TEXT_TWO_PI = 2 * numeric::PI_DOUBLE;

std::string printed(const char* format, double x) {
    char text[64];
    std::snprintf(text, sizeof text, format, x);
    return text;
}

std::string hz_text(double omega) { return value_text(omega / TEXT_TWO_PI, "Hz"); }

std::string part_name(const Part& p) { return p.element == Element::inductor ? "L" : "C"; }
const char* unit_of(const Part& p) { return p.element == Element::inductor ? "H" : "F"; }

std::string figures_line(const char* label, const Figures& f) {
    char text[160];
    std::snprintf(text, sizeof text, "%-36s %9.4f %8.2f dB %10.3f dB %9.3f dB\n", label, f.worst, f.return_loss_db(),
                  f.mismatch_loss_db(), f.loss_db());
    return text;
}

std::string fit_text(const LoadFit& fit, double omega0) {
    const bool parallel = is_parallel(fit.form);
    std::string text = "R = " + printed("%.4g", fit.r) + " ohm with ";
    const std::string x = value_text(fit.reactive, parallel ? "F" : "H");
    switch (fit.form) {
    case LoadForm::parallel_c: text += "C = " + x + " across it"; break;
    case LoadForm::series_l: text += "L = " + x + " in series"; break;
    case LoadForm::parallel_lc:
        text += "C = " + x + " and L = " + value_text(1 / (omega0 * omega0 * fit.reactive), "H") + " across it";
        break;
    case LoadForm::series_lc:
        text += "L = " + x + " and C = " + value_text(1 / (omega0 * omega0 * fit.reactive), "F") + " in series";
        break;
    }
    return text;
}

std::string parts_list(const Ladder& built, const Ladder& exact, const MatchTexts& t) {
    std::string text = "Parts, port to load (" + t.series + "):\n";
    for (std::size_t i = 0; i < built.size(); ++i) {
        const Part& p = built[i];
        char line[160];
        std::snprintf(line, sizeof line, "  %-3s %-6s %-11s exact %-11s", (part_name(p) + std::to_string(i + 1)).c_str(),
                      p.place == Place::series ? "series" : "shunt", value_text(p.value, unit_of(p)).c_str(),
                      value_text(exact[i].value, unit_of(p)).c_str());
        text += line;
        const double loss = loss_resistance(p, t.losses);
        if (loss > 0) text += " loss " + printed("%.3g", loss) + " ohm";
        text += "\n";
    }
    return text + "  load (" + t.file + ")\n";
}

std::string losses_text(const MatchTexts& t) {
    std::string text;
    if (t.losses.q_inductor) text += ", inductor Q " + printed("%g", *t.losses.q_inductor);
    if (t.losses.q_capacitor) text += ", capacitor Q " + printed("%g", *t.losses.q_capacitor);
    return text.empty() ? ", ideal" : text + " at " + hz_text(t.losses.omega_q);
}

void appended_number(std::string& line, double x) {
    line += ' ';
    numeric::append_shortest(line, x);
}

}  // namespace

std::string value_text(double value, const char* unit) {
    static const char* const PREFIX[] = {"f", "p", "n", "u", "m", "", "k", "M", "G", "T"};
    int k = 5;
    double v = value;
    while (k > 0 && std::fabs(v) < 1 && v != 0) v *= 1000, --k;
    while (k < 9 && std::fabs(v) >= 1000) v /= 1000, ++k;
    return printed("%.4g", v) + " " + PREFIX[k] + unit;
}

std::string match_report(const Match& m, const MatchTexts& t) {
    const double w0 = m.band.centre();
    const Synthesis& s = m.synthesis;
    std::string text = "kestrel --match: " + t.file + " matched to 50 ohms from " + hz_text(m.band.omega1) + " to " +
                       hz_text(m.band.omega2) + "\n";
    text += std::string("Ladder: ") + (m.band.bandpass ? "bandpass, centre " + hz_text(w0) : "lowpass") +
            ", at most " + std::to_string(t.parts) + " parts\n\n";
    text += "Load fit: " + fit_text(m.fit, w0) + "\n";
    text += "  the closest one-reactance form, " + form_name(m.fit.form) + "; RMS reflection error " +
            printed("%.4f", m.fit.rms) + "\n";
    const Figures bound{m.bound, m.bound * m.bound};
    text += "Bode-Fano bound over the band: |reflection| >= " + printed("%.4f", bound.worst) + " (return loss <= " +
            printed("%.2f", bound.return_loss_db()) + " dB, mismatch loss >= " + printed("%.3f", bound.mismatch_loss_db()) +
            " dB)\n";
    const Figures promise{s.promise(), s.promise() * s.promise()};
    text += "Equal ripple, " + std::to_string(s.n) + " elements (the load's reactance first): |reflection| " +
            printed("%.4f", promise.worst) + " (mismatch loss " + printed("%.3f", promise.mismatch_loss_db()) + " dB)\n";
    text += "  with its generator at " + printed("%.4g", s.generator_ohms) + " ohm" +
            (s.transformed ? ", brought to 50 ohms by a Norton transformer" : "; the ladder ends at 50 ohms") + "\n\n";
    text += std::string("Over the band, the worst") + std::string(13, ' ') + "      |G| return loss mismatch loss  to the load\n";
    text += figures_line("exact values, ideal", m.exact_figures);
    text += figures_line((t.series + losses_text(t)).c_str(), m.built_figures);
    return text + "\n" + parts_list(m.built, m.exact, t);
}

std::string match_csv(const Match& m, const MatchTexts& t) {
    std::string text = "freq_hz,gamma_mag,return_loss_db,mismatch_loss_db\n";
    for (const LoadSample& s : t.rows) {
        const double g = std::abs(reflection(input_impedance(m.built, s.z, s.omega, t.losses)));
        const Figures f{g, g * g};
        std::string line;
        numeric::append_shortest(line, s.omega / TEXT_TWO_PI);
        text += line + printed(",%.6f", f.worst) + printed(",%.4f", f.return_loss_db()) +
                printed(",%.5f", f.mismatch_loss_db()) + "\n";
    }
    return text;
}

// Series parts join the port's node "in" to the next and the last to
// "load"; a part's loss is its own resistor on the load's side of it.
std::string match_netlist(const Match& m, const MatchTexts& t) {
    std::string text = "* kestrel --match: the ladder matching " + t.file + " to 50 ohms from " +
                       hz_text(m.band.omega1) + " to " + hz_text(m.band.omega2) + "\n";
    text += "* port: node in, 50 ohms; ground 0\n";
    text += "* XLOAD: the one-port of the Touchstone file " + t.file + ", an instance of the\n";
    text += "* subcircuit " + t.load_name + " with pins (port, ground), defined elsewhere\n";
    std::size_t series_left = 0;
    for (const Part& p : m.built) series_left += p.place == Place::series;
    std::string node = series_left == 0 ? "load" : "in";
    if (series_left == 0) text += "VJOIN in load 0\n";
    int index = 0, inner = 0;
    for (const Part& p : m.built) {
        ++index;
        const double loss = loss_resistance(p, t.losses);
        const std::string name = part_name(p) + std::to_string(index);
        std::string far = "0";
        if (p.place == Place::series) far = --series_left == 0 ? "load" : "n" + std::to_string(++inner);
        const std::string mid = loss > 0 ? "r" + std::to_string(index) : far;
        std::string line = name + " " + node + " " + mid;
        appended_number(line, p.value);
        text += line + "\n";
        if (loss > 0) {
            line = "R" + std::to_string(index) + " " + mid + " " + far;
            appended_number(line, loss);
            text += line + "\n";
        }
        if (p.place == Place::series) node = far;
    }
    return text + "XLOAD load 0 " + t.load_name + "\n";
}

std::string match_touchstone(const Match& m, const MatchTexts& t) {
    std::string text = "! kestrel --match: the ladder alone, port 1 the 50-ohm port, port 2 the load's end\n";
    text += "# HZ S MA R 50\n";
    for (const LoadSample& s : t.rows) {
        const twoport::Mat2 sm = twoport::abcd_to_s(ladder_abcd(m.built, s.omega, t.losses));
        std::string line;
        numeric::append_shortest(line, s.omega / TEXT_TWO_PI);
        for (const std::complex<double>& x : {sm.m11, sm.m21, sm.m12, sm.m22}) {
            appended_number(line, std::abs(x));
            appended_number(line, std::arg(x) * 180 / numeric::PI_DOUBLE);
        }
        text += line + "\n";
    }
    return text;
}

}  // namespace broadband
