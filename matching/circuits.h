#pragma once
// The solution blocks of one pass: three lines per solution (the reactances
// with their labels, the element values with their units, an empty line),
// each numbered by CIRCUIT_NO.
#include <initializer_list>
#include <string_view>

#include "matching/values.h"
#include "numeric/checked.h"

namespace matching {

struct FrameTable;

// The capacitance in pF (reactance below 0) or the inductance in uH of an
// element, at the angular frequency OMEGA; an inductance below 0.01 uH in
// nH instead, so that its three decimals still show its digits at GHz.
// Faults are recorded in the innermost FaultScope.
struct ElementValue {
    float value;
    const char* unit;
};
ElementValue element_value(float X, float OMEGA);

class Circuits {
public:
    Circuits(const FrameTable& table, float OMEGA);
    // Prints the next solution; its elements in the order of the labels.
    // A value without a finite result prints nothing of the block and is
    // returned.
    [[nodiscard]] numeric::Fault print(std::initializer_list<Element> elements);

private:
    const FrameTable& table_;
    float OMEGA_;
    int CIRCUIT_NO_;  // the number the next solution gets
};

// A line of the solver's own at column 7 ("N O  S O L U T I O N").
void put_notice(std::string_view text);

// The notice of terminals that need no network at all (equal resistances,
// reactances that cancel).
inline constexpr std::string_view NO_NETWORK = "N O  N E T W O R K  N E E D E D";

// The message of a fault on a line of its own; nothing for none.
void put_fault(numeric::Fault fault);

}  // namespace matching
