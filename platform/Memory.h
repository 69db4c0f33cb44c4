#pragma once
// Free memory as the program reports it: the machine's available memory, or
// the figure VALDO_FREE_MEMORY gives.
#include <cstdint>
#include <optional>

namespace valdo {

class MemoryGauge {
 public:
  virtual ~MemoryGauge() = default;
  virtual std::uint64_t FreeBytes() = 0;
};

class SystemMemoryGauge : public MemoryGauge {
 public:
  // Reads VALDO_FREE_MEMORY once; without it, MemAvailable on every call.
  SystemMemoryGauge();
  std::uint64_t FreeBytes() override;

 private:
  std::optional<std::uint64_t> Override;
};

class FixedMemoryGauge : public MemoryGauge {
 public:
  explicit FixedMemoryGauge(std::uint64_t bytes) : Bytes(bytes) {}
  std::uint64_t FreeBytes() override { return Bytes; }
  std::uint64_t Bytes;
};

// Parses a decimal byte count; nothing for anything else.
std::optional<std::uint64_t> ParseByteCount(const char* text);

}  // namespace valdo
