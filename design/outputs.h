#pragma once
// The texts of a finished design: the report for people (80 columns), the
// rows as CSV, a SPICE netlist, and a Touchstone file of the amplifier.
#include <string>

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
// The transistor's name in the netlist (and the picture): the file's name
// without folders and extension, as a SPICE name.
std::string device_name(const std::string& file);
// The amplifier's subcircuit name: the name of the file it is written to,
// as device_name makes it, kept apart from the transistor's own.
std::string amplifier_name(const std::string& file, const BandInput& band);

// Version 1, "# HZ S MA R 50", with a noise block when the file has noise rows.
std::string design_touchstone(const Design& design, const BandInput& band);

// The options as a command line would give them: "--for noise --series E24 ...".
std::string options_text(const DesignOptions& options);
// The whole command: "kestrel --design FILE --at 915MHZ --for noise ...".
std::string command_text(const Design& design, const BandInput& band);
// A name with every control byte replaced by '?', for a text line.
std::string printable(const std::string& name);
// A frequency in the file's unit as the report writes it: "915 MHZ".
std::string frequency_text(const BandInput& band, double hz);

}  // namespace design
