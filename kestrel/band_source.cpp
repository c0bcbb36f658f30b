// The one place where the band side meets Touchstone files.
//
// Temporary: the program's Touchstone reader keeps single precision and
// skips the noise rows, so until it hands over double-precision points and
// noise rows this file reads version 1 two-port files itself, by the
// reader's rules and with its messages. Only read_band_source and
// parse_band_source need to change when the reader does.
#include "kestrel/band_source.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kestrel::band {
namespace {

constexpr double PI = 3.14159265358979323846;

enum class Format { MA, DB, RI };

struct Options {
    std::string unit = "GHZ";
    double unit_hz = 1e9;
    Format format = Format::MA;
    double r = 50;
};

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\f' || c == '\v' || c == ','; }

std::string upper(std::string_view word) {
    std::string out(word);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

// The next word of `line` from `pos`, or an empty view at its end.
std::string_view next_word(std::string_view line, std::size_t& pos) {
    while (pos < line.size() && is_blank(line[pos])) ++pos;
    const std::size_t start = pos;
    while (pos < line.size() && !is_blank(line[pos])) ++pos;
    return line.substr(start, pos - start);
}

// A decimal number as instruments write it: sign, digits with an optional
// point, optional exponent; no "inf", "nan" or hexadecimal.
std::optional<double> parse_number(std::string_view word) {
    const char* p = word.data();
    const char* end = p + word.size();
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-')) negative = *p++ == '-';
    if (p == end || !((*p >= '0' && *p <= '9') || *p == '.')) return std::nullopt;
    double value = 0;
    auto [stop, ec] = std::from_chars(p, end, value, std::chars_format::general);
    if (stop != end || (ec != std::errc() && ec != std::errc::result_out_of_range)) return std::nullopt;
    if (ec == std::errc::result_out_of_range) {
        // Beyond the range of a double: tiny with a negative exponent, else huge.
        const auto e = word.find_first_of("eE");
        value = e != std::string_view::npos && e + 1 < word.size() && word[e + 1] == '-' ? 0 : HUGE_VAL;
    }
    return negative ? -value : value;
}

std::optional<std::string> parse_options(std::string_view rest, Options& options) {
    std::size_t pos = 0;
    for (auto word = next_word(rest, pos); !word.empty(); word = next_word(rest, pos)) {
        const std::string w = upper(word);
        if (w == "HZ" || w == "KHZ" || w == "MHZ" || w == "GHZ") {
            options.unit = std::string(word);
            options.unit_hz = w == "HZ" ? 1 : w == "KHZ" ? 1e3 : w == "MHZ" ? 1e6 : 1e9;
        } else if (w == "S") {
        } else if (w == "Y" || w == "Z" || w == "H" || w == "G") {
            return w + "-parameters, not S-parameters";
        } else if (w == "MA" || w == "DB" || w == "RI") {
            options.format = w == "MA" ? Format::MA : w == "DB" ? Format::DB : Format::RI;
        } else if (w == "R") {
            auto value = parse_number(next_word(rest, pos));
            if (!value || !std::isfinite(*value) || !(*value > 0)) return "Bad reference resistance";
            options.r = *value;
        } else {
            return "Bad option line";
        }
    }
    return std::nullopt;
}

Complex pair_value(double a, double b, Format format) {
    switch (format) {
        case Format::DB: return std::polar(std::pow(10.0, a / 20), b * PI / 180);
        case Format::RI: return {a, b};
        case Format::MA: break;
    }
    return std::polar(a, b * PI / 180);
}

// S' = (S - rho I)(I - rho S)^-1 with rho = (50 - r) / (50 + r).
bool to_50_ohms(BandPoint& p, double r) {
    const double rho = (50 - r) / (50 + r);
    const Complex a = 1.0 - rho * p.s11, b = -rho * p.s12, c = -rho * p.s21, d = 1.0 - rho * p.s22;
    const Complex det = a * d - b * c;
    if (det == Complex(0)) return false;
    const Complex i11 = d / det, i12 = -b / det, i21 = -c / det, i22 = a / det;
    const Complex n11 = p.s11 - rho, n22 = p.s22 - rho;
    BandPoint q = p;
    q.s11 = n11 * i11 + p.s12 * i21;
    q.s12 = n11 * i12 + p.s12 * i22;
    q.s21 = p.s21 * i11 + n22 * i21;
    q.s22 = p.s21 * i12 + n22 * i22;
    p = q;
    return true;
}

bool finite(const Complex& z) { return std::isfinite(z.real()) && std::isfinite(z.imag()); }

std::optional<std::string> store_point(const double (&n)[9], const Options& o, BandSource& out) {
    BandPoint p;
    p.freq_hz = n[0] * o.unit_hz;
    p.s11 = pair_value(n[1], n[2], o.format);
    p.s21 = pair_value(n[3], n[4], o.format);
    p.s12 = pair_value(n[5], n[6], o.format);
    p.s22 = pair_value(n[7], n[8], o.format);
    if (o.r != 50 && !to_50_ohms(p, o.r)) return "S-parameters cannot be renormalised";
    if (!std::isfinite(p.freq_hz) || !finite(p.s11) || !finite(p.s21) || !finite(p.s12) || !finite(p.s22))
        return "Number too large";
    out.points.push_back(p);
    return std::nullopt;
}

std::optional<std::string> store_noise(const double (&n)[9], const Options& o, BandSource& out) {
    NoiseRow row;
    row.freq_hz = n[0] * o.unit_hz;
    row.nfmin_db = n[1];
    row.gopt = std::polar(n[2], n[3] * PI / 180);
    // The optimum reflection is referred to R: move it to 50 ohms.
    const double rho = (50 - o.r) / (50 + o.r);
    if (o.r != 50) row.gopt = (row.gopt - rho) / (1.0 - rho * row.gopt);
    row.rn_ohm = n[4] * o.r;
    if (!std::isfinite(row.freq_hz) || !std::isfinite(row.nfmin_db) || !finite(row.gopt) ||
        !std::isfinite(row.rn_ohm))
        return "Number too large";
    if (!out.noise.empty() && !(row.freq_hz > out.noise.back().freq_hz)) return "Noise frequencies do not rise";
    out.noise.push_back(row);
    return std::nullopt;
}

std::string_view next_line(std::string_view text, std::size_t& pos) {
    std::size_t end = pos;
    while (end < text.size() && text[end] != '\r' && text[end] != '\n') ++end;
    const std::string_view content = text.substr(pos, end - pos);
    pos = end;
    if (pos < text.size()) {
        const bool cr = text[pos] == '\r';
        ++pos;
        if (cr && pos < text.size() && text[pos] == '\n') ++pos;
    }
    return content;
}

// The rows of the file: the S-parameter block of 9 numbers a point, then,
// from the first frequency that is not above the one before, noise rows of
// 5. A row begins at the start of a line and may run over several lines.
class Rows {
public:
    Rows(const std::string& name, BandSource& out) : name_(name), out_(out) {}
    std::optional<SourceError> line(std::string_view content, int line_no);
    std::optional<SourceError> finish(int last_line);

private:
    std::optional<SourceError> number(double value, int line_no);
    std::optional<SourceError> fail(std::string message, int line_no) {
        return SourceError{name_, line_no, std::move(message)};
    }
    const std::string& name_;
    BandSource& out_;
    Options options_;
    bool options_seen_ = false, in_noise_ = false;
    double numbers_[9] = {};
    int count_ = 0, row_line_ = 0;
};

std::optional<SourceError> Rows::line(std::string_view content, int line_no) {
    if (auto bang = content.find('!'); bang != std::string_view::npos) content = content.substr(0, bang);
    std::size_t pos = 0;
    while (pos < content.size() && is_blank(content[pos])) ++pos;
    if (pos == content.size()) return std::nullopt;
    if (content[pos] == '#') {
        // Only the first option line counts, and only before the data.
        if (options_seen_ || !out_.points.empty() || count_ > 0) return std::nullopt;
        options_seen_ = true;
        if (auto problem = parse_options(content.substr(pos + 1), options_)) return fail(*problem, line_no);
        return std::nullopt;
    }
    // A row begins at the start of a line: numbers left on the line of a
    // completed row mean the count went wrong.
    const char* completed = nullptr;
    for (auto word = next_word(content, pos); !word.empty(); word = next_word(content, pos)) {
        if (completed) return fail(completed, row_line_);
        auto value = parse_number(word);
        if (!value) return fail("Not a number", line_no);
        if (auto error = number(*value, line_no)) return error;
        if (count_ == 0) completed = in_noise_ ? "Noise row not of 5 numbers" : "Data point not of 9 numbers";
    }
    return std::nullopt;
}

std::optional<SourceError> Rows::number(double value, int line_no) {
    if (count_ == 0) {
        row_line_ = line_no;
        if (!in_noise_ && !out_.points.empty() && !(value * options_.unit_hz > out_.points.back().freq_hz))
            in_noise_ = true;  // the noise block begins
    }
    numbers_[count_++] = value;
    const int width = in_noise_ ? 5 : 9;
    if (count_ < width) return std::nullopt;
    auto problem = in_noise_ ? store_noise(numbers_, options_, out_) : store_point(numbers_, options_, out_);
    if (problem) return fail(*problem, row_line_);
    count_ = 0;
    return std::nullopt;
}

std::optional<SourceError> Rows::finish(int last_line) {
    if (count_ > 0)
        return fail(in_noise_ ? "Fewer than 5 numbers in the last noise row"
                              : "Fewer than 9 numbers in the last data point",
                    row_line_);
    if (out_.points.empty()) return fail("No data points", last_line > 0 ? last_line : 1);
    out_.unit = options_.unit;
    out_.unit_hz = options_.unit_hz;
    out_.reference = options_.r;
    return std::nullopt;
}

double lerp(double a, double b, double t) { return a + (b - a) * t; }

}  // namespace

SourceRead parse_band_source(std::string_view text, const std::string& name) {
    SourceRead result;
    BandSource source;
    // A noise row per ten points is the most files hold; reserve for the points.
    source.points.reserve(text.size() / 64);
    Rows rows(name, source);
    std::size_t pos = text.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;  // a byte-order mark is not text
    int line_no = 0;
    while (pos < text.size()) {
        const std::string_view content = next_line(text, pos);
        if (auto error = rows.line(content, ++line_no)) return {std::nullopt, *error};
    }
    if (auto error = rows.finish(line_no)) return {std::nullopt, *error};
    result.source = std::move(source);
    return result;
}

// A file of the same name in another letter case, as the program's file
// names have always been found (the first in sorted order); empty if none.
std::string other_case(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path wanted(path);
    const fs::path folder = wanted.has_parent_path() ? wanted.parent_path() : fs::path(".");
    const std::string name = upper(wanted.filename().string());
    std::string found;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        const std::string candidate = entry.path().filename().string();
        if (upper(candidate) == name && (found.empty() || candidate < found)) found = candidate;
    }
    return found.empty() ? "" : (folder / found).string();
}

SourceRead read_band_source(const std::string& path) {
    auto failed = [&](int error_number) {
        return SourceRead{std::nullopt, SourceError{path, 0, std::strerror(error_number)}};
    };
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT) {
        const std::string other = other_case(path);
        if (!other.empty()) fd = ::open(other.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) errno = ENOENT;
    }
    if (fd < 0) return failed(errno);
    struct stat st{};
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        const int error_number = S_ISDIR(st.st_mode) ? EISDIR : errno;
        ::close(fd);
        return failed(error_number);
    }
    std::string text(static_cast<std::size_t>(st.st_size), '\0');
    std::size_t have = 0;
    while (true) {
        if (have == text.size()) text.resize(text.size() + 65536);  // a file that grew, or a pipe
        const ssize_t n = ::read(fd, text.data() + have, text.size() - have);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int error_number = errno;
            ::close(fd);
            return failed(error_number);
        }
        if (n == 0) break;
        have += static_cast<std::size_t>(n);
    }
    ::close(fd);
    text.resize(have);
    return parse_band_source(text, path);
}

NoiseParameters noise_row_values(const NoiseRow& row) {
    return {row.nfmin_db, std::abs(row.gopt), std::arg(row.gopt) * 180 / PI, row.rn_ohm};
}

NoiseParameters noise_between(const NoiseRow& lo, const NoiseRow& hi, double freq_hz) {
    if (freq_hz == hi.freq_hz) return noise_row_values(hi);
    if (freq_hz == lo.freq_hz) return noise_row_values(lo);
    const double t = (freq_hz - lo.freq_hz) / (hi.freq_hz - lo.freq_hz);
    const NoiseParameters a = noise_row_values(lo), b = noise_row_values(hi);
    NoiseParameters n;
    n.nfmin_db = lerp(a.nfmin_db, b.nfmin_db, t);
    n.gopt_mag = lerp(a.gopt_mag, b.gopt_mag, t);
    n.gopt_deg = a.gopt_deg + std::remainder(b.gopt_deg - a.gopt_deg, 360.0) * t;
    if (n.gopt_deg <= -180) n.gopt_deg += 360;
    if (n.gopt_deg > 180) n.gopt_deg -= 360;
    n.rn_ohm = lerp(a.rn_ohm, b.rn_ohm, t);
    return n;
}

std::optional<NoiseParameters> noise_at(const std::vector<NoiseRow>& rows, double freq_hz) {
    NoiseCursor cursor(rows);
    return cursor.at(freq_hz);
}

std::optional<NoiseParameters> NoiseCursor::at(double freq_hz) {
    const auto& rows = *rows_;
    if (rows.empty() || !(freq_hz >= rows.front().freq_hz) || !(freq_hz <= rows.back().freq_hz))
        return std::nullopt;
    if (!started_ || (next_ > 0 && rows[next_ - 1].freq_hz >= freq_hz)) {
        // The first frequency, or one below the last: search.
        started_ = true;
        next_ = static_cast<std::size_t>(std::lower_bound(rows.begin(), rows.end(), freq_hz,
                                                          [](const NoiseRow& r, double f) { return r.freq_hz < f; }) -
                                         rows.begin());
    }
    while (rows[next_].freq_hz < freq_hz) ++next_;
    return noise_between(rows[next_ > 0 ? next_ - 1 : 0], rows[next_], freq_hz);
}

}  // namespace kestrel::band
