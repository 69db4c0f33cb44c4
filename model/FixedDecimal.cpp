#include "model/FixedDecimal.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace valdo {

namespace {

// |value| x 10^decimals rounded, halves away from zero. A decimal half that
// a double holds a hair below (2.675 is 2.67499999...) still counts as a
// half, as it was written.
double ScaledMagnitude(double value, int decimals) {
  const double scaled = std::fabs(value) * std::pow(10.0, decimals);
  const double whole = std::floor(scaled);
  const double tolerance = 1e-9 * std::max(1.0, scaled);
  return scaled - whole >= 0.5 - tolerance ? whole + 1 : whole;
}

}  // namespace

std::string FixedDecimal(double value, int width, int decimals, FixedOverflow overflow) {
  std::string text;
  if (!std::isfinite(value) || std::fabs(value) >= 1e15) {
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    text = buffer;
  } else {
    const double magnitude = ScaledMagnitude(value, decimals);
    char digits[40];
    std::snprintf(digits, sizeof digits, "%0*.0f", decimals + 1, magnitude);
    text = digits;
    if (decimals > 0) text.insert(text.size() - static_cast<std::size_t>(decimals), ".");
    if (value < 0 && magnitude != 0) text.insert(0, "-");
  }
  const auto size = static_cast<int>(text.size());
  if (size > width && overflow == FixedOverflow::Asterisks) return std::string(static_cast<std::size_t>(width), '*');
  if (size < width) text.insert(0, static_cast<std::size_t>(width - size), ' ');
  return text;
}

}  // namespace valdo
