// Points read again from the file's text, with the reader's own reading of
// a number, so that each comes out as the reader read it.
#include "touchstone/points.h"

#include "touchstone/text.h"

namespace touchstone {

// The reader found each of the row's numbers followed by a separator or the
// end of its line, where reading a number stops all the same: the rest of
// the text may stand for the rest of the line.
Point row_point(std::string_view text, std::size_t offset, const RowLayout& layout) {
    const char* p = text.data() + offset;
    const char* const stop = text.data() + text.size();
    double row[9] = {};
    for (int n = 0; n < layout.numbers && p; ++n) {
        while (p != stop && text::is_separator(*p)) ++p;
        p = text::read_number(p, stop, row[n]);
    }
    return layout.point(row);
}

double row_frequency(std::string_view text, std::size_t offset) {
    double freq = 0;
    text::read_number(text.data() + offset, text.data() + text.size(), freq);
    return freq;
}

Point Points::operator[](std::size_t k) const {
    const Place at = place(k);
    if (at & KEPT) return kept_[at & ~KEPT];
    return row_point(text_, at, layout_);
}

double Points::freq(std::size_t k) const {
    const Place at = place(k);
    if (at & KEPT) return kept_[at & ~KEPT].freq;
    return row_frequency(text_, at);
}

void Points::Add(Place at) {
    if (count_ % BLOCK == 0) {
        places_.emplace_back();
        places_.back().reserve(BLOCK);
    }
    places_.back().push_back(at);
    ++count_;
}

}  // namespace touchstone
