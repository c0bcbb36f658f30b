// SP: the device's description and S-parameters, on the screen and, on
// request, on paper in the same form.
#include "console/output.h"
#include "kestrel/commands.h"
#include "kestrel/report_lines.h"

namespace kestrel {

using console::PRINTER;
using console::SCREEN;
using console::Sep;
using console::Target;

namespace {

// Nothing is calculated here: the polar and rectangular forms are both read as stored, so they
// agree only if whoever filled the device kept them in step.
void sp_lines(Target t, const State& s) {
    const DeviceInfo& d = s.device.info;
    console::new_line(t);
    console::put_text(t, "", Sep::zone);  // the first print zone stays empty
    console::put_text(t, "S PARAMETERS FILE = ");
    console::put_line(t, s.device.FILENAME);
    console::new_line(t);
    console::put_text(t, " TRANSISTOR = ");
    console::put_line(t, d.TYPE);
    console::put_text(t, " FREQUENCY = ");
    console::put_number(t, d.FREQ);
    console::put_text(t, " ");
    console::put_line(t, d.FUNIT);
    console::put_text(t, " OPERATING VOLTS = ");
    console::put_number(t, d.VOLTS);
    console::put_line(t, " Volts");
    console::put_text(t, " OPERATING CURRENT = ");
    console::put_number(t, d.CURRENT);
    console::put_line(t, " Ma.");
    console::put_text(t, " NOISE FIGURE = ");
    console::put_number(t, d.NFDB);
    console::put_line(t, " DB");
    console::new_line(t);
    console::put_line(t, d.COMMENTS);
    console::new_line(t);
    // The file's order: S11, S12, S21, S22.
    for (int i = 1; i <= 2; ++i) {
        // The second index runs fastest, unlike hand entry, which takes S21 before S12.
        for (int j = 1; j <= 2; ++j) {
            put_element_label(t, "MAG OF S(", i, j);
            console::put_number(t, s.device.two_port.S(i, j).mag, Sep::line_end);
            put_element_label(t, "ANG OF S(", i, j);
            console::put_number(t, s.device.two_port.S(i, j).ang, Sep::line_end);
            // The blanks indent the rectangular form under the magnitude and angle; its line ends
            // only after the imaginary part.
            put_element_label(t, "                                 S(", i, j);
            console::put_number(t, s.device.two_port.S(i, j).re);
            // This is fixed text, so a negative imaginary part shows its own sign after it.
            console::put_text(t, "+j");
            console::put_number(t, s.device.two_port.S(i, j).im, Sep::line_end);
        }
    }
}

}  // namespace

// The screen copy comes first, and an answer other than "Y" ends the command there. Both copies
// use one routine, so a layout change reaches both.
void SPDisplay(State& s) {
    sp_lines(SCREEN, s);
    if (!wants_hardcopy()) return;
    sp_lines(PRINTER, s);
    console::new_line(PRINTER);
}

}  // namespace kestrel
