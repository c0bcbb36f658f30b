#include "parts/csv.h"

#include <array>
#include <vector>

#include "parts/csv_line.h"
#include "parts/tolerance_text.h"

namespace parts {
namespace {

enum Column { KIND, VALUE, PACKAGE, TOLERANCE, PART_NUMBER, FILE_NAME, ESL, ESR, CP, Q, Q_AT, COLUMNS };
constexpr std::array<std::string_view, COLUMNS> NAMES = {"kind", "value", "package", "tolerance", "part_number", "file",
                                                         "esl",  "esr",   "cp",      "q",         "q_at"};
// The model columns each kind has (part.h).
constexpr bool HAS[3][COLUMNS] = {
    {true, true, true, true, true, true, true, true, false, false, false},   // C: esl, esr
    {true, true, true, true, true, true, false, false, true, true, true},    // L: cp, q, q_at
    {true, true, true, true, true, true, true, false, true, false, false},   // R: esl, cp
};

// Where each column is in a line: its index among the fields.
struct Header {
    std::array<std::size_t, COLUMNS> at{};
    std::size_t fields = 0;
};

std::string quote(std::string_view s) { return "'" + std::string(s) + "'"; }

std::string read_header(std::string_view line, Header& h) {
    const CsvFields f = split_csv_line(line);
    if (!f.error.empty()) return f.error;
    h.fields = f.fields.size();
    std::array<bool, COLUMNS> seen{};
    for (std::size_t i = 0; i < f.fields.size(); ++i)
        for (std::size_t c = 0; c < COLUMNS; ++c) {
            if (f.fields[i] != NAMES[c]) continue;
            if (seen[c]) return "the header names " + quote(NAMES[c]) + " twice";
            seen[c] = true;
            h.at[c] = i;
        }
    for (std::size_t c = 0; c < COLUMNS; ++c)
        if (!seen[c]) return "the header has no column " + quote(NAMES[c]) + " (it needs " + std::string(CSV_HEADER) + ")";
    return "";
}

std::optional<Kind> kind_of(std::string_view text) {
    for (Kind k : {Kind::C, Kind::L, Kind::R})
        if (text == kind_letter(k)) return k;
    return std::nullopt;
}

// A model figure: empty, or a number of at least 0 (q and q_at above 0).
std::string read_figure(const std::string& text, Column c, Kind kind, std::optional<double>& figure) {
    if (text.empty()) return "";
    const std::string what = quote(NAMES[c]) + " " + quote(text);
    if (!HAS[static_cast<int>(kind)][c])
        return a_kind(kind) + " has no " + quote(NAMES[c]) + "; leave it empty";
    figure = number_text(text);
    if (!figure || *figure < 0) return what + " is no number of at least 0";
    if ((c == Q || c == Q_AT) && *figure == 0) return what + " is no number above 0";
    return "";
}

std::string read_model(const std::vector<std::string>& f, const Header& h, Part& p) {
    Model& m = p.model;
    std::optional<double>* figures[] = {&m.esl, &m.esr, &m.cp, &m.q, &m.q_at};
    for (std::size_t c = ESL; c <= Q_AT; ++c)
        if (auto e = read_figure(f[h.at[c]], static_cast<Column>(c), p.kind, *figures[c - ESL]); !e.empty()) return e;
    if (m.q.has_value() != m.q_at.has_value())
        return "'q' and 'q_at' (the frequency of the Q, in hertz) go together";
    return "";
}

std::string read_row(const std::vector<std::string>& f, const Header& h, Part& p) {
    const auto kind = kind_of(f[h.at[KIND]]);
    if (!kind) return "kind " + quote(f[h.at[KIND]]) + " is none of C, L and R";
    p.kind = *kind;
    const auto value = number_text(f[h.at[VALUE]]);
    if (!value || *value <= 0)
        return "value " + quote(f[h.at[VALUE]]) + " is no number above 0 (in " + std::string(kind_unit(p.kind)) + ")";
    p.value = *value;
    const ToleranceRead t = read_tolerance(f[h.at[TOLERANCE]], p.kind);
    if (!t.tolerance) return "tolerance " + quote(f[h.at[TOLERANCE]]) + ": " + t.error;
    p.tolerance = *t.tolerance;
    if (!p.tolerance.percent && p.tolerance.deviation(p.value) >= p.value)
        return "tolerance " + quote(f[h.at[TOLERANCE]]) + " is not below the value " + quote(f[h.at[VALUE]]);
    p.package = f[h.at[PACKAGE]];
    p.part_number = f[h.at[PART_NUMBER]];
    p.file = f[h.at[FILE_NAME]];
    return read_model(f, h, p);
}

// The text's lines, each without its line end (LF or CR LF).
std::vector<std::string_view> lines_of(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

bool blank(std::string_view line) { return line.find_first_not_of(" \t") == std::string_view::npos; }

}  // namespace

CsvRead read_parts_csv(std::string_view text) {
    // A spreadsheet may begin its CSV with a byte order mark.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    const std::vector<std::string_view> lines = lines_of(text);
    std::size_t i = 0;
    while (i < lines.size() && blank(lines[i])) ++i;
    if (i == lines.size()) return {std::nullopt, 0, "no header (" + std::string(CSV_HEADER) + ")", {}};
    Header h;
    if (auto e = read_header(lines[i], h); !e.empty()) return {std::nullopt, i + 1, e, {}};
    PartsTable table;
    std::vector<std::size_t> part_lines;
    for (++i; i < lines.size(); ++i) {
        if (blank(lines[i])) continue;
        const CsvFields f = split_csv_line(lines[i]);
        if (!f.error.empty()) return {std::nullopt, i + 1, f.error, {}};
        if (f.fields.size() != h.fields)
            return {std::nullopt, i + 1, std::to_string(f.fields.size()) + " fields where the header has " + std::to_string(h.fields), {}};
        Part p;
        if (auto e = read_row(f.fields, h, p); !e.empty()) return {std::nullopt, i + 1, e, {}};
        table.parts.push_back(std::move(p));
        part_lines.push_back(i + 1);
    }
    if (table.parts.empty()) return {std::nullopt, 0, "no parts after the header", {}};
    return {std::move(table), 0, "", std::move(part_lines)};
}

}  // namespace parts
