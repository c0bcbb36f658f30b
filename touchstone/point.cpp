// Whether a point of a file reads for both sides, and the names of the
// parameter kinds.
#include <cmath>

#include "touchstone/convert.h"
#include "touchstone/parse.h"

namespace touchstone {
namespace {

// In the order of Kind.
constexpr const char* KIND_NAMES[] = {"S", "Y", "Z", "H", "G"};

}  // namespace

const char* kind_name(Kind kind) { return KIND_NAMES[static_cast<int>(kind)]; }

namespace parse {

using namespace text;

std::optional<Kind> kind_named(std::string_view word) {
    for (int k = 0; k < 5; ++k)
        if (same_letters(word, KIND_NAMES[k])) return static_cast<Kind>(k);
    return std::nullopt;
}

namespace {

std::string refusal_problem(convert::Refusal refusal, Kind kind) {
    switch (refusal) {
        case convert::Refusal::two_references:
            return std::string(kind_name(kind)) + "-parameters normalised to two references";
        case convert::Refusal::singular:
            return std::string(kind_name(kind)) + "-parameters without S-parameters (singular)";
        case convert::Refusal::not_renormalisable: return "S-parameters cannot be renormalised";
        case convert::Refusal::none: break;
    }
    return {};
}

// The band side's values: worked out in full precision, each magnitude a
// single, as the screens' are.
std::optional<std::string> full_problem(const Encoding& encoding, const Point& point) {
    TwoPortMatrix s;
    const convert::Refusal refusal = convert::s_matrix(encoding, point, Precision::full, s);
    if (refusal != convert::Refusal::none) return refusal_problem(refusal, encoding.kind);
    for (const ComplexL& e : {s.p11, s.p21, s.p12, s.p22})
        if (!fits_single(std::abs(e))) return "Number too large";
    return std::nullopt;
}

}  // namespace

// Magnitude-angle S data at 50 ohms are taken exactly as written; every
// other point is worked out as the screens do (and, where it is converted,
// as the band side does), and each result must be a single.
std::optional<std::string> point_problem(const Encoding& encoding, const Point& p) {
    if (!fits_single(p.freq)) return "Number too large";
    if (encoding.plain()) {
        for (int e = 0; e < 4; ++e)
            if (!fits_single(p.a[e]) || !fits_single(p.b[e])) return "Number too large";
        return std::nullopt;
    }
    Wide mag[4], ang[4];
    const convert::Refusal refusal = convert::screen_values(encoding, p, mag, ang);
    if (refusal != convert::Refusal::none) return refusal_problem(refusal, encoding.kind);
    for (int e = 0; e < 4; ++e)
        if (!fits_single(mag[e]) || !fits_single(ang[e])) return "Number too large";
    if (encoding.kind == Kind::S && encoding.at_50()) return std::nullopt;
    return full_problem(encoding, p);
}

}  // namespace parse
}  // namespace touchstone
