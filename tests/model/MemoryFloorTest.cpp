/*
 * Checks the memory floor checks with a gauge that counts each FreeBytes call. CheckMemoryFloor
 * reads the gauge on every call and returns a message number. MemoryFloorHolds reuses an earlier
 * reading while the estimate stays far above the floor and reads again near it. A watch with no
 * gauge refuses nothing.
 */
#include <gtest/gtest.h>

#include "model/MessageNumbers.h"
#include "model/Model.h"
#include "platform/Memory.h"

namespace valdo {
namespace {

class CountingGauge : public MemoryGauge {
 public:
  explicit CountingGauge(std::uint64_t bytes) : Bytes(bytes) {}
  std::uint64_t FreeBytes() override {
    // Each reading is counted, so a test can tell how often the watch asked the gauge.
    ++Readings;
    return Bytes;
  }
  std::uint64_t Bytes;
  int Readings = 0;
};

TEST(MemoryFloor, UserPathReadsEveryTimeAndNamesTheMessage) {
  CountingGauge gauge(4100);
  MemoryWatch watch;
  watch.Gauge = &gauge;
  EXPECT_EQ(CheckMemoryFloor(watch), 0);
  // One byte less than the 4100 that passed is enough to be refused.
  gauge.Bytes = 4099;
  EXPECT_EQ(CheckMemoryFloor(watch), MessageNumber::NoMemory);
  // Two checks gave two readings, so this path keeps no earlier reading.
  EXPECT_EQ(gauge.Readings, 2);
}

TEST(MemoryFloor, ReaderPathTakesAStricterFloor) {
  FixedMemoryGauge gauge(MemoryFloor);
  MemoryWatch watch;
  watch.Gauge = &gauge;
  EXPECT_TRUE(MemoryFloorHolds(watch));
  // At exactly MemoryFloor free bytes the default check holds, but a stricter floor one byte
  // higher fails, so the comparison is at-least.
  EXPECT_FALSE(MemoryFloorHolds(watch, MemoryFloor + 1));  // "more than the floor"
}

TEST(MemoryFloor, NoGaugeNeverRefuses) {
  MemoryWatch watch;
  EXPECT_EQ(CheckMemoryFloor(watch), 0);
  EXPECT_TRUE(MemoryFloorHolds(watch));
}

TEST(MemoryFloor, ReaderPathReusesAFarReading) {
  // 4 GiB keeps the estimate far above the floor for the whole loop.
  CountingGauge gauge(1ull << 32);
  Model m;
  m.Memory.Gauge = &gauge;
  TranscriptLoader loader(m, m.Transcript);
  RecordValue v;
  for (int i = 0; i < 100000; ++i) {
    ASSERT_TRUE(MemoryFloorHolds(m.Memory));
    loader.Add(v);
  }
  // If the watch reads the gauge at most once per RefreshEvery checks, 100000 checks need at most
  // 100000 / RefreshEvery + 1 readings.
  EXPECT_LE(gauge.Readings, 100000 / static_cast<int>(MemoryWatch::RefreshEvery) + 1);
}

TEST(MemoryFloor, ReaderPathReadsAgainNearTheFloor) {
  // The first estimate sits 1000 bytes above floor plus margin, far enough to be reused.
  CountingGauge gauge(MemoryFloor + MemoryWatch::RefreshMargin + 1000);
  MemoryWatch watch;
  watch.Gauge = &gauge;
  EXPECT_TRUE(MemoryFloorHolds(watch));
  EXPECT_TRUE(MemoryFloorHolds(watch));
  EXPECT_EQ(gauge.Readings, 1);
  // The model took bytes since: the estimate comes near the floor.
  NoteAllocation(watch, 2000);
  gauge.Bytes = MemoryFloor - 1;
  // After 2000 bytes are noted the estimate falls inside the margin, so the watch reads again and
  // sees one byte under the floor.
  EXPECT_FALSE(MemoryFloorHolds(watch));
  EXPECT_EQ(gauge.Readings, 2);
  // Once the watch is under the floor, every check reads again.
  EXPECT_FALSE(MemoryFloorHolds(watch));
  EXPECT_EQ(gauge.Readings, 3);
}

}  // namespace
}  // namespace valdo
