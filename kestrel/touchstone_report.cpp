// TOU: the S-parameters of a Touchstone two-port file at the frequency the
// user asks for, from the start-up entry (which asks for the type first)
// or from the menu (the same file again), with the file's noise
// parameters there when it has them.
#include <optional>
#include <string>

#include "console/lifetime.h"
#include "console/file_bytes.h"
#include "console/input.h"
#include "console/number_text.h"
#include "console/output.h"
#include "console/text_file.h"
#include "kestrel/commands.h"
#include "kestrel/complex.h"
#include "kestrel/file_work.h"
#include "kestrel/precision.h"
#include "kestrel/report_lines.h"
#include "touchstone/interpolation.h"
#include "touchstone/lookup.h"
#include "touchstone/text.h"
#include "touchstone/touchstone.h"
#include "numeric/checked.h"

namespace kestrel {

using console::SCREEN;
using touchstone::Lookup;

namespace {


bool ends_with(const std::string& name, std::string_view type) {
    return name.size() >= type.size() && touchstone::text::same_letters(name.substr(name.size() - type.size()), type);
}

// TYPE.S2P, or TYPE.TS where only that exists; a name with either type is
// the whole name, and so is a name that is there as typed where neither is.
std::string file_name_of(const std::string& type) {
    if (ends_with(type, ".S2P") || ends_with(type, ".TS")) return type;
    if (console::file_exists(type + ".S2P")) return type + ".S2P";
    if (console::file_exists(type + ".TS")) return type + ".TS";
    if (console::file_exists(type)) return type;
    return type + ".S2P";
}

// What the file was looked for under: a type without an extension under
// both names, so that a message of a missing file names both.
std::string names_looked_for(const std::string& type) {
    if (ends_with(type, ".S2P") || ends_with(type, ".TS")) return type;
    return type + ".S2P or " + type + ".TS";
}

// The references in the notes: one value, or one for each port.
void references(const touchstone::Data& data) {
    console::put_number(SCREEN, static_cast<float>(data.R[0]));
    if (data.per_port()) {
        console::put_text(SCREEN, "AND");
        console::put_number(SCREEN, static_cast<float>(data.R[1]));
    }
}

void file_notes(const touchstone::Data& data) {
    if (data.kind != touchstone::Kind::S)
        console::put_line(SCREEN,
                          std::string(touchstone::kind_name(data.kind)) + " PARAMETERS CONVERTED TO S PARAMETERS (50 OHMS)");
    if (data.renormalised) {
        console::put_text(SCREEN, "S PARAMETERS RENORMALISED FROM");
        references(data);
        console::put_line(SCREEN, "OHMS TO 50 OHMS");
    }
    if (data.port_impedances_applied)
        console::put_line(SCREEN, "S PARAMETERS RENORMALISED FROM THE FILE'S PORT IMPEDANCES TO 50 OHMS");
    if (data.port_impedance_comments) {
        // Comments carry no data: say so, rather than mislead in silence.
        console::put_text(SCREEN, "PORT IMPEDANCE COMMENTS NOT APPLIED: DATA TAKEN AS REFERRED TO");
        references(data);
        console::put_line(SCREEN, "OHMS");
    }
}

void out_of_range_note(const touchstone::Data& data) {
    console::put_text(SCREEN, "FREQUENCY OUT OF RANGE: FILE COVERS");
    console::put_number(SCREEN, static_cast<float>(data.points.freq(0)));
    console::put_text(SCREEN, "TO");
    console::put_number(SCREEN, static_cast<float>(data.points.freq(data.points.size() - 1)));
    console::put_line(SCREEN, data.FUNIT);
}

// What the NF command asks for: the minimum noise figure, the optimum
// source reflection, and the noise figure for a Z0 source,
// F = Fmin + 4 Rn / Z0 |Gopt|^2 / |1 + Gopt|^2.
void noise_line(const touchstone::Noise& noise) {
    numeric::FaultScope scope;
    const float nf_min = numeric::single(noise.NFMIN_DB);
    const float mag = numeric::single(noise.GOPT_MAG), ang = numeric::single(noise.GOPT_ANG);
    const float rn = numeric::single(noise.RN);
    const Wide f_min = std::pow(10.0L, Wide(nf_min) / 10);
    const Wide re = POLRE(mag, ang), im = POLIM(mag, ang);
    const Wide one_plus = (1 + re) * (1 + re) + im * im;
    const Wide f50 = f_min + numeric::quotient(4 * Wide(rn) / Z0_OHMS * Wide(mag) * mag, one_plus);
    const float nf50 = numeric::single(numeric::ln(f50) / numeric::ln(10.0L) * 10);
    console::put_text(SCREEN, "NOISE DATA: MIN. NF =");
    console::put_number(SCREEN, nf_min);
    console::put_text(SCREEN, "DB, COEF MAG =");
    console::put_number(SCREEN, mag);
    // The comma follows the angle directly, as the NF command's values
    // are listed.
    console::put_text(SCREEN, "ANGLE =" + console::number_text(ang) + ",");
    if (!scope.ok()) return put_fault(scope.fault());
    console::put_text(SCREEN, " NF FOR Z0 SOURCE =");
    console::put_number(SCREEN, nf50);
    console::put_line(SCREEN, "DB");
}

// The scan of FILENAME; a missing file is reported under `looked_for`.
void ScanFile(State& s, const std::string& looked_for);

}  // namespace

void TouchstoneEntry(State& s) {
    console::new_line(SCREEN);
    s.device.info.TYPE = console::input_file_name("Enter TRANSISTOR type. ");
    console::new_line(SCREEN);
    s.device.FILENAME = file_name_of(s.device.info.TYPE);
    ScanFile(s, names_looked_for(s.device.info.TYPE));
}

void TouchstoneRescan(State& s) {
    if (s.TFILE.empty()) {
        TouchstoneEntry(s);
        return;
    }
    s.device.FILENAME = s.TFILE;
    TouchstoneScan(s);
}

void TouchstoneScan(State& s) { ScanFile(s, s.device.FILENAME); }

namespace {

void ScanFile(State& s, const std::string& looked_for) {
    // Each scan reads the whole file afresh; nothing of an earlier scan is
    // used. A file that is not a readable two-port file is a file failure;
    // a device file is read with FILE.
    if (device_file_name(s.device.FILENAME)) console::file_failure("DEVICE FILE: READ IT WITH FILE", s.device.FILENAME);
    const touchstone::Reading read = touchstone::read_file(s.device.FILENAME);
    if (!read.ok) {
        const bool missing = read.error.line == 0 && read.error.problem == "File not found";
        console::file_failure(touchstone::message(read.error), missing ? looked_for : s.device.FILENAME);
    }
    s.TFILE = s.device.FILENAME;
    const touchstone::Data& data = read.data;
    s.device.info.FUNIT = data.FUNIT;
    file_notes(data);

    Lookup lookup;
    for (;;) {
        console::put_text(SCREEN, "enter desired frequency in " + s.device.info.FUNIT);
        const float freq = console::input_number();
        touchstone::SinglePoint at;
        lookup = touchstone::lookup(data, freq, at);
        if (lookup != Lookup::out_of_range) {
            for (int i = 1; i <= 2; ++i)
                for (int j = 1; j <= 2; ++j) s.device.two_port.S(i, j) = {0, 0, at.SM(i, j), at.SA(i, j)};
            s.device.info.FREQ = freq;
            break;
        }
        out_of_range_note(data);
    }
    const std::optional<touchstone::Noise> noise =
        touchstone::noise_at(touchstone::single_noise_rows(data), s.device.info.FREQ);
    if (lookup == Lookup::interpolated) {
        console::new_line(SCREEN);
        console::put_line(SCREEN, "COMPUTER HAS INTERPOLATED VALUES OF 'S' PARAMETERS");
    }
    if (noise) noise_line(*noise);
    if (lookup == Lookup::interpolated) console::new_line(SCREEN);
    for (int i = 1; i <= 2; ++i) {
        for (int j = 1; j <= 2; ++j) {
            SParameter& e = s.device.two_port.S(i, j);
            e.re = POLRE(e.mag, e.ang);
            e.im = POLIM(e.mag, e.ang);
        }
    }
}

}  // namespace

}  // namespace kestrel
