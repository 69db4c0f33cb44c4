#pragma once
// A picture as sixel graphics: the bytes a terminal that shows sixels draws
// from the cursor's cell, with the chart palette in its colour registers.
#include <string>

#include "charts/ScaledPicture.h"

namespace valdo {

// The whole escape sequence, from DCS to ST; "" if the encoder failed.
std::string SixelOf(const IndexedPicture& picture);

}  // namespace valdo
