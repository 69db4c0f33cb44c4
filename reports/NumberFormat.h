#pragma once
// The number forms of the report layouts.
#include <cstdint>
#include <string>

namespace valdo {

// x:w:d: rounded to d decimals (FixedDecimal's rule), right-aligned in at
// least w characters.
std::string FormatReal(double value, int width, int decimals);
// n:w: right-aligned in at least w characters.
std::string FormatWhole(std::int64_t value, int width);

}  // namespace valdo
