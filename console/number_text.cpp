#include "console/number_text.h"

#include <cmath>
#include <cstdlib>

#include "console/detail/decimal.h"

namespace console {

std::string number_text(float value) {
    if (std::isnan(value)) return " nan";
    std::string sign = value < 0 ? "-" : " ";
    if (std::isinf(value)) return sign + "inf";
    detail::Decimal d = detail::round_significant(detail::exact_decimal(value), 7);
    const std::string& D = d.digits;
    int n = static_cast<int>(D.size());
    int e = d.exp10;
    if (d.is_zero()) return " 0";
    if (std::abs(e) <= 7 && n + e <= 7) {
        if (e >= 0) return sign + D + std::string(static_cast<std::size_t>(e), '0');
        const auto point = static_cast<std::size_t>(std::abs(n + e));  // digits before the point, or zeros after it
        if (n + e > 0) return sign + D.substr(0, point) + "." + D.substr(point);
        // Below 1: no zero before the point.
        return sign + "." + std::string(point, '0') + D;
    }
    int power = d.leading_power();
    std::string text = sign + D.substr(0, 1);
    if (n > 1) text += "." + D.substr(1);
    std::string digits = std::to_string(std::abs(power));
    if (digits.size() < 2) digits.insert(0, "0");
    return text + "E" + (power < 0 ? "-" : "+") + digits;
}

std::string number_text(std::int32_t value) {
    long long v = value;
    return (v < 0 ? "-" : " ") + std::to_string(std::llabs(v));
}

}  // namespace console
