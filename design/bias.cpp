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
    return e.branch == Branch::in_series && (is_capacitor(e.parts[0]) || is_capacitor(e.parts[1]));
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

Part bypass_capacitor(const PartsChoice& parts) {
    return bias_part(Kind::C, 1 / (parts.omega * BYPASS_REACTANCE_OHMS), parts, Function::bypass);
}

std::vector<Element> feed_elements(const PartsChoice& parts) {
    std::vector<Element> feeds;
    for (const Stage stage : {Stage::input_feed, Stage::output_feed}) {
        Element e;
        e.stage = stage;
        e.connection = Connection::shunt;
        e.parts[0] = feed_choke(parts);
        bypass(e, parts);
        feeds.push_back(e);
    }
    return feeds;
}

std::vector<Element> with_feeds(const std::vector<Element>& stabiliser, const std::vector<Element>& feeds) {
    std::vector<Element> out = stabiliser;
    out.insert(out.end(), feeds.begin(), feeds.end());
    // Stable: each side's stabiliser keeps its order, the feeds next to the transistor.
    std::stable_sort(out.begin(), out.end(), [](const Element& a, const Element& b) { return a.stage < b.stage; });
    return out;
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
    case Function::signal: break;
    }
    return "";
}

}  // namespace design
