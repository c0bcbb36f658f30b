#include "parts/query.h"

#include <algorithm>
#include <cmath>

#include "parts/model.h"

namespace parts {
namespace {

// The kind's parts that the request keeps, sorted by value (stable: the
// table's order within a value).
std::vector<const Part*> kept_parts(const PartsTable& table, const NearRequest& request) {
    std::vector<const Part*> kept;
    for (const Part& p : table.parts)
        if (p.kind == request.kind && (request.resonance_above_hz <= 0 || self_resonance(p) > request.resonance_above_hz) &&
            (!request.keep || request.keep(p)))
            kept.push_back(&p);
    std::stable_sort(kept.begin(), kept.end(), [](const Part* a, const Part* b) { return a->value < b->value; });
    return kept;
}

// The distinct values of sorted parts.
std::vector<double> distinct_values(const std::vector<const Part*>& sorted) {
    std::vector<double> values;
    for (const Part* p : sorted)
        if (values.empty() || values.back() != p->value) values.push_back(p->value);
    return values;
}

// The index of the value nearest to `wanted` on a logarithmic scale, a tie
// to the lower; `wanted` lies within the values.
std::size_t nearest_index(const std::vector<double>& values, double wanted) {
    const auto above = std::lower_bound(values.begin(), values.end(), wanted);
    const auto i = static_cast<std::size_t>(above - values.begin());
    if (*above == wanted || i == 0) return i;
    // wanted / lower against upper / wanted, compared without logarithms.
    return values[i] / wanted < wanted / values[i - 1] ? i : i - 1;
}

}  // namespace

std::vector<const Part*> parts_near(const PartsTable& table, const NearRequest& request) {
    const std::vector<const Part*> sorted = kept_parts(table, request);
    const std::vector<double> values = distinct_values(sorted);
    const double w = request.wanted;
    if (values.empty() || !(w >= values.front() && w <= values.back())) return {};
    const std::size_t n = nearest_index(values, w);
    const double lo = values[n >= request.each_side ? n - request.each_side : 0];
    const std::size_t last = values.size() - 1;
    const double hi = values[last - n > request.each_side ? n + request.each_side : last];
    std::vector<const Part*> near;
    for (const Part* p : sorted)
        if (p->value >= lo && p->value <= hi) near.push_back(p);
    return near;
}

ValueRange value_range(const PartsTable& table, Kind kind) {
    ValueRange range;
    bool any = false;
    for (const Part& p : table.parts) {
        if (p.kind != kind) continue;
        range.lowest = any ? std::min(range.lowest, p.value) : p.value;
        range.highest = any ? std::max(range.highest, p.value) : p.value;
        any = true;
    }
    return range;
}

}  // namespace parts
