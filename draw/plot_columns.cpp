#include "draw/plot_columns.h"

#include <cmath>

namespace draw {

// The column's group to the run: one or two points as they are, more as
// their lowest (the first of equals) and highest (the last of equals).
void TraceBuilder::flush() {
    if (count_ == 0) return;
    std::vector<TracePoint>& run = runs_.back();
    if (count_ <= 2) {
        run.push_back(first_.point);
        if (count_ == 2) run.push_back(last_.point);
    } else {
        const bool low_first = low_.order < high_.order;
        run.push_back(low_first ? low_.point : high_.point);
        run.push_back(low_first ? high_.point : low_.point);
    }
    count_ = 0;
}

void TraceBuilder::add(double f, double x, const std::optional<double>& value) {
    if (!value) {
        gap_ = in_run_;
        return;
    }
    const long column = static_cast<long>(std::floor(x));
    // A gap that a pixel would not show is bridged.
    if (!in_run_ || (gap_ && x - last_x_ >= 1)) {
        flush();
        runs_.emplace_back();
        in_run_ = true;
    } else if (column != column_) {
        flush();
    }
    gap_ = false;
    const Kept k{{f, *value}, count_};
    if (count_ == 0) first_ = low_ = high_ = k;
    if (*value < low_.point.value) low_ = k;
    if (*value >= high_.point.value) high_ = k;
    last_ = k;
    ++count_;
    column_ = column;
    last_x_ = x;
}

Trace TraceBuilder::finish() {
    flush();
    in_run_ = gap_ = false;
    return std::move(runs_);
}

void SpanBuilder::add(double hz, double f, double x, bool stable) {
    if (stable) {
        interrupted_ = open_;
        return;
    }
    // A stable stretch narrower than a pixel joins the spans around it.
    if (!open_ || (interrupted_ && x - last_x_ >= 1)) {
        spans_.push_back({hz, hz, f, f});
        open_ = true;
    }
    interrupted_ = false;
    spans_.back().to_hz = hz;
    spans_.back().to_f = f;
    last_x_ = x;
}

std::vector<UnstableSpan> SpanBuilder::finish() {
    open_ = interrupted_ = false;
    return std::move(spans_);
}

}  // namespace draw
