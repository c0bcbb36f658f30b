// CZ, and the second half of TG: change the source, the load or both and
// watch the impedances and gains follow.
#include <string>

#include "console/input.h"
#include "console/output.h"
#include "kestrel/commands.h"
#include "kestrel/gains_report.h"
#include "kestrel/report_lines.h"

namespace kestrel {

using console::PRINTER;
using console::SCREEN;

namespace {

// CZMODE is set only while the dialogue runs: however the dialogue ends,
// at its last question, on a fault or with the end of the program, the
// menu sees it clear.
struct DialogueMode {
    State& s;
    ~DialogueMode() { s.CZMODE = false; }
};

enum class Step { again, done, stopped };

// The entries and reports that follow each change, in the order the user
// reads them; one that stops on a fault ends the dialogue.
Step change_terminations(State& s, const std::string& answer) {
    bool shown;
    if (answer == "ZI") {
        shown = SourceEntry(s) && ZOReport(s) && ZIReport(s);
    } else if (answer == "ZO") {
        shown = LoadEntry(s) && ZIReport(s) && ZOReport(s);
    } else if (answer == "BOTH") {
        shown = SourceEntry(s) && ZOReport(s) && LoadEntry(s) && ZIReport(s);
    } else if (answer == "OPT") {
        // A finished sweep shows its own transducer-gain report.
        return ImpedanceSweep(s) ? Step::again : Step::stopped;
    } else {
        return Step::done;
    }
    return shown && TGReport(s) ? Step::again : Step::stopped;
}

}  // namespace

void TerminalDialogue(State& s) {
    DialogueMode mode{s};
    for (;;) {
        console::new_line(SCREEN);
        std::string answer = console::input_text("WANT TO CHANGE ZIN/ZOUT (ZI/ZO/BOTH/OPT/NO)");
        s.CZMODE = true;
        const Step step = change_terminations(s, answer);
        if (step == Step::stopped) return;
        if (step == Step::done) break;
    }
    console::new_line(SCREEN);
    std::string answer = console::input_text("WANT HARDCOPY (Y/N)");
    s.CZMODE = false;
    if (!is_yes(answer)) return;
    // The paper shows the gains of the terminations in force, not what an
    // earlier command (SC, another device) left in the state.
    const TransducerGains g = transducer_gains(s.device.two_port, s.T.GAMMAS, s.T.GAMMAL);
    if (g.stop) return put_fault(g.stop.fault);
    console::new_line(PRINTER);
    PutTransducerLines(PRINTER, g);
    console::new_line(PRINTER);
}

}  // namespace kestrel
