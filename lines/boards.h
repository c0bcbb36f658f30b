#pragma once
// The common boards by name, with typical figures: the makers' design
// permittivity and loss tangent, a common height, 1 oz copper (35 um,
// 1.72e-8 ohm m) with the roughness of its usual foil. A designer with the
// board's own figures gives them instead.
#include <optional>
#include <span>
#include <string>

#include "lines/substrate.h"

namespace lines {

struct Board {
    const char* name;
    const char* what;  // the kind of laminate, for the manual and --help
    Substrate substrate;
};

std::span<const Board> boards();
std::optional<Substrate> board(const std::string& name);

}  // namespace lines
