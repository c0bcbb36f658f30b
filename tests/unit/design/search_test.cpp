// The design's search on real transistors: a noise figure limit that rises
// never leaves less gain at F (the limits of each case are where a search
// that weighed less lost gain), and keeps the noise figure within it; a
// limit no design meets gives the lowest-noise design, not a refusal; and
// --stabilise puts the stabiliser where it is asked, or says that nothing
// there keeps the margin.
#include "design/design.h"

#include <gtest/gtest.h>

#include <cmath>

#include "band/band_source.h"
#include "band/design_source.h"
#include "twoport/decibel.h"

namespace {

using design::StabiliserPlace;

design::BandInput band_at(const std::string& path, double at_hz) {
    const std::string file = std::string(HALCYON_SOURCE_DIR "/") + path;
    const auto read = kestrel::band::read_band_source(file);
    EXPECT_TRUE(read.source) << file;
    const auto& s = *read.source;
    return kestrel::band::design_band(s, file, {0, s.points.size()}, at_hz);
}

const char* const BFU520 = "examples/BFU520_05V0_010mA_NF_SP.s2p";
const char* const BFP450 = "examples/BFP450_3V040M.s2p";
const char* const ATF36163 = "tests/fixtures/touchstone/f361632c.s2p";

design::DesignOutcome design_of(const design::BandInput& band, design::GoalChoice goal,
                                StabiliserPlace place = StabiliserPlace::automatic) {
    design::DesignOptions o;
    o.goal = goal;
    o.stabilise = place;
    return design::design_amplifier(band, o);
}

double gt_db(const design::Design& d) { return twoport::magnitude_db(d.response[d.f_index].s.m21); }
double nf_db(const design::Design& d) { return *d.response[d.f_index].nf_db; }

// Each limit's design meets it, and has no less GT than the tighter
// limits' before it.
void expect_gain_never_falls(const char* file, double at_hz, const std::vector<double>& limits) {
    const design::BandInput band = band_at(file, at_hz);
    double previous = -INFINITY;
    for (double limit : limits) {
        SCOPED_TRACE(std::string(file) + " --max-nf " + std::to_string(limit));
        const auto outcome = design_of(band, {design::Goal::max_nf, limit});
        ASSERT_TRUE(outcome.design) << outcome.error;
        const design::Design& d = *outcome.design;
        EXPECT_FALSE(design::misses_limit(d));
        EXPECT_LE(nf_db(d), limit + design::LIMIT_ROUNDING_DB);
        EXPECT_GE(gt_db(d), previous);
        previous = gt_db(d);
    }
}

TEST(DesignSearch, GainNeverFallsAsTheLimitRisesBFU520) {
    expect_gain_never_falls(BFU520, 915e6, {0.97, 1.0, 1.1, 1.3, 1.6, 2.0});
}

TEST(DesignSearch, GainNeverFallsAsTheLimitRisesBFP450) { expect_gain_never_falls(BFP450, 2e9, {1.63, 1.7}); }

TEST(DesignSearch, GainNeverFallsAsTheLimitRisesATF36163) { expect_gain_never_falls(ATF36163, 4e9, {0.8, 0.9}); }

// Two stabilisers within 0.01 dB of GT at exact values, 0.5 dB apart once
// the parts are standard.
TEST(DesignSearch, GainNeverFallsAsTheLimitRisesATF36163NearTie) {
    expect_gain_never_falls(ATF36163, 4e9, {1.27, 1.28});
}

// Below every stabilised transistor's NFmin (though above the transistor's
// own): the lowest noise figure, as --for noise finds it, and said so.
TEST(DesignSearch, ALimitNoDesignMeetsGivesTheLowestNoise) {
    const design::BandInput band = band_at(ATF36163, 4e9);
    const auto noise = design_of(band, {design::Goal::noise, 0});
    ASSERT_TRUE(noise.design) << noise.error;
    const auto limited = design_of(band, {design::Goal::max_nf, 0.79});
    ASSERT_TRUE(limited.design) << limited.error;
    EXPECT_TRUE(design::misses_limit(*limited.design));
    EXPECT_GT(nf_db(*limited.design), 0.79);
    EXPECT_LE(nf_db(*limited.design), nf_db(*noise.design) + design::PAIR_NF_TOLERANCE_DB);
}

struct PlaceCase {
    const char* file;
    double at_hz;
    StabiliserPlace place;
    int inputs, outputs;  // stabiliser elements at each port; -1: no design
};

TEST(DesignSearch, StabiliserGoesWhereAsked) {
    const PlaceCase cases[] = {
        {BFU520, 915e6, StabiliserPlace::input, 1, 0},
        {BFU520, 915e6, StabiliserPlace::output, 0, 1},
        {BFU520, 915e6, StabiliserPlace::both, 1, 1},
        {ATF36163, 4e9, StabiliserPlace::output, -1, -1},  // no output stabiliser keeps the margin
    };
    for (const PlaceCase& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + design::stabiliser_place_word(c.place));
        const auto outcome = design_of(band_at(c.file, c.at_hz), {design::Goal::noise, 0}, c.place);
        if (c.inputs < 0) {
            EXPECT_FALSE(outcome.design);
            EXPECT_NE(outcome.error.find("at the output"), std::string::npos) << outcome.error;
            continue;
        }
        ASSERT_TRUE(outcome.design) << outcome.error;
        const design::Design& d = *outcome.design;
        int ins = 0, outs = 0;
        for (const design::Element& e : d.schematic.elements) {
            ins += e.stage == design::Stage::input_stabiliser;
            outs += e.stage == design::Stage::output_stabiliser;
        }
        EXPECT_EQ(ins, c.inputs);
        EXPECT_EQ(outs, c.outputs);
        EXPECT_EQ(d.stabiliser.place, c.place);
        // Each place's best, whichever place was asked for, lies at that place.
        ASSERT_EQ(d.stabiliser.places.size(), 3u);
        for (const design::PlaceBest& p : d.stabiliser.places) {
            int at_in = 0, at_out = 0;
            for (const design::Element& e : p.elements) (e.stage == design::Stage::input_stabiliser ? at_in : at_out)++;
            const int want_in = p.place == StabiliserPlace::output ? 0 : 1;
            const int want_out = p.place == StabiliserPlace::input ? 0 : 1;
            EXPECT_EQ(std::make_pair(at_in, at_out), std::make_pair(want_in, want_out))
                << design::stabiliser_place_word(p.place);
        }
    }
}

// Left to choose, the stabiliser is the best of the three places' bests
// under the goal: with the gain goal, the highest GT of them.
TEST(DesignSearch, AutomaticPlaceIsTheBestOfThePlaces) {
    const auto outcome = design_of(band_at(BFP450, 2e9), {design::Goal::gain, 0});
    ASSERT_TRUE(outcome.design) << outcome.error;
    const design::StabiliserChoice& s = outcome.design->stabiliser;
    ASSERT_EQ(s.places.size(), 3u);
    double best = -INFINITY;
    StabiliserPlace at = StabiliserPlace::none;
    for (const design::PlaceBest& p : s.places)
        if (!p.elements.empty() && p.score.gt_db > best) best = p.score.gt_db, at = p.place;
    EXPECT_EQ(s.place, at);
    EXPECT_NEAR(outcome.design->terminations.gt_db, best, 1e-9);
}

}  // namespace
