// Part values as the design picture writes them, with SI prefixes.
#include <cctype>

#include "design/part_text.h"
#include "design/picture.h"

namespace design::picture {
namespace {

// The SI prefix of a SPICE scale suffix.
std::string si_prefix(const std::string& suffix) {
    if (suffix == "u") return "\u00b5";
    if (suffix == "meg") return "M";
    if (suffix == "g") return "G";
    return suffix;  // f, p, n, m, k and none are the same
}

}  // namespace

std::string value_text(Kind kind, double value) {
    const std::string spice = spice_number(value);
    std::size_t digits = 0;
    while (digits < spice.size() && !std::isalpha(static_cast<unsigned char>(spice[digits]))) ++digits;
    const std::string suffix = spice.substr(digits);
    const char* unit = kind == Kind::R ? "\u03a9" : kind == Kind::L ? "H" : "F";
    return spice.substr(0, digits) + " " + si_prefix(suffix) + unit;
}

}  // namespace design::picture
