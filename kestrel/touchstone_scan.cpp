// TOU: the S-parameters of a Touchstone two-port file at the frequency the
// user asks for, from the start-up entry (which asks for the type first)
// or from the menu (the last Touchstone file read in this run again).
#include <string>

#include "console/fault.h"
#include "console/input.h"
#include "console/output.h"
#include "console/text_file.h"
#include "kestrel/commands.h"
#include "kestrel/complex.h"
#include "kestrel/touchstone_lookup.h"
#include "kestrel/touchstone_reader.h"

namespace kestrel {

using console::SCREEN;

namespace {

constexpr int READ_SLOT = 1;

// The whole file, its lines joined by LF whatever ended them.
std::string file_text(const std::string& name) {
    console::open_text_file(READ_SLOT, name, console::Mode::reading);
    std::string text;
    while (!console::file_at_end(READ_SLOT)) {
        text += console::read_line(READ_SLOT);
        text += '\n';
    }
    console::close_text_file(READ_SLOT);
    return text;
}

void renormalised_note(const TouchstoneData& data) {
    console::put_text(SCREEN, "S PARAMETERS RENORMALISED FROM");
    console::put_number(SCREEN, data.R);
    console::put_line(SCREEN, "OHMS TO 50 OHMS");
}

void out_of_range_note(const TouchstoneData& data) {
    console::put_text(SCREEN, "FREQUENCY OUT OF RANGE: FILE COVERS");
    console::put_number(SCREEN, data.points.front().freq);
    console::put_text(SCREEN, "TO");
    console::put_number(SCREEN, data.points.back().freq);
    console::put_line(SCREEN, data.FUNIT);
}

}  // namespace

void TouchstoneEntry(State& s) {
    console::new_line(SCREEN);
    s.device.info.TYPE = console::input_text("Enter TRANSISTOR type. ");
    console::new_line(SCREEN);
    s.device.FILENAME = s.device.info.TYPE + ".S2P";
    TouchstoneScan(s);
}

void TouchstoneRescan(State& s) {
    if (s.scan.TFILE.empty()) {
        TouchstoneEntry(s);
        return;
    }
    s.device.FILENAME = s.scan.TFILE;
    TouchstoneScan(s);
}

void TouchstoneScan(State& s) {
    // Each scan reads the whole file afresh; nothing of an earlier scan is
    // used. A file that is not a readable two-port file is a file failure.
    const TouchstoneRead read = read_touchstone(file_text(s.device.FILENAME));
    if (!read.ok) console::file_failure(touchstone_message(read.error), s.device.FILENAME);
    s.scan.TFILE = s.device.FILENAME;
    const TouchstoneData& data = read.data;
    s.device.info.FUNIT = data.FUNIT;
    if (data.renormalised) renormalised_note(data);

    Lookup lookup;
    for (;;) {
        console::put_text(SCREEN, "enter desired frequency in " + s.device.info.FUNIT);
        const float freq = console::input_number();
        float SM[3][3] = {}, SA[3][3] = {};
        lookup = touchstone_lookup(data, freq, SM, SA, s.scan);
        if (lookup != Lookup::out_of_range) {
            for (int i = 1; i <= 2; ++i)
                for (int j = 1; j <= 2; ++j) s.device.two_port.S(i, j) = {0, 0, SM[i][j], SA[i][j]};
            s.device.info.FREQ = freq;
            break;
        }
        out_of_range_note(data);
    }
    if (lookup == Lookup::interpolated) {
        console::new_line(SCREEN);
        console::put_line(SCREEN, "COMPUTER HAS INTERPOLATED VALUES OF 'S' PARAMETERS");
        console::new_line(SCREEN);
    }
    for (int i = 1; i <= 2; ++i) {
        for (int j = 1; j <= 2; ++j) {
            SParameter& e = s.device.two_port.S(i, j);
            e.re = POLRE(e.mag, e.ang);
            e.im = POLIM(e.mag, e.ang);
        }
    }
}

}  // namespace kestrel
