#pragma once
// A part as it is sold: its kind and value, its package, its tolerance as
// the maker states it, its part number, optionally a measured two-port of
// it, and the model of its parasitics. Plain data; a parts table is a list
// of them.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace parts {

enum class Kind { C, L, R };

// "C", "L" or "R", as a table writes the kind.
std::string_view kind_letter(Kind kind);
// "capacitor", "inductor", "resistor".
std::string_view kind_name(Kind kind);
// "a capacitor", "an inductor", "a resistor".
std::string a_kind(Kind kind);
// The unit of a value of the kind: "F", "H", "ohm".
std::string_view kind_unit(Kind kind);

// A tolerance as written: a percent of the value (5%) or an amount in the
// kind's unit with an SI prefix (0.1pF: number 0.1, exponent -12). Kept as
// written so that a table reads back to the same text.
struct Tolerance {
    double number = 0;
    bool percent = true;
    int exponent = 0;  // of the prefix, for an amount: -15 f, -12 p, -9 n, -6 u, -3 m, 0 none
    // The largest deviation from `value`, in farads, henries or ohms.
    double deviation(double value) const;
    friend bool operator==(const Tolerance&, const Tolerance&) = default;
};

// The parasitics of a part, each empty where not given (then none). Which
// apply depend on the kind:
//   C: esl (H) and esr (ohm) in series with the capacitance;
//   L: cp (F) across the coil; q, the coil's Q at q_at hertz, its series
//      resistance growing as the root of frequency (the skin effect):
//      R(f) = 2 pi q_at L / q * sqrt(f / q_at);
//   R: esl (H) in series with the resistance, cp (F) across both.
struct Model {
    std::optional<double> esl, esr, cp, q, q_at;
    friend bool operator==(const Model&, const Model&) = default;
};

struct Part {
    Kind kind = Kind::C;
    double value = 0;  // farads, henries or ohms
    std::string package;
    Tolerance tolerance;
    std::string part_number;
    // A measured two-port of the part mounted in series, relative to the
    // table's folder; empty: the model is the part.
    std::string file;
    Model model;
    friend bool operator==(const Part&, const Part&) = default;
};

struct PartsTable {
    std::vector<Part> parts;
    friend bool operator==(const PartsTable&, const PartsTable&) = default;
};

}  // namespace parts
