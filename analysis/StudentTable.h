#pragma once
// The table of Student's t ("STIDENT.TBL"): rows of critical values for ten
// cumulative levels, read by linear interpolation to give the percentile of
// a t; and the text of the table as the program ships it.
//
// A row: degrees of freedom in characters 1-3, then ten values in 5-character
// fields starting at characters 6, 12, ..., 60. Column k holds t_k with
// P(|T| <= t_k) = TableLevels[k].
#include <array>
#include <string>
#include <string_view>

#include "platform/FileIo.h"

namespace valdo {

inline constexpr std::string_view StudentTableFileName = "STIDENT.TBL";
inline constexpr std::string_view StudentTableSignature = "#{Tabla t de Student}#";
inline constexpr std::array<double, 10> TableLevels = {0.10, 0.20, 0.30, 0.40, 0.50, 0.60, 0.70, 0.80, 0.90, 0.95};

struct TablePercentileResult {
  double Percentile = 0;
  int Message = 0;  // 0, or the message to show (the percentile is then 0)
};

// The percentile of |t| in the table read from source: the first row whose
// degrees of freedom reach the requested ones (else the last row), the first
// column whose value reaches |t|, and a straight line from the level before
// (from 0 at t = 0 for the first column). Beyond the last value of its row,
// |t| has the last level. A first line other than the signature, or no row,
// gives MessageNumber::StudentTableDamaged.
TablePercentileResult TablePercentile(ByteSource& source, double t, double degreesOfFreedom);

// The same on a file; MessageNumber::StudentTableMissing when it cannot be opened.
TablePercentileResult TablePercentileOfFile(const std::string& systemPath, double t, double degreesOfFreedom);

// Student's t distribution: the value x with P(T <= x) = probability for
// degreesOfFreedom (0: the normal distribution, the limit of large samples).
double StudentQuantile(double probability, int degreesOfFreedom);

// The degrees of freedom of the shipped rows; the last row, written as 999,
// holds the normal limit.
inline constexpr std::array<int, 37> StudentTableRows = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                                                         14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26,
                                                         27, 28, 29, 30, 40, 50, 60, 80, 100, 120, 999};

// The whole shipped file, CR LF lines: the signature and one row per entry
// of StudentTableRows, each value rounded to 3 decimals (fewer when it
// needs more than its 5 characters).
std::string StudentTableText();

}  // namespace valdo
