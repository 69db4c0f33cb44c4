/*
 * Checks RunCommand. An empty command returns false and draws nothing, and a command receives the
 * same Application. A bad_alloc inside a command ends only that command: message 334 is shown and
 * the screen is restored.
 */
#include <gtest/gtest.h>

#include <new>

#include "session/Commands.h"
#include "support/TestApp.h"
#include "model/Messages.h"

namespace valdo {
namespace {

using test::TestApp;

TEST(Commands, AnEmptyCommandDoesNothing) {
  TestApp t;
  const ScreenSnapshot before = SaveScreen(t.App);
  EXPECT_FALSE(RunCommand(t.App, Command{}));
  EXPECT_EQ(t.Grid.Cells, before.Cells);
}

TEST(Commands, CommandsRunWithTheApplication) {
  TestApp t;
  int runs = 0;
  EXPECT_TRUE(RunCommand(t.App, [&](Application& app) {
    ++runs;
    EXPECT_EQ(&app, &t.App);
  }));
  EXPECT_EQ(runs, 1);
}

TEST(Commands, RunningOutOfMemoryEndsOnlyTheCommand) {
  TestApp t;
  const ScreenSnapshot before = SaveScreen(t.App);
  const Command failing = [](Application& app) {
    DrawBox(app, 1, 1, 40, 10, 15, 4);
    app.Model.TranscriptionModified = true;
    throw std::bad_alloc();
  };
  // No key is queued, so the memory message waits for a key and the script runs out; by then the
  // box drawn at 1,1 is already gone.
  EXPECT_THROW(RunCommand(t.App, failing), ScriptExhausted);
  const std::string text = MessageText(334);
  EXPECT_EQ(t.At(40 - static_cast<int>(text.size()) / 2, 18, static_cast<int>(text.size())),
            "No hay memoria suficiente para trabajar con seguridad")
      << t.Dump(16, 22);
  EXPECT_EQ(t.At(1, 1, 1), " ");

  // With a space queued, the message is acknowledged, RunCommand returns true and the screen
  // equals a fresh application's.
  TestApp u;
  u.Key(' ');
  EXPECT_TRUE(RunCommand(u.App, [](Application& app) {
    DrawBox(app, 1, 1, 40, 10, 15, 4);
    throw std::bad_alloc();
  }));
  EXPECT_EQ(u.Grid.Cells, before.Cells);
}

}  // namespace
}  // namespace valdo
