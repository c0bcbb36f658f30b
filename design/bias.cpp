#include "design/bias.h"

#include <algorithm>

namespace design {
namespace {

// The smallest E12 value of at least x: the rules are bounds, and E12 is
// the series every maker stocks.
StandardValue at_least(double x) {
    StandardValue v = nearest_standard(Series::E12, x);
    if (v.value() < x) v = above(v);
    return v;
}

Part bias_part(Kind kind, double value, const PartsChoice& parts, Function function) {
    const StandardValue v = at_least(value);
    const std::optional<double>& q = kind == Kind::L ? parts.q_inductor : parts.q_capacitor;
    Part p = make_part(kind, v.value(), parts.omega, q);
    p.standard = v;
    p.function = function;
    return p;
}

bool is_capacitor(const Part& p) { return p.kind == Kind::C; }

// A series element that conducts no DC: a capacitor alone or in series.
bool blocks_dc(const Element& e) {
    if (e.count == 1) return is_capacitor(e.parts[0]);
    if (e.branch != Branch::in_series) return false;
    for (int i = 0; i < e.count; ++i)
        if (is_capacitor(e.parts[static_cast<std::size_t>(i)])) return true;
    return false;
}

// A shunt inductor alone: a short to ground at DC.
bool shorts_dc(const Element& e) {
    return e.connection == Connection::shunt && e.count == 1 && e.parts[0].kind == Kind::L;
}

Element series_block(Stage stage, const PartsChoice& parts) {
    Element e;
    e.stage = stage;
    e.connection = Connection::series;
    e.parts[0] = bias_part(Kind::C, 1 / (parts.omega * BYPASS_REACTANCE_OHMS), parts, Function::dc_block);
    return e;
}

void bypass(Element& e, const PartsChoice& parts) {
    e.branch = Branch::in_series;
    e.count = 2;
    e.parts[1] = bypass_capacitor(parts);
}

// Walks one side from the transistor out (indices in `order`); true when a
// series element of the side blocks DC.
bool block_side(Schematic& s, const std::vector<std::size_t>& order, const PartsChoice& parts) {
    for (const std::size_t i : order) {
        Element& e = s.elements[i];
        if (e.connection == Connection::series && blocks_dc(e)) {
            if (e.count == 1) e.parts[0].function = Function::block;
            return true;
        }
        if (shorts_dc(e)) bypass(e, parts);
    }
    return false;
}

}  // namespace

std::optional<BiasChoice> bias_named(const std::string& word) {
    if (word == "feed") return BiasChoice::feed;
    if (word == "none") return BiasChoice::none;
    return std::nullopt;
}

Part feed_choke(const PartsChoice& parts) {
    return bias_part(Kind::L, FEED_REACTANCE_OHMS / parts.omega, parts, Function::feed);
}

Part damping_resistor(const PartsChoice& parts) {
    return bias_part(Kind::R, DAMPING_OHMS, parts, Function::damping);
}

Part bypass_capacitor(const PartsChoice& parts) {
    return bias_part(Kind::C, 1 / (parts.omega * BYPASS_REACTANCE_OHMS), parts, Function::bypass);
}

std::vector<Element> feed_elements(const PartsChoice& parts) {
    std::vector<Element> feeds;
    for (const Stage stage : {Stage::input_feed, Stage::output_feed}) {
        Element e;
        e.stage = stage;
        e.connection = Connection::shunt;
        e.branch = Branch::in_series;
        e.count = 3;
        e.parts = {feed_choke(parts), damping_resistor(parts), bypass_capacitor(parts)};
        feeds.push_back(e);
    }
    return feeds;
}

std::vector<DevicePoint> fed_band(const std::vector<DevicePoint>& band, const std::vector<Element>& feeds) {
    std::vector<DevicePoint> out = band;
    for (DevicePoint& p : out)
        for (const Element& e : feeds)
            p.device = e.stage == Stage::input_feed ? twoport::cascade(element_twoport(e, p.omega), p.device)
                                                    : twoport::cascade(p.device, element_twoport(e, p.omega));
    return out;
}

Schematic with_feeds(const Schematic& amplifier, const std::vector<Element>& feeds) {
    Schematic s = amplifier;
    s.elements.insert(s.elements.end(), feeds.begin(), feeds.end());
    // Stable: the ladder keeps its order, the feeds go next to the transistor.
    std::stable_sort(s.elements.begin(), s.elements.end(),
                     [](const Element& a, const Element& b) { return a.stage < b.stage; });
    return s;
}

Schematic with_dc_blocks(const Schematic& amplifier, const PartsChoice& parts) {
    Schematic s = amplifier;
    const std::size_t device = s.device_at();
    std::vector<std::size_t> input, output;
    for (std::size_t i = device; i-- > 0;) input.push_back(i);
    for (std::size_t i = device; i < s.elements.size(); ++i) output.push_back(i);
    const bool input_blocked = block_side(s, input, parts);
    const bool output_blocked = block_side(s, output, parts);
    if (!input_blocked) s.elements.insert(s.elements.begin(), series_block(Stage::input_network, parts));
    if (!output_blocked) s.elements.push_back(series_block(Stage::output_network, parts));
    return s;
}

std::string function_text(Function f) {
    switch (f) {
    case Function::block:
    case Function::dc_block: return "DC BLOCK";
    case Function::feed: return "FEED";
    case Function::bypass: return "BYPASS";
    case Function::damping: return "DAMPING";
    case Function::signal: break;
    }
    return "";
}

}  // namespace design
