// The impedance sweep's grid search against a plain, point-by-point search
// written straight from the formulas with the program's checked helpers,
// and with the textbook's reflections at the two ports for stability.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <random>
#include <vector>

#include "kestrel/complex.h"
#include "kestrel/sweep.h"
#include "numeric/checked.h"

namespace kestrel {
namespace {

using X = long double;
using numeric::single;

X sq(float x) { return std::pow(X(x), 2.0L); }

Reflection reflection(float zr, float zi) {
    Reflection g;
    g.re = CDIVRE(single(X(zr) + (-1)), zi, single(X(zr) + 1), zi);
    g.im = CDIVIM(single(X(zr) + (-1)), zi, single(X(zr) + 1), zi);
    g.mag = CMAG(g.re, g.im);
    g.ang = CANG(g.re, g.im);
    return g;
}

// GT: numerator (|S21|^2 (1 - |GS|^2)) (1 - |GL|^2), A = 1 - S11 GS,
// B = 1 - S22 GL, P = GS GL, D = A B - S12S21 P, GT = numerator / |D|^2.
float reference_gain(const State& s, const Reflection& GS, const Reflection& GL) {
    const TwoPortData& S = s.device.two_port;
    X numerator = (sq(S.S(2, 1).mag) * (1 - sq(GS.mag))) * (1 - sq(GL.mag));
    Complex A{single(1 - X(CMULRE(S.S(1, 1).re, S.S(1, 1).im, GS.re, GS.im))),
              single(-X(CMULIM(S.S(1, 1).re, S.S(1, 1).im, GS.re, GS.im)))};
    Complex B{single(1 - X(CMULRE(S.S(2, 2).re, S.S(2, 2).im, GL.re, GL.im))),
              single(-X(CMULIM(S.S(2, 2).re, S.S(2, 2).im, GL.re, GL.im)))};
    Complex P{CMULRE(GS.re, GS.im, GL.re, GL.im), CMULIM(GS.re, GS.im, GL.re, GL.im)};
    float d_re = single(X(CMULRE(A.re, A.im, B.re, B.im)) - CMULRE(S.S12S21.re, S.S12S21.im, P.re, P.im));
    float d_im = single(X(CMULIM(A.re, A.im, B.re, B.im)) - CMULIM(S.S12S21.re, S.S12S21.im, P.re, P.im));
    return single(numeric::quotient(numerator, sq(CMAG(d_re, d_im))));
}

// The dB value, or false where the formula has none.
bool reference_db(const State& s, const Reflection& GS, const Reflection& GL, float& db) {
    numeric::FaultScope scope;
    const float gain = reference_gain(s, GS, GL);
    if (!scope.ok()) return false;
    db = single(numeric::ln(gain) / numeric::ln(10.0L) * 10);
    return scope.ok();
}

// The amplifier is stable with these terminations: both passive, and
// |GAMMAIN| = |S11 + S12 S21 GL / (1 - S22 GL)| and
// |GAMMAOUT| = |S22 + S12 S21 GS / (1 - S11 GS)| below 1.
bool reference_stable(const State& s, const Reflection& GS, const Reflection& GL) {
    using C = std::complex<long double>;
    auto S = [&](int i, int j) { return C(s.device.two_port.S(i, j).re, s.device.two_port.S(i, j).im); };
    const C gs(GS.re, GS.im), gl(GL.re, GL.im);
    const C gamma_in = S(1, 1) + S(1, 2) * S(2, 1) * gl / (1.0L - S(2, 2) * gl);
    const C gamma_out = S(2, 2) + S(1, 2) * S(2, 1) * gs / (1.0L - S(1, 1) * gs);
    return GS.mag < 1 && GL.mag < 1 && std::abs(gamma_in) < 1 && std::abs(gamma_out) < 1;
}

// The dB value of a point the sweep may choose, or false.
bool reference_candidate(const State& s, const Reflection& GS, const Reflection& GL, float& db) {
    return reference_db(s, GS, GL, db) && reference_stable(s, GS, GL);
}

// The sweep as the dialogue describes it: every grid point in order, the
// point taken when it is stable and its dB value is strictly above the
// running threshold.
SweepOutcome reference_search(SweptSide side, const State& s, const SweepGrid& g) {
    SweepOutcome out;
    float threshold = 0;
    bool has_threshold = reference_candidate(s, s.T.GAMMAS, s.T.GAMMAL, threshold);
    float step_r = g.N == 0 ? 0 : single((X(g.end_r) - g.start_r) / g.N);
    float step_x = g.N == 0 ? 0 : single((X(g.end_x) - g.start_x) / g.N);
    for (long long k = 0; static_cast<float>(k) <= g.N; ++k) {
        for (long long j = 0; static_cast<float>(j) <= g.N; ++j) {
            float r = single(X(k) * step_r + g.start_r);
            float x = single(X(j) * step_x + g.start_x);
            if (x == 0) x = 1E-4f;
            Complex z{single(X(r) / Z0_OHMS), single(X(x) / Z0_OHMS)};
            Reflection swept;
            {
                numeric::FaultScope scope;
                swept = reflection(z.re, z.im);
                if (!scope.ok()) continue;
            }
            float db;
            bool ok = side == SweptSide::source ? reference_candidate(s, swept, s.T.GAMMAL, db)
                                                : reference_candidate(s, s.T.GAMMAS, swept, db);
            if (!ok || (has_threshold && !(db > threshold))) continue;
            has_threshold = true;
            threshold = db;
            out.moved = true;
            out.z = z;
            out.db = db;
        }
    }
    return out;
}

State device(float m11, float a11, float m21, float a21, float m12, float a12, float m22, float a22) {
    State s;
    const float m[3][3] = {{}, {0, m11, m12}, {0, m21, m22}};
    const float a[3][3] = {{}, {0, a11, a12}, {0, a21, a22}};
    for (int i = 1; i <= 2; ++i)
        for (int j = 1; j <= 2; ++j) {
            s.device.two_port.S(i, j).mag = m[i][j];
            s.device.two_port.S(i, j).ang = a[i][j];
            s.device.two_port.S(i, j).re = POLRE(m[i][j], a[i][j]);
            s.device.two_port.S(i, j).im = POLIM(m[i][j], a[i][j]);
        }
    s.device.two_port.S12S21 = s.device.two_port.S(1, 2).z() * s.device.two_port.S(2, 1).z();
    return s;
}

void terminate(State& s, float rs, float xs, float rl, float xl) {
    s.T.ZS = {rs / 50, xs / 50};
    s.T.ZL = {rl / 50, xl / 50};
    s.T.GAMMAS = reflection(s.T.ZS.re, s.T.ZS.im);
    s.T.GAMMAL = reflection(s.T.ZL.re, s.T.ZL.im);
}

PointGain start_of(const State& s) { return point_gain(sweep_device(s), s.T.GAMMAS, s.T.GAMMAL); }

SweepOutcome fast(SweptSide side, const State& s, const SweepGrid& g, unsigned threads = 1) {
    const Reflection& fixed = side == SweptSide::source ? s.T.GAMMAL : s.T.GAMMAS;
    return sweep_search(side, sweep_device(s), fixed, g, start_of(s), threads);
}

void expect_same(const SweepOutcome& fast_one, const SweepOutcome& reference) {
    EXPECT_EQ(fast_one.moved, reference.moved);
    if (!reference.moved || !fast_one.moved) return;
    EXPECT_EQ(fast_one.z.re, reference.z.re);
    EXPECT_EQ(fast_one.z.im, reference.z.im);
    EXPECT_EQ(fast_one.db, reference.db);
}

TEST(SweepSearch, GainOfAPointIsTheFormulasSingle) {
    std::mt19937 random(20261222);
    std::uniform_real_distribution<float> unit(0, 1), turn(-180, 180), ohms(-30, 300), react(-300, 300);
    int compared = 0;
    for (int d = 0; d < 200; ++d) {
        State s = device(unit(random), turn(random), 0.5f + 9 * unit(random), turn(random), 0.3f * unit(random),
                         turn(random), unit(random), turn(random));
        for (int t = 0; t < 200; ++t) {
            terminate(s, ohms(random), react(random), ohms(random), react(random));
            float db = 0;
            const PointGain point = start_of(s);
            EXPECT_EQ(point.stable, reference_stable(s, s.T.GAMMAS, s.T.GAMMAL));
            if (!reference_db(s, s.T.GAMMAS, s.T.GAMMAL, db)) {
                EXPECT_TRUE(point.stop);
                continue;
            }
            numeric::clear_flags();
            ASSERT_FALSE(point.stop);
            ASSERT_EQ(point.GT, reference_gain(s, s.T.GAMMAS, s.T.GAMMAL));
            ASSERT_EQ(point.GTDB, db);
            ++compared;
        }
    }
    EXPECT_GT(compared, 10000);
}

TEST(SweepSearch, ChoosesTheSamePointAsThePlainSearch) {
    std::mt19937 random(5202013);
    std::uniform_real_distribution<float> unit(0, 1), turn(-180, 180), ohms(-20, 150), react(-200, 200);
    const float steps[] = {0, 1, 2, 5, 12, 25, 4.5f, -1};
    for (int d = 0; d < 60; ++d) {
        State s = device(0.2f + 0.75f * unit(random), turn(random), 0.5f + 9 * unit(random), turn(random),
                         0.2f * unit(random), turn(random), 0.2f + 0.75f * unit(random), turn(random));
        terminate(s, ohms(random), react(random), 10 + ohms(random), react(random));
        for (SweptSide side : {SweptSide::source, SweptSide::load}) {
            SweepGrid g{ohms(random), react(random), ohms(random), react(random), steps[d % 8]};
            SCOPED_TRACE(d);
            expect_same(fast(side, s, g), reference_search(side, s, g));
        }
    }
}

TEST(SweepSearch, EdgeCasesOfTheGrid) {
    State s = device(.72f, -116, 2.6f, 76, .03f, 57, .73f, -54);
    terminate(s, 50, 0, 20, 30);
    struct Case {
        const char* what;
        SweepGrid grid;
    } cases[] = {
        {"N = 0 visits the start point only", {10, 0, 90, 80, 0}},
        {"a negative N visits no point", {10, 0, 90, 80, -3}},
        {"equal ends: every point ties, the first is kept", {12, 17, 12, 17, 6}},
        {"resistance step 0", {5, -50, 5, 50, 8}},
        {"reactance 0 on the grid becomes 1E-4 ohm", {1, -40, 41, 40, 4}},
        {"negative resistances have no dB value", {-100, -50, -10, 50, 9}},
        {"a grid across the whole plane", {-60, -500, 400, 500, 30}},
        {"a fractional N", {1, 1, 60, 60, 7.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (SweptSide side : {SweptSide::source, SweptSide::load})
            expect_same(fast(side, s, c.grid), reference_search(side, s, c.grid));
    }
    // N = 0: the start point, 10 + j0 ohms, its zero reactance taken as 1E-4
    // (it beats a source of 500 ohms).
    terminate(s, 500, 0, 20, 30);
    SweepOutcome zero = fast(SweptSide::source, s, {10, 0, 90, 80, 0});
    EXPECT_EQ(zero.points, 1);
    ASSERT_TRUE(zero.moved);
    EXPECT_EQ(zero.z.re, 10.0f / 50);
    EXPECT_EQ(zero.z.im, 1E-4f / 50);
    EXPECT_EQ(fast(SweptSide::source, s, {10, 0, 90, 80, -3}).points, 0);
    EXPECT_FALSE(fast(SweptSide::source, s, {-100, -50, -10, 50, 9}).moved);
}

TEST(SweepSearch, GridWiderThanABlockKeepsTheFirstPointOfTheBestDbValue) {
    // Near the top of the gain the singles of several gains round to the
    // same dB value. Here the first such point (in rows, then columns) lies
    // in a row before and a column after a point of higher gain with the same
    // dB value; the grid of 301 columns is searched in blocks of columns, and
    // the point taken must still be the first one.
    State s = device(0.798495054f, -141.237274f, 9.22869015f, 148.154388f, 0.162215203f, -91.9267197f,
                     0.381555676f, -12.3258514f);
    terminate(s, -400, 300, 50, 1E-4f);  // a start without a dB value
    const SweepGrid g{33.905529f, 16.7622223f, 33.9039764f, 17.4284458f, 300};
    const SweepOutcome reference = reference_search(SweptSide::source, s, g);
    ASSERT_TRUE(reference.moved);
    // The point the plain search takes: Zin = 33.90399 + j17.33517 ohms.
    EXPECT_EQ(reference.z.im, 0.3467035f);
    expect_same(fast(SweptSide::source, s, g), reference);
}

TEST(SweepSearch, StartWithoutDbValueIsBeatenByAnyPointWithOne) {
    // A source of -50 ohms: |GAMMAS| > 1 and a negative gain.
    State s = device(.72f, -116, 2.6f, 76, .03f, 57, .73f, -54);
    terminate(s, -80, 10, 50, 0);
    const PointGain start = start_of(s);
    EXPECT_FALSE(start.candidate());
    // GT exists (it is negative); its logarithm does not.
    EXPECT_EQ(start.stop, (numeric::Stop<PointGain::Value>{numeric::Fault::illegal_function_call, PointGain::Value::GTDB}));
    EXPECT_TRUE(start.stop.reached(PointGain::Value::GT));
    SweepGrid g{-100, 0, -90, 0, 1};
    EXPECT_FALSE(fast(SweptSide::source, s, g).moved);
    g = SweepGrid{-100, 0, 100, 0, 1};  // the 100-ohm points have a dB value
    SweepOutcome out = fast(SweptSide::source, s, g);
    ASSERT_TRUE(out.moved);
    EXPECT_EQ(out.z.re, 2.0f);
    expect_same(out, reference_search(SweptSide::source, s, g));
}

TEST(SweepSearch, ThresholdIsTheGainOfTheTerminationsInForce) {
    // A start that is already the best point of the grid: nothing beats it
    // strictly, so nothing moves.
    State s = device(.72f, -116, 2.6f, 76, .03f, 57, .73f, -54);
    terminate(s, 4.4155f, 26.7f, 50, 0);
    SweepGrid g{1, -100, 100, 100, 60};
    SweepOutcome first = fast(SweptSide::source, s, g);
    ASSERT_TRUE(first.moved);
    s.T.ZS = first.z;
    s.T.GAMMAS = reflection(first.z.re, first.z.im);
    EXPECT_FALSE(fast(SweptSide::source, s, g).moved);
}

// BFU520 at 5 V, 10 mA and 1000 MHz: potentially unstable (K = .787).
State bfu520() { return device(.4684f, -156.95f, 7.5769f, 89.52f, .05691f, 48.68f, .40351f, -55.64f); }

void expect_stable_choice(SweptSide side, State s, const SweepOutcome& out) {
    ASSERT_TRUE(out.moved);
    Reflection& swept = side == SweptSide::source ? s.T.GAMMAS : s.T.GAMMAL;
    swept = reflection(out.z.re, out.z.im);
    EXPECT_TRUE(reference_stable(s, s.T.GAMMAS, s.T.GAMMAL));
}

TEST(SweepStability, UnstablePointsAreNeverChosen) {
    // Left to the gain alone, both sweeps would end where a port has a
    // negative resistance and the gain formula grows without bound.
    State s = bfu520();
    terminate(s, 50, 0, 50, 0);
    const SweepGrid grid{1, -200, 400, 200, 80};
    for (SweptSide side : {SweptSide::source, SweptSide::load}) {
        SCOPED_TRACE(side == SweptSide::source ? "source" : "load");
        const SweepOutcome out = fast(side, s, grid);
        expect_same(out, reference_search(side, s, grid));
        expect_stable_choice(side, s, out);
    }
}

TEST(SweepStability, UnstableTerminationsInForceSetNoThreshold) {
    // A source at which the output port has a negative resistance, with a
    // gain above that of every point of the grid: it is no threshold.
    State s = bfu520();
    terminate(s, 3, 10, 50, 0);
    const PointGain start = start_of(s);
    ASSERT_FALSE(start.stop);
    ASSERT_FALSE(start.stable);
    const SweepGrid grid{300, -100, 1000, 100, 40};
    const SweepOutcome out = fast(SweptSide::source, s, grid);
    EXPECT_LT(out.db, start.GTDB);
    expect_same(out, reference_search(SweptSide::source, s, grid));
    expect_stable_choice(SweptSide::source, s, out);
}

TEST(SweepStability, NothingMovesWhenTheFixedSideIsUnstable) {
    // A load at which the input port has a negative resistance: no source
    // of the grid makes the amplifier stable.
    State s = bfu520();
    terminate(s, 50, 0, 1, 90);
    ASSERT_FALSE(start_of(s).stable);
    const SweepOutcome out = fast(SweptSide::source, s, SweepGrid{1, -200, 400, 200, 30});
    EXPECT_FALSE(out.moved);
    EXPECT_EQ(out.points, 31 * 31);
}

// The serial and the threaded search on the same grid.
void expect_threads_agree(SweptSide side, const State& s, const SweepGrid& g) {
    const SweepOutcome serial = fast(side, s, g, 1);
    for (unsigned threads : {0u, 2u, 3u, 5u, 8u, 16u}) {
        SCOPED_TRACE(threads);
        const SweepOutcome threaded = fast(side, s, g, threads);
        EXPECT_EQ(threaded.moved, serial.moved);
        EXPECT_EQ(threaded.z.re, serial.z.re);
        EXPECT_EQ(threaded.z.im, serial.z.im);
        EXPECT_EQ(threaded.db, serial.db);
        EXPECT_EQ(threaded.points, serial.points);
    }
}

TEST(SweepThreads, TieHeavyGridsGiveTheSerialChoice) {
    State s = device(.72f, -116, 2.6f, 76, .03f, 57, .73f, -54);
    terminate(s, -80, 10, 20, 30);  // no threshold: every candidate counts
    State flat = device(0.798495054f, -141.237274f, 9.22869015f, 148.154388f, 0.162215203f, -91.9267197f,
                        0.381555676f, -12.3258514f);
    terminate(flat, -400, 300, 50, 1E-4f);
    State unstable = bfu520();
    terminate(unstable, 50, 0, 50, 0);
    struct Case {
        const char* what;
        const State& state;
        SweepGrid grid;
    } cases[] = {
        {"constant resistance: every row ties with the first", s, {30, -200, 30, 200, 300}},
        {"constant reactance: every column ties with the first", s, {1, 25, 200, 25, 300}},
        {"one point repeated: the first of all", s, {12, 17, 12, 17, 120}},
        {"many gains of one dB value", flat, {33.905529f, 16.7622223f, 33.9039764f, 17.4284458f, 300}},
        {"half the grid without a dB value", s, {-100, -100, 100, 100, 200}},
        {"unstable points skipped", unstable, {1, -200, 400, 200, 300}},
        {"fewer rows than threads", s, {1, -100, 100, 100, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (SweptSide side : {SweptSide::source, SweptSide::load}) expect_threads_agree(side, c.state, c.grid);
    }
}

TEST(SweepThreads, RandomDevicesGiveTheSerialChoice) {
    std::mt19937 random(24122026);
    std::uniform_real_distribution<float> unit(0, 1), turn(-180, 180), ohms(-20, 150), react(-200, 200);
    const float steps[] = {40, 97, 150, 255, 256};
    for (int d = 0; d < 40; ++d) {
        State s = device(0.2f + 0.8f * unit(random), turn(random), 0.5f + 12 * unit(random), turn(random),
                         0.2f * unit(random), turn(random), 0.2f + 0.8f * unit(random), turn(random));
        terminate(s, ohms(random), react(random), 10 + ohms(random), react(random));
        for (SweptSide side : {SweptSide::source, SweptSide::load}) {
            SweepGrid g{ohms(random), react(random), ohms(random), react(random), steps[d % 5]};
            SCOPED_TRACE(d);
            expect_threads_agree(side, s, g);
        }
    }
}

}  // namespace
}  // namespace kestrel
