// A field solver's export: "Data is not renormalized" before the data says
// that each point is referred to the port impedances of the comment that
// follows it, "! Port Impedance z1re z1im z2re z2im"; the points are then
// renormalised from those to 50 ohms as they are read. Without that
// statement such comments are information only.
#include <cmath>

#include "touchstone/convert.h"
#include "touchstone/parse.h"

namespace touchstone::parse {

using namespace text;

namespace {

// The comment's text after its "!" and blanks, in capitals.
std::string words_of(std::string_view comment) {
    std::size_t k = 1;
    while (k < comment.size() && is_blank(comment[k])) ++k;
    return upper(comment.substr(k));
}

bool starts_with(const std::string& text, std::string_view start) { return text.compare(0, start.size(), start) == 0; }

constexpr std::string_view PORT_IMPEDANCE = "PORT IMPEDANCE";

}  // namespace

bool says_not_renormalised(std::string_view comment) {
    const std::string words = words_of(comment);
    return starts_with(words, "DATA IS NOT RENORMALIZED") || starts_with(words, "DATA IS NOT RENORMALISED");
}

std::optional<Waves> wave_definition(std::string_view comment) {
    const std::string words = words_of(comment);
    if (!starts_with(words, "S-PARAMETER") || words.find("DEFINITION") == std::string::npos) return std::nullopt;
    if (words.find("POWER") != std::string::npos) return Waves::power;
    if (words.find("PSEUDO") != std::string::npos) return Waves::pseudo;
    return Waves::traveling;
}

bool port_impedance_comment(std::string_view comment) { return starts_with(words_of(comment), PORT_IMPEDANCE); }

std::string_view port_impedance_values(std::string_view comment) {
    std::size_t k = 1;
    while (k < comment.size() && is_blank(comment[k])) ++k;
    return comment.substr(k + PORT_IMPEDANCE.size());
}

std::optional<Point> renormalised_row(const Point& row, const Encoding& encoding, const double (&z)[4], Waves waves) {
    const TwoPortMatrix s = convert::pairs_matrix(row, encoding.format, Precision::full);
    const ComplexL ports[2] = {{z[0], z[1]}, {z[2], z[3]}};
    const std::optional<TwoPortMatrix> at_50 = renormalise_from(s, ports, waves, 50);
    if (!at_50) return std::nullopt;
    Point out;
    out.freq = row.freq;
    const ComplexL values[4] = {at_50->p11, at_50->p21, at_50->p12, at_50->p22};
    for (int e = 0; e < 4; ++e) {
        out.a[e] = static_cast<double>(values[e].real());
        out.b[e] = static_cast<double>(values[e].imag());
    }
    return out;
}

// What a comment says counts before the first data row.
Failure Reader::read_comment(std::string_view comment) {
    const bool impedances = port_impedance_comment(comment);
    if (solver_.applying) return impedances ? port_impedances(port_impedance_values(comment)) : std::nullopt;
    if (impedances) data_.port_impedance_comments = true;
    if (!solver_.decided) {
        if (says_not_renormalised(comment)) solver_.not_renormalised = true;
        if (auto waves = wave_definition(comment)) solver_.waves = *waves;
    }
    return std::nullopt;
}

Failure Reader::network_point(const Point& point) {
    if (!solver_.decided) {
        solver_.decided = true;
        solver_.applying = solver_.not_renormalised && options_.kind == Kind::S;
        data_.encoding = stored_encoding();
    }
    previous_freq_ = point.freq;
    if (!solver_.applying) return store_row(point);
    if (auto failure = unanswered()) return failure;
    // The numbers as written must be read before they wait for their ports.
    Encoding written = data_.encoding;
    written.format = options_.format;
    if (auto problem = point_problem(written, point)) return fail(*problem, row_line_);
    solver_.waiting = true;
    solver_.row = point;
    solver_.row_line = row_line_;
    return std::nullopt;
}

Failure Reader::port_impedances(std::string_view values) {
    if (!solver_.waiting) return fail("Port impedances without a data point before them", line_);
    double z[4];
    int count = 0;
    std::size_t at = 0;
    for (std::string_view word = next_word(values, at); !word.empty(); word = next_word(values, at)) {
        const std::optional<double> value = count < 4 ? parse_number(word) : std::nullopt;
        if (!value || !std::isfinite(*value)) return fail("Port impedances not of 4 numbers", line_);
        z[count++] = *value;
    }
    if (count != 4) return fail("Port impedances not of 4 numbers", line_);
    solver_.waiting = false;
    const std::optional<Point> point = renormalised_row(solver_.row, file_encoding(), z, solver_.waves);
    if (!point) return fail("S-parameters cannot be renormalised", solver_.row_line);
    return store_point(*point, solver_.row_line);
}

// A row still waiting for its port impedances where something else begins.
Failure Reader::unanswered() const {
    if (solver_.waiting) return fail("Port impedances missing after the data point", solver_.row_line);
    return std::nullopt;
}

Encoding Reader::file_encoding() const {
    return {options_.format, options_.kind, data_.version == 1, {options_.r[0], options_.r[1]}};
}

// Points renormalised from their port impedances are kept as S-parameters
// at 50 ohms in real and imaginary parts.
Encoding Reader::stored_encoding() const {
    if (solver_.applying) return {Format::RI, Kind::S, data_.version == 1, {50, 50}};
    return file_encoding();
}

}  // namespace touchstone::parse
