#pragma once
// The frequency table for spreadsheets (".FRC"): one row per subject, one
// column per code, comma-separated, CR LF lines.
#include <string>

#include "analysis/Counting.h"
#include "model/Model.h"

namespace valdo {

inline constexpr std::string_view FrequencyFileExtension = ".FRC";

// The whole file: a header of the quoted code keys after an empty quoted
// cell, then for each subject entry its quoted key and, per code, the
// code's pairs with that subject (a group's with the group or its members)
// and a constant 0. Leaves in the CodeList's slots the frequencies of the
// last subject, as the export does.
std::string FrequencyFileText(const PairCounts& counts, Model& model);

}  // namespace valdo
