#pragma once
// Pieces that kestrel's dialogues and reports share.
#include <string>
#include <string_view>

#include "console/output.h"
#include "kestrel/precision.h"
#include "numeric/checked.h"

namespace kestrel {

// label, number, label, number, line end: the common shape of a report line.
void put_pair(console::Target target, std::string_view label1, float value1, std::string_view label2,
              float value2);

// An S-parameter label such as MAG OF S( 1 , 2 )=: the text, the two
// indices printed as numbers with "," between them, and ")=".
void put_element_label(console::Target target, std::string_view text, int i, int j);

// A blank line and "WANT HARDCOPY (Y/N)"; only a capital Y means yes.
bool wants_hardcopy();

// The message of a value without a finite result, on a line of its own
// (a line end first when the screen's cursor is not in column 1).
void put_fault(numeric::Fault fault);

// A dialogue's checked store: the value of `formulas` goes into `into`
// when it has one. A fault stores nothing, shows its message (put_fault)
// and gives false, and the dialogue stops there.
template <class T, class Formulas>
bool stored(T& into, const Formulas& formulas) {
    const auto result = checked(formulas);
    if (!result) return put_fault(result.fault), false;
    into = result.value;
    return true;
}

// The one answer that means yes in kestrel.
inline bool is_yes(const std::string& answer) { return answer == "Y"; }

}  // namespace kestrel
