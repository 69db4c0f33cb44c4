/*
 * Drives the program's shell by queueing keys on a test application, then checks the screens it
 * leaves, the menu state and which commands ran. The Shell fixture starts the program past its
 * About box. It points the data directories at a temporary folder holding a help file built from
 * the given topic lines. It can also swap menu commands for recorders that log their names. Each
 * test queues keys, runs one MainLoopPass or RunUntilWaiting, and reads cells and attributes off
 * the grid; a ScriptExhausted throw marks the point where the program waits for a key that is not
 * there.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Shell.h"
#include "platform/Keys.h"
#include "support/FileBytes.h"
#include "support/Lines.h"
#include "support/MenuRows.h"
#include "support/TempDir.h"
#include "support/TestApp.h"

namespace valdo {
namespace {

using test::TestApp;

// An application past start-up (the About box dismissed), with its help
// looked for in a directory of its own holding the given topics.
struct Shell : TestApp {
  // The help file is written before start-up so its topics exist. The space must be queued before
  // StartUp, because StartUp waits on the About box for a key; with no key queued, StartUp throws,
  // as the About box test shows. DataDirectories is assigned only after StartUp returns.
  explicit Shell(bool monochrome = false, const std::vector<std::string>& help = {}) {
    test::WriteBytes(HelpDirectory.Root / "VALDO.HLP", test::Lines(help));
    Key(' ');
    StartUp(App, monochrome);
    App.DataDirectories = {HelpDirectory.Root.string()};
  }

  // Runs main loop passes until the keys are used up; the last pass stops
  // while it waits for a key, leaving its screen to be looked at.
  void RunUntilWaiting() {
    // Running out of keys is the only expected way out. If a pass sets ExitRequested, the loop
    // ends without the throw and this expectation fails.
    EXPECT_THROW(
        while (!App.ExitRequested) MainLoopPass(App, Rows),
        ScriptExhausted);
  }
  // Counts how many times the recorder with this name ran; each matching entry adds the bool
  // result of the comparison, which is 1.
  int Calls(const std::string& name) const {
    int n = 0;
    for (const std::string& call : Log) n += call == name;
    return n;
  }
  // The command captures this, so it must not be run after the fixture is gone.
  Command Recorder(const std::string& name) {
    return [this, name](Application&) { Log.push_back(name); };
  }

  test::TempDir HelpDirectory{"valdo-shell"};
  std::vector<std::string> Log;
  // The program's menu, some of whose commands a test replaces.
  MenuTable Rows = Menus();
};

// argv arrays for MonochromeFromArguments, each starting with the program name.
const char* Args0[] = {"valdo"};
const char* ArgsM[] = {"valdo", "m"};
const char* ArgsBigM[] = {"valdo", "M"};
const char* ArgsMono[] = {"valdo", "mono"};
const char* ArgsSecond[] = {"valdo", "x", "m"};
const char* ArgsEmpty[] = {"valdo", ""};

// Only the first argument counts, and it must be exactly m or M. The values mono, an empty string,
// and m in second place all keep colour; with argc 1 there is nothing to look at.
TEST(Shell, MonochromeOnlyFromAFirstArgumentOfExactlyMOrCapitalM) {
  EXPECT_FALSE(MonochromeFromArguments(1, Args0));
  EXPECT_TRUE(MonochromeFromArguments(2, ArgsM));
  EXPECT_TRUE(MonochromeFromArguments(2, ArgsBigM));
  EXPECT_FALSE(MonochromeFromArguments(2, ArgsMono));
  EXPECT_FALSE(MonochromeFromArguments(3, ArgsSecond));
  EXPECT_FALSE(MonochromeFromArguments(2, ArgsEmpty));
}

// No key is queued, so StartUp throws while the About box is up and the test sees it drawn. The
// frame runs from column 17, row 5 to column 63, row 23. The cursor is hidden, and the top row
// still shows the free-memory text behind the box.
TEST(Shell, AboutBoxCoversTheMainScreenUntilAKey) {
  TestApp t;
  EXPECT_THROW(StartUp(t.App, false), ScriptExhausted);
  const ColourScheme& c = t.App.Colours;
  EXPECT_EQ(t.At(17, 5, 3), "┌──") << t.Dump();
  EXPECT_EQ(t.At(63, 23, 1), "┘");
  EXPECT_EQ(t.At(18, 6, 33), "               VALDOMERICUS  v2.0");
  EXPECT_EQ(t.Attr(33, 6), Attribute(c.AboutTitleFore, c.AboutBack));
  EXPECT_EQ(t.Attr(17, 5), Attribute(c.AboutFrameFore, c.AboutBack));
  EXPECT_EQ(t.Attr(64, 6), Attribute(8, 0));
  EXPECT_EQ(t.Attr(40, 24), Attribute(8, 0));
  EXPECT_EQ(t.Grid.Cursor, CursorShape::Hidden);
  EXPECT_EQ(t.At(35, 1, 19), "123456 Bytes Libres");
  // Its notice follows in the other About colours.
  bool notice = false, detail = false;
  // Column 20 of rows 7 to 22 is scanned for a non-blank cell in each of the two colours. Both
  // colours must appear somewhere, whatever row they fall on.
  for (int row = 7; row <= 22; ++row) {
    notice |= t.Attr(20, row) == Attribute(c.AboutNoticeFore, c.AboutBack) && t.At(20, row, 1) != " ";
    detail |= t.Attr(20, row) == Attribute(c.AboutDetailFore, c.AboutBack) && t.At(20, row, 1) != " ";
  }
  EXPECT_TRUE(notice && detail);
  // What it says about the program is true: its version and where help is,
  // and no made-up address to write to.
  std::string box;
  // Gathers the inside of the box, 45 columns from column 18, one line per row, so the text checks
  // below do not depend on line breaks.
  for (int row = 6; row <= 22; ++row) box += t.At(18, row, 45) + "\n";
  EXPECT_NE(box.find("Versión 2.0"), std::string::npos) << box;
  EXPECT_NE(box.find("F1"), std::string::npos) << box;
  EXPECT_NE(box.find("valdo-informe --help"), std::string::npos) << box;
  EXPECT_EQ(box.find("@"), std::string::npos) << box;
  EXPECT_NE(box.find("Pulse una tecla para continuar"), std::string::npos) << box;
}

// Covers the main screen in colour: the bar with its clock placeholder at column 60, the Códigos
// and Sujetos windows on the left, and the transcription window with its column headings and
// Particiones line. The cells just right of and below each frame carry Attribute(8, 0).
TEST(Shell, MainScreenInColour) {
  Shell t;
  EXPECT_EQ(t.At(1, 1, 30), " ≡  Ficheros  Ventanas  Otros ") << t.Dump();
  EXPECT_EQ(t.Attr(1, 1), Attribute(0, 7));
  EXPECT_EQ(t.Attr(29, 1), Attribute(0, 7));
  EXPECT_EQ(t.At(31, 1, 4), "▒▒▒▒");
  EXPECT_EQ(t.Attr(31, 1), Attribute(7, 0));
  EXPECT_EQ(t.At(60, 1, 11), "00:00:00.00");
  EXPECT_EQ(t.Attr(60, 1), Attribute(15, 0));
  EXPECT_EQ(t.At(71, 1, 10), "▒▒▒▒▒▒▒▒▒▒");
  EXPECT_EQ(t.At(1, 25, 2), "▒▒");

  EXPECT_EQ(t.At(2, 4, 9), "┌Códigos─");
  EXPECT_EQ(t.Attr(3, 4), Attribute(15, 1));
  EXPECT_EQ(t.At(30, 16, 1), "┘");
  EXPECT_EQ(t.Attr(3, 5), Attribute(15, 1));
  EXPECT_EQ(t.Attr(31, 5), Attribute(8, 0));
  EXPECT_EQ(t.At(31, 5, 1), "▒");
  EXPECT_EQ(t.Attr(3, 17), Attribute(8, 0));
  EXPECT_EQ(t.Attr(2, 17), Attribute(7, 0));
  EXPECT_EQ(t.At(2, 19, 9), "┌Sujetos─");
  EXPECT_EQ(t.At(30, 24, 1), "┘");
  EXPECT_EQ(t.Attr(31, 24), Attribute(8, 0));
  EXPECT_EQ(t.Attr(10, 25), Attribute(8, 0));

  EXPECT_EQ(t.At(33, 4, 36), "┌h──m──s──cs─cod──suj──observaciones");
  EXPECT_EQ(t.At(77, 4, 4), "───┐");
  EXPECT_EQ(t.At(80, 22, 1), "┘");
  EXPECT_EQ(t.Attr(34, 23), Attribute(8, 0));
  EXPECT_EQ(t.Attr(80, 23), Attribute(8, 0));
  EXPECT_EQ(t.Attr(33, 23), Attribute(7, 0));
  EXPECT_EQ(t.At(33, 24, 13), "Particiones: ");
  EXPECT_EQ(t.Attr(33, 24), Attribute(15, 0));
  EXPECT_EQ(t.Attr(1, 2), Attribute(7, 0));
}

// In monochrome the bar and window text use Attribute(15, 0). After Enter opens Ficheros, the
// pull-down's cursor row and the bar title both use Attribute(0, 7).
TEST(Shell, MainScreenInMonochrome) {
  Shell t(true);
  EXPECT_TRUE(t.App.Monochrome);
  EXPECT_EQ(t.Attr(4, 1), Attribute(15, 0));
  EXPECT_EQ(t.Attr(3, 4), Attribute(15, 0));
  EXPECT_EQ(t.Attr(3, 5), Attribute(15, 0));
  EXPECT_EQ(t.Attr(31, 5), Attribute(8, 0));
  EXPECT_EQ(t.Attr(60, 1), Attribute(15, 0));
  t.Key(keys::Enter);
  t.RunUntilWaiting();
  EXPECT_EQ(t.Attr(5, 3), Attribute(0, 7));
  EXPECT_EQ(t.Attr(4, 1), Attribute(0, 7));
}

// Esc with no pull-down open puts the position back on the first item of the first menu. It
// neither exits nor asks for a pull-down to be reopened.
TEST(Shell, EscOnTheBarResetsThePositionAndStays) {
  Shell t;
  t.App.MenuPosition = {3, 2};
  t.Key(keys::Esc);
  MainLoopPass(t.App);
  EXPECT_EQ(t.App.MenuPosition, (MenuSelection{1, 1}));
  EXPECT_FALSE(t.App.ReopenPullDown);
  EXPECT_FALSE(t.App.ExitRequested);
  EXPECT_EQ(t.Attr(24, 1), Attribute(0, 7));
}

// Enter opens Ficheros, Down moves to its second row, and Enter runs that row. One pass runs the
// recorder and returns with the position on that row and no pull-down to reopen.
TEST(Shell, CommandsOfFicherosBringTheBarBackAtRest) {
  Shell t;
  // RowNamed finds the row by menu and label, so only this row's command is replaced.
  t.Rows[test::RowNamed(t.Rows, MainMenu::Files, "Nuevo")].Run = t.Recorder("new");
  t.Key(keys::Enter).Extended(keys::Down).Key(keys::Enter);
  MainLoopPass(t.App, t.Rows);
  EXPECT_EQ(t.Calls("new"), 1);
  EXPECT_EQ(t.App.MenuPosition, (MenuSelection{1, 2}));
  EXPECT_FALSE(t.App.ReopenPullDown);
  t.RunUntilWaiting();
  EXPECT_EQ(t.At(5, 3, 3), "▒▒▒");  // no pull-down
}

TEST(Shell, LeavingASubMenuBringsItsParentBackPulledDown) {
  Shell t;
  // Right moves to Ventanas, the first Enter opens it, and the second Enter goes into its Codigos
  // sub-menu. Esc from the sub-menu sets ReopenPullDown, so the next pass redraws Ventanas with
  // Codigos under the menu cursor.
  t.Extended(keys::Right).Key(keys::Enter).Key(keys::Enter);  // Ventanas, Codigos
  t.Key(keys::Esc);
  MainLoopPass(t.App);
  EXPECT_TRUE(t.App.ReopenPullDown);
  EXPECT_EQ(t.App.MenuPosition, (MenuSelection{2, 1}));
  const ColourScheme& c = t.App.Colours;
  t.RunUntilWaiting();
  EXPECT_EQ(t.At(15, 3, 17), " Codigos       ► ") << t.Dump(1, 8);
  EXPECT_EQ(t.Attr(15, 3), Attribute(c.MenuCursorFore, c.MenuCursorBack));
  EXPECT_EQ(t.Attr(14, 1), Attribute(c.SelectFore, c.SelectBack));
}

// After the action returns, the sub-menu is drawn again with its cursor on that action, at row 6.
// The parent's Codigos row keeps the select colours.
TEST(Shell, SubMenuActionsRunAndTheSubMenuStaysOpen) {
  Shell t;
  t.Rows[test::RowNamed(t.Rows, SubMenu::Codes, "Modificar")].Run = t.Recorder("modify");
  t.Extended(keys::Right).Key(keys::Enter).Key(keys::Enter);
  t.Extended(keys::Down).Key(keys::Enter);  // Modificar
  t.RunUntilWaiting();
  EXPECT_EQ(t.Calls("modify"), 1);
  const ColourScheme& c = t.App.Colours;
  // The codes sub-menu is back over its parent, on the item just chosen.
  EXPECT_EQ(t.At(15, 3, 17), " Codigos       ► ") << t.Dump(1, 10);
  EXPECT_EQ(t.Attr(15, 3), Attribute(c.SelectFore, c.SelectBack));
  EXPECT_EQ(t.At(16, 6, 11), " Modificar ");
  EXPECT_EQ(t.Attr(16, 6), Attribute(c.MenuCursorFore, c.MenuCursorBack));
  EXPECT_EQ(t.At(15, 6, 1), "│");
  EXPECT_EQ(t.At(32, 3, 1), "│");  // the parent's box stays visible behind
}

TEST(Shell, TheSeparatorOfStatisticsDoesNothing) {
  Shell t;
  int calls = 0;
  // Every Statistics row that has a command gets a shared counter, so a run of any of them would
  // show. Eight Down presses reach the separator, and Enter there runs nothing and leaves the
  // cursor on row 13.
  for (MenuRow& row : t.Rows)
    if (row.Menu == MenuId{SubMenu::Statistics} && row.Run) row.Run = [&calls](Application&) { ++calls; };
  t.Extended(keys::Left).Extended(keys::Left).Key(keys::Enter).Key(keys::Enter);  // Otros, Estadísticas
  for (int i = 0; i < 8; ++i) t.Extended(keys::Down);
  t.Key(keys::Enter);
  t.RunUntilWaiting();
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(t.Attr(26, 13), Attribute(t.App.Colours.MenuCursorFore, t.App.Colours.MenuCursorBack))
      << t.Dump(1, 17);
}

// Left from the first title reaches the fourth menu, and Enter twice picks its first item, which
// brings the About box back. In the second run the x key dismisses the box, and the pass ends with
// the main screen behind and no pull-down reopened.
TEST(Shell, MenuFourShowsTheAboutBox) {
  Shell t;
  t.Extended(keys::Left).Key(keys::Enter).Key(keys::Enter);
  t.RunUntilWaiting();
  EXPECT_EQ(t.At(18, 6, 33), "               VALDOMERICUS  v2.0");

  Shell u;
  u.Extended(keys::Left).Key(keys::Enter).Key(keys::Enter).Key('x');
  MainLoopPass(u.App);
  EXPECT_FALSE(u.App.ReopenPullDown);
  EXPECT_EQ(u.At(31, 10, 2), "▒▒");
  EXPECT_EQ(u.At(1, 2, 3), "▒▒▒");
}

TEST(Shell, F1AsksForTheTopicOfTheHighlightedItem) {
  // Each topic follows a marker line. F1 on the bar, with nothing moved, shows the text under the
  // first marker. In Otros, Up off the first row shows the text under the second marker; only the
  // text at column 11, row 4 is checked.
  Shell t(false, {">>M:1:1<<", "ABRIR", ">>E:1:11<<", "BORRAR MATRIZ", ">>M:3:1<<", "ESTADISTICAS"});
  t.Extended(keys::F1);
  t.RunUntilWaiting();
  EXPECT_EQ(t.At(11, 4, 5), "ABRIR") << t.Dump(1, 24);

  Shell u(false, {">>M:1:1<<", "ABRIR", ">>E:1:11<<", "BORRAR MATRIZ"});
  u.Extended(keys::Left).Extended(keys::Left).Key(keys::Enter).Key(keys::Enter);
  u.Extended(keys::Up).Extended(keys::F1);
  u.RunUntilWaiting();
  EXPECT_EQ(u.At(11, 4, 13), "BORRAR MATRIZ") << u.Dump(1, 24);
}

TEST(Shell, ExitWithNothingModifiedEndsAtOnce) {
  Shell t;
  // Enter opens Ficheros, Up wraps to its last row, and Enter exits. With nothing modified there
  // is no question, so every key is used, RunMainLoop returns 0, and the screen is left blank in
  // attribute 7 with the underline cursor back.
  t.Key(keys::Enter).Extended(keys::Up).Key(keys::Enter);
  EXPECT_EQ(RunMainLoop(t.App), 0);
  EXPECT_TRUE(t.Keyboard.ScriptDone());
  EXPECT_EQ(t.Grid.Cursor, CursorShape::Underline);
  for (const Cell& cell : t.Grid.Cells) ASSERT_EQ(cell, (Cell{' ', 7}));
}

TEST(Shell, ExitAsksAboutUnsavedWork) {
  struct Case {
    const char* Name;
    bool Transcription, Partitions;
    bool TranscriptionSaves, PartitionsSave;
    std::string Answers;
    bool Exits;
    int TranscriptionSaveCalls, PartitionSaveCalls;
  };
  // Each case sets which files are modified, whether each save succeeds, the keys pressed, and the
  // expected exit and save counts. As the cases show, Esc keeps the program running and n ends
  // without saving. S or s saves and goes on only when the save returns true, and a key such as x
  // is passed over while an answer is awaited.
  const Case cases[] = {
      {"esc keeps running", true, false, true, true, "\x1b", false, 0, 0},
      {"no ends without saving", true, false, true, true, "n", true, 0, 0},
      {"yes saves and ends", true, false, true, true, "S", true, 1, 0},
      {"a failed save keeps running", true, false, false, true, "s", false, 1, 0},
      {"both saved", true, true, true, true, "SS", true, 1, 1},
      {"esc at the second keeps the first saved", true, true, true, true, "S\x1b", false, 1, 0},
      {"a failed partition save keeps running", false, true, true, false, "s", false, 0, 1},
      {"other keys are not answers", false, true, true, true, "xN", true, 0, 0},
  };
  for (const Case& c : cases) {
    Shell t;
    t.App.Model.TranscriptionModified = c.Transcription;
    t.App.Model.PartitionsModified = c.Partitions;
    int transcriptionSaves = 0, partitionSaves = 0;
    // The stubs clear their file's modified flag only when they report success, so a failed save
    // leaves the file marked as modified.
    const ExitSaves saves{[&](Application& app) {
                            ++transcriptionSaves;
                            if (c.TranscriptionSaves) app.Model.TranscriptionModified = false;
                            return c.TranscriptionSaves;
                          },
                          [&](Application& app) {
                            ++partitionSaves;
                            if (c.PartitionsSave) app.Model.PartitionsModified = false;
                            return c.PartitionsSave;
                          }};
    // Each answer is queued as its unsigned byte value.
    for (char answer : c.Answers) t.Key(static_cast<unsigned char>(answer));
    ExitProgram(t.App, saves);
    EXPECT_TRUE(t.Keyboard.ScriptDone()) << c.Name;
    EXPECT_EQ(t.App.ExitRequested, c.Exits) << c.Name;
    EXPECT_EQ(transcriptionSaves, c.TranscriptionSaveCalls) << c.Name;
    EXPECT_EQ(partitionSaves, c.PartitionSaveCalls) << c.Name;
    // When the exit is refused, the menu bar is drawn again with Ficheros at column 4.
    if (!c.Exits) {
      EXPECT_EQ(t.At(4, 1, 10), " Ficheros ") << c.Name;
    }
  }
}

// No answer is queued, so ExitProgram throws at the first question it asks. With both files
// modified, that question is about transcriptions; with only partitions modified, it is about
// partitions. Both appear on row 18.
TEST(Shell, ExitQuestionsUseMessages335And340) {
  Shell t;
  t.App.Model.TranscriptionModified = true;
  t.App.Model.PartitionsModified = true;
  EXPECT_THROW(ExitProgram(t.App), ScriptExhausted);
  EXPECT_EQ(t.At(4, 18, 72),
            "El fichero de transcripciones ha sido modificado. Quiere grabarlo? (S/N)");
  Shell u;
  u.App.Model.PartitionsModified = true;
  EXPECT_THROW(ExitProgram(u.App), ScriptExhausted);
  EXPECT_EQ(u.At(6, 18, 68), "El fichero de particiones ha sido modificado. Quiere grabarlo? (S/N)");
}

TEST(Shell, RunValdoStartsInMonochromeAndReturnsTheExitCode) {
  TestApp t;
  // The space dismisses the About box and Enter, Up, Enter choose the exit, so RunValdo returns 0.
  // The m argument gives monochrome, whose scheme sets MenuBarFore to 15.
  t.Key(' ').Key(keys::Enter).Extended(keys::Up).Key(keys::Enter);
  EXPECT_EQ(RunValdo(t.App, 2, ArgsM), 0);
  EXPECT_TRUE(t.App.Monochrome);
  EXPECT_EQ(t.App.Colours.MenuBarFore, 15);
}

}  // namespace
}  // namespace valdo
