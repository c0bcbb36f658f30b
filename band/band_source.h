#pragma once
// What the band side of kestrel takes from a Touchstone file: the points in
// hertz with the S-parameters referred to 50 ohms on both ports, in double
// precision, the noise rows, and the file's unit and reference. Errors are
// values with the file and the line. Everything the band analysis, the
// charts and the plot need from a file comes through here.
#include <array>
#include <complex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/file_bytes.h"
#include "touchstone/touchstone.h"
#include "touchstone/values.h"

namespace kestrel::band {

using Complex = std::complex<double>;

struct BandPoint {
    double freq_hz = 0;
    Complex s11, s21, s12, s22;  // at 50 ohms
};

// A file's points, worked out from the reader's (the numbers as the file
// wrote them, held in the file's own memory) each time one is asked for.
class BandPoints {
public:
    BandPoints() = default;
    BandPoints(touchstone::Points points, const touchstone::Encoding& encoding, double unit_hz)
        : points_(std::move(points)), encoding_(encoding), unit_hz_(unit_hz) {}
    std::size_t size() const { return points_.size(); }
    bool empty() const { return points_.empty(); }
    BandPoint operator[](std::size_t k) const;
    BandPoint front() const { return (*this)[0]; }
    BandPoint back() const { return (*this)[size() - 1]; }
    double freq_hz(std::size_t k) const { return points_.freq(k) * unit_hz_; }
    // The first point at or above (above) a frequency; size() where none is.
    std::size_t first_at_or_above(double hz) const;
    std::size_t first_above(double hz) const;
    // The magnitude and angle of S11, S21, S12, S22 as the file wrote them,
    // where it wrote S-parameters at 50 ohms so (the magnitude of a dB
    // value worked out).
    std::optional<std::array<touchstone::Polar, 4>> written(std::size_t k) const;

private:
    touchstone::Points points_;
    touchstone::Encoding encoding_;
    double unit_hz_ = 1e9;
};

// A noise row: the frequency in hertz, NFmin in dB, the optimum source
// reflection at 50 ohms (magnitude, angle in degrees in (-180, 180]), the
// noise resistance in ohms.
using NoiseRow = touchstone::Noise;

struct BandSource {
    std::string unit = "GHZ";  // as the option line spells it
    double unit_hz = 1e9;      // hertz per unit
    double reference = 50;     // the file's reference resistance in ohms, port 1
    double reference2 = 50;    // and port 2
    std::string converted_from;  // "Z", "Y", "H" or "G" when the file held those; empty for S
    bool port_impedance_comments = false;  // "! Port Impedance" lines, not applied
    bool port_impedances_applied = false;  // renormalised from the port impedances of its comments
    BandPoints points;              // frequencies rise strictly
    std::vector<NoiseRow> noise;    // frequencies rise strictly; may be empty
    bool per_port() const { return reference != reference2; }
};

struct SourceError {
    std::string file;
    int line = 0;  // from 1; 0 when the file could not be read at all
    std::string message;
};

struct SourceRead {
    std::optional<BandSource> source;  // empty on an error
    SourceError error;
    console::FileIdentity file;  // the file read (none for a text in memory)
};

// Reads the file at `path` (any extension, any letter case as given).
SourceRead read_band_source(const std::string& path);
// The same for a text already in memory; `name` only labels errors.
SourceRead parse_band_source(std::string_view text, const std::string& name);

// The noise parameters at a frequency inside the noise rows' range: linear
// interpolation of NFmin (dB), of |Gopt|, of its angle the short way round,
// and of Rn; none outside the range.
struct NoiseParameters {
    double nfmin_db = 0, gopt_mag = 0, gopt_deg = 0, rn_ohm = 0;
};
std::optional<NoiseParameters> noise_at(const std::vector<NoiseRow>& rows, double freq_hz);

// The same over rising frequencies, with constant work per frequency.
class NoiseCursor {
public:
    explicit NoiseCursor(const std::vector<NoiseRow>& rows) : rows_(&rows) {}
    std::optional<NoiseParameters> at(double freq_hz);

private:
    const std::vector<NoiseRow>* rows_;
    std::size_t next_ = 0;
    bool started_ = false;
};

}  // namespace kestrel::band
