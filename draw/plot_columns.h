#pragma once
// A band of any number of points reduced to what the plot's pixel columns
// can show, point by point, in memory that does not grow with the band:
// a series keeps at most its lowest and highest value in each column of a
// run (in their order, so every peak stays), and the unstable spans merge
// where the stable stretch between them is narrower than a pixel. A band
// with a pixel or more between its points is kept whole.
#include <cstddef>
#include <optional>
#include <vector>

namespace draw {

// A point of a series: its frequency (in the caller's unit) and its value.
struct TracePoint {
    double f = 0, value = 0;
};
// The runs of a series, each drawn as one polyline.
using Trace = std::vector<std::vector<TracePoint>>;

class TraceBuilder {
public:
    // The points in rising frequency; `x` is the point's pixel, `value`
    // none where the series has no value (a gap in the line).
    void add(double f, double x, const std::optional<double>& value);
    Trace finish();

private:
    struct Kept {
        TracePoint point;
        std::size_t order = 0;
    };
    void flush();
    Trace runs_;
    bool in_run_ = false, gap_ = false;
    double last_x_ = 0;
    long column_ = 0;
    std::size_t count_ = 0;  // points of the column's group
    Kept first_, last_, low_, high_;
};

// A span of unstable points: the first and last point's frequency in hertz
// and in the plot's unit.
struct UnstableSpan {
    double from_hz = 0, to_hz = 0, from_f = 0, to_f = 0;
};

class SpanBuilder {
public:
    void add(double hz, double f, double x, bool stable);
    std::vector<UnstableSpan> finish();

private:
    std::vector<UnstableSpan> spans_;
    bool open_ = false, interrupted_ = false;
    double last_x_ = 0;
};

}  // namespace draw
