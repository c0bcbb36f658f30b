// Each of the four one-reactance forms is recognised from its own
// impedances, with its values; a load near none of them has a larger
// error.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "broadband/load_fit.h"

namespace {

using broadband::LoadForm;
using Z = std::complex<double>;

struct FitCase {
    LoadForm form;
    bool bandpass;
    double r, reactive;
};

constexpr double W0 = 2 * std::numbers::pi * 345e6;

Z impedance(const FitCase& c, double w) {
    const double u = c.form == LoadForm::parallel_lc || c.form == LoadForm::series_lc ? w - W0 * W0 / w : w;
    if (c.form == LoadForm::parallel_c || c.form == LoadForm::parallel_lc) return 1.0 / Z{1 / c.r, u * c.reactive};
    return {c.r, u * c.reactive};
}

class LoadFitForms : public testing::TestWithParam<FitCase> {};

TEST_P(LoadFitForms, FindsTheForm) {
    const FitCase c = GetParam();
    std::vector<broadband::LoadSample> load;
    for (int i = 0; i <= 50; ++i) {
        const double w = 2 * std::numbers::pi * (300e6 + 1e6 * i);
        load.push_back({w, impedance(c, w)});
    }
    const auto fit = broadband::fit_load(load, c.bandpass, W0);
    ASSERT_TRUE(fit);
    EXPECT_EQ(fit->form, c.form);
    EXPECT_NEAR(fit->r / c.r, 1, 1e-9);
    EXPECT_NEAR(fit->reactive / c.reactive, 1, 1e-9);
    EXPECT_LT(fit->rms, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Forms, LoadFitForms,
                         testing::Values(FitCase{LoadForm::parallel_c, false, 50, 3.183e-12},
                                         FitCase{LoadForm::series_l, true, 40, 120e-9},
                                         FitCase{LoadForm::parallel_lc, true, 75, 10e-12},
                                         FitCase{LoadForm::series_lc, true, 20, 50e-9}));

TEST(LoadFit, AConstantReactanceFitsLessWell) {
    std::vector<broadband::LoadSample> load;
    for (int i = 0; i <= 50; ++i) load.push_back({2 * std::numbers::pi * (300e6 + 1e6 * i), Z{30, 40}});
    const auto fit = broadband::fit_load(load, false, W0);
    ASSERT_TRUE(fit);
    EXPECT_GT(fit->rms, 0.01);
}

}  // namespace
