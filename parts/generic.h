#pragma once
// The generic parts tables, "0402" and "0603": typical multilayer parts of
// makers' catalogues, one row a value, with no part number.
//
//   capacitors (C0G): 0.1 pF to 9.9 pF in steps of 0.1 pF, then E24 up to
//     1 nF (0402) or 10 nF (0603); tolerance 0.05 pF below 2 pF, 0.1 pF
//     below 5 pF, 0.25 pF below 10 pF, 5 % from 10 pF; esl 0.4 nH (0402)
//     or 0.7 nH (0603), esr 0.2 ohm;
//   inductors (wire-wound, ceramic core): E24 from 1.0 nH to 120 nH (0402)
//     or from 1.6 nH to 390 nH (0603); tolerance 0.2 nH below 10 nH, 5 %
//     from 10 nH (0402), 5 % throughout (0603); cp 0.12 pF, Q 40 at 1 GHz
//     (0402) or cp 0.15 pF, Q 60 at 1 GHz (0603);
//   resistors (thick film): E24 from 1 ohm to 10 Mohm, 5 %; esl 0.35 nH and
//     cp 0.03 pF (0402) or esl 0.5 nH and cp 0.05 pF (0603).
#include <optional>
#include <span>
#include <string_view>

#include "parts/part.h"

namespace parts {

// "0402" or "0603"; none for another name.
std::optional<PartsTable> generic_table(std::string_view name);
// The names generic_table knows, in order.
std::span<const std::string_view> generic_table_names();

}  // namespace parts
