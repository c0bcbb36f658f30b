// The finished amplifier in the report: its figures at F, a row per
// frequency of the band, and the summary.
#include "design/outputs.h"
#include "design/report_sections.h"
#include "design/report_text.h"
#include "design/summary.h"
#include "numeric/shortest_text.h"
#include "twoport/decibel.h"

namespace design::report {
namespace {

constexpr int FREQ_WIDTH = 12, WIDTH = 9;

std::string row(const Frequencies& frequency, const PointResponse& r, bool at_f) {
    std::string line;
    column(line, frequency(r.freq_hz), FREQ_WIDTH);
    column(line, shown(twoport::magnitude_db(r.s.m21), 2), WIDTH);
    column(line, shown(twoport::magnitude_db(r.s.m11), 2), WIDTH);
    column(line, shown(twoport::magnitude_db(r.s.m22), 2), WIDTH);
    column(line, shown(r.nf_db, 3), WIDTH);
    column(line, shown(r.mu, 3), WIDTH);
    column(line, shown(r.mu_prime, 3), WIDTH);
    if (!r.stable) line += " UNSTABLE";
    else if (at_f) line += " <- F";
    return line + "\n";
}

}  // namespace

std::string amplifier_section(const Design& d, const BandInput& band) {
    const PointResponse& r = d.response[d.f_index];
    std::string text = "THE AMPLIFIER AT " + frequency(band, r.freq_hz) + " " + unit(band) + "\n";
    text += "  GT =" + shown(twoport::magnitude_db(r.s.m21), 2) + " DB   " +
            (r.nf_db ? "NF =" + shown(*r.nf_db, 3) + " DB" : "NF: NO NOISE DATA AT F") + "\n";
    if (misses_limit(d))
        text += "  NO DESIGN MEETS NF <=" + shown(d.options.goal.max_nf_db, 2) +
                " DB: THIS IS THE LOWEST NOISE FIGURE FOUND\n";
    text += "  INPUT RETURN LOSS =" + shown(return_loss_db(r.s.m11), 2) + " DB   OUTPUT RETURN LOSS =" +
            shown(return_loss_db(r.s.m22), 2) + " DB\n";
    text += "  REVERSE ISOLATION =" + shown(-twoport::magnitude_db(r.s.m12), 2) + " DB   K =" + shown(r.k, 3) +
            "   MU =" + shown(r.mu, 3) + "   MU' =" + shown(r.mu_prime, 3) + "\n\n";
    return text;
}

std::string rows_section(const Design& d, const BandInput& band) {
    std::string text;
    column(text, "FREQ " + unit(band), FREQ_WIDTH);
    for (const char* label : {"S21 DB", "S11 DB", "S22 DB", "NF DB", "MU", "MU'"}) column(text, label, WIDTH);
    text += "\n";
    const Frequencies f = frequencies(band);
    for (std::size_t i = 0; i < d.response.size(); ++i) text += row(f, d.response[i], i == d.f_index);
    return text + "\n";
}

namespace {

// The margin as built: the search holds it on the stabilised transistor;
// what the finished amplifier keeps is said here, and that nothing below
// the band's first frequency is looked at.
std::string margin_lines(const Design& d, const BandInput& band) {
    std::string text;
    if (d.options.stabilise != StabiliserPlace::none) {
        std::size_t missed = 0;
        for (const PointResponse& r : d.response) missed += meets_margin(std::min(r.mu, r.mu_prime), d.options.margin) ? 0 : 1;
        text += "MARGIN MU, MU' >= " + numeric::shortest_text(1 + d.options.margin) + " AS BUILT: " +
                (missed == 0 ? std::string("KEPT AT EVERY FREQUENCY")
                             : "MISSED AT " + std::to_string(missed) + " OF " + std::to_string(d.response.size()) +
                                   " FREQUENCIES") +
                "\n";
    }
    if (!band.freq_hz.empty() && band.freq_hz.front() > 0)
        text += "BELOW " + frequency(band, band.freq_hz.front()) + " " + unit(band) +
                " NOTHING IS CHECKED: BIAS CHOKES AND BYPASSES RESONATE THERE\n";
    return text;
}

}  // namespace

std::string summary_section(const Design& d, const BandInput& band) {
    const Summary& s = d.summary;
    const std::string u = " " + unit(band);
    std::string text = "STABLE (MU > 1 AND MU' > 1) AT " + std::to_string(s.stable) + " OF " + std::to_string(s.points) +
                       " FREQUENCIES\n";
    for (const Span& span : s.unstable)
        text += "MAY OSCILLATE: POTENTIALLY UNSTABLE " +
                (span.from_hz == span.to_hz ? "AT " + frequency(band, span.from_hz) + u
                                            : "FROM " + frequency(band, span.from_hz) + " TO " +
                                                  frequency(band, span.to_hz) + u) +
                "\n";
    text += "LOWEST MU =" + shown(s.lowest_mu, 3) + " AT " + frequency(band, s.lowest_mu_hz) + u + "   LOWEST MU' =" +
            shown(s.lowest_mu_prime, 3) + " AT " + frequency(band, s.lowest_mu_prime_hz) + u + "\n";
    text += margin_lines(d, band);
    text += "1 DB GAIN BANDWIDTH: " + (s.gain_1db ? span_text(band, *s.gain_1db) : "-") + "\n";
    text += "3 DB GAIN BANDWIDTH: " + (s.gain_3db ? span_text(band, *s.gain_3db) : "-") + "\n";
    text += "BOTH RETURN LOSSES BETTER THAN 10 DB: ";
    if (s.return_loss_10db.empty()) text += "NOWHERE IN THE BAND\n";
    for (std::size_t i = 0; i < s.return_loss_10db.size(); ++i)
        text += (i ? std::string(38, ' ') : "") + span_text(band, s.return_loss_10db[i]) + "\n";
    return text;
}

}  // namespace design::report
