/*
 * Tests LineEditor on a field at column 10, row 5, driving it through a TestApp whose keyboard is
 * scripted before the editor runs. Each test then checks the returned text and exit key, and the
 * screen cells, cursor column, cursor shape and colours the editor leaves. Every case builds its
 * own TestApp, so no queued key or screen state carries over. EditField also expects the
 * keyboard's script to be done once the editor returns, so a key left unread fails the test.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/Keys.h"
#include "support/TestApp.h"
#include "ui/LineEditor.h"

namespace valdo {
namespace {

using test::TestApp;

// The field's fixed position; every cell and cursor-column check below is counted from it.
constexpr int Column = 10;
constexpr int Row = 5;

// Holds the text as the editor left it and the key that ended the editing.
struct Edit {
  std::string Text;
  int ExitKey;
};

// Runs the editor on a field of width 4 at (10, 5) with every printable
// character allowed; the keys must end it.
Edit EditField(TestApp& t, std::string text, int width = 4, int maximum = 12, int start = 0,
         const KeySet& exits = {}) {
  // The editor changes text in place; it is a by-value copy, so the caller's string stays as
  // given.
  const int key = LineEditor(t.App, Column, Row, width, maximum, start, PrintableKeys(), exits, text);
  EXPECT_TRUE(t.Keyboard.ScriptDone());
  return {text, key};
}

TEST(LineEditor, InsertingPastTheFieldKeepsTheCursorOnTheBlankAfterTheText) {
  TestApp t;
  // The field is filled with marks first, so "cde " proves the editor blanks the cell after the
  // text. Five characters in width 4 scroll the view to "cde", with the cursor on column 13.
  PutText(t.App, Column, Row, "####", 7, 0);
  t.Text("abcde").Key(keys::Enter);
  const Edit edit = EditField(t, "");
  EXPECT_EQ(edit.Text, "abcde");
  EXPECT_EQ(edit.ExitKey, keys::Enter);
  EXPECT_EQ(t.At(Column, Row, 4), "cde ");
  EXPECT_EQ(t.Grid.CursorColumn, Column + 3);
  EXPECT_EQ(t.Grid.Cursor, CursorShape::Block);
  EXPECT_EQ(t.Attr(Column, Row), Attribute(0, 3));
}

// After Ins the cursor is an underline. Four characters fill width 4 and leave the cursor on
// column 14 without scrolling; a fifth scrolls the view to "bcde".
TEST(LineEditor, OverwriteReachesTheColumnAfterTheFieldThenScrolls) {
  TestApp t;
  t.Extended(keys::Ins).Text("abcd");
  t.Key(keys::Esc);
  Edit edit = EditField(t, "");
  EXPECT_EQ(edit.Text, "abcd");
  EXPECT_EQ(t.Grid.CursorColumn, Column + 4);
  EXPECT_EQ(t.Grid.Cursor, CursorShape::Underline);

  TestApp u;
  u.Extended(keys::Ins).Text("abcde").Key(keys::Enter);
  edit = EditField(u, "");
  EXPECT_EQ(edit.Text, "abcde");
  EXPECT_EQ(u.At(Column, Row, 4), "bcde");
  EXPECT_EQ(u.Grid.CursorColumn, Column + 4);
}

// Backspace on the first character and Del after the last change nothing. Right, Backspace, Del
// over "abc" removes a then b, and the freed cells are redrawn blank.
TEST(LineEditor, BackspaceAndDelAtTheEndsRemoveNothing) {
  TestApp t;
  t.Key(keys::Backspace).Key(keys::Enter);
  Edit edit = EditField(t, "abc");
  EXPECT_EQ(edit.Text, "abc");
  EXPECT_EQ(t.Grid.CursorColumn, Column);

  TestApp u;
  u.Extended(keys::Right).Extended(keys::Right).Extended(keys::Right).Extended(keys::Del);
  u.Key(keys::Enter);
  edit = EditField(u, "abc");
  EXPECT_EQ(edit.Text, "abc");
  EXPECT_EQ(u.Grid.CursorColumn, Column + 3);

  TestApp v;
  v.Extended(keys::Right).Key(keys::Backspace).Extended(keys::Del).Key(keys::Enter);
  edit = EditField(v, "abc");
  EXPECT_EQ(edit.Text, "c");
  EXPECT_EQ(v.At(Column, Row, 3), "c  ");
}

TEST(LineEditor, StartOffsetBeyondTheTextStartsOnTheFirstCharacter) {
  // Start 3 (the text's length) and start 7 (past it) both fall back to the first character. Start
  // 2 inserts before c.
  for (int start : {3, 7}) {
    TestApp t;
    t.Text("x").Key(keys::Enter);
    const Edit edit = EditField(t, "abc", 4, 12, start);
    EXPECT_EQ(edit.Text, "xabc") << "start " << start;
  }
  TestApp t;
  t.Text("x").Key(keys::Enter);
  EXPECT_EQ(EditField(t, "abc", 4, 12, 2).Text, "abxc");
}

TEST(LineEditor, CharactersBeyondTheMaximumAreDropped) {
  TestApp t;
  t.Text("abcdefg").Key(keys::Enter);
  // Width 10 with maximum 5: f and g are dropped and the sixth cell stays blank.
  const Edit edit = EditField(t, "", 10, 5);
  EXPECT_EQ(edit.Text, "abcde");
  EXPECT_EQ(t.At(Column, Row, 6), "abcde ");
}

TEST(LineEditor, ExitKeysEndTheEditing) {
  struct Case {
    const char* Name;
    KeySet Exits;
    bool Extended;
    int Code;
    int ExitKey;  // -1: the key does not end the editing (Enter follows)
  };
  const Case cases[] = {
      {"Tab in exits", KeysOf({keys::Tab}), false, keys::Tab, keys::Tab},
      {"Tab not in exits", {}, false, keys::Tab, -1},
      {"Up in exits", KeysOf({keys::Up}), true, keys::Up, keys::Up},
      {"H is typed, not Up", KeysOf({keys::Up}), false, 'H', -1},
      {"Esc", {}, false, keys::Esc, keys::Esc},
      {"F2 ignored", {}, true, 60, -1},
      {"Home ignored", {}, true, keys::Home, -1},
      {"Shift+Tab in exits", KeysOf({keys::ShiftTab}), true, keys::ShiftTab, keys::ShiftTab},
  };
  for (const Case& c : cases) {
    TestApp t;
    if (c.Extended) t.Extended(c.Code); else t.Key(c.Code);
    // Enter follows only keys expected not to end the editing. After an exit key it would stay
    // unread and fail EditField's script check.
    if (c.ExitKey < 0) t.Key(keys::Enter);
    const Edit edit = EditField(t, "ab", 4, 12, 0, c.Exits);
    EXPECT_EQ(edit.ExitKey, c.ExitKey < 0 ? keys::Enter : c.ExitKey) << c.Name;
    // Only the plain 'H' is inserted, at the start; every other case leaves "ab".
    EXPECT_EQ(edit.Text, !c.Extended && c.Code == 'H' ? "Hab" : "ab") << c.Name;
  }
}

TEST(LineEditor, EscReturnsTheTextAsEditedSoFar) {
  TestApp t;
  t.Text("zz").Key(keys::Esc);
  const Edit edit = EditField(t, "ab");
  EXPECT_EQ(edit.ExitKey, keys::Esc);
  EXPECT_EQ(edit.Text, "zzab");
}

TEST(LineEditor, OnlyAllowedCharactersAreTyped) {
  TestApp t;
  t.Text("1a2").Key(keys::Enter);
  std::string text;
  // Only digits are allowed, so 'a' is skipped and "12" kept.
  LineEditor(t.App, Column, Row, 4, 8, 0, KeysOf("0123456789"), {}, text);
  EXPECT_EQ(text, "12");
}

TEST(LineEditor, LeftAndRightScrollTheViewOneCharacterAtATime) {
  TestApp t;
  // Right five times over "abcdefgh" in a field of 4: the cursor stops in
  // the column after the field and the view moves on by one.
  for (int i = 0; i < 5; ++i) t.Extended(keys::Right);
  t.Key(keys::Enter);
  EditField(t, "abcdefgh");
  EXPECT_EQ(t.At(Column, Row, 4), "bcde");
  EXPECT_EQ(t.Grid.CursorColumn, Column + 4);

  TestApp u;
  for (int i = 0; i < 5; ++i) u.Extended(keys::Right);
  // Six Left from column 14 move back past the field's start, scrolling the view back to "abcd".
  for (int i = 0; i < 6; ++i) u.Extended(keys::Left);
  u.Key(keys::Enter);
  EditField(u, "abcdefgh");
  EXPECT_EQ(u.At(Column, Row, 4), "abcd");
  EXPECT_EQ(u.Grid.CursorColumn, Column);

  // Right past the end of a short text stays one after its last character.
  TestApp v;
  for (int i = 0; i < 4; ++i) v.Extended(keys::Right);
  v.Key(keys::Enter);
  EditField(v, "ab");
  EXPECT_EQ(v.Grid.CursorColumn, Column + 2);
}

TEST(LineEditor, LeavesTheOutputWindowAndFieldColours) {
  TestApp t;
  t.Key(keys::Enter);
  EditField(t, "x");
  // After returning, the output window spans rows 1 to 24 and 80 columns, and the text colours are
  // the field colours.
  EXPECT_EQ(t.App.Screen.Window.Top, 1);
  EXPECT_EQ(t.App.Screen.Window.Bottom, 24);
  EXPECT_EQ(t.App.Screen.Window.Right, 80);
  EXPECT_EQ(t.App.Screen.TextFore, t.App.Colours.FieldFore);
  EXPECT_EQ(t.App.Screen.TextBack, t.App.Colours.FieldBack);
}

TEST(LineEditor, NeverWritesPastTheRowEnd) {
  TestApp t;
  t.Text("abcdef").Key(keys::Enter);
  std::string text;
  // A width-6 field at column 78 reaches past column 80. Row 25's first cells staying blank show
  // that nothing was written beyond row 24's end.
  LineEditor(t.App, 78, 24, 6, 10, 0, PrintableKeys(), {}, text);
  EXPECT_EQ(text, "abcdef");
  EXPECT_EQ(t.At(1, 25, 3), "   ");
}

}  // namespace
}  // namespace valdo
