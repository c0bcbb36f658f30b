/*
 * Prints the line pieces that dialogues and reports share; labels and pairs go to the target the
 * caller names, faults and the hardcopy question to the screen.
 */
#include "kestrel/report_lines.h"

#include "console/input.h"

namespace kestrel {

using console::Sep;

void put_pair(console::Target target, std::string_view label1, float value1, std::string_view label2,
              float value2) {
    console::put_text(target, label1);
    console::put_number(target, value1);
    console::put_text(target, label2);
    console::put_number(target, value2, Sep::line_end);
}

// The text must bring its own opening bracket, as "MAG OF S(" does, since only the closing one is
// added here.
void put_element_label(console::Target target, std::string_view text, int i, int j) {
    console::put_text(target, text);
    console::put_number(target, static_cast<float>(i));
    console::put_text(target, ",");
    console::put_number(target, static_cast<float>(j));
    console::put_text(target, ")=");
}

void put_fault(numeric::Fault fault) {
    if (console::column(console::SCREEN) != 1) console::new_line(console::SCREEN);
    console::put_line(console::SCREEN, numeric::message(fault));
}

bool wants_hardcopy() {
    console::new_line(console::SCREEN);
    return is_yes(console::input_text("WANT HARDCOPY (Y/N)"));
}

}  // namespace kestrel
