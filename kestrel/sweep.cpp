#include "kestrel/sweep.h"

#include <algorithm>
#include <atomic>
#include <cfenv>
#include <cfloat>
#include <cmath>
#include <system_error>
#include <thread>
#include <vector>

#include "kestrel/precision.h"
#include "numeric/processors.h"

namespace kestrel {
namespace {

// Intermediates are carried in double precision (the products of two
// singles exactly), and every value that the gain formula stores or hands
// to a helper is rounded to a single at the same place, so a grid point's
// gain is the single that the formula gives. A single operation on two
// singles is done in single precision: rounded once, it gives the same
// single as in double. The search visits millions of
// points, so this file is built to let the compiler vectorise the grid rows.
// A double: the vectorised rows carry four of them to a register.
using Lane = double;
inline float to_single(Lane value) { return static_cast<float>(value); }

struct Pair {
    float re, im;
};

// a b + c d and a b - c d of singles, rounded once: the products are exact
// in double, so a fused multiply-add gives the same double as the plain sum.
template <bool fused>
inline Lane sum(float a, float b, float c, float d) {
    if constexpr (fused) return __builtin_fma(Lane(a), b, Lane(c) * d);
    return Lane(a) * b + Lane(c) * d;
}
template <bool fused>
inline Lane difference(float a, float b, float c, float d) {
    if constexpr (fused) return __builtin_fma(Lane(a), b, -(Lane(c) * d));
    return Lane(a) * b - Lane(c) * d;
}

// 1 - S gamma, each part a single (the product formed by CMULRE and CMULIM).
template <bool fused = false>
inline Pair one_minus(Pair S, float g_re, float g_im) {
    const float p_re = to_single(difference<fused>(S.re, g_re, S.im, g_im));
    const float p_im = to_single(sum<fused>(S.re, g_im, S.im, g_re));
    return Pair{1 - p_re, -p_im};  // one operation on singles: rounded as in double
}

template <bool fused = false>
inline float magnitude(float re, float im) { return to_single(std::sqrt(sum<fused>(re, re, im, im))); }

// power_db without its checks, for the rows: the dB value of a gain that is
// above 0 and finite, the quotient of the natural logarithms first, then the
// factor.
inline float row_db(float gain) {
    return static_cast<float>(std::log(static_cast<long double>(gain)) / std::log(10.0L) * 10);
}

inline bool has_db(float gain) { return gain > 0 && gain <= FLT_MAX; }

// How far the port of S_near is from reflecting more than it receives when
// the other port is terminated in g, with m = 1 - S_far g as the gain
// formula stores it: |S_near + S12S21 g / m| < 1 taken times |m|, so that
// no division is needed, |m|^2 - |S_near m + S12S21 g|^2, above 0 when the
// port shows no negative resistance. A margin for a yes or no, not a stored
// value: the products of singles are exact in double, so the fused and the
// plain forms give the same double on every processor.
template <bool fused = false>
inline Lane port_margin(Pair S_near, Pair m, Pair S12S21, float g_re, float g_im) {
    const Lane n_re = difference<fused>(S_near.re, m.re, S_near.im, m.im) + difference<fused>(S12S21.re, g_re, S12S21.im, g_im);
    const Lane n_im = sum<fused>(S_near.re, m.im, S_near.im, m.re) + sum<fused>(S12S21.re, g_im, S12S21.im, g_re);
    return sum<fused>(m.re, m.re, m.im, m.im) - (n_re * n_re + n_im * n_im);
}

// The parts of the gain that the swept side does not change.
struct Fixed {
    Lane s21_squared;   // |S21|^2
    Lane fixed_factor;  // source sweep: 1 - |GAMMAL|^2; load sweep: |S21|^2 (1 - |GAMMAS|^2)
    Pair one_minus_fixed;  // source sweep: B = 1 - S22 GAMMAL; load sweep: A = 1 - S11 GAMMAS
    Pair S_swept;          // S11 for a source sweep, S22 for a load sweep
    Pair S_other;          // the other one
    Pair S12S21;
    Pair g;                // the fixed reflection coefficient
    bool stable;           // it is passive, and its port shows no negative resistance
};

Fixed fixed_parts(bool source, const SweepDevice& d, const Reflection& fixed) {
    Fixed x;
    x.s21_squared = Lane(d.SM21) * d.SM21;
    const Lane fixed_mismatch = 1 - Lane(fixed.mag) * fixed.mag;
    x.fixed_factor = source ? fixed_mismatch : x.s21_squared * fixed_mismatch;
    const Complex& other = source ? d.S22 : d.S11;
    const Complex& swept = source ? d.S11 : d.S22;
    x.S_other = Pair{other.re, other.im};
    x.S_swept = Pair{swept.re, swept.im};
    x.one_minus_fixed = one_minus(x.S_other, fixed.re, fixed.im);
    x.S12S21 = Pair{d.S12S21.re, d.S12S21.im};
    x.g = Pair{fixed.re, fixed.im};
    x.stable = fixed.mag < 1 && port_margin(x.S_swept, x.one_minus_fixed, x.S12S21, fixed.re, fixed.im) > 0;
    return x;
}

// The numerator of GT and |D| for the swept side's reflection coefficient
// (re, im, mag): GT = (|S21|^2 (1 - |GS|^2)) (1 - |GL|^2) / |D|^2 with
// D = (1 - S11 GS)(1 - S22 GL) - S12S21 GS GL. The squares of singles are
// exact in double, as the power function gives them. A product of two
// complex values is the same either way round, so one body serves both.
struct GainParts {
    Lane numerator;
    float d_mag;
};
template <bool source, bool fused = false>
inline GainParts gain_parts(const Fixed& x, float g_re, float g_im, float g_mag) {
    const Lane mismatch = 1 - Lane(g_mag) * g_mag;
    const Lane numerator = source ? (x.s21_squared * mismatch) * x.fixed_factor : x.fixed_factor * mismatch;
    const Pair v = one_minus<fused>(x.S_swept, g_re, g_im);
    const Pair w = x.one_minus_fixed;
    const float p_re = to_single(difference<fused>(g_re, x.g.re, g_im, x.g.im));
    const float p_im = to_single(sum<fused>(g_re, x.g.im, g_im, x.g.re));
    const float ab_re = to_single(difference<fused>(v.re, w.re, v.im, w.im));
    const float ab_im = to_single(sum<fused>(v.re, w.im, v.im, w.re));
    const float sp_re = to_single(difference<fused>(x.S12S21.re, p_re, x.S12S21.im, p_im));
    const float sp_im = to_single(sum<fused>(x.S12S21.re, p_im, x.S12S21.im, p_re));
    return GainParts{numerator, magnitude<fused>(ab_re - sp_re, ab_im - sp_im)};
}

template <bool source, bool fused = false>
inline float grid_gain(const Fixed& x, float g_re, float g_im, float g_mag) {
    const GainParts p = gain_parts<source, fused>(x, g_re, g_im, g_mag);
    return to_single(p.numerator / (Lane(p.d_mag) * p.d_mag));
}

// The j-th value of an axis is j step + start; for N = 0 no step can be
// formed and only the start value is visited.
inline float axis_step(float start, float end, float N) { return N == 0 ? 0 : to_single((Lane(end) - start) / N); }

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
    float reactance = to_single(Lane(j) * step_x + start_x);
    if (reactance == 0) reactance = 1E-4f;
    return reactance / Z0;  // one operation on singles
}

// The reflection coefficient (z - 1) / (z + 1) of a grid point, by CDIVRE
// and CDIVIM, and its magnitude.
struct GridGamma {
    float re, im, mag;
};
template <bool fused>
inline GridGamma grid_gamma(float a, float c, float zi) {  // a = Re z - 1, c = Re z + 1
    const Lane denominator = sum<fused>(c, c, zi, zi);
    const float g_re = to_single(sum<fused>(a, c, zi, zi) / denominator);
    const float g_im = to_single(difference<fused>(zi, c, a, zi) / denominator);
    return GridGamma{g_re, g_im, magnitude<fused>(g_re, g_im)};
}

// The gains of one row of a block; returns how many are not below `bar`.
template <bool source, bool fused>
inline int row_gains_body(const Fixed& fixed, float z_re, const float* __restrict z_im, int count, float bar,
                          float* __restrict gains) {
    // Local copies, so the compiler knows the stores cannot change them.
    const Fixed x = fixed;
    const float a = z_re + (-1), c = z_re + 1;
    int reaching = 0;
    for (int n = 0; n < count; ++n) {
        const GridGamma g = grid_gamma<fused>(a, c, z_im[n]);
        const float gain = grid_gain<source, fused>(x, g.re, g.im, g.mag);
        gains[n] = gain;
        reaching += gain >= bar;
    }
    return reaching;
}

// No gain where the swept termination is not passive or its port has a
// negative resistance: times 1 or 0 rather than a choice, which would keep
// the row from being vectorised; 0 times a gain (or not a number) has no
// dB value. Asked only of a row with a gain that reaches the bar (few, once
// the search has a threshold), so the reflection coefficients are formed
// again rather than kept for every row.
template <bool fused>
inline void keep_stable_body(const Fixed& fixed, float z_re, const float* __restrict z_im, int count,
                             float* __restrict gains) {
    const Fixed x = fixed;
    const float a = z_re + (-1), c = z_re + 1;
    for (int n = 0; n < count; ++n) {
        const GridGamma g = grid_gamma<fused>(a, c, z_im[n]);
        const Pair m = one_minus<fused>(x.S_swept, g.re, g.im);  // as the gain formula forms it
        gains[n] *= static_cast<float>((g.mag < 1) & (port_margin<fused>(x.S_other, m, x.S12S21, g.re, g.im) > 0));
    }
}

template <bool source>
int row_gains_plain(const Fixed& x, float z_re, const float* z_im, int count, float bar, float* gains) {
    return row_gains_body<source, false>(x, z_re, z_im, count, bar, gains);
}
void keep_stable_plain(const Fixed& x, float z_re, const float* z_im, int count, float* gains) {
    keep_stable_body<false>(x, z_re, z_im, count, gains);
}

#if defined(__x86_64__) && defined(__GNUC__)
#define HALCYON_FUSED 1
// The same with 256-bit vectors and fused multiply-adds, where the
// processor has them: the same singles, sooner.
template <bool source>
__attribute__((target("avx2,fma"))) int row_gains_fused(const Fixed& x, float z_re, const float* z_im, int count,
                                                        float bar, float* gains) {
    return row_gains_body<source, true>(x, z_re, z_im, count, bar, gains);
}
__attribute__((target("avx2,fma"))) void keep_stable_fused(const Fixed& x, float z_re, const float* z_im, int count,
                                                          float* gains) {
    keep_stable_body<true>(x, z_re, z_im, count, gains);
}
#endif

// Whether the amplifier is stable at the grid point of normalised
// impedance z_re + j zi, one point at a time: the same yes or no as the
// rows give (the fused and the plain forms agree).
inline bool point_stable(const Fixed& x, float z_re, float zi) {
    const GridGamma g = grid_gamma<false>(z_re + (-1), z_re + 1, zi);
    const Pair m = one_minus(x.S_swept, g.re, g.im);
    return g.mag < 1 && port_margin(x.S_other, m, x.S12S21, g.re, g.im) > 0;
}

// A row with no more gains than this reaching the bar has them checked one
// by one; a row with more, all at once.
constexpr int FEW = 8;

struct RowScan {
    int reaching;  // gains not below the bar
    bool checked;  // the gains of unstable points are taken out
};

// The gains of one row of a block.
template <bool source>
RowScan block_row(const Fixed& x, float z_re, const float* z_im, int count, float bar, float* gains) {
#ifdef HALCYON_FUSED
    static const bool fused = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
    if (fused) {
        const int reaching = row_gains_fused<source>(x, z_re, z_im, count, bar, gains);
        if (reaching > FEW) keep_stable_fused(x, z_re, z_im, count, gains);
        return RowScan{reaching, reaching > FEW};
    }
#endif
    const int reaching = row_gains_plain<source>(x, z_re, z_im, count, bar, gains);
    if (reaching > FEW) keep_stable_plain(x, z_re, z_im, count, gains);
    return RowScan{reaching, reaching > FEW};
}

// The lowest gain whose dB value is `db`, from a gain that has it. The
// singles of several gains round to one dB value, so a gain below the best
// one can still tie with it.
inline float lowest_gain_of(float db, float gain) {
    for (int n = 0; n < 64; ++n) {
        const float below = std::nextafter(gain, 0.0f);
        if (!has_db(below) || row_db(below) != db) break;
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
        db = row_db(g);
        bar = lowest_gain_of(db, g);
    }
    // Whether a point of this gain could be taken: the logarithm is needed
    // only then.
    bool may_take(float g) const { return g >= bar && has_db(g); }
    void offer(float g, long long pk, long long pj) {
        const float value = row_db(g);
        const bool earlier = moved && (pk < k || (pk == k && pj < j));
        if (has_threshold && !(value > db) && !(value == db && earlier)) return;
        if (!has_threshold || value != db) bar = lowest_gain_of(value, g);
        has_threshold = moved = true;
        db = value, k = pk, j = pj;
    }
    // The best of a later part of the grid, searched from the same start:
    // it replaces this one only with a higher dB value, so a tie keeps the
    // earlier point.
    void merge(const Best& later) {
        if (later.moved && (!moved || later.db > db)) *this = later;
    }
};

// The grid's axes as the search forms them.
struct Axes {
    float step_r, step_x, start_r, start_x, Z0;
    long long points;  // on each axis
};

Axes axes_of(const SweepGrid& g, float Z0) {
    return Axes{axis_step(g.start_r, g.end_r, g.N), axis_step(g.start_x, g.end_x, g.N), g.start_r, g.start_x, Z0,
                axis_count(g.N)};
}

inline float row_z_re(long long k, const Axes& a) { return to_single(Lane(k) * a.step_r + a.start_r) / a.Z0; }

// Rows k0 to k1 (excluded) of the grid, from the running best `best`.
template <bool source>
Best search_rows(const Fixed& x, const Axes& a, Best best, long long k0, long long k1) {
    float z_im[BLOCK], gains[BLOCK];
    for (long long j0 = 0; j0 < a.points; j0 += BLOCK) {
        const int count = static_cast<int>(std::min<long long>(a.points - j0, BLOCK));
        for (int n = 0; n < count; ++n) z_im[n] = column_z_im(j0 + n, a.step_x, a.start_x, a.Z0);
        for (long long k = k0; k < k1; ++k) {
            const float z_re = row_z_re(k, a);
            const RowScan scan = block_row<source>(x, z_re, z_im, count, best.bar, gains);
            if (scan.reaching == 0) continue;
            for (int n = 0; n < count; ++n)
                if (best.may_take(gains[n]) && (scan.checked || point_stable(x, z_re, z_im[n])))
                    best.offer(gains[n], k, j0 + n);
        }
    }
    return best;
}

// Below this many points a grid is searched on one thread: starting the
// others would cost more than they save.
constexpr long long SERIAL_POINTS = 1 << 16;

unsigned worker_count(unsigned threads, long long points) {
    if (threads == 0) threads = points * points < SERIAL_POINTS ? 1 : numeric::processors_allowed();
    return static_cast<unsigned>(std::min<long long>(threads, std::max(points, 1LL)));
}

// The rows in consecutive ranges, a few per thread so that a thread slowed
// by the rest of the machine holds up little; each range is searched from
// the start alone and the ranges are merged in grid order, which gives the
// point the visit in order gives.
template <bool source>
Best search_grid(const Fixed& x, const Axes& a, const Best& start, unsigned threads) {
    if (threads <= 1) return search_rows<source>(x, a, start, 0, a.points);
    const long long ranges = std::min<long long>(a.points, 4LL * threads);
    std::vector<Best> found(static_cast<size_t>(ranges), start);
    std::atomic<long long> next{0};
    auto work = [&] {
        for (long long r = next++; r < ranges; r = next++)
            found[static_cast<size_t>(r)] =
                search_rows<source>(x, a, start, a.points * r / ranges, a.points * (r + 1) / ranges);
    };
    std::vector<std::thread> pool;
    try {
        for (unsigned t = 1; t < threads; ++t) pool.emplace_back(work);
    } catch (const std::system_error&) {
        // No more threads to be had: those running, and this one, do the rest.
    }
    work();
    for (std::thread& t : pool) t.join();
    Best best = start;
    for (const Best& b : found) best.merge(b);
    return best;
}

template <bool source>
SweepOutcome search(const SweepDevice& d, const Reflection& fixed, const SweepGrid& g, const PointGain& start,
                    unsigned threads) {
    const Fixed x = fixed_parts(source, d, fixed);
    const Axes a = axes_of(g, d.Z0);
    SweepOutcome out;
    out.points = a.points * a.points;
    if (!x.stable) return out;  // no point of the grid is a candidate
    Best best;
    if (start.candidate()) best.start(start.GT);
    best = search_grid<source>(x, a, best, worker_count(threads, a.points));
    if (best.moved) {
        out.moved = true;
        out.z = Complex{row_z_re(best.k, a), column_z_im(best.j, a.step_x, a.start_x, a.Z0)};
        out.db = best.db;
    }
    return out;
}

// Leaves the floating-point flags of the thread as it found them: points
// without a finite gain raise them, and they are no fault of the caller's.
class FlagsKept {
public:
    FlagsKept() { std::fegetexceptflag(&saved_, FE_ALL_EXCEPT); }
    ~FlagsKept() { std::fesetexceptflag(&saved_, FE_ALL_EXCEPT); }
    FlagsKept(const FlagsKept&) = delete;
    FlagsKept& operator=(const FlagsKept&) = delete;

private:
    std::fexcept_t saved_;
};

// GT and its dB value, as far as they have one.
PointGain gain_values(const Fixed& x, const Reflection& GAMMAS) {
    using Value = PointGain::Value;
    numeric::FaultScope scope;
    PointGain r;
    const GainParts p = gain_parts<true>(x, GAMMAS.re, GAMMAS.im, GAMMAS.mag);
    // The quotient in double, as the grid's rows form it.
    const Lane divisor = Lane(p.d_mag) * p.d_mag;
    r.GT = numeric::single(divisor == 0 ? numeric::quotient(p.numerator, divisor) : p.numerator / divisor);
    if (scope.stops(r.stop, Value::GT)) return r;
    r.GTDB = power_db(r.GT);
    scope.stops(r.stop, Value::GTDB);
    return r;
}

}  // namespace

SweepDevice sweep_device(const State& s) {
    SweepDevice d;
    d.S11 = s.device.two_port.S(1, 1).z();
    d.S22 = s.device.two_port.S(2, 2).z();
    d.S12S21 = s.device.two_port.S12S21;
    d.SM21 = s.device.two_port.S(2, 1).mag;
    d.Z0 = Z0_OHMS;
    return d;
}

PointGain point_gain(const SweepDevice& device, const Reflection& GAMMAS, const Reflection& GAMMAL) {
    const FlagsKept kept;
    const Fixed x = fixed_parts(true, device, GAMMAL);
    PointGain r = gain_values(x, GAMMAS);
    const Pair m = one_minus(x.S_swept, GAMMAS.re, GAMMAS.im);
    r.stable = x.stable && GAMMAS.mag < 1 && port_margin(x.S_other, m, x.S12S21, GAMMAS.re, GAMMAS.im) > 0;
    return r;
}

SweepOutcome sweep_search(SweptSide side, const SweepDevice& device, const Reflection& fixed, const SweepGrid& grid,
                          const PointGain& start, unsigned threads) {
    const FlagsKept kept;
    return side == SweptSide::source ? search<true>(device, fixed, grid, start, threads)
                                     : search<false>(device, fixed, grid, start, threads);
}

}  // namespace kestrel
