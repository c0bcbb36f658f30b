#pragma once
// The texts of a match: the report for people, the CSV of the finished
// network's reflection at the file's frequencies in the band, the SPICE
// netlist of the ladder and its load, and the ladder alone as a Touchstone
// two-port.
#include <string>
#include <vector>

#include "broadband/match.h"

namespace broadband {

struct MatchTexts {
    std::string file;         // the load's file, as given (made visible by the caller)
    std::string series;       // "E24" or "exact"
    std::string load_name;    // the load's subcircuit in the netlist
    int parts = DEFAULT_PARTS;
    Losses losses;
    std::vector<LoadSample> rows;  // the file's own points in the band
};

std::string match_report(const Match& m, const MatchTexts& t);
// Header exactly "freq_hz,gamma_mag,return_loss_db,mismatch_loss_db".
std::string match_csv(const Match& m, const MatchTexts& t);
std::string match_netlist(const Match& m, const MatchTexts& t);
// "# HZ S MA R 50": port 1 the port, port 2 the load's end.
std::string match_touchstone(const Match& m, const MatchTexts& t);

// "3.947 nH", "10 MHz".
std::string value_text(double value, const char* unit);

}  // namespace broadband
