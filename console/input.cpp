// Taking a typed line apart into fields; pure, without any console.
#include "console/input.h"

#include "console/detail/number_syntax.h"

namespace console {
namespace {

bool space_or_tab(char c) { return c == ' ' || c == '\t'; }

}  // namespace

// Each kind takes one field, and the line must hold exactly as many fields as there are kinds. A
// bad field or a wrong count returns a fresh ParsedLine, which is bad and has no values, so
// earlier fields are never handed out. With no kinds, every line is good.
ParsedLine parse_typed_line(std::string_view line, std::span<const Kind> kinds) {
    ParsedLine parsed;
    bool overflow = false;
    std::size_t pos = 0;
    for (std::size_t item = 0; item < kinds.size(); ++item) {
        if (kinds[item] == Kind::number) {
            std::size_t end = line.find(',', pos);
            if (end == std::string_view::npos) end = line.size();
            // Blanks inside the number are dropped too: "1 2" is read as "12".
            std::string packed;
            for (std::size_t i = pos; i < end; ++i)
                if (!space_or_tab(line[i])) packed += line[i];
            detail::NumberField field = detail::read_number_text(packed);
            if (field.outcome == detail::NumberField::bad) return ParsedLine{};
            // Overflow is only noted here, because a later bad field still makes the whole line
            // bad.
            overflow |= field.outcome == detail::NumberField::overflow;
            parsed.values.emplace_back(field.value);
            pos = end;
        } else {
            while (pos < line.size() && space_or_tab(line[pos])) ++pos;
            std::string text;
            if (pos < line.size() && line[pos] == '"') {
                // Commas inside quotes belong to the text: for "a,b",5 the closing quote is at 4,
                // the text is a,b and pos moves to the comma at 5. An unclosed quote takes the
                // rest of the line.
                std::size_t close = line.find('"', pos + 1);
                if (close == std::string_view::npos) close = line.size();
                text = line.substr(pos + 1, close - pos - 1);
                pos = close < line.size() ? close + 1 : close;
                // Only blanks may follow the closing quote.
                while (pos < line.size() && space_or_tab(line[pos])) ++pos;
                if (pos < line.size() && line[pos] != ',') return ParsedLine{};
            } else {
                std::size_t end = line.find(',', pos);
                if (end == std::string_view::npos) end = line.size();
                std::size_t last = end;
                while (last > pos && space_or_tab(line[last - 1])) --last;
                text = line.substr(pos, last - pos);
                pos = end;
            }
            parsed.values.emplace_back(std::move(text));
        }
        // Here pos is at a comma or at the end of the line.
        bool more_fields = pos < line.size();
        bool more_items = item + 1 < kinds.size();
        // For two kinds, "5" fails at the first item and "5,6,7" at the second. "5," passes this
        // test and leaves an empty second field.
        if (more_fields != more_items) return ParsedLine{};
        if (more_fields) ++pos;
    }
    parsed.outcome = overflow ? ParsedLine::overflow : ParsedLine::good;
    if (overflow) parsed.values.clear();
    return parsed;
}

}  // namespace console
