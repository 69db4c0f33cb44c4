#pragma once
// AskInterval: the time dialog in its interval form on an analysis interval.
#include <optional>

namespace valdo {

struct Application;

// Shows the message and lets the user edit `interval` (seconds); the value
// confirmed, or nothing on Esc. Nothing of the model is touched.
std::optional<double> AskInterval(Application& app, int message, double interval);

}  // namespace valdo
