#include "kestrel/sweep_search.h"

#include <cfloat>
#include <cmath>

namespace kestrel {
namespace {

// Intermediates are carried in double precision (the products of two
// singles exactly), and every value that the gain formula stores or hands
// to a helper is rounded to a single at the same place, so a grid point's
// gain is the single that the formula gives. A single operation on two
// singles is done in single precision: rounded once, it gives the same
// single as in double. The search visits millions of
// points, so this file is built to let the compiler vectorise the grid rows.
using D = double;
inline float f(D value) { return static_cast<float>(value); }

struct Pair {
    float re, im;
};

// a b + c d and a b - c d of singles, rounded once: the products are exact
// in double, so a fused multiply-add gives the same double as the plain sum.
template <bool fused>
inline D sum(float a, float b, float c, float d) {
    if constexpr (fused) return __builtin_fma(D(a), b, D(c) * d);
    return D(a) * b + D(c) * d;
}
template <bool fused>
inline D difference(float a, float b, float c, float d) {
    if constexpr (fused) return __builtin_fma(D(a), b, -(D(c) * d));
    return D(a) * b - D(c) * d;
}

// 1 - S gamma, each part a single (the product formed by CMULRE and CMULIM).
template <bool fused = false>
inline Pair one_minus(Pair S, float g_re, float g_im) {
    const float p_re = f(difference<fused>(S.re, g_re, S.im, g_im));
    const float p_im = f(sum<fused>(S.re, g_im, S.im, g_re));
    return Pair{1 - p_re, -p_im};  // one operation on singles: rounded as in double
}

template <bool fused = false>
inline float magnitude(float re, float im) { return f(std::sqrt(sum<fused>(re, re, im, im))); }

// The dB value of a gain that is above 0 and finite: the quotient of the
// natural logarithms first, then the factor.
inline float power_db(float gain) {
    return static_cast<float>(std::log(static_cast<long double>(gain)) / std::log(10.0L) * 10);
}

inline bool has_db(float gain) { return gain > 0 && gain <= FLT_MAX; }

// The parts of the gain that the swept side does not change.
struct Fixed {
    D s21_squared;   // |S21|^2
    D fixed_factor;  // source sweep: 1 - |GAMMAL|^2; load sweep: |S21|^2 (1 - |GAMMAS|^2)
    Pair one_minus_fixed;  // source sweep: B = 1 - S22 GAMMAL; load sweep: A = 1 - S11 GAMMAS
    Pair S_swept;          // S11 for a source sweep, S22 for a load sweep
    Pair S12S21;
    Pair g;                // the fixed reflection coefficient
};

Fixed fixed_parts(bool source, const SweepDevice& d) {
    Fixed x;
    x.s21_squared = D(d.SM21) * d.SM21;
    const D fixed_mismatch = 1 - D(d.fixed.mag) * d.fixed.mag;
    x.fixed_factor = source ? fixed_mismatch : x.s21_squared * fixed_mismatch;
    const Complex& other = source ? d.S22 : d.S11;
    x.one_minus_fixed = one_minus(Pair{other.re, other.im}, d.fixed.re, d.fixed.im);
    const Complex& swept = source ? d.S11 : d.S22;
    x.S_swept = Pair{swept.re, swept.im};
    x.S12S21 = Pair{d.S12S21.re, d.S12S21.im};
    x.g = Pair{d.fixed.re, d.fixed.im};
    return x;
}

// GT for the swept side's reflection coefficient (re, im, mag):
// (|S21|^2 (1 - |GS|^2)) (1 - |GL|^2) / |D|^2 with
// D = (1 - S11 GS)(1 - S22 GL) - S12S21 GS GL. The squares of singles are
// exact in double, as the power function gives them. A product of two
// complex values is the same either way round, so one body serves both.
template <bool source, bool fused = false>
inline float grid_gain(const Fixed& x, float g_re, float g_im, float g_mag) {
    const D mismatch = 1 - D(g_mag) * g_mag;
    const D numerator = source ? (x.s21_squared * mismatch) * x.fixed_factor : x.fixed_factor * mismatch;
    const Pair v = one_minus<fused>(x.S_swept, g_re, g_im);
    const Pair w = x.one_minus_fixed;
    const float p_re = f(difference<fused>(g_re, x.g.re, g_im, x.g.im));
    const float p_im = f(sum<fused>(g_re, x.g.im, g_im, x.g.re));
    const float ab_re = f(difference<fused>(v.re, w.re, v.im, w.im));
    const float ab_im = f(sum<fused>(v.re, w.im, v.im, w.re));
    const float sp_re = f(difference<fused>(x.S12S21.re, p_re, x.S12S21.im, p_im));
    const float sp_im = f(sum<fused>(x.S12S21.re, p_im, x.S12S21.im, p_re));
    const float d_mag = magnitude<fused>(ab_re - sp_re, ab_im - sp_im);
    return f(numerator / (D(d_mag) * d_mag));
}

// The j-th value of an axis is j step + start; for N = 0 no step can be
// formed and only the start value is visited.
inline float axis_step(float start, float end, float N) { return N == 0 ? 0 : f((D(end) - start) / N); }

// The number of k = 0, 1, 2, ... with k <= N.
inline long long axis_count(float N) { return N >= 0 ? static_cast<long long>(std::floor(N)) + 1 : 0; }

// The grid is worked through in blocks of columns, so the columns' values
// are formed once per block rather than once per point, in memory that does
// not grow with N. The visiting order matters only for ties, and the search
// below resolves those as the visiting order would.
constexpr int BLOCK = 256;

// The source (or load) impedance of grid column j, normalised: the
// reactance j step + start, taken as 1E-4 ohm when it is exactly 0.
inline float column_z_im(long long j, float step_x, float start_x, float Z0) {
    float reactance = f(D(j) * step_x + start_x);
    if (reactance == 0) reactance = 1E-4f;
    return reactance / Z0;  // one operation on singles
}

// The gains of one row of a block; returns how many are not below `bar`.
template <bool source, bool fused>
inline int block_row_body(const Fixed& fixed, float z_re, const float* __restrict z_im, int count,
                          float bar, float* __restrict gains) {
    // Local copies, so the compiler knows the stores cannot change them.
    const Fixed x = fixed;
    const float a = z_re + (-1), c = z_re + 1;
    int reaching = 0;
    for (int n = 0; n < count; ++n) {
        const float zi = z_im[n];
        // (z - 1) / (z + 1) by CDIVRE and CDIVIM
        const D denominator = sum<fused>(c, c, zi, zi);
        const float g_re = f(sum<fused>(a, c, zi, zi) / denominator);
        const float g_im = f(difference<fused>(zi, c, a, zi) / denominator);
        const float gain = grid_gain<source, fused>(x, g_re, g_im, magnitude<fused>(g_re, g_im));
        gains[n] = gain;
        reaching += gain >= bar;
    }
    return reaching;
}

template <bool source>
int block_row_plain(const Fixed& x, float z_re, const float* z_im, int count, float bar, float* gains) {
    return block_row_body<source, false>(x, z_re, z_im, count, bar, gains);
}

#if defined(__x86_64__) && defined(__GNUC__)
#define HALCYON_FUSED 1
// The same with 256-bit vectors and fused multiply-adds, where the
// processor has them: the same singles, sooner.
template <bool source>
__attribute__((target("avx2,fma"))) int block_row_fused(const Fixed& x, float z_re, const float* z_im,
                                                       int count, float bar, float* gains) {
    return block_row_body<source, true>(x, z_re, z_im, count, bar, gains);
}
#endif

template <bool source>
int block_row(const Fixed& x, float z_re, const float* z_im, int count, float bar, float* gains) {
#ifdef HALCYON_FUSED
    static const bool fused = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
    if (fused) return block_row_fused<source>(x, z_re, z_im, count, bar, gains);
#endif
    return block_row_plain<source>(x, z_re, z_im, count, bar, gains);
}

// The lowest gain whose dB value is `db`, from a gain that has it. The
// singles of several gains round to one dB value, so a gain below the best
// one can still tie with it.
inline float lowest_gain_of(float db, float gain) {
    for (int n = 0; n < 64; ++n) {
        const float below = std::nextafter(gain, 0.0f);
        if (!has_db(below) || power_db(below) != db) break;
        gain = below;
    }
    return gain;
}

// The running best of the search. Visited in order, a point is taken when
// its dB value is strictly above the best so far; so the point taken last
// is the first one in the visiting order (row k, then column j) with the
// highest dB value, provided that value is above the starting threshold.
// The columns are visited in blocks, so a point that comes earlier in that
// order may be met later, with a lower gain of the same dB value: every
// gain that can reach the best dB value is looked at.
struct Best {
    bool has_threshold = false;
    float db = 0;   // the threshold: the best dB value so far
    float bar = 0;  // the lowest gain of that dB value; a gain below it has a lower one
    bool moved = false;
    long long k = 0, j = 0;

    void start(float g) {
        has_threshold = true;
        db = power_db(g);
        bar = lowest_gain_of(db, g);
    }
    // Whether a point of this gain could be taken: the logarithm is needed
    // only then.
    bool may_take(float g) const { return g >= bar && has_db(g); }
    void offer(float g, long long pk, long long pj) {
        const float value = power_db(g);
        const bool earlier = moved && (pk < k || (pk == k && pj < j));
        if (has_threshold && !(value > db) && !(value == db && earlier)) return;
        if (!has_threshold || value != db) bar = lowest_gain_of(value, g);
        has_threshold = moved = true;
        db = value, k = pk, j = pj;
    }
};

template <bool source>
SweepOutcome search(const SweepDevice& d, const SweepGrid& g, float start_gain) {
    const Fixed x = fixed_parts(source, d);
    const float step_r = axis_step(g.start_r, g.end_r, g.N);
    const float step_x = axis_step(g.start_x, g.end_x, g.N);
    const long long points = axis_count(g.N);
    Best best;
    if (has_db(start_gain)) best.start(start_gain);
    float z_im[BLOCK], gains[BLOCK];
    for (long long j0 = 0; j0 < points; j0 += BLOCK) {
        const int count = static_cast<int>(points - j0 < BLOCK ? points - j0 : BLOCK);
        for (int n = 0; n < count; ++n) z_im[n] = column_z_im(j0 + n, step_x, g.start_x, d.Z0);
        for (long long k = 0; k < points; ++k) {
            const float z_re = f(D(k) * step_r + g.start_r) / d.Z0;
            if (block_row<source>(x, z_re, z_im, count, best.bar, gains) == 0) continue;
            for (int n = 0; n < count; ++n)
                if (best.may_take(gains[n])) best.offer(gains[n], k, j0 + n);
        }
    }
    SweepOutcome out;
    out.points = points * points;
    if (best.moved) {
        out.moved = true;
        out.z = Complex{f(D(best.k) * step_r + g.start_r) / d.Z0, column_z_im(best.j, step_x, g.start_x, d.Z0)};
        out.db = best.db;
    }
    return out;
}

}  // namespace

SweepDevice sweep_device(const State& s, SweptSide side) {
    SweepDevice d;
    d.S11 = Complex{s.device.two_port.S(1, 1).re, s.device.two_port.S(1, 1).im};
    d.S22 = Complex{s.device.two_port.S(2, 2).re, s.device.two_port.S(2, 2).im};
    d.S12S21 = s.device.two_port.S12S21;
    d.SM21 = s.device.two_port.S(2, 1).mag;
    d.fixed = side == SweptSide::source ? s.T.GAMMAL : s.T.GAMMAS;
    d.Z0 = Z0_OHMS;
    return d;
}

float grid_point_gain(const State& s, const Reflection& GAMMAS, const Reflection& GAMMAL) {
    SweepDevice d = sweep_device(s, SweptSide::source);
    d.fixed = GAMMAL;
    return grid_gain<true>(fixed_parts(true, d), GAMMAS.re, GAMMAS.im, GAMMAS.mag);
}

bool gain_has_db(float gain) { return has_db(gain); }
float gain_db(float gain) { return power_db(gain); }

SweepOutcome sweep_search(SweptSide side, const SweepDevice& device, const SweepGrid& grid, float start_gain) {
    return side == SweptSide::source ? search<true>(device, grid, start_gain)
                                     : search<false>(device, grid, start_gain);
}

}  // namespace kestrel
