#pragma once
// The canvas saved as a PNG picture: 640 x 480, 4-bit palette colours.
#include <string>

#include "charts/Canvas.h"

namespace valdo {

// Writes the canvas to path; "" when done, else what went wrong (one line).
std::string WritePng(const Canvas& canvas, const std::string& path);

}  // namespace valdo
