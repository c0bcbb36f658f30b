// CZ, and the second half of TG: change the source, the load or both and
// watch the impedances and gains follow.
#include <string>

#include "console/input.h"
#include "console/output.h"
#include "kestrel/commands.h"
#include "kestrel/report_lines.h"
#include "kestrel/transducer_report.h"

namespace kestrel {

using console::PRINTER;
using console::SCREEN;

namespace {

// CZMODE is set only while the dialogue runs: however the dialogue ends,
// normally or through a fault in one of its reports, the menu sees 0.
struct DialogueMode {
    State& s;
    ~DialogueMode() { s.CZMODE = false; }
};

// The reports that follow each change, in the order the user reads them.
bool change_terminations(State& s, const std::string& answer) {
    if (answer == "ZI") {
        SourceEntry(s);
        ZOReport(s);
        ZIReport(s);
    } else if (answer == "ZO") {
        LoadEntry(s);
        ZIReport(s);
        ZOReport(s);
    } else if (answer == "BOTH") {
        SourceEntry(s);
        ZOReport(s);
        LoadEntry(s);
        ZIReport(s);
    } else if (answer == "OPT") {
        // A finished sweep shows its own transducer-gain report.
        ImpedanceSweep(s);
        return true;
    } else {
        return false;
    }
    TGReport(s);
    return true;
}

}  // namespace

void TerminalDialogue(State& s) {
    DialogueMode mode{s};
    for (;;) {
        console::new_line(SCREEN);
        std::string answer = console::input_text("WANT TO CHANGE ZIN/ZOUT (ZI/ZO/BOTH/OPT/NO)");
        s.CZMODE = true;
        if (!change_terminations(s, answer)) break;
    }
    console::new_line(SCREEN);
    std::string answer = console::input_text("WANT HARDCOPY (Y/N)");
    s.CZMODE = false;
    if (!is_yes(answer)) return;
    // The paper shows the gains of the terminations in force, not what an
    // earlier command (SC, another device) left in the state.
    TransducerReportValues(s, false);
    console::new_line(PRINTER);
    PutTransducerLines(PRINTER, s);
    console::new_line(PRINTER);
}

}  // namespace kestrel
