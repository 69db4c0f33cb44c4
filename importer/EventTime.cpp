/*
 * Turns the time texts of an events table into hundredths of a second. ParseEventTime reads the
 * h:mm:ss and m:ss forms, checking each part and passing the seconds with their fraction to
 * DecimalHundredths. A text with no colon goes to ParseEventSeconds, which refuses a leading plus
 * and otherwise reads a decimal number with an optional exponent.
 */
#include "importer/EventTime.h"

#include <string>

namespace valdo {

namespace {

constexpr std::int64_t Ceiling = 1'000'000'000'000LL;  // far past any time, so nothing overflows

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A decimal number of seconds with an optional fraction and exponent, in
// hundredths rounded half away from zero.
std::optional<std::int64_t> DecimalHundredths(std::string_view text) {
  std::string digits;
  long pointAt = -1;
  std::size_t i = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (IsDigit(c)) {
      digits.push_back(c);
    } else if ((c == '.' || c == ',') && pointAt < 0) {
      // Both '.' and ',' mark the fraction, but only the first one. A second one ends the digits
      // and, since it is not an exponent, makes the text invalid.
      pointAt = static_cast<long>(digits.size());
    } else {
      break;
    }
  }
  if (digits.empty()) return std::nullopt;
  if (pointAt < 0) pointAt = static_cast<long>(digits.size());
  if (i < text.size()) {
    if (text[i] != 'e' && text[i] != 'E') return std::nullopt;
    ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    if (i == text.size()) return std::nullopt;
    long exponent = 0;
    for (; i < text.size(); ++i) {
      // An exponent past 1000 is refused rather than being left to overflow long.
      if (!IsDigit(text[i]) || exponent > 1000) return std::nullopt;
      exponent = exponent * 10 + (text[i] - '0');
    }
    pointAt += negative ? -exponent : exponent;
  }
  // Whole hundredths are the digits before pointAt + 2; the next digit rounds.
  const long cut = pointAt + 2;
  std::int64_t value = 0;
  for (long k = 0; k < cut; ++k) {
    const char c = k < static_cast<long>(digits.size()) ? digits[static_cast<std::size_t>(k)] : '0';
    value = value * 10 + (c - '0');
    // Past Ceiling the value comes back clamped, and RowTime then refuses it as out of range.
    if (value > Ceiling) return Ceiling;
  }
  if (cut >= 0 && cut < static_cast<long>(digits.size()) && digits[static_cast<std::size_t>(cut)] >= '5') ++value;
  return value;
}

// One or two digits of a clock form, below 60 unless it leads.
std::optional<int> ClockPart(std::string_view part, bool leads) {
  if (part.empty() || part.size() > 2 || !IsDigit(part[0]) || (part.size() == 2 && !IsDigit(part[1]))) {
    return std::nullopt;
  }
  const int value = part.size() == 1 ? part[0] - '0' : (part[0] - '0') * 10 + (part[1] - '0');
  // Only hours may pass 59, up to the 99 that two digits allow. In the m:ss form, minutes are
  // checked like any other part.
  if (!leads && value > 59) return std::nullopt;
  return value;
}

}  // namespace

std::optional<std::int64_t> ParseEventSeconds(std::string_view text) {
  // A minus sign never parses either, because DecimalHundredths reads no sign.
  if (!text.empty() && text.front() == '+') return std::nullopt;
  return DecimalHundredths(text);
}

std::optional<std::int64_t> ParseEventTime(std::string_view text) {
  const std::size_t first = text.find(':');
  if (first == std::string_view::npos) return ParseEventSeconds(text);
  const std::size_t second = text.find(':', first + 1);
  const std::string_view lead = text.substr(0, first);
  // With a single colon there is no middle part, and the seconds follow the first colon.
  const std::string_view middle = second == std::string_view::npos ? std::string_view() : text.substr(first + 1, second - first - 1);
  const std::string_view last = text.substr((second == std::string_view::npos ? first : second) + 1);
  // The seconds with their fraction: two digits, then "." and digits or nothing.
  if (last.size() < 2 || !IsDigit(last[0]) || !IsDigit(last[1])) return std::nullopt;
  if (last.size() > 2 && (last[2] != '.' || last.size() == 3)) return std::nullopt;
  for (std::size_t k = 3; k < last.size(); ++k) {
    if (!IsDigit(last[k])) return std::nullopt;
  }
  const std::optional<std::int64_t> seconds = DecimalHundredths(last);
  // Comparing the two digits as text keeps the seconds below 60. For example, 1:02:03.5 gives 350
  // + 2·6000 + 1·360000 = 372350.
  if (!seconds || last.substr(0, 2) > "59") return std::nullopt;
  std::int64_t total = *seconds;
  if (second == std::string_view::npos) {
    const std::optional<int> minutes = ClockPart(lead, false);
    if (!minutes) return std::nullopt;
    return total + *minutes * 6000LL;
  }
  const std::optional<int> hours = ClockPart(lead, true);
  const std::optional<int> minutes = ClockPart(middle, false);
  // The middle part must be two digits, so 1:2:03 is refused, while hours may be one digit or two.
  if (!hours || !minutes || middle.size() != 2) return std::nullopt;
  return total + *minutes * 6000LL + *hours * 360000LL;
}

}  // namespace valdo
