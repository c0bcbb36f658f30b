#pragma once
// The texts of a finished design: the report for people (80 columns), the
// rows as CSV, a SPICE netlist, and a Touchstone file of the amplifier.
#include <string>
#include <vector>

#include "design/amplifier_circuit.h"
#include "design/band_input.h"
#include "design/design.h"
#include "design/tolerance.h"

namespace design {

std::string design_report(const Design& design, const BandInput& band);

// freq_hz,s11_db,s21_db,s12_db,s22_db,nf_db,mu,mu_source,k,stable
extern const char* const DESIGN_CSV_HEADER;
std::string design_csv(const Design& design);

// The section a tolerance run adds to the report: the spread of the
// figures at F and the share of samples stable at every frequency.
std::string tolerance_report(const ToleranceRun& run, const Design& design, const BandInput& band);
// One line per sample under the header
// sample,gt_db,nf_db,s11_db,s22_db,mu_min,mu_source_min,stable,REF,...
// with each part's value (henries, farads, ohms) under its reference.
std::string tolerance_csv(const ToleranceRun& run);

// The amplifier as the SPICE subcircuit `amplifier` (pins in, out), its
// transistor X1 an instance of the subcircuit device_name(band.file).
std::string design_netlist(const Design& design, const BandInput& band, const std::string& amplifier);
// Whether the circuit has the supply nodes vb and vc (--bias feed): the
// subcircuit's pins then.
bool has_supplies(const AmplifierCircuit& amplifier);
// The transistor's name in the netlist (and the picture): the file's name
// without folders and extension where it is a plain SPICE word (letters,
// digits, '_', '-'), else "ts_" and its bytes with every other one as
// _hh ("a=b" gives "ts_a_3db", "gnd" gives "ts_gnd"): never a simulator's
// ground (0, gnd), and two names of files differ unless the files' names
// differ only in folders, extension or letter case.
std::string device_name(const std::string& file);
// The amplifier's subcircuit name: the name of the file it is written to,
// as device_name makes it, kept apart from the transistor's own.
std::string amplifier_name(const std::string& file, const BandInput& band);

// The bill of materials (bom.cpp): its header, then one row a part of the
// netlist, the transistor X1 among them.
extern const char* const BOM_HEADER;
std::string design_bom(const Design& design, const BandInput& band);

// Version 1, "# HZ S MA R 50", with a noise block when the file has noise
// rows. A noise row whose numbers would not read back is left out, and so
// is a noise block that would begin at the last frequency; each is said in
// a comment of the file and in `notes`. S-parameters that would not read
// back leave no file: `refusal` says why.
struct TouchstoneText {
    std::string text;
    std::vector<std::string> notes;
    std::string refusal;
};
TouchstoneText design_touchstone(const Design& design, const BandInput& band);

// The options as a command line would give them: "--for noise --series E24 ...".
std::string options_text(const DesignOptions& options);
// The whole command: "kestrel --design FILE --at 915MHZ --for noise ...",
// the file's name as console::visible_text shows it (valid UTF-8, nothing
// that acts on a terminal or ends a comment line).
std::string command_text(const Design& design, const BandInput& band);
// The same with the file's name as given (a picture fits and escapes its own).
std::string command_text(const Design& design, const BandInput& band, const std::string& file);
// A frequency in the file's unit as the report writes it: "915 MHZ".
std::string frequency_text(const BandInput& band, double hz);

}  // namespace design
