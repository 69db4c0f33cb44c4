#pragma once
// Real-time transcription: the observation clock runs on row 1 until a key
// stops it, and the record form opens with the captured time. The clock
// stands still while the record is typed, so typing time is not counted.
namespace valdo {

struct Application;

// The key that stopped the clock, read whole.
struct ClockStopKey {
  int Code = 0;           // ordinary code, or an extended key's second code
  bool Extended = false;
};

// Runs the observation clock from its value until a key is pressed, showing
// it at (60, 1) on every pass and pausing between passes, and reads that key.
// The clock keeps the value at which it stopped.
ClockStopKey RunObservationClock(Application& app);

// The item " Empezar       ".
void RealTimeTranscription(Application& app);

}  // namespace valdo
