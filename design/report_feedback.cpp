// The report's series feedback (the inductor from the transistor's common
// terminal to ground, and the transistor with it) and its return-loss
// targets at F: met, or missed and by how much.
#include "design/part_text.h"
#include "design/report_sections.h"
#include "design/report_text.h"
#include "design/summary.h"
#include "numeric/constants.h"
#include "twoport/decibel.h"

namespace design::report {
namespace {

std::string how_chosen(const Design& d) {
    if (d.options.feedback.mode != FeedbackMode::automatic) return "";
    return "  CHOSEN BY --degeneration auto: THE BEST OF " + std::to_string(d.feedback.tried) +
           " VALUES TRIED, NONE AMONG THEM\n";
}

std::string degenerated_device(const DeviceAtF& v) {
    std::string text = "  WITH IT: K =" + shown(v.k, 3) + "   MU =" + shown(v.mu, 3) + "   MU' =" + shown(v.mu_prime, 3) +
                       "   " + (v.stable ? "MAG =" : "MSG =") + shown(v.max_gain_db, 2) + " DB\n";
    text += "  S11 =" + polar(v.s.m11) + "\n";
    if (v.noise)
        text += "  NFMIN =" + shown(twoport::power_db(v.noise->fmin), 3) + " DB   GAMMA OPT =" +
                polar(v.noise->gamma_opt) + "   RN =" + shown(v.noise->rn, 2) + " OHMS\n";
    return text;
}

std::string target_line(const char* what, double target, double got, double miss) {
    std::string line = std::string("  ") + what + " RETURN LOSS AT LEAST" + shown(target, 2) + " DB:";
    line += miss > 0 ? " MISSED BY" + shown(miss, 2) + " DB, IT IS" + shown(got, 2) + " DB" : " MET," + shown(got, 2) + " DB";
    return line + "\n";
}

}  // namespace

std::string feedback_section(const Design& d) {
    const FeedbackOutcome& f = d.feedback;
    if (!f.inductor && d.options.feedback.mode == FeedbackMode::none) return "";
    std::string text = "SERIES FEEDBACK: ";
    if (!f.inductor) return text + "NONE, THE COMMON TERMINAL ON GROUND\n" + how_chosen(d) + "\n";
    text += f.inductor->ref + " " + value_with_unit(*f.inductor) + " FROM THE TRANSISTOR'S COMMON TERMINAL TO GROUND\n" +
            how_chosen(d);
    if (f.inductor->esr > 0) {
        // A bought inductor's Q at F is its model's, not --q-inductor's.
        const double omega = 2 * numeric::PI_DOUBLE * d.response[d.f_index].freq_hz;
        const double q = d.options.q_inductor ? *d.options.q_inductor : omega * f.inductor->value / f.inductor->esr;
        text += "  " + f.inductor->esr_ref() + " " + value_with_unit(Kind::R, f.inductor->esr) + " IN SERIES: Q" +
                shown(q, 1) + " AT F\n";
    }
    if (f.device) text += degenerated_device(*f.device);
    return text + "  THE DESIGN BELOW IS BUILT AROUND THE TRANSISTOR WITH IT\n\n";
}

std::string targets_section(const Design& d) {
    const FeedbackChoice& c = d.options.feedback;
    if (!c.has_targets()) return "";
    const twoport::Mat2& s = d.response[d.f_index].s;
    std::string text = "RETURN-LOSS TARGETS AT F: ";
    if (d.feedback.miss.met()) text += "MET\n";
    else if (c.mode == FeedbackMode::automatic) text += "MISSED; THE CLOSEST DESIGN OF THE VALUES TRIED\n";
    else text += "MISSED WITH THE FEEDBACK GIVEN\n";
    if (c.min_irl_db) text += target_line("INPUT", *c.min_irl_db, return_loss_db(s.m11), d.feedback.miss.irl_db);
    if (c.min_orl_db) text += target_line("OUTPUT", *c.min_orl_db, return_loss_db(s.m22), d.feedback.miss.orl_db);
    return text + "\n";
}

}  // namespace design::report
