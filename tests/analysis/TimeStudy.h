#pragma once
// Small studies for the time analyses: records given as (time, code,
// subject) with up to three pairs, inserted as the editors insert them.
#include <cstdio>
#include <string>
#include <vector>

#include "model/Model.h"

namespace valdo::test {

struct TimeEvent {
  std::string Time;
  std::string Code1, Subject1;
  std::string Code2 = "", Subject2 = "";
  std::string Code3 = "", Subject3 = "";
};

inline void AddEvents(Model& model, const std::vector<TimeEvent>& events) {
  for (const TimeEvent& e : events) {
    RecordValue value;
    value.Time = e.Time;
    value.Pairs[0].Code = e.Code1;
    value.Pairs[0].Subject = e.Subject1;
    value.Pairs[1].Code = e.Code2;
    value.Pairs[1].Subject = e.Subject2;
    value.Pairs[2].Code = e.Code3;
    value.Pairs[2].Subject = e.Subject3;
    InsertRecord(model, model.Transcript, value, MemoryCheck::None);
  }
}

// hhmmsscc of a whole number of seconds below an hour.
inline std::string At(int seconds, int hundredths = 0) {
  char text[9];
  std::snprintf(text, sizeof text, "00%02d%02d%02d", seconds / 60, seconds % 60, hundredths);
  return text;
}

}  // namespace valdo::test
