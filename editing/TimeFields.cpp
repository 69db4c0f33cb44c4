/*
 * Edits the four two-digit time fields one after another with the line editor, moving by the exit
 * key, and formats numbers as two digits for them.
 */
#include "editing/TimeFields.h"

#include <algorithm>

#include "session/Application.h"
#include "model/TimeStamp.h"
#include "platform/Keys.h"
#include "ui/LineEditor.h"

namespace valdo {

namespace {

constexpr int HoursField = 0;
constexpr int MinutesField = 1;
constexpr int SecondsField = 2;
constexpr int HundredthsField = 3;

}  // namespace

std::string TwoDigits(int value) {
  // Negative values show as 00, and values of 100 or more keep all their digits.
  if (value < 0) value = 0;
  std::string text = std::to_string(value);
  return text.size() < 2 ? "0" + text : text;
}

TimeFieldsExit EditTimeFields(Application& app, int column, int row, TimeFieldTexts& texts,
                              int first) {
  static const KeySet digits = KeysOf("0123456789");
  static const KeySet hoursExits = KeysOf({keys::Down});
  static const KeySet otherExits = KeysOf({keys::Up, keys::Down});
  int field = first;
  for (;;) {
    std::string& text = texts[field];
    // A digit typed first starts the value anew, so 7 is 07 and not 7
    // followed by what the field held.
    const int key = LineEditor(app, column + 3 * field, row, 4, 2, 0, digits,
                               field == HoursField ? hoursExits : otherExits, text, FirstCharacter::Replaces);
    // Pads on the left to two characters: "7" becomes "07" and an emptied field becomes "00".
    text.insert(0, 2 - std::min<std::size_t>(text.size(), 2), '0');
    PutText(app, column + 3 * field, row, text, app.Colours.FieldFore, app.Colours.FieldBack);
    // A minute or second of 60 or more loops back into the same field before the key is looked at,
    // so neither Esc nor Up can leave it.
    if ((field == MinutesField || field == SecondsField) && ComponentValue(text) >= 60) continue;
    if (key == keys::Esc) return TimeFieldsExit::Abandoned;
    if (key == keys::Up) {
      // Hours is not given Up as an exit, which keeps this step from going below the hours field.
      --field;
    } else if (field == HundredthsField) {
      return TimeFieldsExit::Confirmed;
    } else {
      ++field;
    }
  }
}

}  // namespace valdo
