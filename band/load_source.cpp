#include "band/load_source.h"

#include <cctype>
#include <charconv>
#include <cmath>

#include "numeric/constants.h"

namespace kestrel::band {
namespace {

struct LoadOptions {
    double hz = 1e9;
    char kind = 'S';
    std::string format = "MA";
    double r = 50;
};

std::string load_upper(std::string_view word) {
    std::string s(word);
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

std::vector<std::string_view> load_words(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        const std::size_t start = i;
        while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        if (i > start) out.push_back(line.substr(start, i - start));
    }
    return out;
}

std::optional<double> load_number(std::string_view word) {
    double x = 0;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), x);
    if (ec != std::errc{} || end != word.data() + word.size() || !std::isfinite(x)) return std::nullopt;
    return x;
}

// The option line's words; the error, or empty.
std::string load_options(const std::vector<std::string_view>& w, LoadOptions& o) {
    for (std::size_t i = 1; i < w.size(); ++i) {
        const std::string u = load_upper(w[i]);
        if (u == "HZ" || u == "KHZ" || u == "MHZ" || u == "GHZ") o.hz = u == "HZ" ? 1 : u == "KHZ" ? 1e3 : u == "MHZ" ? 1e6 : 1e9;
        else if (u == "S" || u == "Z" || u == "Y") o.kind = u[0];
        else if (u == "MA" || u == "DB" || u == "RI") o.format = u;
        else if (u == "R" && i + 1 < w.size() && load_number(w[i + 1]) && *load_number(w[i + 1]) > 0) o.r = *load_number(w[++i]);
        else return "an option line a one-port file cannot have: '" + std::string(w[i]) + "'";
    }
    return "";
}

std::complex<double> load_impedance(const LoadOptions& o, double a, double b) {
    std::complex<double> v;
    if (o.format == "RI") v = {a, b};
    else v = std::polar(o.format == "DB" ? std::pow(10.0, a / 20) : a, b * numeric::PI_DOUBLE / 180);
    if (o.kind == 'Z') return v * o.r;
    if (o.kind == 'Y') return 1.0 / (v / o.r);
    return o.r * (1.0 + v) / (1.0 - v);
}

LoadRead load_failed(int line, std::string error) {
    LoadRead read;
    read.line = line;
    read.error = std::move(error);
    return read;
}

}  // namespace

LoadRead parse_load_source(std::string_view text) {
    LoadOptions o;
    bool options_seen = false;
    LoadRead read;
    int line_number = 0, last_row = 0;
    for (std::size_t at = 0; at <= text.size();) {
        std::size_t end = text.find_first_of("\r\n", at);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(at, end - at);
        at = end + (end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n' ? 2 : 1);
        ++line_number;
        line = line.substr(0, line.find('!'));
        const std::vector<std::string_view> w = load_words(line);
        if (w.empty()) continue;
        if (w[0].front() == '[') return load_failed(line_number, "a version 2 keyword: a load is read from a version 1 .s1p file");
        if (w[0].front() == '#') {
            if (options_seen) continue;  // only the first option line counts
            options_seen = true;
            if (std::string e = load_options(w, o); !e.empty()) return load_failed(line_number, e);
            continue;
        }
        if (w.size() != 3) return load_failed(line_number, "a one-port row is a frequency and two numbers");
        const auto f = load_number(w[0]), a = load_number(w[1]), b = load_number(w[2]);
        if (!f || !a || !b) return load_failed(line_number, "not a number in a row");
        const double hz = *f * o.hz;
        if (!read.points.empty() && !(hz > read.points.back().freq_hz))
            return load_failed(line_number, "the frequencies do not rise");
        const std::complex<double> z = load_impedance(o, *a, *b);
        if (!std::isfinite(z.real()) || !std::isfinite(z.imag()) || !(z.real() > 0) || !(hz > 0))
            return load_failed(line_number, "a point whose load has no resistance above 0 ohms");
        read.points.push_back({hz, z});
        last_row = line_number;
    }
    if (read.points.size() < 2) return load_failed(last_row, "fewer than 2 points");
    read.unit_hz = o.hz;
    return read;
}

LoadRead read_load_source(const std::string& path) {
    std::string text;
    console::FileIdentity file;
    if (std::optional<std::string> problem = console::read_file_bytes(path, text, &file)) return load_failed(0, *problem);
    LoadRead read = parse_load_source(text);
    read.file = file;
    return read;
}

}  // namespace kestrel::band
