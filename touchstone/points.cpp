// Points read again from the file's text, with the reader's own reading of
// a number and of a line, so that each comes out as the reader read it.
#include "touchstone/points.h"

#include "touchstone/text.h"

namespace touchstone {

Point RowLayout::point(const double* row) const {
    Point p;
    p.freq = row[0];
    for (int e = 0; e < 4; ++e) {
        p.a[e] = row[1 + 2 * pair[e]];
        p.b[e] = row[2 + 2 * pair[e]];
    }
    return p;
}

Point row_point(std::string_view text, std::size_t offset, const RowLayout& layout) {
    // The row's line up to its comment, as the reader took it apart.
    const std::string_view content = text::next_line(text, offset).content;
    const char* p = content.data();
    const char* const stop = p + content.size();
    double row[9] = {};
    for (int n = 0; n < layout.numbers && p; ++n) {
        while (p != stop && text::is_separator(*p)) ++p;
        p = text::parse_number_at(p, stop, row[n]);
    }
    return layout.point(row);
}

// A separator follows the frequency on its line (the row's other numbers
// do), so the rest of the text may stand for the line's end.
double row_frequency(std::string_view text, std::size_t offset) {
    double freq = 0;
    text::parse_number_at(text.data() + offset, text.data() + text.size(), freq);
    return freq;
}

Point Points::operator[](std::size_t k) const {
    const std::uint64_t at = place(k);
    if (at & KEPT) return kept_[at & ~KEPT];
    return row_point(text_, at, layout_);
}

double Points::freq(std::size_t k) const {
    const std::uint64_t at = place(k);
    if (at & KEPT) return kept_[at & ~KEPT].freq;
    return row_frequency(text_, at);
}

void Points::Add(std::uint64_t at) {
    if (count_ % BLOCK == 0) {
        places_.emplace_back();
        places_.back().reserve(BLOCK);
    }
    places_.back().push_back(at);
    ++count_;
}

}  // namespace touchstone
