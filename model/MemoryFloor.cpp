/*
 * FreeMemory takes a fresh reading and resets the counters that MemoryFloorHolds uses to decide
 * whether an older reading may be reused; PassesMemoryCheck chooses between the two paths.
 */
#include "model/MemoryFloor.h"

#include <limits>

#include "model/MessageNumbers.h"

namespace valdo {

std::uint64_t FreeMemory(MemoryWatch& watch) {
  // Without a gauge the reading is the largest value, so every floor test passes.
  std::uint64_t bytes = watch.Gauge ? watch.Gauge->FreeBytes() : std::numeric_limits<std::uint64_t>::max();
  watch.HasReading = true;
  watch.LastReading = bytes;
  watch.BytesSinceReading = 0;
  watch.ChecksSinceReading = 0;
  return bytes;
}

int CheckMemoryFloor(MemoryWatch& watch) { return FreeMemory(watch) >= MemoryFloor ? 0 : MessageNumber::NoMemory; }

bool MemoryFloorHolds(MemoryWatch& watch, std::uint64_t atLeast) {
  if (watch.Gauge == nullptr) return true;
  ++watch.ChecksSinceReading;
  // The first comparison keeps the unsigned subtraction from wrapping. Example: with a 10 MiB
  // reading, 2 MiB noted since and a 4100-byte request, 8 MiB is at least 4100 + 1 MiB, so no new
  // reading is taken.
  if (watch.HasReading && watch.ChecksSinceReading < MemoryWatch::RefreshEvery &&
      watch.LastReading >= watch.BytesSinceReading &&
      watch.LastReading - watch.BytesSinceReading >= atLeast + MemoryWatch::RefreshMargin) {
    return true;
  }
  return FreeMemory(watch) >= atLeast;
}

bool PassesMemoryCheck(MemoryWatch& watch, MemoryCheck check) {
  switch (check) {
    case MemoryCheck::None:
      return true;
    case MemoryCheck::Fresh:
      return CheckMemoryFloor(watch) == 0;
    case MemoryCheck::Cached:
      return MemoryFloorHolds(watch);
  }
  return true;
}

}  // namespace valdo
