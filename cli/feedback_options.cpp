#include "cli/feedback_options.h"

#include <cmath>

#include "cli/option_values.h"

namespace kestrel::cli::feedback_option {
namespace {

std::string bad_feedback(const std::string& name, const std::string& value) {
    return "invalid argument '" + value + "' for '" + name + "'";
}

// A return loss in dB: a number above 0.
std::string return_loss_target(std::optional<double>& to, const std::string& name, const std::string& value) {
    const auto x = parse_decimal(value);
    if (!x || !(*x > 0)) return bad_feedback(name, value) + " (a return loss in dB, above 0)";
    to = *x;
    return "";
}

}  // namespace

std::string degeneration(Request& r, const std::string& name, const std::string& value) {
    design::FeedbackChoice& f = r.design.feedback;
    if (value == "auto") f.mode = design::FeedbackMode::automatic;
    else if (value == "none") f.mode = design::FeedbackMode::none;
    else if (const auto henries = parse_inductance(value); henries && *henries < 1e-6) {
        // 0 H is the common terminal on ground: no inductor at all.
        f.mode = *henries > 0 ? design::FeedbackMode::value : design::FeedbackMode::none;
        f.henries = *henries;
    } else {
        return bad_feedback(name, value) + " (auto, none or an inductance below 1 uH such as 0.8nH)";
    }
    return "";
}

std::string min_irl(Request& r, const std::string& name, const std::string& value) {
    return return_loss_target(r.design.feedback.min_irl_db, name, value);
}

std::string min_orl(Request& r, const std::string& name, const std::string& value) {
    return return_loss_target(r.design.feedback.min_orl_db, name, value);
}

void finish(Request& r) {
    if (r.design.feedback.has_targets() && !r.has("--degeneration"))
        r.design.feedback.mode = design::FeedbackMode::automatic;
}

}  // namespace kestrel::cli::feedback_option
