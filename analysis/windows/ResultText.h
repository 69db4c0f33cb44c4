#pragma once
// Numbers as the result windows write them.
#include <cstdint>
#include <cstdio>
#include <string>

#include "model/FixedDecimal.h"
namespace valdo {

// A real with the given decimals, right-aligned in its width columns;
// asterisks when it does not fit.
inline std::string FixedText(double value, int width, int decimals) {
  return FixedDecimal(value, width, decimals, FixedOverflow::Asterisks);
}

// A whole number right-aligned in at least width columns.
inline std::string CountText(std::int64_t value, int width) {
  char text[32];
  std::snprintf(text, sizeof text, "%*lld", width, static_cast<long long>(value));
  return text;
}

}  // namespace valdo
