#pragma once
// The four two-digit time fields (hours, minutes, seconds, hundredths) that
// the record form and the time dialog share: each at the same row, three
// columns apart, width 4, digits only. Minutes and seconds of 60 or more are
// edited again before any other key acts, Esc included.
#include <array>
#include <string>

namespace valdo {

struct Application;

// The texts of the four fields, two digits each once edited.
using TimeFieldTexts = std::array<std::string, 4>;

enum class TimeFieldsExit { Confirmed, Abandoned };

// Edits the fields from field first (0 hours ... 3 hundredths) on. Enter and
// Down move to the next field and Up to the previous one (hours has no Up);
// the hundredths field left with Enter or Down confirms; Esc in any field
// abandons. A digit typed as a field's first key replaces its value; each
// edited text is padded on the left with "0" to two digits and shown so.
TimeFieldsExit EditTimeFields(Application& app, int column, int row, TimeFieldTexts& texts,
                              int first);

// Two digits with a leading zero.
std::string TwoDigits(int value);

}  // namespace valdo
