#pragma once
// What the line's options set in a request, the values they take (lengths
// with their units, the substrate's keys), and the rules that tie them
// together once the whole command line is read.
#include <optional>
#include <string>

#include "cli/command_line.h"
#include "lines/substrate.h"

namespace kestrel::cli::line_option {

// "1.55mm", "35um", "20mil", "0.001m": a finite number not below 0 and
// its unit, in any letter case; metres.
std::optional<double> parse_length(const std::string& text);

// "er=4.413,h=1.55mm,t=35um,tand=0.0182,rho=1.7e-8,rough=0.15um" with
// dielectric=constant|svensson and er-at=F, or a board's name first
// ("fr4", "ro4350b,h=0.254mm"); the substrate, or the error text in `error`.
std::optional<lines::Substrate> parse_substrate(const std::string& text, std::string& error);

// Each sets its part of the request's line; the error text, or empty.
std::string substrate(Request& r, const std::string& name, const std::string& value);  // --substrate
std::string width(Request& r, const std::string& name, const std::string& value);      // --width
std::string length(Request& r, const std::string& name, const std::string& value);     // --length
std::string z0(Request& r, const std::string& name, const std::string& value);         // --z0
std::string points(Request& r, const std::string& name, const std::string& value);     // --points

// The rules between the line's options; the error text, or empty.
std::string finish(const Request& r);

}  // namespace kestrel::cli::line_option
