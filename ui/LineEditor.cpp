/*
 * Builds 256-bit key sets and runs a one-line text editor over a screen field. LineEditor edits a
 * copy of the caller's text, tracking s, the first visible character counted from 1, and p, the
 * cursor's offset from s. After each key it clamps both and redraws through DrawField, which also
 * cuts the copy to the field's maximum. The allowed and exits sets decide which keys type and
 * which end the edit.
 */
#include "ui/LineEditor.h"

#include <algorithm>

#include "ui/UiContext.h"
#include "platform/Keys.h"

namespace valdo {

KeySet KeysOf(std::string_view codes) {
  KeySet set;
  // Iterating as unsigned char keeps codes above 127 at bits 128 to 255 rather than negative
  // positions.
  for (unsigned char code : codes) set.set(code);
  return set;
}

KeySet KeysOf(std::initializer_list<int> codes) {
  KeySet set;
  // Codes outside 0 to 255 are dropped, since bitset::set would throw out_of_range for them.
  for (int code : codes)
    if (code >= 0 && code < 256) set.set(static_cast<std::size_t>(code));
  return set;
}

KeySet PrintableKeys() {
  KeySet set;
  for (std::size_t code = 32; code < 256; ++code) set.set(code);
  return set;
}

namespace {

struct Field {
  int Column, Row, Width, Maximum;
};

// Writes the visible part of the text, and one blank after a part shorter
// than the field (it wipes a character freed by a deletion). The rest of the
// field is left as it is; nothing is written past column 80.
void DrawField(UiContext& app, const Field& field, std::string& text, int first) {
  // The caller's working copy is cut here, so characters typed past the maximum vanish at the next
  // redraw.
  if (static_cast<int>(text.size()) > field.Maximum) text.resize(static_cast<std::size_t>(field.Maximum));
  std::string part;
  // When first lies past the text's end, part stays empty and only the wiping blank is written;
  // e.g. text "abc", first 2, width 5 gives "bc ".
  if (first - 1 < static_cast<int>(text.size()))
    part = text.substr(static_cast<std::size_t>(first - 1), static_cast<std::size_t>(field.Width));
  if (static_cast<int>(part.size()) < field.Width) part += ' ';
  // Cells from the field's column to the last screen column inclusive.
  const int room = ScreenColumns - field.Column + 1;
  if (room <= 0) return;
  if (static_cast<int>(part.size()) > room) part.resize(static_cast<std::size_t>(room));
  PutText(app, field.Column, field.Row, part, app.Screen.TextFore, app.Screen.TextBack);
}

}  // namespace

int LineEditor(UiContext& app, int column, int row, int width, int maximum, int start,
               const KeySet& allowed, const KeySet& exits, std::string& text, FirstCharacter first) {
  const Field field{column, row, width, maximum};
  SetOutputWindow(app, 1, 1, ScreenColumns, ScreenRows - 1);
  SetTextColours(app, app.Colours.FieldFore, app.Colours.FieldBack);

  const int callerLength = static_cast<int>(text.size());
  bool insert = true;
  int s = 1;  // first visible character, from 1
  int p = std::max(start, 0);  // cursor offset from s
  // A start at or past the text's end, an empty text included, puts the cursor on the field's
  // first cell.
  if (callerLength <= p) p = 0;
  std::string t = text;

  DrawField(app, field, t, s);
  MoveCursor(app, column + p, row);
  BlockCursor(app);

  int exitKey = 0;
  bool done = false;
  bool firstKey = true;
  while (!done) {
    const int key = ReadKey(app);
    // Only the very first key read can replace, even when that key is a cursor move.
    const bool replaces = firstKey && first == FirstCharacter::Replaces;
    firstKey = false;
    if (key == keys::Extended) {
      const int second = ReadKey(app);
      switch (second) {
        case keys::Right: ++p; break;
        case keys::Left: --p; break;
        case keys::Ins:
          insert = !insert;
          if (insert) BlockCursor(app); else LineCursor(app);
          break;
        case keys::Del:
          // s + p is the 1-based position of the character under the cursor; past the end there is
          // nothing to delete.
          if (s + p <= static_cast<int>(t.size())) t.erase(static_cast<std::size_t>(s + p - 1), 1);
          break;
        default: break;
      }
      // The key has already acted, so an exit key that also edits, such as Del, does both.
      if (second >= 0 && second < 256 && exits.test(static_cast<std::size_t>(second))) {
        exitKey = second;
        done = true;
      }
    } else {
      // Only codes below 32 can exit here; a printable code in exits is typed instead. The test
      // comes before the Backspace branch, so Backspace listed in exits erases and exits.
      if (key < 32 && key >= 0 && exits.test(static_cast<std::size_t>(key))) {
        exitKey = key;
        done = true;
      }
      if (key == keys::Backspace) {
        const int left = s + p - 1;  // the character left of the cursor, from 1
        if (left >= 1 && left <= static_cast<int>(t.size())) t.erase(static_cast<std::size_t>(left - 1), 1);
        // p may reach -1 here; the clamp below turns that into a one-character scroll left.
        --p;
      } else if (key == keys::Enter || key == keys::Esc) {
        exitKey = key;
        done = true;
      } else if (key >= 32 && key < 256 && allowed.test(static_cast<std::size_t>(key))) {
        if (replaces) {
          t.clear();
          s = 1;
          p = 0;
        }
        const std::size_t at = std::min(static_cast<std::size_t>(s + p - 1), t.size());
        const char character = static_cast<char>(key);
        if (insert) {
          t.insert(at, 1, character);
          // Typing at the field's last cell shifts the view. Example: width 10, s 1, p 9, nine
          // characters; after the insert s is 2 and p 10, and the clamp sets p to min(10, 10 - 2 +
          // 1) = 9.
          if (p == width - 1) ++s;
        } else if (at < t.size()) {
          t[at] = character;
        } else {
          t.push_back(character);
        }
        ++p;
      }
    }

    // Keep the cursor inside the text and the field, moving the view by one
    // character when it runs against either edge.
    const int length = static_cast<int>(t.size());
    if (p > width || p > length - s + 1 || p > maximum - s + 1) {
      p = std::min(width, std::min(length, maximum) - s + 1);
      if (s < length - width + 1 || s < callerLength - width + 1) ++s;
    }
    if (p < 0) {
      p = 0;
      if (s > 1) --s;
    }
    DrawField(app, field, t, s);
    MoveCursor(app, column + p, row);
  }
  text = t;
  return exitKey;
}

}  // namespace valdo
