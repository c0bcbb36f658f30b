// The device file: SAVE writes it, the FILE entry reads it back.
//
// Six lines: the four S-parameters, S11, S12, S21, S22, each as real part,
// imaginary part, magnitude and angle in print zones; then the description
// record and the comment record; then the closing Ctrl-Z byte.
#include <string>
#include <variant>

#include "console/input.h"
#include "console/output.h"
#include "console/text_file.h"
#include "kestrel/commands.h"
#include "kestrel/file_work.h"

namespace kestrel {

using console::Kind;
using console::SCREEN;
using console::Sep;

namespace {

constexpr int READ_SLOT = 1, WRITE_SLOT = 2;

// The file holds the elements row by row: S11, S12, S21, S22.
constexpr int FILE_ORDER[4][2] = {{1, 1}, {1, 2}, {2, 1}, {2, 2}};

void read_description(State& s) {
    std::vector<console::Value> record = console::read_fields(
        READ_SLOT, {Kind::text, Kind::number, Kind::text, Kind::number, Kind::number, Kind::number});
    std::string comments = console::read_text(READ_SLOT);
    DeviceInfo& d = s.device.info;
    d.TYPE = std::get<std::string>(record[0]);
    d.FREQ = std::get<float>(record[1]);
    d.FUNIT = std::get<std::string>(record[2]);
    d.VOLTS = std::get<float>(record[3]);
    d.CURRENT = std::get<float>(record[4]);
    d.NFDB = std::get<float>(record[5]);
    d.COMMENTS = comments;
}

// The records keep texts between double quotes, with no way to write one
// inside, and a carriage return ends the record's line and a Ctrl-Z the
// file: a text holding one would make the file unreadable. Such an answer
// is taken as bad typing and asked for again.
bool unwritable(const std::string& text) { return text.find_first_of("\"\r\x1a") != std::string::npos; }

void redo_from_start() {
    console::new_line(SCREEN);
    console::put_line(SCREEN, "Redo from start");
}

std::string record_text(const char* prompt) {
    for (;;) {
        std::string text = console::input_text(prompt);
        if (!unwritable(text)) return text;
        redo_from_start();
    }
}

void frequency_question(DeviceInfo& d) {
    for (;;) {
        std::vector<console::Value> freq =
            console::prompt_input("ENTER FREQUENCY, {MHZ or GHZ}). ", {Kind::number, Kind::text});
        if (unwritable(std::get<std::string>(freq[1]))) {
            redo_from_start();
            continue;
        }
        d.FREQ = std::get<float>(freq[0]);
        d.FUNIT = std::get<std::string>(freq[1]);
        return;
    }
}

void write_device_file(const State& s) {
    const DeviceInfo& d = s.device.info;
    const console::Target file = console::file_target(WRITE_SLOT);
    for (const auto& [i, j] : FILE_ORDER) {
        console::put_number(file, s.device.two_port.S(i, j).re, Sep::zone);
        console::put_number(file, s.device.two_port.S(i, j).im, Sep::zone);
        console::put_number(file, s.device.two_port.S(i, j).mag, Sep::zone);
        console::put_number(file, s.device.two_port.S(i, j).ang, Sep::line_end);
    }
    console::write_record(WRITE_SLOT, {d.TYPE, d.FREQ, d.FUNIT, d.VOLTS, d.CURRENT, d.NFDB});
    console::write_record(WRITE_SLOT, {d.COMMENTS});
    console::close_text_file(WRITE_SLOT);
}

void save(State& s) {
    DeviceInfo& d = s.device.info;
    console::new_line(SCREEN);
    d.TYPE = record_text("TYPE OF TRANSISTOR ");
    console::new_line(SCREEN);
    s.device.FILENAME = d.TYPE + ".S";
    // The file goes into the current directory, so the type names no folder.
    // The file is opened before the other questions, so a name the file
    // system refuses is told at once. The console writes under a temporary
    // name and puts the file in place at the close: a write that fails
    // leaves an older file as it was.
    if (d.TYPE.find('/') != std::string::npos) console::file_failure("Bad file name", s.device.FILENAME);
    console::open_text_file(WRITE_SLOT, s.device.FILENAME, console::Mode::writing);
    frequency_question(d);
    d.VOLTS = console::input_number("ENTER OPERATING VOLTS. ");
    d.CURRENT = console::input_number("ENTER OPERATING CURRENT (MA). ");
    d.NFDB = console::input_number("ENTER NOISE FIGURE (DB). ");
    d.COMMENTS = record_text("ENTER COMMENTS. ");
    write_device_file(s);
}

}  // namespace

// A file that cannot be written shows why; nothing is written then and the
// description and file name stay as they were.
void SaveDialogue(State& s) { FileWork(s, [&] { save(s); }); }

void ReadDeviceFile(State& s) {
    console::open_text_file(READ_SLOT, s.device.FILENAME, console::Mode::reading);
    // All four forms of each element exactly as stored; neither is
    // recomputed from the other.
    for (const auto& [i, j] : FILE_ORDER) {
        s.device.two_port.S(i, j).re = console::read_number(READ_SLOT);
        s.device.two_port.S(i, j).im = console::read_number(READ_SLOT);
        s.device.two_port.S(i, j).mag = console::read_number(READ_SLOT);
        s.device.two_port.S(i, j).ang = console::read_number(READ_SLOT);
    }
    // Any number of description records; the last one stays in force, and
    // a file without one leaves the description as it was.
    while (!console::file_at_end(READ_SLOT)) read_description(s);
    console::close_text_file(READ_SLOT);
}

}  // namespace kestrel
