#pragma once
// The Touchstone version 1 two-port reader: the text of a file to its data
// points, each at the program's 50-ohm reference, as linear magnitude and
// angle in degrees. Pure: no console, no files.
#include <string>
#include <string_view>
#include <vector>

namespace kestrel {

struct TouchstonePoint {
    float freq = 0;  // in the file's unit
    // S(i,j) as the program holds it (index 0 unused): magnitude and angle.
    float SM[3][3] = {}, SA[3][3] = {};
};

struct TouchstoneData {
    std::string FUNIT = "GHZ";  // the unit as the option line spells it
    float R = 50;               // the file's reference resistance
    bool renormalised = false;  // R was not 50: the points were converted
    // The S-parameter block; frequencies rise strictly from point to point.
    std::vector<TouchstonePoint> points;
};

// What makes a file unreadable, and the line (from 1) where it shows.
struct TouchstoneError {
    std::string problem;
    int line = 0;
};

struct TouchstoneRead {
    TouchstoneData data;
    bool ok = false;
    TouchstoneError error;  // when not ok
};

// Lines may end in CR LF, LF or CR. The S-parameter block ends at the end of
// the text or at the first frequency that is not above the one before (a
// noise-parameter block follows there and is not read).
TouchstoneRead read_touchstone(std::string_view text);

// The run-time error message for an unreadable file.
std::string touchstone_message(const TouchstoneError& error);

}  // namespace kestrel
