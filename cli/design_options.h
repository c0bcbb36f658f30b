#pragma once
// What the design's options set in a request, and the rules that tie them
// together once the whole command line is read.
#include <string>

#include "cli/command_line.h"

namespace kestrel::cli::design_option {

// Each sets its part of the request's design; the error text, or empty.
std::string goal(Request& r, const std::string& name, const std::string& value);     // --for
std::string max_nf(Request& r, const std::string& name, const std::string& value);   // --max-nf
std::string network(Request& r, const std::string& name, const std::string& value);  // --network
std::string q(Request& r, const std::string& name, const std::string& value);        // --q
std::string series(Request& r, const std::string& name, const std::string& value);   // --series
std::string q_inductor(Request& r, const std::string& name, const std::string& value);
std::string q_capacitor(Request& r, const std::string& name, const std::string& value);
std::string margin(Request& r, const std::string& name, const std::string& value);
std::string stabilise(Request& r, const std::string& name, const std::string& value);
std::string bias(Request& r, const std::string& name, const std::string& value);
std::string tolerance(Request& r, const std::string& name, const std::string& value);  // --tolerance [N]
std::string tolerance_pct(Request& r, const std::string& name, const std::string& value);
std::string seed(Request& r, const std::string& name, const std::string& value);
std::string parts(Request& r, const std::string& name, const std::string& value);  // --parts

// The rules between the design's options; the error text, or empty. Fills
// in what the options leave to others (the tolerance of the series).
std::string finish(Request& r);

}  // namespace kestrel::cli::design_option
