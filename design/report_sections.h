#pragma once
// The sections of the design report after the terminations, one function
// each; report.cpp joins them.
#include <string>

#include "design/band_input.h"
#include "design/design.h"

namespace design::report {

// Empty unless the design has series feedback or return-loss targets.
std::string feedback_section(const Design& d);
std::string targets_section(const Design& d);
std::string places_section(const Design& d);
std::string parts_section(const Design& d, const BandInput& band);
std::string solutions_section(const Design& d, const BandInput& band);
std::string amplifier_section(const Design& d, const BandInput& band);
std::string rows_section(const Design& d, const BandInput& band);
std::string summary_section(const Design& d, const BandInput& band);

// A range's edges in the file's unit, four digits where interpolated:
// "850.2 TO 990", and with the unit and a note where it meets the band's edge.
std::string edges(const BandInput& band, const Span& span);
std::string span_text(const BandInput& band, const Span& span);

}  // namespace design::report
