/*
 * Runs each editing sub-menu row through the shell's menu table. The keys a command reads are
 * queued before the row is chosen, and the model is checked after each command.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "app/Shell.h"
#include "editing/EditingFixture.h"
#include "support/MenuRows.h"

namespace valdo::test {
namespace {

// Finds the row by its menu and item text and runs it with the full table.
bool Choose(EditorApp& t, const MenuId& menu, std::string_view item) {
  return RunMenuRow(t.App, Menus(), RowNamed(menu, item));
}

// Each sub-menu item of the editing commands runs its command.
TEST(EditingRows, SubMenuItemsRunTheirCommands) {
  EditorApp t;
  t.Text("A").Enter().Text("alfa").Enter();
  EXPECT_TRUE(Choose(t, SubMenu::Codes, "Nuevo"));
  t.Text("S1").Enter().Text("uno").Enter();
  EXPECT_TRUE(Choose(t, SubMenu::Subjects, "Nuevo"));
  // S2 is added with an empty description; only its later deletion is checked.
  t.Text("S2").Enter().Enter();
  Choose(t, SubMenu::Subjects, "Nuevo");
  // Codes are stored padded to four characters.
  EXPECT_EQ(Keys(t.M.Codes), std::vector<std::string>{"A   "});

  t.Text("01").Enter().Enter().Enter().Enter();
  EXPECT_TRUE(Choose(t, SubMenu::Transcription, "Set Time"));
  EXPECT_EQ(t.M.ObservationClock, (ClockTime{1, 0, 0, 0}));

  t.Enter().Enter().Enter().Enter().Text("A   ").Enter().Enter().Enter();
  t.Text("S1  ").Enter().Text("S2  ").Enter().Enter().Text("dos").Enter();
  EXPECT_TRUE(Choose(t, SubMenu::Transcription, "Añadir"));
  ASSERT_EQ(CountRecords(t.M.Transcript), 1u);

  t.Keyboard.Delays = {0};
  t.Esc();
  EXPECT_TRUE(Choose(t, SubMenu::Transcription, "Empezar"));
  EXPECT_TRUE(t.Showed(310));

  EXPECT_TRUE(Choose(t, SubMenu::Statistics, "Crear matriz de interaccion"));
  // A second code in the same record lets the create command add one matrix record, and the delete
  // command removes it.
  EXPECT_EQ(CountRecords(t.M.Transcript), 1u);  // one code only: no matrix record
  First(t.M.Transcript)->Pairs[1].Code = "A   ";
  EXPECT_TRUE(Choose(t, SubMenu::Statistics, "Crear matriz de interaccion"));
  EXPECT_EQ(CountRecords(t.M.Transcript), 2u);
  EXPECT_TRUE(Choose(t, SubMenu::Statistics, "Borrar matriz de interaccion"));
  EXPECT_EQ(CountRecords(t.M.Transcript), 1u);

  t.Enter();
  for (int i = 0; i < 10; ++i) t.Enter();
  t.Text("X").Enter();
  EXPECT_TRUE(Choose(t, SubMenu::Transcription, "Ver/Modificar"));
  // The typed "X" goes in before the existing "dos", as "beta " and "z" do before "alfa" and "uno"
  // below.
  EXPECT_EQ(First(t.M.Transcript)->Observation, "Xdos");
  t.Enter().Key('s');
  EXPECT_TRUE(Choose(t, SubMenu::Transcription, "Borrar"));
  EXPECT_EQ(CountRecords(t.M.Transcript), 0u);

  t.Enter().Enter().Text("beta ").Enter();
  EXPECT_TRUE(Choose(t, SubMenu::Codes, "Modificar"));
  EXPECT_EQ(First(t.M.Codes)->Description, "beta alfa");
  t.Enter().Key('S');
  EXPECT_TRUE(Choose(t, SubMenu::Codes, "Borrar"));
  EXPECT_EQ(CountEntries(t.M.Codes), 0u);
  t.Enter().Enter().Text("z").Enter();
  EXPECT_TRUE(Choose(t, SubMenu::Subjects, "Modificar"));
  // Down moves to the second subject, S2, so deleting it leaves only S1 with its edited
  // description.
  t.Down().Enter().Key('S');
  EXPECT_TRUE(Choose(t, SubMenu::Subjects, "Borrar"));
  EXPECT_EQ(Keys(t.M.Subjects), std::vector<std::string>{"S1  "});
  EXPECT_EQ(First(t.M.Subjects)->Description, "zuno");
  EXPECT_TRUE(t.ScriptDone());
}

}  // namespace
}  // namespace valdo::test
