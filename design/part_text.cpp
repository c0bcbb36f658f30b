#include "design/part_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace design {
namespace {

// The power of ten, a multiple of 3, that leaves x's mantissa in [1, 1000),
// within the prefixes a netlist knows (femto to giga).
int engineering_exponent(double x) {
    const int e = static_cast<int>(std::floor(std::log10(std::fabs(x)) / 3)) * 3;
    return e < -15 ? -15 : e > 9 ? 9 : e;
}

std::string digits(double x, int significant) {
    char text[40];
    std::snprintf(text, sizeof text, "%.*g", significant, x);
    return text;
}

// The mantissa's text and the exponent: "8.2" and -9 for 8.2e-9.
std::pair<std::string, int> scaled(double x, int significant) {
    if (x == 0) return {"0", 0};
    int e = engineering_exponent(x);
    std::string text = digits(x / std::pow(10.0, e), significant);
    if (e < 9 && std::fabs(std::strtod(text.c_str(), nullptr)) >= 1000) {
        e += 3;  // 999.9999 rounded up to the next prefix
        text = digits(x / std::pow(10.0, e), significant);
    }
    return {text, e};
}

const char* spice_suffix(int e) {
    switch (e) {
    case -15: return "f";
    case -12: return "p";
    case -9: return "n";
    case -6: return "u";
    case -3: return "m";
    case 3: return "k";
    case 6: return "meg";
    case 9: return "g";
    default: return "";
    }
}

const char* report_prefix(int e) {
    switch (e) {
    case -15: return "F";
    case -12: return "P";
    case -9: return "N";
    case -6: return "U";
    case -3: return "M";
    case 3: return "K";
    case 6: return "MEG";
    case 9: return "G";
    default: return "";
    }
}

}  // namespace

double as_written(double x) {
    if (x == 0 || !std::isfinite(x)) return x;
    return std::strtod(digits(x, 6).c_str(), nullptr);
}

std::string spice_number(double x) {
    const auto [text, e] = scaled(x, 6);
    return text + spice_suffix(e);
}

std::string spice_value(const Part& part) { return spice_number(part.value); }

std::string value_with_unit(Kind kind, double value) {
    // Ohms below a kilohm stay ohms: "0.58 OHM", never a milliohm prefix.
    if (kind == Kind::R && value < 1e3) return digits(value, 4) + " OHM";
    const auto [text, e] = scaled(value, 4);
    const char* unit = kind == Kind::R ? "OHM" : kind == Kind::L ? "H" : "F";
    return text + " " + report_prefix(e) + unit;
}

std::string value_with_unit(const Part& part) { return value_with_unit(part.kind, part.value); }

}  // namespace design
