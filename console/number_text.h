#pragma once
// The number text: seven significant digits, plain or exponent form.
#include <cstdint>
#include <string>

namespace console {

// The sign character (blank or "-") and the digits, without the trailing
// blank that put_number adds: 0.05 gives " .05", -45 gives "-45".
std::string number_text(float value);
// A 32-bit integer with all its digits and the same sign position.
std::string number_text(std::int32_t value);

}  // namespace console
