#include <gtest/gtest.h>

#include <new>

#include "session/Commands.h"
#include "support/TestApp.h"
#include "model/Messages.h"

namespace valdo {
namespace {

using test::TestApp;

TEST(Commands, PairsWithoutACommandDoNothing) {
  TestApp t;
  const ScreenSnapshot before = SaveScreen(t.App);
  EXPECT_FALSE(RunMainCommand(t.App, 1, 1));
  EXPECT_FALSE(RunSubMenuAction(t.App, SubMenu::Statistics, 9));
  SetMainCommand(t.App.Commands, 1, 2, Command{});
  EXPECT_FALSE(RunMainCommand(t.App, 1, 2));
  EXPECT_EQ(t.Grid.Cells, before.Cells);
}

TEST(Commands, RegisteredCommandsRunWithTheApplication) {
  TestApp t;
  int main = 0, sub = 0;
  SetMainCommand(t.App.Commands, 1, 2, [&](Application& app) {
    ++main;
    EXPECT_EQ(&app, &t.App);
  });
  SetSubMenuAction(t.App.Commands, SubMenu::Times, 4, [&](Application&) { ++sub; });
  EXPECT_TRUE(RunMainCommand(t.App, 1, 2));
  EXPECT_TRUE(RunSubMenuAction(t.App, SubMenu::Times, 4));
  EXPECT_FALSE(RunSubMenuAction(t.App, SubMenu::Partitions, 4));
  EXPECT_EQ(main, 1);
  EXPECT_EQ(sub, 1);
}

TEST(Commands, RunningOutOfMemoryEndsOnlyTheCommand) {
  TestApp t;
  const ScreenSnapshot before = SaveScreen(t.App);
  SetSubMenuAction(t.App.Commands, SubMenu::Codes, 1, [](Application& app) {
    DrawBox(app, 1, 1, 40, 10, 15, 4);
    app.Model.TranscriptionModified = true;
    throw std::bad_alloc();
  });
  EXPECT_THROW(RunSubMenuAction(t.App, SubMenu::Codes, 1), ScriptExhausted);
  const std::string text = MessageText(334);
  EXPECT_EQ(t.At(40 - static_cast<int>(text.size()) / 2, 18, static_cast<int>(text.size())),
            "No hay memoria suficiente para trabajar con seguridad")
      << t.Dump(16, 22);
  EXPECT_EQ(t.At(1, 1, 1), " ");

  TestApp u;
  SetSubMenuAction(u.App.Commands, SubMenu::Codes, 1, [](Application& app) {
    DrawBox(app, 1, 1, 40, 10, 15, 4);
    throw std::bad_alloc();
  });
  u.Key(' ');
  EXPECT_TRUE(RunSubMenuAction(u.App, SubMenu::Codes, 1));
  EXPECT_EQ(u.Grid.Cells, before.Cells);
}

}  // namespace
}  // namespace valdo
