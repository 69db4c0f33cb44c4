#pragma once
// The canvas saved as a PNG picture: 640 x 480, 4-bit palette colours.
#include <string>
#include <vector>

#include "charts/Canvas.h"

namespace valdo {

// The picture's bytes; empty when the encoder failed.
std::string PngBytes(const Canvas& canvas);

// Writes the canvas to path (system bytes) as every output file is written:
// never over one of the inputs, never through a link, never over anything but
// a regular file, and the old file kept whole when the write fails. 0, or the
// error number.
int WritePng(const Canvas& canvas, const std::string& path, const std::vector<std::string>& inputs);

}  // namespace valdo
