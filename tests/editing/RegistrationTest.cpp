/*
 * Registers the editing commands on a fresh application and runs each sub-menu item of the codes,
 * subjects, transcription and statistics menus through queued keys, checking the model after each
 * run. Each block of Text, Enter and Key calls fills the script consumed by the RunSubMenuAction
 * that follows it. The runs share one model, so each item works on what the earlier items left
 * behind, and ScriptDone at the end shows every queued key was read.
 */
#include <gtest/gtest.h>

#include "session/Commands.h"
#include "editing/EditingFixture.h"

namespace valdo::test {
namespace {

// Each sub-menu item of this module runs its command.
TEST(EditingRegistration, SubMenuItemsRunTheirCommands) {
  EditorApp t;
  RegisterEditingCommands(t.App.Commands);
  t.Text("A").Enter().Text("alfa").Enter();
  EXPECT_TRUE(RunSubMenuAction(t.App, SubMenu::Codes, 1));
  t.Text("S1").Enter().Text("uno").Enter();
  EXPECT_TRUE(RunSubMenuAction(t.App, SubMenu::Subjects, 1));
  t.Text("S2").Enter().Enter();
  RunSubMenuAction(t.App, SubMenu::Subjects, 1);
  // A key typed as "A" is stored padded with blanks to four characters.
  EXPECT_EQ(Keys(t.M.Codes), std::vector<std::string>{"A   "});

  t.Text("01").Enter().Enter().Enter().Enter();
  EXPECT_TRUE(RunSubMenuAction(t.App, SubMenu::Transcription, 2));
  EXPECT_EQ(t.M.ObservationClock, (ClockTime{1, 0, 0, 0}));

  t.Enter().Enter().Enter().Enter().Text("A   ").Enter().Enter().Enter();
  t.Text("S1  ").Enter().Text("S2  ").Enter().Enter().Text("dos").Enter();
  EXPECT_TRUE(RunSubMenuAction(t.App, SubMenu::Transcription, 5));
  ASSERT_EQ(CountRecords(t.M.Transcript), 1u);

  t.Keyboard.Delays = {0};
  t.Esc();
  EXPECT_TRUE(RunSubMenuAction(t.App, SubMenu::Transcription, 1));
  EXPECT_TRUE(t.Showed(310));

  EXPECT_TRUE(RunSubMenuAction(t.App, SubMenu::Statistics, 10));
  EXPECT_EQ(CountRecords(t.M.Transcript), 1u);  // one code only: no matrix record
  // Giving the record a second code lets item 10 add one record, which item 11 then takes away
  // again.
  First(t.M.Transcript)->Pairs[1].Code = "A   ";
  EXPECT_TRUE(RunSubMenuAction(t.App, SubMenu::Statistics, 10));
  EXPECT_EQ(CountRecords(t.M.Transcript), 2u);
  EXPECT_TRUE(RunSubMenuAction(t.App, SubMenu::Statistics, 11));
  EXPECT_EQ(CountRecords(t.M.Transcript), 1u);

  t.Enter();
  for (int i = 0; i < 10; ++i) t.Enter();
  t.Text("X").Enter();
  EXPECT_TRUE(RunSubMenuAction(t.App, SubMenu::Transcription, 3));
  EXPECT_EQ(First(t.M.Transcript)->Observation, "Xdos");
  t.Enter().Key('s');
  EXPECT_TRUE(RunSubMenuAction(t.App, SubMenu::Transcription, 4));
  EXPECT_EQ(CountRecords(t.M.Transcript), 0u);

  t.Enter().Enter().Text("beta ").Enter();
  EXPECT_TRUE(RunSubMenuAction(t.App, SubMenu::Codes, 2));
  // The typed "beta " goes in front of the existing description "alfa".
  EXPECT_EQ(First(t.M.Codes)->Description, "beta alfa");
  t.Enter().Key('S');
  EXPECT_TRUE(RunSubMenuAction(t.App, SubMenu::Codes, 3));
  EXPECT_EQ(CountEntries(t.M.Codes), 0u);
  t.Enter().Enter().Text("z").Enter();
  EXPECT_TRUE(RunSubMenuAction(t.App, SubMenu::Subjects, 2));
  t.Down().Enter().Key('S');
  EXPECT_TRUE(RunSubMenuAction(t.App, SubMenu::Subjects, 3));
  EXPECT_EQ(Keys(t.M.Subjects), std::vector<std::string>{"S1  "});
  EXPECT_EQ(First(t.M.Subjects)->Description, "zuno");
  EXPECT_TRUE(t.ScriptDone());
}

}  // namespace
}  // namespace valdo::test
