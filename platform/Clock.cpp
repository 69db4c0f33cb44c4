/*
 * Reads std::chrono's steady clock, dropping milliseconds to whole hundredths, and each Pause
 * sleeps 5 milliseconds.
 */
#include "platform/Clock.h"

#include <chrono>
#include <thread>

namespace valdo {

std::int64_t SteadyClock::NowHundredths() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count() / 10;
}

void SteadyClock::Pause() { std::this_thread::sleep_for(std::chrono::milliseconds(5)); }

}  // namespace valdo
