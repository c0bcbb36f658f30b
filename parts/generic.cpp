#include "parts/generic.h"

#include <cmath>

namespace parts {
namespace {

// A value as the catalogue writes it: digits times a power of ten, made
// the double nearest to that decimal (a division by an exact power of ten,
// not a product with its inexact inverse).
double decimal(int digits, int exponent) {
    const double scale = std::pow(10.0, std::abs(exponent));
    return exponent < 0 ? digits / scale : digits * scale;
}

// E24 in one decade, in tenths: 10 (1.0) to 91 (9.1).
constexpr int E24[] = {10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30, 33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};

// A catalogue value: `tenths` (10 to 91) times 10^(exponent - 1), so that
// (10, -11) is 10 pF and (12, -7) 120 nH.
struct Step {
    int tenths, exponent;
    int key() const { return exponent * 100 + tenths; }
    double value() const { return decimal(tenths, exponent - 1); }
};

// Each E24 value from `from` to `to`, both included.
template <typename Add>
void e24_between(Step from, Step to, Add add) {
    for (int e = from.exponent; e <= to.exponent; ++e)
        for (int t : E24)
            if (const Step s{t, e}; from.key() <= s.key() && s.key() <= to.key()) add(s);
}

// What sets one generic table apart from the other.
struct Family {
    const char* package;
    double c_esl, c_esr;
    Step c_top;             // capacitors: 0.1 pF to 9.9 pF, then E24 from 10 pF to this
    Step l_from, l_to;      // inductors: E24
    bool l_absolute_small;  // 0.2 nH below 10 nH, else 5 % throughout
    double l_cp, l_q;
    double r_esl, r_cp;     // resistors: E24 from 1 ohm to 10 Mohm
};

Tolerance percent(double p) { return {p, true, 0}; }
Tolerance amount(double number, int exponent) { return {number, false, exponent}; }

Tolerance capacitor_tolerance(int tenths_of_pf) {
    if (tenths_of_pf < 20) return amount(0.05, -12);
    if (tenths_of_pf < 50) return amount(0.1, -12);
    return amount(0.25, -12);
}

void add_capacitors(PartsTable& t, const Family& f) {
    const Model m{f.c_esl, f.c_esr, {}, {}, {}};
    for (int k = 1; k < 100; ++k)  // 0.1 pF to 9.9 pF
        t.parts.push_back({Kind::C, decimal(k, -13), f.package, capacitor_tolerance(k), "", "", m});
    e24_between({10, -11}, f.c_top, [&](Step s) {
        t.parts.push_back({Kind::C, s.value(), f.package, percent(5), "", "", m});
    });
}

void add_inductors(PartsTable& t, const Family& f) {
    const Model m{{}, {}, f.l_cp, f.l_q, 1e9};
    e24_between(f.l_from, f.l_to, [&](Step s) {
        const bool small = s.exponent == -9;  // below 10 nH
        const Tolerance tol = small && f.l_absolute_small ? amount(0.2, -9) : percent(5);
        t.parts.push_back({Kind::L, s.value(), f.package, tol, "", "", m});
    });
}

void add_resistors(PartsTable& t, const Family& f) {
    const Model m{f.r_esl, {}, f.r_cp, {}, {}};
    e24_between({10, 0}, {10, 7}, [&](Step s) {
        t.parts.push_back({Kind::R, s.value(), f.package, percent(5), "", "", m});
    });
}

const Family FAMILIES[] = {
    {"0402", 0.4e-9, 0.2, {10, -9}, {10, -9}, {12, -7}, true, 0.12e-12, 40, 0.35e-9, 0.03e-12},
    {"0603", 0.7e-9, 0.2, {10, -8}, {16, -9}, {39, -7}, false, 0.15e-12, 60, 0.5e-9, 0.05e-12},
};

constexpr std::string_view GENERIC_NAMES[] = {"0402", "0603"};

}  // namespace

std::optional<PartsTable> generic_table(std::string_view name) {
    for (const Family& f : FAMILIES) {
        if (name != f.package) continue;
        PartsTable t;
        add_capacitors(t, f);
        add_inductors(t, f);
        add_resistors(t, f);
        return t;
    }
    return std::nullopt;
}

std::span<const std::string_view> generic_table_names() { return GENERIC_NAMES; }

}  // namespace parts
