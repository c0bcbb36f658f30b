// The command menu: shown in full at every cycle, one command per code.
#include "kestrel/menu.h"

#include <array>
#include <string>

#include "console/input.h"
#include "console/output.h"
#include "kestrel/commands.h"
#include "kestrel/file_work.h"
#include "kestrel/report_lines.h"
#include "kestrel/startup.h"

namespace kestrel {

using console::SCREEN;

namespace {

void run_zi(State& s) { ZIReport(s); }
void run_zo(State& s) { ZOReport(s); }

void run_tg(State& s) {
    if (TGReport(s)) TerminalDialogue(s);
}

// A new scan of the Touchstone file is a new device: its derived quantities
// and terminations follow as after any device entry. A scan whose values
// have no derived quantities (a product beyond single precision) leaves the
// device in force as it was, so no later command mixes the new
// S-parameters with the old device's derived quantities. A file that fails
// shows why and leaves the device in force as well.
void run_tou(State& s) {
    const State before = s;
    if (!FileWork(s, [&] { TouchstoneRescan(s); })) return;
    if (const numeric::Fault fault = DerivedQuantities(s); fault != numeric::Fault::none) {
        s = before;
        return put_fault(fault);
    }
    // A source without a finite value leaves the load as it was.
    if (SourceEntry(s)) LoadEntry(s);
}

void run_new(State& s) { NewDevice(s); }

// END leaves the menu; the program then ends normally.
void run_end(State&) {}

constexpr std::array<MenuCommand, 16> COMMANDS{{
    {"ZI", "     CALCULATE Z INPUT ---------------- ZI", run_zi},
    {"ZO", "     CALCULATE Z OUT ------------------ ZO", run_zo},
    {"VG", "     CALCULATE VOLTAGE GAIN ----------- VG", VGReport},
    {"PG", "     CALCULATE POWER GAIN ------------- PG", PGReport},
    {"AG", "     CALCULATE AVAIL PWR GAIN --------- AG", AGReport},
    {"TG", "     CALCULATE TRANDUCER PWR GAIN ----- TG", run_tg},
    {"GC", "     CALCULATE CONSTANT GAIN CIRCLES -- GC", GCReport},
    {"SC", "     CALCULATE STABILITY CIRCLES ------ SC", SCReport},
    {"NF", "     CALCULATE CONSTANT NF CIRCLES ---- NF", NFReport},
    {"CZ", "     CHANGE TERMINAL Z ---------------- CZ", TerminalDialogue},
    {"SP", "     DISPLAY DEVICE S PARAMETERS ------ SP", SPDisplay},
    {"SAVE", "     SAVE DEVICE PARAMETERS ----------- SAVE", SaveDialogue},
    {"NEW", "     ENTER NEW DEVICE PARAMETERS ------ NEW", run_new},
    {"TOU", "     GET TOUCHSTONE DATA AT NEW FREQ.-- TOU", run_tou},
    {"NU", "     NON-UNILATERAL CASE--------------- NU", NUReport},
    {"END", "     END------------------------        END", run_end, true},
}};

}  // namespace

std::span<const MenuCommand> menu_commands() { return COMMANDS; }

const MenuCommand* find_command(std::string_view code) {
    for (const MenuCommand& c : COMMANDS)
        if (c.code == code) return &c;
    return nullptr;
}

void CommandMenu(State& s) {
    for (;;) {
        console::new_line(SCREEN);
        console::put_line(SCREEN, " WANT TO :");
        for (const MenuCommand& c : COMMANDS) console::put_line(SCREEN, c.line);
        console::new_line(SCREEN);
        std::string code = console::input_text("ENTER CODE");
        // An unknown code shows the menu again, without a message. A fault
        // in a command shows its message and comes back here, all else kept.
        const MenuCommand* c = find_command(code);
        if (!c) continue;
        if (c->ends) return;
        c->run(s);
    }
}

}  // namespace kestrel
