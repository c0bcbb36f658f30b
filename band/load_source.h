#pragma once
// A one-port Touchstone file (version 1, ".s1p") read in double precision
// for a match: each point's frequency in hertz and the load's impedance,
// from S, Z or Y in MA, DB or RI at the option line's reference (the
// defaults GHZ S MA R 50). The two-port reader stays as it is; this one
// takes the one-port rows "freq a b" that it refuses.
#include <complex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/file_bytes.h"

namespace kestrel::band {

struct LoadPoint {
    double freq_hz = 0;
    std::complex<double> z;  // ohms
};

struct LoadRead {
    std::vector<LoadPoint> points;  // frequencies rise strictly; empty on an error
    double unit_hz = 1e9;           // the option line's unit
    int line = 0;                   // the error's line, from 1; 0: the file could not be read
    std::string error;              // empty when read
    console::FileIdentity file;
};

LoadRead read_load_source(const std::string& path);
LoadRead parse_load_source(std::string_view text);

}  // namespace kestrel::band
