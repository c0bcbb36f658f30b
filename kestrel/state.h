#pragma once
// The program state of kestrel: one transistor at one frequency, its
// terminations and the values that one command leaves for another. One
// instance lives for the whole run; every number starts at 0 and every
// text empty, and nothing is reset later.
#include <string>

#include "kestrel/two_port.h"

namespace kestrel {

struct DeviceInfo {
    std::string TYPE;
    float FREQ = 0;
    std::string FUNIT;
    float VOLTS = 0;
    float CURRENT = 0;
    float NFDB = 0;
    std::string COMMENTS;
    friend bool operator==(const DeviceInfo&, const DeviceInfo&) = default;
};

// The device in force: its S-parameters with their derived quantities, its
// description and the file it came from.
struct Device {
    TwoPortData two_port;
    DeviceInfo info;
    std::string FILENAME;
    friend bool operator==(const Device&, const Device&) = default;
};

// Source and load, normalised to Z0, with their reflection coefficients.
struct Terminations {
    Complex ZS, ZL;
    Reflection GAMMAS, GAMMAL;
    friend bool operator==(const Terminations&, const Terminations&) = default;
};

struct State {
    Device device;
    Terminations T;
    // True while the terminal re-selection dialogue runs.
    bool CZMODE = false;

    // The last Touchstone file read in this run, which the menu's TOU
    // scans again; empty until one is read.
    std::string TFILE;
    friend bool operator==(const State&, const State&) = default;
};

}  // namespace kestrel
