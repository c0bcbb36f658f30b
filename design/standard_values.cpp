#include "design/standard_values.h"

#include <array>
#include <cmath>

#include "design/part_text.h"
#include "design/table_parts.h"
#include "twoport/decibel.h"

namespace design {
namespace {

const std::optional<double>& q_of(const PartsChoice& parts, Kind kind) {
    return kind == Kind::L ? parts.q_inductor : parts.q_capacitor;
}

void set_value(Part& p, const StandardValue& v, const PartsChoice& parts) {
    p.standard = v;
    p.value = v.value();
    p.esr = esr_at(p.kind, p.value, parts.omega, q_of(parts, p.kind));
}

struct Slot {
    std::size_t element, part;
};

// The bias's own parts keep the values their rules give (bias.h): only
// the parts that match and stabilise are searched.
std::vector<Slot> standard_slots(const Schematic& s) {
    std::vector<Slot> slots;
    for (std::size_t e = 0; e < s.elements.size(); ++e)
        for (std::size_t p = 0; p < static_cast<std::size_t>(s.elements[e].count); ++p)
            if ((s.elements[e].parts[p].standard || s.elements[e].parts[p].sold) && searched(s.elements[e].parts[p].function))
                slots.push_back({e, p});
    return slots;
}

// Whether a set is acceptable: the amplifier stable, and the stabilised
// transistor (its stabiliser alone) keeping the margin.
bool acceptable(const Schematic& s, const NeighbourRequest& r, const std::vector<DevicePoint>& checks) {
    if (!r.require_stable) return true;
    Schematic stabilised;
    for (const Element& e : s.elements)
        if (e.stage == Stage::input_stabiliser || e.stage == Stage::output_stabiliser) stabilised.elements.push_back(e);
    if (!stabilised.elements.empty() && !stable_across(stabilised, checks, r.margin)) return false;
    return stable_across(s, checks, 0);
}

}  // namespace

Schematic nearest_values(const Schematic& exact, const PartsChoice& parts) {
    Schematic s = exact;
    for (Element& e : s.elements)
        for (int i = 0; i < e.count; ++i) {
            Part& p = e.parts[static_cast<std::size_t>(i)];
            if (p.standard) {
                set_value(p, *p.standard, parts);
            } else if (parts.series == Series::exact) {
                p.value = as_written(p.exact);
                p.esr = esr_at(p.kind, p.value, parts.omega, q_of(parts, p.kind));
            } else {
                set_value(p, nearest_standard(parts.series, p.exact), parts);
            }
        }
    return s;
}

std::size_t neighbour_sets(const Schematic& schematic) {
    std::size_t sets = 1;
    for (std::size_t i = 0; i < standard_slots(schematic).size(); ++i) sets *= 3;
    return sets;
}

Score chain_score(const twoport::NoisyTwoPort& chain, bool has_noise) {
    Score score{std::nullopt, twoport::power_db(std::norm(twoport::s_params(chain).m21))};
    if (has_noise) score.nf_db = twoport::power_db(twoport::noise_factor_zs(chain));
    return score;
}

Score amplifier_score(const Schematic& schematic, const DevicePoint& at) {
    return chain_score(cascade_at(schematic, at), at.has_noise);
}

namespace {

std::size_t power_of_3(std::size_t n) {
    std::size_t p = 1;
    while (n--) p *= 3;
    return p;
}

// Each element's two-port at F in each of its variants (3^m for m
// standard parts), so that a set's figures at F are a product of chains.
struct Variants {
    std::vector<std::size_t> first_digit, digits;
    std::vector<std::vector<twoport::NoisyTwoPort>> at_f;
};

Variants element_variants(const Schematic& nearest, const std::vector<Slot>& slots,
                          const std::vector<std::array<Part, 3>>& parts, double omega) {
    Variants v;
    std::size_t d = 0;
    for (std::size_t e = 0; e < nearest.elements.size(); ++e) {
        const std::size_t first = d;
        while (d < slots.size() && slots[d].element == e) ++d;
        v.first_digit.push_back(first);
        v.digits.push_back(d - first);
        std::vector<twoport::NoisyTwoPort> at_f;
        for (std::size_t k = 0; k < power_of_3(d - first); ++k) {
            Element element = nearest.elements[e];
            for (std::size_t j = first, code = k; j < d; ++j, code /= 3) element.parts[slots[j].part] = parts[j][code % 3];
            at_f.push_back(element_twoport(element, omega));
        }
        v.at_f.push_back(std::move(at_f));
    }
    return v;
}

Score set_score(const Variants& v, std::size_t k, std::size_t device_at, const DevicePoint& at) {
    twoport::NoisyTwoPort chain;
    for (std::size_t e = 0; e < v.at_f.size(); ++e) {
        if (e == device_at) chain = twoport::cascade(chain, at.device);
        const std::size_t variant = (k / power_of_3(v.first_digit[e])) % power_of_3(v.digits[e]);
        chain = twoport::cascade(chain, v.at_f[e][variant]);
    }
    if (device_at == v.at_f.size()) chain = twoport::cascade(chain, at.device);
    return chain_score(chain, at.has_noise);
}

}  // namespace

std::optional<Schematic> best_neighbours(const Schematic& nearest, const NeighbourRequest& r,
                                         const std::vector<DevicePoint>& band,
                                         const std::vector<DevicePoint>& checks) {
    const std::vector<Slot> slots = standard_slots(nearest);
    const std::size_t sets = neighbour_sets(nearest);
    // Each slot's part one value below, as it is, and one above.
    std::vector<std::array<Part, 3>> variants;
    for (const Slot& slot : slots) {
        const Part& p = nearest.elements[slot.element].parts[slot.part];
        if (p.sold) {
            variants.push_back(table_neighbours(p, r.parts));
            continue;
        }
        std::array<Part, 3> v{p, p, p};
        set_value(v[0], below(*p.standard), r.parts);
        set_value(v[2], above(*p.standard), r.parts);
        variants.push_back(v);
    }
    // Set k: digit d of k in base 3 picks slot d's variant.
    auto make = [&](std::size_t k) {
        Schematic s = nearest;
        for (std::size_t d = 0; d < slots.size(); ++d, k /= 3)
            s.elements[slots[d].element].parts[slots[d].part] = variants[d][k % 3];
        return s;
    };
    const Variants at_f = element_variants(nearest, slots, variants, band[r.f_index].omega);
    std::vector<Score> scores;
    scores.reserve(sets);
    for (std::size_t k = 0; k < sets; ++k) scores.push_back(set_score(at_f, k, nearest.device_at(), band[r.f_index]));
    const auto best = choose(r.goal, scores, [&](std::size_t k) { return acceptable(make(k), r, checks); });
    if (!best) return std::nullopt;
    return make(*best);
}

}  // namespace design
