#pragma once
// Reals written with a fixed number of decimals, the one rule every window,
// report and chart label follows: halves round away from zero (1.125 with
// two decimals is 1.13), a value that rounds to zero has no sign (0.00,
// never -0.00), and the text is right-aligned in width.
#include <string>

namespace valdo {

// What a value wider than its width does: a report line widens; a window
// column shows asterisks of its width, so it never runs into the next.
enum class FixedOverflow { Widen, Asterisks };

std::string FixedDecimal(double value, int width, int decimals, FixedOverflow overflow = FixedOverflow::Widen);

}  // namespace valdo
