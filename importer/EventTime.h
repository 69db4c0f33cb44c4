#pragma once
// Times of imported events, as hundredths of a second.
//
// Accepted forms: seconds ("12.5", "12,5", "1e+05"), hh:mm:ss.cc, hh:mm:ss
// and mm:ss (a fraction of the seconds allowed in each). Hundredths are
// rounded half away from zero from the digits as written, never through a
// binary fraction. Minutes and seconds of the clock forms are below 60.
#include <cstdint>
#include <optional>
#include <string_view>

namespace valdo {

// 99:59:59.99, the largest time a record can hold.
inline constexpr std::int64_t LargestEventTime = 99LL * 360000 + 59 * 6000 + 59 * 100 + 99;

// The time in hundredths, or nothing when the text is not a time of these
// forms; larger than LargestEventTime is returned as it is for the caller
// to refuse.
std::optional<std::int64_t> ParseEventTime(std::string_view text);

// A time in seconds only (the layout without a header line).
std::optional<std::int64_t> ParseEventSeconds(std::string_view text);

}  // namespace valdo
