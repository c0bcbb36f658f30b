// The device entry's first step: how the S-parameters are given.
#include <string>

#include "console/file_bytes.h"
#include "console/input.h"
#include "console/output.h"
#include "console/text_file.h"
#include "kestrel/commands.h"
#include "kestrel/complex.h"
#include "kestrel/file_work.h"
#include "kestrel/report_lines.h"
#include "kestrel/precision.h"
#include "touchstone/touchstone.h"

namespace kestrel {

using console::SCREEN;
using console::Sep;

namespace {

// Hand entry takes S11, S21, S12, S22: the second index outside. An
// element whose values end in a fault ends the entry there.
template <class Element>
bool each_element(const Element& element) {
    for (int j = 1; j <= 2; ++j)
        for (int i = 1; i <= 2; ++i)
            if (!element(i, j)) return false;
    return true;
}

float read_element(const char* label, int i, int j) {
    put_element_label(SCREEN, label, i, j);
    return console::input_number();
}

void show_element(const char* label, int i, int j, float value) {
    put_element_label(SCREEN, label, i, j);
    console::put_number(SCREEN, value, Sep::line_end);
}

bool polar_entry(TwoPortData& S) {
    return each_element([&](int i, int j) {
        SParameter& e = S.S(i, j);
        e.mag = read_element("MAG OF S(", i, j);
        e.ang = read_element("ANG OF S(", i, j);
        if (!stored(e.re, [&] { return POLRE(e.mag, e.ang); })) return false;
        show_element("REAL S(", i, j, e.re);
        if (!stored(e.im, [&] { return POLIM(e.mag, e.ang); })) return false;
        show_element("IMAG. S(", i, j, e.im);
        console::new_line(SCREEN);
        return true;
    });
}

bool rectangular_entry(TwoPortData& S) {
    return each_element([&](int i, int j) {
        SParameter& e = S.S(i, j);
        e.re = read_element("REAL OF S(", i, j);
        e.im = typed_imaginary(read_element("IMG OF S(", i, j));
        if (!stored(e.mag, [&] { return CMAG(e.re, e.im); })) return false;
        show_element("MAG S(", i, j, e.mag);
        if (!stored(e.ang, [&] { return CANG(e.re, e.im); })) return false;
        show_element("ANGLE S(", i, j, e.ang);
        console::new_line(SCREEN);
        return true;
    });
}

void save_question(State& s) {
    if (is_yes(console::input_text("WANT TO SAVE FILE (Y/N)"))) SaveDialogue(s);
}

// A name typed with its extension (any case) is the whole name, and so is
// a name that is there as typed where NAME.S is not.
std::string device_file_of(const std::string& name) {
    if (device_file_name(name)) return name;
    if (!console::file_exists(name + ".S") && console::file_exists(name)) return name;
    return name + ".S";
}

// A Touchstone file holds no device description: it is read with TOU.
void ReadNamedFile(State& s) {
    if (touchstone::touchstone_name(s.device.FILENAME))
        console::file_failure("TOUCHSTONE FILE: READ IT WITH TOU", s.device.FILENAME);
    ReadDeviceFile(s);
}

// The typed name goes straight into FILENAME, FILES and QUIT included.
// Returns false on QUIT, true once the device file has been read. A listing
// or a file that fails shows why and the name is asked again; the device in
// force stays as it was.
bool file_dialogue(State& s) {
    for (;;) {
        console::new_line(SCREEN);
        s.device.FILENAME = console::input_file_name("PARAMETER FILE NAME OR FILES OR QUIT");
        console::new_line(SCREEN);
        if (s.device.FILENAME == "FILES") {
            FileWork(s, [] { console::list_files("*.S"); });
            console::new_line(SCREEN);
            continue;
        }
        if (s.device.FILENAME == "QUIT") return false;
        s.device.FILENAME = device_file_of(s.device.FILENAME);
        if (FileWork(s, [&] { ReadNamedFile(s); })) return true;
    }
}

}  // namespace

bool ParameterForm(State& s) {
    for (;;) {
        console::new_line(SCREEN);
        std::string answer =
            console::input_text("PARAMETER FORM = ('POL' OR 'RECT' OR 'FILE' OR 'TOUchstone file' )");
        console::new_line(SCREEN);
        // A typed value without a finite result ends the entry, unsaved.
        if (answer == "POL") {
            if (!polar_entry(s.device.two_port)) return false;
            save_question(s);
            return true;
        }
        if (answer == "RECT") {
            if (!rectangular_entry(s.device.two_port)) return false;
            save_question(s);
            return true;
        }
        if (answer == "FILE") {
            if (file_dialogue(s)) return true;
            continue;
        }
        // A Touchstone file that fails shows why; the form is asked again.
        if (answer == "TOU") {
            if (FileWork(s, [&] { TouchstoneEntry(s); })) return true;
            continue;
        }
    }
}

}  // namespace kestrel
