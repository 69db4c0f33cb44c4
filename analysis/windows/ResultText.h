#pragma once
// Numbers as the result windows write them.
#include <cstdint>
#include <cstdio>
#include <string>

namespace valdo {

// A real with the given decimals, right-aligned in at least width columns.
inline std::string FixedText(double value, int width, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%*.*f", width, decimals, value);
  return text;
}

// A whole number right-aligned in at least width columns.
inline std::string CountText(std::int64_t value, int width) {
  char text[32];
  std::snprintf(text, sizeof text, "%*lld", width, static_cast<long long>(value));
  return text;
}

}  // namespace valdo
