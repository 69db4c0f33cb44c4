#pragma once
// The one-line input field every text is typed into.
#include <bitset>
#include <string>
#include <string_view>

namespace valdo {

struct UiContext;

using KeySet = std::bitset<256>;

// The set of the given codes.
KeySet KeysOf(std::string_view codes);
KeySet KeysOf(std::initializer_list<int> codes);
// Every code from 32 to 255.
KeySet PrintableKeys();

// What a character typed as the field's very first key does: go into the
// text like any other, or replace the whole start text (a field that shows a
// value the user usually types anew, such as a two-digit time part).
enum class FirstCharacter { Inserts, Replaces };

// Edits text in a field of width columns at (column, row), keeping at most
// maximum characters; start is the cursor's first offset in the field. Only
// allowed codes of 32 and above are typed in. Ends on Enter, Esc, an
// ordinary key below 32 in exits, or an extended key whose second code is in
// exits, and returns that code. The edited text is written back on every
// exit, Esc included.
int LineEditor(UiContext& app, int column, int row, int width, int maximum, int start,
               const KeySet& allowed, const KeySet& exits, std::string& text,
               FirstCharacter first = FirstCharacter::Inserts);

}  // namespace valdo
