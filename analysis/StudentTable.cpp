/*
 * Reads the percentile of a t from the fixed-width table file and writes that table's text.
 * TablePercentile checks the signature line and walks rows until the degrees of freedom reach the
 * requested ones. Interpolate then places |t| between two levels of that row. StudentTableText
 * finds each critical value by bisection on the t distribution's cumulative, itself taken from the
 * regularized incomplete beta, and formats it so the columns land where ReadRow cuts them.
 */
#include "analysis/StudentTable.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "formats/LineReader.h"
#include "model/MessageNumbers.h"

namespace valdo {

namespace {

// The row head "%3d  " is 5 characters and a blank separates the 5-character fields, so field k
// starts at 5 + 6k, as StudentTableText writes it.
constexpr std::size_t FieldWidth = 5;
constexpr std::size_t FirstFieldStart = 5;  // character 6, from 0
constexpr std::size_t FieldStep = 6;

// A number as the table writes it: leading blanks, an optional sign, digits
// with an optional fraction and exponent, nothing after. Anything else reads
// as 0.
double FieldValue(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  text.remove_prefix(i);
  // std::from_chars takes a leading '-' but not '+', so the plus is dropped here.
  if (!text.empty() && text[0] == '+') text.remove_prefix(1);
  if (text.empty()) return 0;
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
  // Trailing text, as in "1.2x", makes the whole field read as 0.
  if (error != std::errc() || end != text.data() + text.size()) return 0;
  if (!std::isfinite(value)) return 0;
  return value;
}

std::string_view Cut(std::string_view line, std::size_t from, std::size_t length) {
  // A line shorter than a field's start yields an empty field, which reads as 0.
  if (from >= line.size()) return {};
  return line.substr(from, length);
}

struct Row {
  double DegreesOfFreedom = 0;
  std::array<double, 10> Values{};
};

Row ReadRow(std::string_view line) {
  Row row;
  row.DegreesOfFreedom = FieldValue(Cut(line, 0, 3));
  for (std::size_t k = 0; k < row.Values.size(); ++k) row.Values[k] = FieldValue(Cut(line, FirstFieldStart + k * FieldStep, FieldWidth));
  return row;
}

double Interpolate(const Row& row, double x) {
  for (std::size_t k = 0; k < row.Values.size(); ++k) {
    // Columns whose value is below |t| are skipped; the first value that reaches |t| closes the
    // interval.
    if (row.Values[k] < x) continue;
    // Below the first value the level rises on a line from 0 at t = 0: with a first value of 0.158
    // and |t| = 0.079, the percentile is 0.10 x 0.079 / 0.158 = 0.05.
    if (k == 0) return row.Values[0] != 0 ? x * TableLevels[0] / row.Values[0] : 0;
    const double span = row.Values[k] - row.Values[k - 1];
    if (span == 0) return 0;
    // Between columns, |t| = 2.0 with 1.812 at 0.90 and 2.228 at 0.95 gives 0.90 + 0.188 x 0.05 /
    // 0.416 ≈ 0.9226.
    return TableLevels[k - 1] + (x - row.Values[k - 1]) * (TableLevels[k] - TableLevels[k - 1]) / span;
  }
  return TableLevels.back();
}

}  // namespace

TablePercentileResult TablePercentile(ByteSource& source, double t, double degreesOfFreedom) {
  constexpr std::size_t Keep = 255;
  const double x = std::fabs(t);
  LineReader reader(source);
  // The first line must equal the signature before any row is read.
  if (reader.AtEnd() || reader.ReadLine(Keep) != StudentTableSignature) return {0, MessageNumber::StudentTableDamaged};
  bool any = false;
  Row row;
  while (!reader.AtEnd()) {
    row = ReadRow(reader.ReadLine(Keep));
    any = true;
    // The walk stops at the first row whose freedom reaches the request; if none does, row keeps
    // the last row read. In the shipped table, 150 degrees of freedom fall to the 999 row.
    if (row.DegreesOfFreedom >= degreesOfFreedom) break;
  }
  if (!any) return {0, MessageNumber::StudentTableDamaged};
  return {Interpolate(row, x), 0};
}

TablePercentileResult TablePercentileOfFile(const std::string& systemPath, double t, double degreesOfFreedom) {
  InputFile file;
  if (systemPath.empty() || file.Open(systemPath) != 0) return {0, MessageNumber::StudentTableMissing};
  return TablePercentile(file, t, degreesOfFreedom);
}

namespace {

// The continued fraction of the regularized incomplete beta function
// (modified Lentz), good where x < (a + 1) / (a + b + 2).
double BetaFraction(double a, double b, double x) {
  constexpr double Tiny = 1e-300;
  auto guard = [](double v) { return std::fabs(v) < Tiny ? Tiny : v; };
  double c = 1;
  // Tiny replaces a near-zero denominator so that no step divides by 0.
  double d = 1 / guard(1 - (a + b) * x / (a + 1));
  double h = d;
  // Each pass applies one even and one odd term. The loop stops when the odd step's factor is
  // within 1e-16 of 1, or after 1000 passes.
  for (int m = 1; m <= 1000; ++m) {
    const double even = m * (b - m) * x / ((a - 1 + 2 * m) * (a + 2 * m));
    d = 1 / guard(1 + even * d);
    c = guard(1 + even / c);
    h *= d * c;
    const double odd = -(a + m) * (a + b + m) * x / ((a + 2 * m) * (a + 1 + 2 * m));
    d = 1 / guard(1 + odd * d);
    c = guard(1 + odd / c);
    const double step = d * c;
    h *= step;
    if (std::fabs(step - 1) < 1e-16) break;
  }
  return h;
}

double RegularizedBeta(double a, double b, double x) {
  if (x <= 0) return 0;
  if (x >= 1) return 1;
  // This computes x^a (1 - x)^b / B(a, b) through logarithms, so that large a and b do not
  // overflow.
  const double front =
      std::exp(std::lgamma(a + b) - std::lgamma(a) - std::lgamma(b) + a * std::log(x) + b * std::log(1 - x));
  if (x < (a + 1) / (a + b + 2)) return front * BetaFraction(a, b, x) / a;
  // Past the point where the fraction converges well, the symmetry I_x(a, b) = 1 - I_{1-x}(b, a)
  // swaps the arguments.
  return 1 - front * BetaFraction(b, a, 1 - x) / b;
}

// P(T <= x) for x >= 0.
double StudentCumulative(double x, int degreesOfFreedom) {
  if (degreesOfFreedom <= 0) return 0.5 * std::erfc(-x / std::sqrt(2.0));
  const double n = degreesOfFreedom;
  // At x = 0 the beta argument is 1, RegularizedBeta gives 1, and the result is 0.5, the centre of
  // the distribution.
  return 1 - 0.5 * RegularizedBeta(n / 2, 0.5, n / (n + x * x));
}

std::string Field(double value) {
  char text[16];
  // The decimals keep the value to 5 characters after rounding. 9.9995 would round to 10.000 at 3
  // decimals, so it takes 2 and prints "10.00"; 12.706 prints "12.71" and 318.31 prints "318.3".
  const int decimals = value < 9.9995 ? 3 : value < 99.995 ? 2 : 1;
  std::snprintf(text, sizeof text, "%5.*f", decimals, value);
  return text;
}

}  // namespace

double StudentQuantile(double probability, int degreesOfFreedom) {
  // By symmetry about 0, a lower probability is the negated quantile of its complement, so the
  // search below looks only at x >= 0.
  if (probability < 0.5) return -StudentQuantile(1 - probability, degreesOfFreedom);
  double low = 0;
  double high = 1e6;
  // Bisection runs between 0 and 1e6, until the interval is narrower than 1e-13 relative to its
  // low end or after 200 halvings.
  for (int i = 0; i < 200 && high - low > 1e-13 * (1 + low); ++i) {
    const double middle = (low + high) / 2;
    (StudentCumulative(middle, degreesOfFreedom) < probability ? low : high) = middle;
  }
  return (low + high) / 2;
}

std::string StudentTableText() {
  constexpr int NormalRow = 999;
  std::string text(StudentTableSignature);
  text += "\r\n";
  for (const int df : StudentTableRows) {
    char head[8];
    std::snprintf(head, sizeof head, "%3d  ", df);
    text += head;
    for (std::size_t k = 0; k < TableLevels.size(); ++k) {
      if (k > 0) text += ' ';
      // Column k is a two-sided level: P(|T| <= t) = 0.95 needs the cumulative (1 + 0.95) / 2 =
      // 0.975. The 999 row passes 0 to get the normal limit.
      text += Field(StudentQuantile((1 + TableLevels[k]) / 2, df == NormalRow ? 0 : df));
    }
    text += "\r\n";
  }
  return text;
}

}  // namespace valdo
