#pragma once
// The options of `kestrel --design FILE --at F`: pure, the arguments to a
// request or a usage error.
#include <optional>
#include <string>
#include <vector>

#include "band/command_line.h"
#include "design/design.h"
#include "design/tolerance.h"

namespace kestrel::band {

struct DesignRequest {
    std::string file;
    FrequencyArg at;
    std::optional<FrequencyArg> from, to;
    design::DesignOptions options;  // all but the frequency, which needs the file's unit
    bool csv = false;
    std::string output, netlist, s2p;  // empty: standard output, none, none
    std::string bench;                 // the ngspice deck; empty: none
    std::string svg;                   // the picture; empty: none
    // --tolerance: the run's samples, seed and tolerance (--tolerance-pct,
    // else the series' own).
    std::optional<design::ToleranceChoice> tolerance;
    bool help = false, version = false;
};

struct DesignParsed {
    std::optional<DesignRequest> request;
    std::string usage_error;  // when no request
};

// True when the arguments ask for a design (one of them is --design).
bool asks_for_design(const std::vector<std::string>& args);
DesignParsed parse_design_command_line(const std::vector<std::string>& args);

}  // namespace kestrel::band
