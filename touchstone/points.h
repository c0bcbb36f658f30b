#pragma once
// A file's network points as the reader hands them out: each read again
// from the file's own text when it is asked for, so that holding a file's
// points costs its text and 4 bytes a point (a point in double precision
// takes 72, more than most rows of a file's text).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace touchstone {

// One network point as the file wrote it: the frequency in the file's
// unit, then the four pairs in the order S11 S21 S12 S22 (N11 N21 N12 N22
// for the other kinds), whatever order the file gave them in: magnitude
// and angle in degrees (MA), dB and angle (DB), real and imaginary parts
// (RI) in a[e] and b[e].
struct Point {
    double freq = 0;
    double a[4] = {}, b[4] = {};
    static constexpr int index(int i, int j) { return (i - 1) + 2 * (j - 1); }
};
static_assert(std::is_trivially_copyable_v<Point>);

// How the numbers of a row make a point: how many a row holds (9, or 7
// for a triangle of the matrix) and which pair of the row, after the
// frequency, each of S11 S21 S12 S22 is.
struct RowLayout {
    int numbers = 9;
    int pair[4] = {0, 1, 2, 3};
    Point point(const double* row) const {
        Point p;
        p.freq = row[0];
        for (int e = 0; e < 4; ++e) {
            p.a[e] = row[1 + 2 * pair[e]];
            p.b[e] = row[2 + 2 * pair[e]];
        }
        return p;
    }
    friend bool operator==(const RowLayout&, const RowLayout&) = default;
};

// The point of the row whose first number (the frequency) is at `offset`
// of `text`, the row's numbers all on that line; the numbers as the reader
// read them.
Point row_point(std::string_view text, std::size_t offset, const RowLayout& layout);
// Its frequency alone.
double row_frequency(std::string_view text, std::size_t offset);

// The points of a file, rising in frequency. Rows of numbers on one line
// each are read again from the text; the others (a row over several lines,
// one renormalised from its port impedances) are kept whole.
class Points {
public:
    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    Point operator[](std::size_t k) const;
    Point front() const { return (*this)[0]; }
    Point back() const { return (*this)[count_ - 1]; }
    double freq(std::size_t k) const;

private:
    friend class PointStore;
    // Where each point is: the offset of its row in the text, or (with
    // KEPT) its place among the points kept whole. Four bytes: a row past
    // the first 2 GB of a text is kept whole. In blocks, so that a growing
    // file's places are never copied over.
    using Place = std::uint32_t;
    static constexpr Place KEPT = Place{1} << 31;
    static constexpr std::size_t BLOCK = 4096;
    Place place(std::size_t k) const { return places_[k / BLOCK][k % BLOCK]; }
    void Add(Place place);

    std::string text_;
    std::vector<std::vector<Place>> places_;
    std::vector<Point> kept_;
    RowLayout layout_;
    std::size_t count_ = 0;
};

}  // namespace touchstone
