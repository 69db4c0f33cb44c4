#pragma once
// Monotonic time in hundredths of a second; injectable so that timed loops
// (the running observation clock) are tested without sleeping.
#include <cstdint>

namespace valdo {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual std::int64_t NowHundredths() = 0;
  // Gives the processor away for a short while inside a polling loop.
  virtual void Pause() = 0;
};

class SteadyClock : public Clock {
 public:
  std::int64_t NowHundredths() override;
  void Pause() override;  // about 5 ms
};

// Test clock: time moves only when told to, or by Step on every Pause.
class ManualClock : public Clock {
 public:
  std::int64_t NowHundredths() override { return Now; }
  void Pause() override { Now += Step; }
  std::int64_t Now = 0;
  std::int64_t Step = 0;
};

}  // namespace valdo
