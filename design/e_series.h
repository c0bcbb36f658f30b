#pragma once
// The preferred number series of IEC 60063 (E12, E24, E48, E96) as the
// tables the standard prints, a value's nearest standard value and its
// neighbours. The tables are literal: E12 and E24 hold values the formula
// 10^(i/n) does not round to (2.7, 3.3, 3.9, 4.7, 8.2; in E24 also 3.0,
// 3.6 and 4.3).
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace design {

enum class Series { E12, E24, E48, E96, exact };

// The series' values in one decade, in hundredths: 100 (1.0) up to 953
// (9.53); empty for `exact`.
std::span<const int> series_table(Series series);
// "E24", ..., "EXACT", as the report shows it.
std::string series_name(Series series);
// A name as a user types it, in any letter case.
std::optional<Series> series_from_name(const std::string& name);

// One standard value: table[index] / 100 * 10^decade.
struct StandardValue {
    Series series = Series::E24;
    int index = 0;
    int decade = 0;
    int hundredths() const;  // table[index]
    // The double nearest to the exact decimal value.
    double value() const;
    friend bool operator==(const StandardValue&, const StandardValue&) = default;
};

// The values run from the series' first value times 1e-307 up to its last
// times 1e307, where doubles hold them all.
//
// The standard value nearest to x > 0 on a logarithmic scale (the value
// whose ratio to x is closest to 1); a tie goes to the lower value. Not for
// `exact`. Outside the range (x infinite, 0, not a number, too small), the
// end nearest to it; not a number: the lowest.
StandardValue nearest_standard(Series series, double x);
// The next value of the series below and above, across decades; the ends
// of the range are their own neighbours.
StandardValue below(const StandardValue& v);
StandardValue above(const StandardValue& v);
// Every value of the series from lo up to hi, within the range (none
// unless lo <= hi).
std::vector<StandardValue> standard_values_between(Series series, double lo, double hi);

}  // namespace design
