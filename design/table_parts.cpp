#include "design/table_parts.h"

#include <cmath>
#include <numbers>

#include "design/part_text.h"
#include "parts/model.h"
#include "parts/query.h"

namespace design {
namespace {

double f_of(const PartsChoice& parts) { return parts.omega / (2 * std::numbers::pi); }

// A value of the series: its nearest standard value is itself (to the
// last digits a table's decimal text and the series' product may differ in).
bool in_series(Series series, double value) {
    if (series == Series::exact) return true;
    return std::abs(nearest_standard(series, value).value() / value - 1) < 1e-9;
}

parts::NearRequest request(Kind kind, double wanted, const PartsChoice& parts) {
    parts::NearRequest r;
    r.kind = table_kind(kind);
    r.wanted = wanted;
    r.each_side = 1;
    if (!parts.measured) {
        r.resonance_above_hz = f_of(parts);
        if (parts.series_given) {
            const Series series = parts.series;
            r.keep = [series](const parts::Part& p) { return in_series(series, p.value); };
        }
        return r;
    }
    // A measured part resonates where its data show.
    r.keep = [&parts](const parts::Part& p) { return usable(p, parts); };
    return r;
}

// The first part of each distinct value, rising.
std::vector<const parts::Part*> distinct(const std::vector<const parts::Part*>& near) {
    std::vector<const parts::Part*> out;
    for (const parts::Part* p : near)
        if (out.empty() || out.back()->value != p->value) out.push_back(p);
    return out;
}

std::string range_text(Kind kind, const PartsChoice& parts) {
    // The range of the usable parts, which the query keeps to.
    double lo = INFINITY, hi = 0;
    for (const parts::Part& p : parts.table->parts)
        if (p.kind == table_kind(kind) && usable(p, parts)) lo = std::min(lo, p.value), hi = std::max(hi, p.value);
    if (hi == 0) return "the table has no usable " + std::string(parts::kind_name(table_kind(kind)));
    return "the table's usable ones run from " + value_with_unit(kind, lo) + " to " + value_with_unit(kind, hi);
}

}  // namespace

parts::Kind table_kind(Kind kind) {
    return kind == Kind::R ? parts::Kind::R : kind == Kind::L ? parts::Kind::L : parts::Kind::C;
}

const std::vector<parts::MeasuredPoint>* measured_points(const parts::Part& part, const PartsChoice& parts) {
    if (!parts.measured || part.file.empty()) return nullptr;
    return &(*parts.measured)[static_cast<std::size_t>(&part - parts.table->parts.data())];
}

double resonance(const parts::Part& part, const PartsChoice& parts) {
    const auto* points = measured_points(part, parts);
    return points ? parts::measured_resonance(part.kind, *points) : parts::self_resonance(part);
}

bool usable(const parts::Part& part, const PartsChoice& parts) {
    if (parts.series_given && !in_series(parts.series, part.value)) return false;
    return resonance(part, parts) > f_of(parts);
}

Part bought_part(const parts::Part& sold, const PartsChoice& parts) {
    const double omega = parts.omega;
    Part p;
    p.kind = sold.kind == parts::Kind::R ? Kind::R : sold.kind == parts::Kind::L ? Kind::L : Kind::C;
    p.value = sold.value;
    p.exact = sold.value;
    p.sold = &sold;
    p.measured = measured_points(sold, parts);
    if (p.measured) return p;
    const parts::Model& m = sold.model;
    switch (sold.kind) {
    case parts::Kind::C: p.esl = m.esl.value_or(0), p.esr = m.esr.value_or(0); break;
    case parts::Kind::L: p.cp = m.cp.value_or(0), p.esr = as_written(parts::coil_resistance(sold, omega / (2 * std::numbers::pi)));
        break;
    case parts::Kind::R: p.esl = m.esl.value_or(0), p.cp = m.cp.value_or(0); break;
    }
    return p;
}

const parts::Part* nearest_bought(Kind kind, double wanted, const PartsChoice& parts) {
    const auto near = distinct(parts::parts_near(*parts.table, request(kind, wanted, parts)));
    const parts::Part* best = nullptr;
    double best_ratio = INFINITY;
    for (const parts::Part* p : near) {
        const double ratio = std::max(p->value / wanted, wanted / p->value);
        if (ratio < best_ratio) best = p, best_ratio = ratio;
    }
    return best;
}

std::optional<Schematic> nearest_table_values(const Schematic& exact, const PartsChoice& parts, std::string* why) {
    Schematic s = exact;
    for (Element& e : s.elements)
        for (int i = 0; i < e.count; ++i) {
            Part& p = e.parts[static_cast<std::size_t>(i)];
            if (p.sold || !searched(p.function)) continue;
            const parts::Part* sold = nearest_bought(p.kind, p.exact, parts);
            if (!sold) {
                if (why)
                    *why = value_with_unit(p.kind, p.exact) + " wanted, " + range_text(p.kind, parts);
                return std::nullopt;
            }
            Part bought = bought_part(*sold, parts);
            bought.exact = p.exact;
            p = bought;
        }
    return s;
}

std::array<Part, 3> table_neighbours(const Part& part, const PartsChoice& parts) {
    std::array<Part, 3> out{part, part, part};
    const auto near = distinct(parts::parts_near(*parts.table, request(part.kind, part.value, parts)));
    for (std::size_t i = 0; i < near.size(); ++i) {
        if (near[i]->value != part.value) continue;
        const double exact = part.exact;
        if (i > 0) out[0] = bought_part(*near[i - 1], parts), out[0].exact = exact;
        if (i + 1 < near.size()) out[2] = bought_part(*near[i + 1], parts), out[2].exact = exact;
    }
    return out;
}

void keep_bought(std::vector<Element>& candidates, const PartsChoice& parts) {
    std::vector<Element> kept;
    for (Element& e : candidates) {
        bool all = true;
        for (int i = 0; i < e.count && all; ++i) {
            Part& p = e.parts[static_cast<std::size_t>(i)];
            const parts::Part* sold = nearest_bought(p.kind, p.value, parts);
            all = sold && std::abs(sold->value / p.value - 1) < 1e-9;
            if (all) p = bought_part(*sold, parts);
        }
        if (all) kept.push_back(std::move(e));
    }
    candidates = std::move(kept);
}

}  // namespace design
