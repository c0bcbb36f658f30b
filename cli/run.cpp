#include "cli/run.h"

#include <iostream>

#include "cli/band_run.h"
#include "cli/command_line.h"
#include "cli/design_run.h"
#include "cli/help.h"
#include "cli/line_run.h"
#include "cli/match_run.h"
#include "cli/messages.h"
#include "cli/parts_run.h"

namespace kestrel::cli {

int run_command_line(const std::vector<std::string>& args) {
    const Parsed parsed = parse_command_line(args);
    if (!parsed.request) return usage_error(parsed.usage_error);
    const Request& r = *parsed.request;
    if (r.mode == Mode::help) return std::cout << kestrel_help() << std::flush ? 0 : 1;
    if (r.mode == Mode::version) return std::cout << KESTREL_VERSION << std::flush ? 0 : 1;
    if (r.mode == Mode::parts_table) return run_parts_table(r);
    if (r.mode == Mode::line) return run_line(r);
    if (r.mode == Mode::match) return run_match(r);
    return r.mode == Mode::design ? run_design(r) : run_band(r);
}

}  // namespace kestrel::cli
