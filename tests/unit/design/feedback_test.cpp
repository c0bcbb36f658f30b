// Series feedback in a finished design: the figures the report gives (the
// cascade around the degenerated transistor) are those of the nodal
// analysis of the circuit that holds the inductor from X1's common
// terminal to ground, at every frequency; the netlist and the tolerance
// run are of that circuit; the automatic choice meets an input return-loss
// target and says by how much it misses one that cannot be met.
#include "design/degeneration.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "band/band_source.h"
#include "band/design_source.h"
#include "design/circuit_response.h"
#include "design/design.h"
#include "design/outputs.h"
#include "design/summary.h"
#include "design/tolerance.h"
#include "twoport/decibel.h"

namespace {

// The file's band, or the part of it from `from_hz` to `to_hz` (a shorter search).
design::BandInput bfu520_band(double at_hz, double from_hz = 0, double to_hz = 1e12) {
    const std::string file = HALCYON_SOURCE_DIR "/examples/BFU520_05V0_010mA_NF_SP.s2p";
    const auto read = kestrel::band::read_band_source(file);
    EXPECT_TRUE(read.source);
    return kestrel::band::design_band(*read.source, file, kestrel::band::points_between(*read.source, from_hz, to_hz),
                                      at_hz);
}

double feedback_difference(const twoport::Mat2& x, const twoport::Mat2& y) {
    return std::max({std::abs(x.m11 - y.m11), std::abs(x.m12 - y.m12), std::abs(x.m21 - y.m21),
                     std::abs(x.m22 - y.m22)});
}

struct FeedbackCase {
    design::FeedbackMode mode;
    double henries;
    std::optional<double> q_inductor;
    design::Goal goal;
};

TEST(Degeneration, ReportedFiguresAreTheCircuitsNodalAnalysis) {
    const FeedbackCase cases[] = {
        {design::FeedbackMode::value, 1e-9, {}, design::Goal::noise},
        {design::FeedbackMode::value, 0.8e-9, 30.0, design::Goal::noise},
        {design::FeedbackMode::value, 2.2e-9, 40.0, design::Goal::gain},
    };
    const design::BandInput band = bfu520_band(915e6);
    for (const FeedbackCase& c : cases) {
        SCOPED_TRACE(c.henries);
        design::DesignOptions o;
        o.goal.goal = c.goal;
        o.q_inductor = c.q_inductor;
        o.feedback.mode = c.mode;
        o.feedback.henries = c.henries;
        const auto outcome = design::design_amplifier(band, o);
        ASSERT_TRUE(outcome.design) << outcome.error;
        const design::Design& d = *outcome.design;
        ASSERT_TRUE(d.feedback.inductor);
        EXPECT_EQ(d.feedback.inductor->value, c.henries);
        EXPECT_EQ(d.feedback.inductor->esr > 0, c.q_inductor.has_value());
        const auto amplifier = design::amplifier_circuit(d.schematic, design::device_table(band), d.feedback.inductor);
        EXPECT_FALSE(amplifier.cascade);
        for (const design::PointResponse& fast : d.response) {
            const auto nodal = design::respond(amplifier, fast.freq_hz);
            ASSERT_TRUE(nodal);
            EXPECT_LT(feedback_difference(nodal->s, fast.s), 1e-12) << fast.freq_hz;
            ASSERT_EQ(nodal->nf_db.has_value(), fast.nf_db.has_value());
            if (fast.nf_db) {
                EXPECT_NEAR(*nodal->nf_db, *fast.nf_db, 1e-12) << fast.freq_hz;
            }
        }
    }
}

TEST(Degeneration, NetlistAndToleranceRunHoldTheInductor) {
    const design::BandInput band = bfu520_band(915e6);
    design::DesignOptions o;
    o.q_inductor = 40.0;
    o.feedback.mode = design::FeedbackMode::value;
    o.feedback.henries = 1e-9;
    const auto outcome = design::design_amplifier(band, o);
    ASSERT_TRUE(outcome.design) << outcome.error;
    const design::Design& d = *outcome.design;
    const std::string netlist = design::design_netlist(d, band, "amp");
    EXPECT_NE(netlist.find(std::string(" ne BFU520_05V0_010mA_NF_SP\n")), std::string::npos) << netlist;
    EXPECT_NE(netlist.find("\nLE1 ne "), std::string::npos) << netlist;
    EXPECT_NE(netlist.find("--degeneration 1nH"), std::string::npos) << netlist;
    // Samples within a part in 1e9 of their values are the design itself.
    const auto run = design::tolerance_run(design::amplifier_circuit(d.schematic, design::device_table(band),
                                                                     d.feedback.inductor),
                                           design::prepare_band(band), d.f_index, {3, 1, 1e-9}, 1);
    ASSERT_FALSE(run.refs.empty());
    EXPECT_NE(std::find(run.refs.begin(), run.refs.end(), "LE1"), run.refs.end());
    const design::PointResponse& at_f = d.response[d.f_index];
    for (const design::Sample& s : run.samples) {
        EXPECT_NEAR(s.gt_db, twoport::magnitude_db(at_f.s.m21), 1e-6);
        EXPECT_NEAR(s.s11_db, twoport::magnitude_db(at_f.s.m11), 1e-6);
        ASSERT_TRUE(s.nf_db);
        EXPECT_NEAR(*s.nf_db, *at_f.nf_db, 1e-6);
        EXPECT_NEAR(s.mu_min, d.summary.lowest_mu, 1e-6);
    }
}

TEST(Degeneration, AutomaticChoiceMeetsTheTargetOrSaysByHowMuchItMisses) {
    const design::BandInput band = bfu520_band(915e6, 800e6, 1050e6);
    design::DesignOptions o;
    o.series = design::Series::E12;  // half the values to try, and a shorter stabiliser search
    o.feedback.mode = design::FeedbackMode::automatic;
    o.feedback.min_irl_db = 10;
    const auto met = design::design_amplifier(band, o);
    ASSERT_TRUE(met.design) << met.error;
    const design::PointResponse& r = met.design->response[met.design->f_index];
    EXPECT_GE(design::return_loss_db(r.s.m11), 10);
    EXPECT_TRUE(met.design->feedback.miss.met());
    EXPECT_TRUE(met.design->feedback.inductor);
    // At least as low a noise figure as 1 nH, which meets the target too (12.5 dB).
    design::DesignOptions fixed = o;
    fixed.feedback.mode = design::FeedbackMode::value;
    fixed.feedback.henries = 1e-9;
    const auto one_nh = design::design_amplifier(band, fixed);
    ASSERT_TRUE(one_nh.design);
    ASSERT_TRUE(one_nh.design->feedback.miss.met());
    EXPECT_LE(*r.nf_db, *one_nh.design->response[one_nh.design->f_index].nf_db + design::NOISE_TIE_DB);
    // 40 dB is out of reach: the closest design, and its shortfall.
    o.feedback.min_irl_db = 40;
    const auto missed = design::design_amplifier(band, o);
    ASSERT_TRUE(missed.design) << missed.error;
    const design::Design& d = *missed.design;
    const double irl = design::return_loss_db(d.response[d.f_index].s.m11);
    EXPECT_FALSE(d.feedback.miss.met());
    EXPECT_NEAR(d.feedback.miss.irl_db, 40 - irl, 1e-12);
    EXPECT_NE(design::design_report(d, band).find("INPUT RETURN LOSS AT LEAST 40 DB: MISSED BY"), std::string::npos);
}

TEST(Degeneration, ValuesTriedAndTargetMiss) {
    const std::vector<double> at_915 = design::degeneration_values(design::Series::E24, 2 * std::numbers::pi * 915e6);
    ASSERT_FALSE(at_915.empty());
    EXPECT_DOUBLE_EQ(at_915.front(), 0.1e-9);
    EXPECT_DOUBLE_EQ(at_915.back(), 4.3e-9);  // 25 ohms at 915 MHz is 4.35 nH
    EXPECT_DOUBLE_EQ(design::degeneration_values(design::Series::E96, 2 * std::numbers::pi * 10e9).back(), 0.39e-9);
    design::FeedbackChoice c;
    c.min_irl_db = 10;
    c.min_orl_db = 15;
    const twoport::Mat2 s{0.5, 0, 0, 0.1};  // 6.02 dB and 20 dB
    const design::TargetMiss m = design::target_miss(c, s);
    EXPECT_NEAR(m.irl_db, 10 - 20 * std::log10(2.0), 1e-12);
    EXPECT_EQ(m.orl_db, 0);
    EXPECT_FALSE(m.met());
}

}  // namespace
