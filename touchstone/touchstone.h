#pragma once
// The Touchstone two-port reader, versions 1, 2.0 and 2.1: the text of a
// file to its network points and noise rows, read and checked once, in
// double precision, each number kept as the file wrote it (the points read
// again from the file's text as they are asked for, points.h). Pure: no
// console, no files (except read_file, which takes its bytes through the
// console layer).
//
//     const touchstone::Reading read = touchstone::read_file(name);
//     if (!read.ok) ... touchstone::message(read.error) names the line;
//     const touchstone::Data& data = read.data;
//     for (std::size_t k = 0; k < data.points.size(); ++k) {
//         const touchstone::Point p = data.points[k];
//         double hz = p.freq * data.HZ_PER_UNIT;
//         touchstone::SMatrix s = touchstone::s_at_50(data.encoding, p);  // values.h
//     }
//     touchstone::noise_rows(data, Precision::full): the noise rows at 50 ohms.
//
// The TOU screens take the same points in single precision at the lookup
// (lookup.h), with the arithmetic their figures were always worked out in.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "touchstone/points.h"

namespace touchstone {

enum class Kind { S, Y, Z, H, G };
// "S", "Y", "Z", "H" or "G": the letter of the option line.
const char* kind_name(Kind kind);

enum class Format { MA, DB, RI };

// How the numbers of the stored points read: the number format, the
// parameter kind, whether Z, Y, H and G values are normalised to the
// reference (version 1) or in their units (version 2), and the reference
// of each port.
struct Encoding {
    Format format = Format::MA;
    Kind kind = Kind::S;
    bool normalised = true;
    double r[2] = {50, 50};
    bool at_50() const { return r[0] == 50 && r[1] == 50; }
    // S-parameters at 50 ohms as magnitude and angle: taken as written.
    bool plain() const { return format == Format::MA && kind == Kind::S && at_50(); }
};

// One noise row: the frequency in the file's unit, the minimum noise figure
// in dB and the optimum source reflection (magnitude, angle in degrees) as
// written, the latter referred to the port-1 reference; the noise
// resistance in ohms.
struct Noise {
    double freq = 0, NFMIN_DB = 0, GOPT_MAG = 0, GOPT_ANG = 0, RN = 0;
};

// How a file's comments say its S-parameters were defined against complex
// port impedances.
enum class Waves { traveling, power, pseudo };

struct Data {
    std::string FUNIT = "GHZ";  // the unit as the option line spells it
    double HZ_PER_UNIT = 1e9;
    int version = 1;            // 1 or 2 (2.0 and 2.1)
    Kind kind = Kind::S;        // what the file held (converted to S)
    double R[2] = {50, 50};     // the file's reference on each port
    bool renormalised = false;  // a reference was not 50: the points are converted
    bool port_impedance_comments = false;  // "! Port Impedance" lines, not applied
    // "Data is not renormalized": each point was referred to the port
    // impedances of its comments, and is stored renormalised to 50 ohms.
    bool port_impedances_applied = false;
    Waves waves = Waves::traveling;  // the definition they were applied with
    Encoding encoding;          // how the stored points read
    Points points;
    std::vector<Noise> noise;   // rising in frequency; may be empty
    bool per_port() const { return R[0] != R[1]; }
};

// What makes a file unreadable, and the line (from 1) where it shows.
struct Error {
    std::string problem;
    int line = 0;
};

struct Reading {
    Data data;
    bool ok = false;
    Error error;  // when not ok
};

// Lines may end in CR LF, LF or CR; a Ctrl-Z byte ends the text. `name`,
// the file's name where there is one, tells a version 1 file's port count
// by its type (".s4p"): data of such a file that do not read as a
// two-port's are refused as that many ports' data.
Reading read(std::string_view text, std::string_view name = {});
// The same on bytes the reader may overwrite: the points are stored in them.
Reading read_in_place(std::string&& bytes, std::string_view name = {});
// A file by name or path; a file that cannot be read is an error at line 0
// whose problem is the file's failure ("File not found", ...).
Reading read_file(std::string_view name);

// The run-time error message for an unreadable file.
std::string message(const Error& error);

// Whether a file name has a Touchstone file's type: ".ts", or ".s" and a
// port count and "p" (".s2p", ".S4P"), in any letter case.
bool touchstone_name(std::string_view name);
// The port count of a ".s<n>p" name, if it is one.
std::optional<long> named_ports(std::string_view name);

}  // namespace touchstone
