#pragma once
// Continuous capture: the observation clock runs on row 1 and never stops
// for typing; one key stamps a record with a code of the catalogue and the
// current subject at the clock's time, so a live session is coded as it
// happens. Each record goes into the transcript at once, so a hang-up
// rescues every event captured so far.
#include <optional>
#include <string_view>

namespace valdo {

struct Application;

// The codes reached by one key, in catalogue order: "1" to "9", "0", then
// "a" to "z".
inline constexpr std::string_view CaptureKeys = "1234567890abcdefghijklmnopqrstuvwxyz";

// The position in catalogue order of the code a typed key stands for (a
// capital letter counts as its small one), or none.
std::optional<std::size_t> CaptureKeyIndex(int key);

// The item " Captura continua ".
void ContinuousCapture(Application& app);

}  // namespace valdo
