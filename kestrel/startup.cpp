// Start-up: banner, credits, constants, the first device entry.
#include "kestrel/startup.h"

#include <array>
#include <string_view>

#include "console/output.h"
#include "kestrel/commands.h"
#include "kestrel/report_lines.h"
#include "numeric/version.h"

namespace kestrel {

using console::SCREEN;

namespace {

constexpr std::array<std::string_view, 16> CREDITS{{
    "      *********************************************",
    "      *                                           *",
    "      *  WRITTEN FOR THE HALCYON PROJECT          *",
    "      *  RF AMPLIFIER DESIGN TOOLS                *",
    "      *  HALCYON ENGINEERING GROUP                *",
    "      *  MICROWAVE APPLICATIONS LABORATORY        *",
    "      *                                           *",
    "      *  THIS PROGRAM IS AN AID TO DESIGN ONLY.   *",
    "      *  CHECK EVERY RESULT BEFORE YOU BUILD      *",
    "      *  HARDWARE FROM IT.                        *",
    "      *                                           *",
    "      *  PLEASE REPORT PROBLEMS OR SUGGESTIONS    *",
    "      *  TO THE HALCYON PROJECT AT                *",
    "      *  TELEPHONE 555-0147                       *",
    "      *                                           *",
    "      *********************************************",
}};

// Where NEW comes back in: the reminders, then the device entry.
void reminders_and_entry(State& s) {
    console::new_line(SCREEN);
    console::put_line(SCREEN, "USE UPPER CASE LETTERS ONLY !");
    console::put_line(SCREEN, "S PARAMETER ANGLES IN DEGREES");
    // An entry that ends in a fault (a value beyond single precision) is
    // taken again from the parameter form: the menu needs a whole device.
    while (!DeviceEntry(s)) {
    }
}

}  // namespace

bool DeviceEntry(State& s) {
    if (!ParameterForm(s)) return false;
    if (const numeric::Fault fault = DerivedQuantities(s); fault != numeric::Fault::none) {
        put_fault(fault);
        return false;
    }
    return SourceEntry(s) && LoadEntry(s);
}

void NewDevice(State& s) { reminders_and_entry(s); }

void StartUp(State& s) {
    console::clear_screen();
    console::clear_screen();  // once more after the switch to 80 columns
    console::put_line(SCREEN, "HALCYON: S-PARAMETER AMPLIFIER ANALYSIS PROGRAM V" HALCYON_VERSION " 5/20/88");
    console::new_line(SCREEN);
    console::put_line(SCREEN, " REVISED 12/02/88 BY THE HALCYON PROJECT  TEL. 555-0147");
    for (std::string_view line : CREDITS) console::put_line(SCREEN, line);
    console::new_line(SCREEN);
    console::put_line(SCREEN, "FOR CALCULATING SMALL SIGNAL AMPLIFIER CHARTERISTICS");
    reminders_and_entry(s);
}

}  // namespace kestrel
