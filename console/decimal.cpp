#include "console/detail/decimal.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace console::detail {
namespace {

// A natural number in base 10^9, least significant limb first.
using Big = std::vector<std::uint32_t>;
constexpr std::uint32_t LIMB = 1000000000u;

void multiply(Big& n, std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (auto& limb : n) {
        std::uint64_t v = std::uint64_t(limb) * factor + carry;
        limb = static_cast<std::uint32_t>(v % LIMB);
        carry = v / LIMB;
    }
    while (carry) {
        n.push_back(static_cast<std::uint32_t>(carry % LIMB));
        carry /= LIMB;
    }
}

std::string to_digits(const Big& n) {
    std::string s = std::to_string(n.back());
    for (std::size_t i = n.size() - 1; i-- > 0;) {
        std::string part = std::to_string(n[i]);
        s += std::string(9 - part.size(), '0') + part;
    }
    return s;
}

void normalise(Decimal& d) {
    std::size_t first = d.digits.find_first_not_of('0');
    if (first == std::string::npos) {
        d.digits = "0";
        d.exp10 = 0;
        return;
    }
    d.digits.erase(0, first);
    std::size_t last = d.digits.find_last_not_of('0');
    d.exp10 += static_cast<int>(d.digits.size() - 1 - last);
    d.digits.erase(last + 1);
}

// Keeps the first `keep` digits (keep >= 0), rounding half away from zero.
Decimal keep_digits(Decimal d, int keep) {
    const std::size_t n = d.digits.size(), k = static_cast<std::size_t>(keep);
    if (k >= n) return d;
    bool up = d.digits[k] >= '5';
    d.exp10 += static_cast<int>(n - k);
    d.digits.erase(k);
    if (up) {
        // The carry runs through the nines; past the first digit it adds one.
        std::size_t i = k;
        while (i > 0 && d.digits[i - 1] == '9') d.digits[--i] = '0';
        if (i > 0)
            ++d.digits[i - 1];
        else
            d.digits.insert(d.digits.begin(), '1');
    }
    if (d.digits.empty()) d.digits = "0";
    bool negative = d.negative;
    normalise(d);
    d.negative = negative;
    return d;
}

}  // namespace

Decimal exact_decimal(float value) {
    Decimal d;
    d.negative = std::signbit(value);
    if (value == 0 || !std::isfinite(value)) return d;
    int e = 0;
    float fraction = std::frexp(std::fabs(value), &e);
    // fabs(value) = mantissa * 2^(e - 24), mantissa an integer below 2^24.
    auto mantissa = static_cast<std::uint32_t>(std::ldexp(fraction, 24));
    int power = e - 24;
    Big n{mantissa % LIMB};
    if (mantissa >= LIMB) n.push_back(mantissa / LIMB);
    if (power >= 0) {
        for (int i = 0; i < power; ++i) multiply(n, 2);
    } else {
        // m * 2^-k = m * 5^k * 10^-k
        for (int i = 0; i < -power; ++i) multiply(n, 5);
        d.exp10 = power;
    }
    d.digits = to_digits(n);
    normalise(d);
    return d;
}

Decimal round_significant(Decimal d, int count) {
    return keep_digits(std::move(d), count < 0 ? 0 : count);
}

Decimal round_places(Decimal d, int places) {
    if (d.exp10 >= -places) return d;
    int drop = -places - d.exp10;
    int keep = static_cast<int>(d.digits.size()) - drop;
    if (keep < 0) {
        bool negative = d.negative;
        d = Decimal{};
        d.negative = negative;
        return d;
    }
    if (keep == 0) {
        // Below one unit of the last place: a half or more rounds up to it.
        bool up = d.digits[0] >= '5';
        d.digits = up ? "1" : "0";
        d.exp10 = up ? -places : 0;
        return d;
    }
    return keep_digits(std::move(d), keep);
}

void split_fixed(const Decimal& d, int places, std::string& integer, std::string& fraction) {
    integer.clear();
    fraction.assign(static_cast<std::size_t>(std::max(places, 0)), '0');
    if (d.is_zero()) return;
    for (std::size_t i = 0; i < d.digits.size(); ++i) {
        const int power = d.leading_power() - static_cast<int>(i);
        if (power >= 0) {
            integer += d.digits[i];
        } else if (-power <= places) {
            fraction[static_cast<std::size_t>(-power - 1)] = d.digits[i];
        }
    }
    if (!integer.empty() && d.exp10 > 0) integer.append(static_cast<std::size_t>(d.exp10), '0');
}

}  // namespace console::detail
