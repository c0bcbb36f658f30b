#include "parts/csv_line.h"

namespace parts {
namespace {

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// A quoted field from `i` (at its opening quote) to past its closing one.
std::optional<std::string> quoted(std::string_view line, std::size_t& i) {
    std::string text;
    for (++i; i < line.size(); ++i) {
        if (line[i] != '"') {
            text += line[i];
        } else if (i + 1 < line.size() && line[i + 1] == '"') {
            text += '"';
            ++i;
        } else {
            ++i;
            return text;
        }
    }
    return std::nullopt;
}

}  // namespace

CsvFields split_csv_line(std::string_view line) {
    CsvFields out;
    std::size_t i = 0;
    while (true) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        if (i < line.size() && line[i] == '"') {
            auto text = quoted(line, i);
            if (!text) return {{}, "a quoted field is not closed"};
            while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
            if (i < line.size() && line[i] != ',') return {{}, "text after a quoted field's closing quote"};
            out.fields.push_back(*text);
        } else {
            const std::size_t comma = line.find(',', i);
            const std::size_t end = comma == std::string_view::npos ? line.size() : comma;
            out.fields.emplace_back(trimmed(line.substr(i, end - i)));
            i = end;
        }
        if (i >= line.size()) return out;
        ++i;  // the comma
    }
}

std::string csv_field(std::string_view text) {
    const bool plain = text.find_first_of(",\"") == std::string_view::npos && trimmed(text).size() == text.size();
    if (plain) return std::string(text);
    std::string out = "\"";
    for (char c : text) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

}  // namespace parts
