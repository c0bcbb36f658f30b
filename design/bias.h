#pragma once
// The transistor's bias (--bias feed): a DC block at each port, a feed to
// each of the transistor's terminals from a supply node (vb to its input
// terminal, vc to its output terminal) through a choke and a damping
// resistor, each supply node bypassed to ground, and every shunt inductor that would short a terminal to ground
// at DC bypassed at its cold end. The parts are series and shunt elements
// of the ladder where they stand, so that the cascade stays exact.
//
// At DC (capacitors open, inductors shorted) neither port reaches the
// transistor, vb reaches its input terminal and vc its output terminal,
// and neither supply node reaches ground but through a resistor (a
// stabiliser's) or the transistor.
#include <optional>
#include <string>
#include <vector>

#include "design/analysis.h"
#include "design/schematic.h"
#include "design/stabiliser.h"

namespace design {

enum class BiasChoice { none, feed };
std::optional<BiasChoice> bias_named(const std::string& word);  // "feed", "none"

// The rules of the bias parts' values, at F, each the smallest E12 value
// that meets its rule: a feed choke of at least 10 times the ports' 50
// ohms, so that it loads a terminal by little; a bypass or an added DC
// block of at most 1 ohm, so that at F it is all but a short. Between
// choke and supply node a damping resistor of 47 ohms, about a port's
// resistance: far below F, where the choke is all but a short, each
// terminal sees a resistance through its feed, not a resonance of choke
// and bypass, so that the transistor's high gain there finds no reactive
// load to oscillate with (at F the choke's 500 ohms hide it).
inline constexpr double FEED_REACTANCE_OHMS = 500;
inline constexpr double BYPASS_REACTANCE_OHMS = 1;
inline constexpr double DAMPING_OHMS = 47;
inline constexpr const char* INPUT_SUPPLY = "vb";
inline constexpr const char* OUTPUT_SUPPLY = "vc";

Part feed_choke(const PartsChoice& parts);
Part damping_resistor(const PartsChoice& parts);
Part bypass_capacitor(const PartsChoice& parts);

// The two feeds: a shunt branch of choke, damping resistor and bypass in
// series at the transistor's input terminal (Stage::input_feed) and at its
// output terminal (Stage::output_feed); the node between resistor and
// bypass is the supply node.
std::vector<Element> feed_elements(const PartsChoice& parts);

// The band of the transistor with its feeds at its terminals: the two-port
// the rest of the design works around.
std::vector<DevicePoint> fed_band(const std::vector<DevicePoint>& band, const std::vector<Element>& feeds);

// The amplifier with the feeds next to the transistor.
Schematic with_feeds(const Schematic& amplifier, const std::vector<Element>& feeds);

// The amplifier with its DC blocks: on each side, walking from the
// transistor out, the first series element that blocks DC is the block
// (a series capacitor of the network: Function::block); without one, a
// series capacitor is added at the port (Function::dc_block). Each shunt
// inductor to ground before the block is bypassed (Function::bypass).
Schematic with_dc_blocks(const Schematic& amplifier, const PartsChoice& parts);

// The report's text of a part's function: "DC BLOCK", "FEED", "DAMPING",
// "BYPASS";
// empty for a part of the signal path alone.
std::string function_text(Function f);

}  // namespace design
