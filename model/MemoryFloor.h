#pragma once
// The memory floor: no node is created while fewer than MemoryFloor bytes of
// memory are free.
//
// Reading the machine's figure costs a file read, too much once per node when
// a reader creates a node per line. So a reading is reused while it is recent
// (fewer than RefreshEvery checks ago) and, less the bytes the model created
// since, stays well above the floor (RefreshMargin); near the floor every
// check reads the figure again.
#include <cstddef>
#include <cstdint>

#include "platform/Memory.h"

namespace valdo {

inline constexpr std::uint64_t MemoryFloor = 4100;

// How an operation that creates a node applies the floor.
enum class MemoryCheck {
  None,    // no test (a reader that made its own test for the line)
  Fresh,   // reads the free memory now: one node created for the user
  Cached,  // trusts a recent reading: a pass that creates a node per element
};

struct MemoryWatch {
  static constexpr std::uint32_t RefreshEvery = 4096;
  static constexpr std::uint64_t RefreshMargin = 1u << 20;

  // Where free memory is read; none means memory never runs short.
  MemoryGauge* Gauge = nullptr;

  bool HasReading = false;
  std::uint64_t LastReading = 0;
  std::uint64_t BytesSinceReading = 0;
  std::uint32_t ChecksSinceReading = 0;
};

// The free bytes now, from the gauge (a fresh reading).
std::uint64_t FreeMemory(MemoryWatch& watch);

// The user's path: 0 when at least MemoryFloor bytes are free, else
// MessageNumber::NoMemory, for the caller to show (waiting for a key).
int CheckMemoryFloor(MemoryWatch& watch);

// The readers' path (and any pass creating many nodes): true when at least
// `atLeast` bytes are free (MemoryFloor + 1 for "more than the floor"), from a
// recent reading when there is one; no message.
bool MemoryFloorHolds(MemoryWatch& watch, std::uint64_t atLeast = MemoryFloor);

// Applies a MemoryCheck: true when a node may be created.
bool PassesMemoryCheck(MemoryWatch& watch, MemoryCheck check);

// Counts bytes the model took since the last reading.
inline void NoteAllocation(MemoryWatch& watch, std::size_t bytes) { watch.BytesSinceReading += bytes; }

}  // namespace valdo
