// The texts of the design picture: part values with SI prefixes, and how
// wide a text is drawn.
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

// DejaVu Sans advance widths, in ems, by kind of character.
double advance(unsigned char c) {
    if (c == ' ' || c == '.' || c == ',' || c == ':' || c == '\'' || c == 'i' || c == 'l' || c == 'j' || c == '|')
        return 0.32;
    if (c == 'f' || c == 't' || c == 'r' || c == '(' || c == ')' || c == '-' || c == 'I') return 0.4;
    if (c == 'm' || c == 'w' || c == 'M' || c == 'W') return 0.92;
    if (std::isupper(c) || c == '_' || c == '%') return 0.74;
    return 0.63;  // digits, the other small letters, signs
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

double text_width(std::string_view text, double size) {
    double ems = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            // One character of several bytes (Γ, μ, Ω, ∠, °): counted once, as a capital.
            while (i + 1 < text.size() && (static_cast<unsigned char>(text[i + 1]) & 0xC0) == 0x80) ++i;
            ems += 0.74;
        } else {
            ems += advance(c);
        }
    }
    return ems * size;
}

}  // namespace design::picture
