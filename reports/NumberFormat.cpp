/*
 * Formats reals through FixedDecimal and whole numbers through snprintf, both right-aligned in at
 * least the given width.
 */
#include "reports/NumberFormat.h"

#include <cstdio>

#include "model/FixedDecimal.h"
namespace valdo {

std::string FormatReal(double value, int width, int decimals) { return FixedDecimal(value, width, decimals); }

std::string FormatWhole(std::int64_t value, int width) {
  char text[32];
  std::snprintf(text, sizeof text, "%*lld", width, static_cast<long long>(value));
  return text;
}

}  // namespace valdo
