#pragma once
// cnv1to2: converts a version-1 transcription file into the current format.
#include <ostream>
#include <string>
#include <vector>

#include "platform/Memory.h"

namespace valdo {

// Runs the conversion for the command-line arguments (without the program's
// own name): exactly the input file and the output file, as the system names
// them. Progress and error texts go to console. The result is the exit
// status: 0 when the output is in place, ConverterFileStatus when a file could
// not be read or written (nothing is put in place then), ConverterUsageStatus
// for wrong arguments.
inline constexpr int ConverterFileStatus = 1;
inline constexpr int ConverterUsageStatus = 2;
int RunConverter(const std::vector<std::string>& arguments, std::ostream& console, MemoryGauge& memory);

}  // namespace valdo
