#pragma once
// What the band side of kestrel takes from a Touchstone file: the points in
// hertz with the S-parameters referred to 50 ohms on both ports, in double
// precision, the noise rows, and the file's unit and reference. Errors are
// values with the file and the line. Everything the band analysis, the
// charts and the plot need from a file comes through here.
#include <complex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/file_bytes.h"

namespace kestrel::band {

using Complex = std::complex<double>;

struct BandPoint {
    double freq_hz = 0;
    Complex s11, s21, s12, s22;  // at 50 ohms
};

struct NoiseRow {
    double freq_hz = 0;
    double nfmin_db = 0;
    Complex gopt;       // optimum source reflection, at 50 ohms
    double rn_ohm = 0;  // noise resistance in ohms
};

struct BandSource {
    std::string unit = "GHZ";  // as the option line spells it
    double unit_hz = 1e9;      // hertz per unit
    double reference = 50;     // the file's reference resistance in ohms, port 1
    double reference2 = 50;    // and port 2
    std::string converted_from;  // "Z", "Y", "H" or "G" when the file held those; empty for S
    bool port_impedance_comments = false;  // "! Port Impedance" lines, not applied
    std::vector<BandPoint> points;  // frequencies rise strictly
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
NoiseParameters noise_row_values(const NoiseRow& row);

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
