/*
 * Gives free memory in bytes. A decimal figure in VALDO_FREE_MEMORY, read once when the gauge is
 * built, takes precedence. Without it, each call reads MemAvailable from /proc/meminfo.
 */
#include "platform/Memory.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace valdo {

std::optional<std::uint64_t> ParseByteCount(const char* text) {
  if (text == nullptr || *text == '\0') return std::nullopt;
  std::uint64_t value = 0;
  for (const char* p = text; *p; ++p) {
    if (*p < '0' || *p > '9') return std::nullopt;
    std::uint64_t next = value * 10 + static_cast<std::uint64_t>(*p - '0');
    // Catches wrap-around. If value * 10 + digit passed the largest uint64, dividing the result by
    // 10 no longer gives value back, and the text is refused.
    if (next / 10 != value) return std::nullopt;
    value = next;
  }
  return value;
}

// An unset, empty or non-decimal variable leaves Override empty, so every call reads the system
// figure.
SystemMemoryGauge::SystemMemoryGauge() : Override(ParseByteCount(std::getenv("VALDO_FREE_MEMORY"))) {}

std::uint64_t SystemMemoryGauge::FreeBytes() {
  if (Override) return *Override;
  std::FILE* f = std::fopen("/proc/meminfo", "r");
  if (f == nullptr) return 0;
  char line[256];
  std::uint64_t kib = 0;
  while (std::fgets(line, sizeof line, f) != nullptr) {
    if (std::strncmp(line, "MemAvailable:", 13) == 0) {
      // The figure is in KiB; an unreadable file or a missing line gives 0.
      kib = std::strtoull(line + 13, nullptr, 10);
      break;
    }
  }
  std::fclose(f);
  return kib * 1024;
}

}  // namespace valdo
