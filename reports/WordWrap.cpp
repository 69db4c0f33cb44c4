/*
 * Finds a break point by scanning back from column width over word characters. For "hola mundo" at
 * width 7, the scan stops after the blank and gives 5.
 */
#include "reports/WordWrap.h"

namespace valdo {

bool IsWrapWordCharacter(unsigned char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 128 && c <= 167);
}

std::size_t FindWrapPoint(std::string_view text, std::size_t width) {
  if (text.size() < width) return text.size();
  std::size_t p = width;  // positions count from 1
  while (p > 0 && IsWrapWordCharacter(static_cast<unsigned char>(text[p - 1]))) --p;
  return p == 0 ? width : p;
}

}  // namespace valdo
