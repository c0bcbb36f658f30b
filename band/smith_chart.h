#pragma once
// The analysis behind the two Smith charts at one frequency: the stability
// circles and their unstable sides, the available-gain circles of the
// source plane, the operating-power-gain circles of the load plane, the
// noise circles, and the match points. Pure; all in the reflection
// coefficient plane.
#include <array>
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
    std::optional<Complex> mark_source, mark_load;  // terminations to mark, in ohms
};

// A termination marked on its plane and what the device does with it: at a
// marked source the available gain GA, the noise figure and |Γout|; at a
// marked load the operating power gain GP and |Γin|.
struct MarkedTermination {
    Complex z;      // ohms
    Complex gamma;  // against 50 ohms
    std::optional<double> gain_db;  // none where the gain has no finite positive value (|Γout| or |Γin| > 1)
    std::optional<double> nf_db;    // a marked source, with noise data at the frequency
    double other_mag = 0;           // |Γout| at a marked source, |Γin| at a marked load
    bool unstable = false;          // in the shaded side: other_mag > 1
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
    bool gamma_opt_unstable = false;  // |Γout| > 1 with Γopt at the input
    bool gain_from_mag = false;       // the default levels are below MAG, not MSG
    std::optional<MarkedTermination> marked_source, marked_load;
    std::optional<double> marked_gt_db;  // GT with both marked (a transducer gain), when finite and positive
    // The file's frequencies on either side of F when F is none of them:
    // of the S-parameters, and of the noise rows.
    std::optional<std::array<double, 2>> between, noise_between;
};

ChartAnalysis analyse_chart(const BandSource& source, const ChartRequest& request);
// The same for one two-port and its noise (none: no noise circles), as the
// design picture draws its stabilised transistor.
ChartAnalysis analyse_chart_at(const BandPoint& point, const std::optional<NoiseParameters>& noise,
                               const std::vector<double>& gain_db, const std::vector<double>& nf_db);

std::string smith_chart_svg(const BandSource& source, const ChartRequest& request);

}  // namespace kestrel::band
