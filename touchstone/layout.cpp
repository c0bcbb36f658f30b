// Version 1 files tell their port count only by their rows: 3 numbers a
// row for one port; for three ports and more, each matrix row starts a
// line and holds at most 4 pairs a line, the first line of a point the
// frequency too.
#include <cmath>

#include "touchstone/parse.h"

namespace touchstone::parse {

using namespace text;

namespace {

constexpr int LINES_LOOKED_AT = 4096;

// The numbers (words) of each data line from pos on; -1 past the end.
class DataLines {
public:
    DataLines(std::string_view text, std::size_t pos) : text_(text), pos_(pos) {}
    int Next() {
        while (pos_ < text_.size()) {
            const text::Line line = next_line(text_, pos_);
            std::size_t at = 0;
            int words = 0;
            std::string_view first = next_word(line.content, at);
            if (first.empty() || first[0] == '#' || first[0] == '[') continue;
            for (words = 1; !next_word(line.content, at).empty();) ++words;
            return words;
        }
        return -1;
    }

private:
    std::string_view text_;
    std::size_t pos_;
};

bool other_layout(int first, int second) {
    if (first == 3) return second == 3 || second == -1;
    if (first == 7) return second == 6;
    if (first == 9) return second == 2 || second == 4 || second == 6 || second == 8;
    return false;
}

}  // namespace

std::optional<std::string> other_port_count(std::string_view text, std::size_t pos) {
    DataLines lines(text, pos);
    const int first = lines.Next(), second = lines.Next();
    if (!other_layout(first, second)) return std::nullopt;
    // A point's numbers: up to the next line that starts a point like the first.
    long total = first;
    int next = second;
    for (int k = 0; k < LINES_LOOKED_AT && next != -1 && next != first; ++k, next = lines.Next()) total += next;
    const long ports = std::lround(std::sqrt(static_cast<double>(total - 1) / 2));
    // Rows that fit no port count are left to the two-port reading, which
    // names what is wrong with them.
    if (ports >= 1 && ports != 2 && 1 + 2 * ports * ports == total) return port_count_problem(ports);
    return std::nullopt;
}

}  // namespace touchstone::parse
