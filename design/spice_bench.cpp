// The bench deck. Port 1 is a 2 V source behind 50 ohms (an incident wave
// of 1 V), so S11 = V(in) - 1 and S21 = V(out); port 2 is 50 ohms as a
// noiseless conductance with a Norton source of 0.04 A beside it for the
// second run (S22 = V(out) - 1, S12 = V(in)). The noise figure counts the
// source resistor's noise and the amplifier's, never the load's:
// F = 1 + (output noise) / (output noise of the source resistor), which is
// ngspice's input noise squared over 4 k T 50.
#include "design/spice_bench.h"

#include <cctype>
#include <cmath>
#include <numbers>

#include "console/visible_text.h"
#include "design/amplifier_circuit.h"
#include "design/outputs.h"
#include "design/spice_model.h"
#include "draw/fitted_text.h"
#include "numeric/shortest_text.h"

namespace design {
namespace {

std::string bench_lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// "compose NAME values ..." or "foreach f ...", six words a line.
std::string word_lines(const std::string& head, const std::vector<std::string>& words) {
    std::string t = head;
    for (std::size_t i = 0; i < words.size(); ++i) {
        t += (i > 0 && i % 6 == 0) ? "\n+ " : " ";
        t += words[i];
    }
    return t + "\n";
}

// compose reads its values as expressions: "1 -2" would be 1 - 2.
std::string vector_value(double x) {
    const std::string t = numeric::shortest_text(x);
    return t[0] == '-' ? "(" + t + ")" : t;
}

struct BenchColumns {
    std::vector<ModelSetting> settings;              // the first frequency's, for the names
    std::vector<std::vector<std::string>> values;    // per vector, per frequency
    std::vector<std::string> freq, noisy;
    std::vector<std::string> unrealisable;           // frequencies whose noise has no sources
};

BenchColumns columns(const BandInput& band) {
    BenchColumns c;
    for (std::size_t k = 0; k < band.freq_hz.size(); ++k) {
        const ModelValues v = model_values(band.s[k], band.noise[k]);
        const std::vector<ModelSetting> s = model_settings(v, 2 * std::numbers::pi * band.freq_hz[k]);
        if (k == 0) {
            c.settings = s;
            c.values.resize(s.size());
        }
        for (std::size_t i = 0; i < s.size(); ++i) c.values[i].push_back(vector_value(s[i].value));
        c.freq.push_back(numeric::shortest_text(band.freq_hz[k]));
        c.noisy.push_back(v.has_noise ? "1" : "0");
        if (!v.realisable) c.unrealisable.push_back(c.freq.back());
    }
    return c;
}

std::string model_vectors(const BenchColumns& c) {
    std::string t = "* the model's values at each frequency, in the order of the foreach below\n";
    std::vector<std::string> done;
    for (std::size_t i = 0; i < c.settings.size(); ++i) {
        const std::string& name = c.settings[i].vector;
        bool seen = false;
        for (const std::string& d : done) seen = seen || d == name;
        if (seen) continue;
        done.push_back(name);
        t += word_lines("compose " + name + " values", c.values[i]);
    }
    return t + word_lines("compose noisy values", c.noisy);
}

std::string loop_body(const BenchColumns& c) {
    const std::string at = "." + bench_lower(BENCH_AMPLIFIER) + ".x1.";
    std::string t;
    for (const ModelSetting& s : c.settings)
        t += "  alter @" + bench_lower(s.element.substr(0, 1)) + at + bench_lower(s.element) + "[" + s.parameter +
             "] = " + s.vector + "[i]\n";
    t += "  alter @v1[acmag] = 2\n"
         "  alter @i2[acmag] = 0\n"
         "  ac lin 1 $f $f\n"
         "  let d11 = db(v(in) - 1)\n"
         "  let d21 = db(v(out))\n"
         "  set s11 = \"$&d11\"\n"
         "  set s21 = \"$&d21\"\n"
         "  alter @v1[acmag] = 0\n"
         "  alter @i2[acmag] = 0.04\n"
         "  ac lin 1 $f $f\n"
         "  let d12 = db(v(in))\n"
         "  let d22 = db(v(out) - 1)\n"
         "  set s12 = \"$&d12\"\n"
         "  set s22 = \"$&d22\"\n"
         "  if noisy[i]\n"
         "    noise v(out) v1 lin 1 $f $f\n"
         "    let nf = 10 * log10(inoise_spectrum^2 / (4 * boltz * 290 * 50))\n"
         "    echo $f $s11 $s21 $s12 $s22 $&nf\n"
         "  else\n"
         "    echo $f $s11 $s21 $s12 $s22\n"
         "  end\n"
         "  destroy all\n"
         "  let i = i + 1\n";
    return t;
}

std::string control_block(const BenchColumns& c) {
    std::string t = ".control\n" + model_vectors(c) + "let i = 0\n";
    t += word_lines("foreach f", c.freq) + loop_body(c) + "end\nquit\n.endc\n";
    return t;
}

std::string about(const BenchColumns& c) {
    std::string t = "* ngspice -b on this file prints one line per frequency of the band:\n"
                    "* frequency (Hz), S11, S21, S12, S22 (dB) and, where the transistor's file has\n"
                    "* noise data, the noise figure (dB) from a 50-ohm source at 290 K.\n"
                    "* The transistor behind X1 is a linear model of its file at these frequencies\n"
                    "* only: small-signal, its S-parameters exactly and its noise as two correlated\n"
                    "* noise currents; nothing between the frequencies, no bias, no large signal.\n"
                    "* The parts' loss resistors add their own noise, at 290 K (temp = 16.85 C).\n"
                    "* rshunt gives every node a path to ground for the operating point the noise\n"
                    "* analysis works out first; 1e-15 S changes nothing at 50 ohms.\n";
    for (const std::string& f : c.unrealisable)
        t += "* at " + f + " Hz the file's noise parameters have 4 Rn Gopt < Fmin - 1: no noise\n"
             "* sources give them, and the model's noise there is the nearest that can be built\n";
    return t;
}

bool has_lines(const Schematic& schematic) {
    for (const Element& e : schematic.elements)
        if (e.line) return true;
    return false;
}

}  // namespace

std::string design_bench(const Design& design, const BandInput& band, const std::string& amplifier) {
    const BenchColumns c = columns(band);
    const std::string device = device_name(band.file);
    std::string t = "kestrel bench of " + amplifier + ": " + console::visible_text(draw::file_name(band.file)) + " at " +
                    frequency_text(band, band.freq_hz[design.f_index]) + "\n";
    t += about(c);
    if (has_lines(design.schematic))
        t += "* The microstrip lines are SPICE's lossless T lines: each its impedance and\n"
             "* delay at F, without the loss and dispersion of the design's own analysis.\n";
    t += ".options temp=16.85 rshunt=1e15\n\n";
    t += design_netlist(design, band, amplifier) + "\n";
    t += "* the transistor's linear model; the control block sets its values\n" + model_subcircuit(device) + "\n";
    t += "* port 1: 2 V behind 50 ohms; port 2: a noiseless 50 ohms, driven by I2\n"
         "V1 s1 0 dc 0 ac 2\nR1 s1 in 50\nG2 out 0 out 0 0.02\nI2 0 out dc 0 ac 0\n";
    if (has_supplies(amplifier_circuit(design.schematic, nullptr, design.feedback.inductor))) {
        // The supplies at 0 V, each through a choke of 1 H (6.3 Mohm at
        // 1 MHz): the bypass inside is the supply node's AC ground, as the
        // analysis takes it.
        t += "* the supplies: 0 V each, through a 1 H choke\n"
             "VB sb 0 dc 0\nLB sb vb 1\nVC sc 0 dc 0\nLC sc vc 1\n";
        t += std::string(BENCH_AMPLIFIER) + " in out vb vc " + amplifier + "\n\n";
    } else {
        t += std::string(BENCH_AMPLIFIER) + " in out " + amplifier + "\n\n";
    }
    return t + control_block(c) + ".end\n";
}

}  // namespace design
