#pragma once
// The Touchstone two-port reader, versions 1, 2.0 and 2.1: the text of a
// file to its network points, each referred to the program's 50 ohms on
// both ports, and its noise rows. Pure: no console, no files (except
// read_touchstone_file, which takes its bytes through the console layer).
//
// The points hold single-precision magnitude and angle, as the TOU screens
// use them: a file's numbers keep the 6 to 7 digits instruments write. A
// program that works over the band reads the same files, with the same
// checks and messages, in double precision:
//     TouchstoneWideRead read = read_touchstone_wide(text);
//     if (!read.ok) ... touchstone_message(read.error) names the line;
//     for (const TouchstoneWidePoint& p : read.points) {
//         double hz = p.freq * read.data.HZ_PER_UNIT;
//         std::complex<double> s21 = p.S(2, 1);  // at 50 ohms
//     }
//     read.data.noise: rows (frequency in the file's unit, NFmin in dB,
//     Gamma_opt at 50 ohms, Rn in ohms); noise_at(read.data, f) between them.
#include <complex>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace touchstone {

// One network point: frequency in the file's unit; S11, S21, S12, S22 (in
// this order) at 50 ohms, linear magnitude and angle in degrees.
struct TouchstonePoint {
    float freq = 0;
    float mag[4] = {}, ang[4] = {};
    static constexpr int index(int i, int j) { return (i - 1) + 2 * (j - 1); }
    float SM(int i, int j) const { return mag[index(i, j)]; }
    float SA(int i, int j) const { return ang[index(i, j)]; }
};

// S(i,j) of a point as a complex value, widened to double.
std::complex<double> s_parameter(const TouchstonePoint& point, int i, int j);

// The points of a file, held compactly in the memory the file's text came
// in (read in place), rising in frequency.
class TouchstonePoints {
public:
    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    const TouchstonePoint* begin() const { return first(); }
    const TouchstonePoint* end() const { return first() + count_; }
    const TouchstonePoint& operator[](std::size_t k) const { return first()[k]; }
    const TouchstonePoint& front() const { return first()[0]; }
    const TouchstonePoint& back() const { return first()[count_ - 1]; }

private:
    friend class TouchstonePointStore;
    const TouchstonePoint* first() const { return reinterpret_cast<const TouchstonePoint*>(storage_.data()); }
    std::string storage_;
    std::size_t count_ = 0;
};

// One noise row: frequency in the file's unit, minimum noise figure in dB,
// the optimum source reflection at 50 ohms (magnitude, angle in degrees),
// the noise resistance in ohms.
struct TouchstoneNoise {
    double freq = 0, NFMIN_DB = 0, GOPT_MAG = 0, GOPT_ANG = 0, RN = 0;
};

enum class ParameterKind { S, Y, Z, H, G };

struct TouchstoneData {
    std::string FUNIT = "GHZ";  // the unit as the option line spells it
    double HZ_PER_UNIT = 1e9;
    int version = 1;            // 1 or 2 (2.0 and 2.1)
    ParameterKind kind = ParameterKind::S;  // what the file held (converted to S)
    float R[2] = {50, 50};      // the file's reference on each port
    bool renormalised = false;  // a reference was not 50: the points were converted
    bool port_impedance_comments = false;  // "! Port Impedance" lines, not applied
    TouchstonePoints points;
    std::vector<TouchstoneNoise> noise;  // rising in frequency; may be empty
    bool per_port() const { return R[0] != R[1]; }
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

// One network point in double precision: frequency in the file's unit;
// S11, S21, S12, S22 (in this order) at 50 ohms.
struct TouchstoneWidePoint {
    double freq = 0;
    std::complex<double> s[4];
    const std::complex<double>& S(int i, int j) const { return s[TouchstonePoint::index(i, j)]; }
};

// A file read in double precision: what the file says in `data` (whose
// `points` stay empty, and whose noise rows keep their frequencies as
// written), the points in `points`.
struct TouchstoneWideRead {
    TouchstoneData data;
    std::vector<TouchstoneWidePoint> points;
    bool ok = false;
    TouchstoneError error;  // when not ok
};

// Lines may end in CR LF, LF or CR; a Ctrl-Z byte ends the text.
TouchstoneRead read_touchstone(std::string_view text);
// The same on bytes the reader may overwrite: the points are stored in them.
TouchstoneRead read_touchstone_in_place(std::string&& bytes);
// A file by name or path; a file that cannot be read is an error at line 0
// whose problem is the file's failure ("File not found", ...).
TouchstoneRead read_touchstone_file(std::string_view name);

// The same reading in double precision, on text or on bytes it may reuse.
TouchstoneWideRead read_touchstone_wide(std::string_view text);
TouchstoneWideRead read_touchstone_wide_in_place(std::string&& bytes);

// The run-time error message for an unreadable file.
std::string touchstone_message(const TouchstoneError& error);

// The noise parameters at a frequency inside the noise rows' range (in the
// file's unit): linear in frequency, the angle the short way round; none
// outside the range.
std::optional<TouchstoneNoise> noise_at(const TouchstoneData& data, double freq);

}  // namespace touchstone
