#include "cli/design_options.h"

#include <cstdint>

#include "cli/feedback_options.h"
#include "cli/line_network_options.h"
#include "design/part_sampler.h"
#include "parts/generic.h"

namespace kestrel::cli::design_option {
namespace {

std::string bad(const std::string& name, const std::string& value) {
    return "invalid argument '" + value + "' for '" + name + "'";
}

// A Q: a number above 0.
std::string positive(std::optional<double>& target, const std::string& name, const std::string& value) {
    const auto x = parse_decimal(value);
    if (!x || !(*x > 0)) return bad(name, value);
    target = *x;
    return "";
}

design::ToleranceChoice& tolerance_of(Request& r) {
    if (!r.tolerance) r.tolerance = design::ToleranceChoice{};
    return *r.tolerance;
}

}  // namespace

std::string goal(Request& r, const std::string& name, const std::string& value) {
    if (value == "noise") r.design.goal = {design::Goal::noise, 0};
    else if (value == "gain") r.design.goal = {design::Goal::gain, 0};
    else return bad(name, value) + " (noise or gain)";
    return "";
}

std::string max_nf(Request& r, const std::string& name, const std::string& value) {
    const auto x = parse_decimal(value);
    if (!x) return bad(name, value);
    r.design.goal = {design::Goal::max_nf, *x};
    return "";
}

std::string network(Request& r, const std::string& name, const std::string& value) {
    const auto n = design::network_named(value);
    if (!n) return bad(name, value) + " (" + design::network_words(", ", " or ") + ")";
    r.design.network.network = *n;
    return "";
}

std::string q(Request& r, const std::string& name, const std::string& value) {
    return positive(r.design.network.q, name, value);
}

std::string series(Request& r, const std::string& name, const std::string& value) {
    const auto s = design::series_from_name(value);
    if (!s) return bad(name, value) + " (E12, E24, E48, E96 or exact)";
    r.design.series = *s;
    return "";
}

std::string q_inductor(Request& r, const std::string& name, const std::string& value) {
    return positive(r.design.q_inductor, name, value);
}

std::string q_capacitor(Request& r, const std::string& name, const std::string& value) {
    return positive(r.design.q_capacitor, name, value);
}

std::string margin(Request& r, const std::string& name, const std::string& value) {
    const auto x = parse_decimal(value);
    if (!x || !(*x >= 0)) return bad(name, value);
    r.design.margin = *x;
    return "";
}

std::string stabilise(Request& r, const std::string& name, const std::string& value) {
    const auto place = design::stabiliser_place_named(value);
    if (!place) return bad(name, value) + " (auto, input, output, both or none)";
    r.design.stabilise = *place;
    return "";
}

std::string bias(Request& r, const std::string& name, const std::string& value) {
    const auto choice = design::bias_named(value);
    if (!choice) return bad(name, value) + " (feed or none)";
    r.design.bias = *choice;
    return "";
}

// Without a value (--tolerance alone) the default count of samples.
std::string tolerance(Request& r, const std::string& name, const std::string& value) {
    const auto n = parse_whole_number(value, design::MOST_SAMPLES);
    if (!n || *n == 0)
        return bad(name, value) + " (a count of samples, 1 to " + std::to_string(design::MOST_SAMPLES) + ")";
    tolerance_of(r).samples = static_cast<int>(*n);
    return "";
}

std::string tolerance_pct(Request& r, const std::string& name, const std::string& value) {
    const auto percent = parse_decimal(value);
    if (!percent || !(*percent > 0 && *percent < 100)) return bad(name, value) + " (a percentage above 0, below 100)";
    tolerance_of(r).tolerance = *percent / 100;
    return "";
}

std::string seed(Request& r, const std::string& name, const std::string& value) {
    const auto s = parse_whole_number(value, UINT64_MAX);
    if (!s) return bad(name, value) + " (a whole number, 0 to " + std::to_string(UINT64_MAX) + ")";
    tolerance_of(r).seed = *s;
    return "";
}

// A generic table now; a user's table is read by the run (its errors are
// a file's).
std::string parts(Request& r, const std::string& name, const std::string& value) {
    if (value.empty()) return "option '" + name + "' needs parts: ideal, 0402, 0603 or a CSV file";
    r.design.parts_name = value;
    r.design.table.reset();
    if (auto table = parts::generic_table(value))
        r.design.table = std::make_shared<const parts::PartsTable>(std::move(*table));
    return "";
}

std::string finish(Request& r) {
    if (!r.has("--at")) return "'--design' needs '--at'";
    if (r.has("--for") && r.has("--max-nf")) return "'--for' and '--max-nf' cannot be combined";
    if (r.design.network.q && r.design.network.network == design::Network::l)
        return "'--q' goes with '--network pi' or '--network tee'";
    if (const std::string lines = line_network_option::finish(r); !lines.empty()) return lines;
    const bool samples = r.has("--tolerance"), percent = r.has("--tolerance-pct");
    if ((percent || r.has("--seed")) && !samples) return "'--tolerance-pct' and '--seed' go with '--tolerance'";
    const bool bought = r.design.parts_name != "ideal";
    // A table's parts have their own models.
    if (bought && (r.design.q_inductor || r.design.q_capacitor))
        return "'--q-inductor' and '--q-capacitor' go with '--parts ideal'";
    r.design.series_given = r.has("--series");
    r.design.network_given = r.has("--network");
    // With a table each part varies by its tolerance as sold.
    if (samples && !percent && bought) {
        r.tolerance->as_sold = true;
        r.tolerance->tolerance = design::series_tolerance(r.design.series).value_or(0.05);
        return "";
    }
    if (samples && !percent && r.design.series == design::Series::exact)
        return "'--tolerance' with '--series exact' needs '--tolerance-pct': "
               "exact values have no tolerance of their own";
    // Without --tolerance-pct a part varies by its series' tolerance.
    if (samples && !percent) r.tolerance->tolerance = *design::series_tolerance(r.design.series);
    feedback_option::finish(r);
    return "";
}

}  // namespace kestrel::cli::design_option
