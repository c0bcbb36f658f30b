#include "cli/command_line.h"

#include "cli/design_options.h"
#include "cli/line_options.h"
#include "cli/match_options.h"
#include "cli/options.h"

namespace kestrel::cli {
namespace {

// "'--gain' goes with '--chart' only", "'--at' goes with '--chart' or '--design'".
std::string goes_with(const Option& o) {
    std::string modes = mode_names(o.modes, true);
    const bool one = modes.find(' ') == std::string::npos;
    return "'" + o.name + "' goes with " + modes + (one ? " only" : "");
}

// The mode and FILE, then whether each option given goes with the mode,
// then the rules of the mode itself.
std::string check_combination(Request& r) {
    if (r.mode == Mode::interactive && r.file_given)
        return "what to do with '" + r.file + "'? Give a mode: " + mode_names(FILE_MODES, false);
    if (r.mode == Mode::interactive) return "no option selects " + mode_names(ALL_MODES, false);
    if (r.mode == Mode::parts_table && r.file_given)
        return "what to do with '" + r.file + "'? '" + mode_name(r.mode) + "' takes no FILE";
    if (r.mode == Mode::line && r.file_given) return "'--line' takes no FILE: what is '" + r.file + "'?";
    const bool takes_file = r.mode != Mode::parts_table && r.mode != Mode::line;
    if (takes_file && !r.file_given) return "'" + mode_name(r.mode) + "' needs a FILE";
    if (r.file_given && r.file.empty()) return "an empty file name";
    for (const std::string& name : r.given) {
        const Option* o = find_option(name);
        if (o->modes != 0 && !(o->modes & mode_bit(r.mode))) return goes_with(*o);
    }
    if (r.mode == Mode::chart && !r.at) return "'--chart' needs '--at'";
    if (r.mode == Mode::design) return design_option::finish(r);
    if (r.mode == Mode::line) return line_option::finish(r);
    if (r.mode == Mode::match) return match_option::finish(r);
    return "";
}

// One argument that is an option (and its value, the next argument when
// not attached); `i` moves past what it used. The error text, or empty.
std::string take_argument(const std::vector<std::string>& args, std::size_t& i, Request& r, bool& done) {
    OptionWord w = split_option(args[i]);
    const Option* o = find_option(w.name);
    if (!o) return "unrecognized option '" + args[i] + "'";
    if (auto error = take_value(o->takes, args, i, w); !error.empty()) return error;
    if (!o->apply) {
        r.mode = o->selects;
        done = true;
        return "";
    }
    if (o->takes == Takes::maybe_value && w.has_value && w.value.empty()) return "an empty file name";
    r.given.push_back(o->name);
    return o->apply(r, w.name, w.has_value ? w.value : o->without_value);
}

}  // namespace

bool Request::has(const std::string& option) const {
    for (const std::string& g : given)
        if (g == option) return true;
    return false;
}

std::string Request::file_of(const std::string& option) const {
    const auto found = files.find(option);
    return found == files.end() ? "" : found->second;
}

Parsed parse_command_line(const std::vector<std::string>& args) {
    Request r;
    bool options_ended = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        std::string error;
        if (!options_ended && arg == "--") {
            options_ended = true;
        } else if (!options_ended && arg.size() > 1 && arg[0] == '-') {
            bool done = false;
            error = take_argument(args, i, r, done);
            if (done) return {r, ""};
        } else if (r.file_given) {
            error = "one FILE only, not both '" + r.file + "' and '" + arg + "'";
        } else {
            r.file = arg;
            r.file_given = true;
        }
        if (!error.empty()) return {std::nullopt, error};
    }
    if (args.empty()) return {r, ""};
    if (auto error = check_combination(r); !error.empty()) return {std::nullopt, error};
    return {r, ""};
}

}  // namespace kestrel::cli
