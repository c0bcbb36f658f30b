#pragma once
// The analysis behind the two Smith charts at one frequency: the stability
// circles and their unstable sides, the available-gain circles of the
// source plane, the operating-power-gain circles of the load plane, the
// noise circles, and the match points. Pure; all in the reflection
// coefficient plane.
#include <optional>
#include <string>
#include <vector>

#include "band/band.h"

namespace kestrel::band {

struct Circle {
    Complex center;
    double radius = 0;
};

struct ChartRequest {
    std::string file;
    double freq_hz = 0;
    std::vector<double> gain_db, nf_db;  // empty: the default levels
};

// A level in dB and its circle; no circle when the level cannot be reached.
struct Level {
    double db = 0;
    std::optional<Circle> circle;
};

struct Plane {
    std::optional<Circle> stability;  // none when the circle is a line
    bool inside_unstable = false;     // the inside of the circle is the unstable side
    std::vector<Level> gain;
    std::optional<Complex> match;  // the simultaneous conjugate match, when stable
};

struct ChartAnalysis {
    BandValues values;
    Plane source, load;
    std::vector<Level> noise;  // source plane
    std::optional<Complex> gamma_opt;
    bool gain_from_mag = false;  // the default levels are below MAG, not MSG
};

ChartAnalysis analyse_chart(const BandSource& source, const ChartRequest& request);
// The same for one two-port and its noise (none: no noise circles), as the
// design picture draws its stabilised transistor.
ChartAnalysis analyse_chart_at(const BandPoint& point, const std::optional<NoiseParameters>& noise,
                               const std::vector<double>& gain_db, const std::vector<double>& nf_db);

std::string smith_chart_svg(const BandSource& source, const ChartRequest& request);

}  // namespace kestrel::band
