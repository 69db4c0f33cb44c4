/*
 * Tests for the open-file and save-as dialogs. Each test first queues keys on an EditorApp, then
 * calls OpenFileDialog or RunSaveAsDialog, which consumes them. It then checks three things: the
 * screens captured in t.Keyboard.Screens while the dialog ran, the grid left after it, and the
 * state the dialog changed (current directory, stored masks, the returned file name). The
 * StudyTest fixture supplies Root, Touch, Retype, AbsolutePath and the study files, and tests
 * create files relative to the current directory.
 */
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <vector>

#include "files/FileCommands.h"
#include "files/FileDialogs.h"
#include "files/StudyFixture.h"
#include "platform/Directory.h"
#include "ui/Screen.h"

namespace valdo {
namespace {

namespace fs = std::filesystem;
using test::EditorApp;
using test::TextAt;

// Highlight used for the chosen row of a list. The tests read an attribute's second argument back
// as Attr >> 4, so the highlight's background is 3.
constexpr std::uint8_t Selected = Attribute(4, 3);
constexpr std::uint8_t PanelText = Attribute(14, 1);

// An empty subclass, so the tests group under the dialog's name. Each test still gets StudyTest's
// directory and helpers.
class OpenDialog : public test::StudyTest {};

// The current-directory line of a dialog, without the blanks after it.
std::string DirectoryShown(const ScreenGrid& screen) {
  // Reads the 26 cells that start at column 33 of row 9.
  std::string text = TextAt(screen, 33, 9, 26);
  // When all 26 cells are blank, find_last_not_of returns npos, and npos + 1 wraps to 0, so the
  // result is an empty string.
  return text.substr(0, text.find_last_not_of(' ') + 1);
}
class SaveAsDialog : public test::StudyTest {};

// Both dialogs cell by cell: boxes and their shadows, labels, the field,
// the current-directory line and the list boxes, with their colours.
TEST_F(OpenDialog, LayoutOfBothDialogs) {
  // One expected string: its first cell, its UTF-8 text and the attribute of that first cell.
  struct Text {
    int Column, Row;
    const char* Utf8;
    std::uint8_t Attr;
  };
  // Run queues the keys and opens the dialog. The four ints are the box's corners, and each list
  // box is {left, top, right, bottom}.
  struct Case {
    const char* Name;
    std::function<void(EditorApp&)> Run;
    int Left, Top, Right, Bottom;  // the dialog box
    std::vector<Text> Texts;
    std::vector<std::array<int, 4>> ListBoxes;
  };
  const std::uint8_t frame = Attribute(15, 4), label = Attribute(14, 4), list = Attribute(15, 1);
  // Both cases queue a single Esc, so each dialog is drawn once and closed; that is why exactly
  // one screen is expected.
  const Case cases[] = {
      {"open",
       [](EditorApp& t) { t.Esc(); OpenFileDialog(t.App, OpenKind::FirstJudge); },
       20, 7, 62, 22,
       {{27, 7, " Fichero del primer juez ", frame},
        {22, 8, "Máscara de archivos", label},
        {22, 9, "Directorio", label},
        {23, 10, "Archivos", list},
        {43, 10, "Directorios", list}},
       {{22, 10, 40, 21}, {42, 10, 60, 21}}},
      {"save as",
       [](EditorApp& t) {
         std::string name = "x";
         t.Esc();
         // The number is the column where the title starts: here the title is drawn from (27, 7).
         // The write callback is never reached, because Esc ends the dialog first.
         RunSaveAsDialog(t.App, " Grabar Particiones Como ", 27, name, [] { return false; });
       },
       20, 7, 60, 17,
       {{27, 7, " Grabar Particiones Como ", frame},
        {22, 8, "Nombre del archivo", label},
        {22, 9, "Directorio", label}},
       {{22, 10, 40, 16}}},
  };
  // The shadow is checked one cell below and to the right of the box.
  const std::uint8_t shadow = Attribute(8, 0);
  for (const Case& c : cases) {
    EditorApp t;
    c.Run(t);
    ASSERT_EQ(t.Keyboard.Screens.size(), 1u) << c.Name;
    const ScreenGrid& screen = t.Keyboard.Screens[0];
    // The top-left and bottom-right corners. For "open" these are (20, 7) and (62, 22).
    EXPECT_EQ(TextAt(screen, c.Left, c.Top, 1) + TextAt(screen, c.Right, c.Bottom, 1), "┌┘") << c.Name;
    EXPECT_EQ(screen.At(c.Left, c.Top).Attr, frame) << c.Name;
    // For "open" the three shadow cells are (21, 23), (63, 23) and (63, 8).
    EXPECT_EQ(screen.At(c.Left + 1, c.Bottom + 1).Attr, shadow) << c.Name;
    EXPECT_EQ(screen.At(c.Right + 1, c.Bottom + 1).Attr, shadow) << c.Name;
    EXPECT_EQ(screen.At(c.Right + 1, c.Top + 1).Attr, shadow) << c.Name;
    for (const Text& x : c.Texts) {
      // The width is measured in CP437 cells, not UTF-8 bytes. "Máscara de archivos" is 20 bytes
      // but takes 19 cells.
      EXPECT_EQ(TextAt(screen, x.Column, x.Row, static_cast<int>(Cp437FromUtf8(x.Utf8).size())), x.Utf8)
          << c.Name;
      EXPECT_EQ(screen.At(x.Column, x.Row).Attr, x.Attr) << c.Name << ": " << x.Utf8;
    }
    // The field, columns 43 to 56 of row 8, and nothing more.
    EXPECT_EQ(screen.At(43, 8).Attr >> 4, 3) << c.Name;
    EXPECT_EQ(screen.At(56, 8).Attr >> 4, 3) << c.Name;
    EXPECT_EQ(screen.At(57, 8).Attr >> 4, 4) << c.Name;
    EXPECT_EQ(screen.At(42, 8).Attr >> 4, 4) << c.Name;
    // The directory line shows Root cut by FitPath to the 26 cells it has.
    EXPECT_EQ(DirectoryShown(screen), FitPath(Root.string(), 26)) << c.Name;
    EXPECT_EQ(screen.At(33, 9).Attr, Attribute(0, 4)) << c.Name;
    for (const auto& b : c.ListBoxes) {
      // The bottom-left and top-right corners of each list box, b being {left, top, right,
      // bottom}.
      EXPECT_EQ(TextAt(screen, b[0], b[3], 1) + TextAt(screen, b[2], b[1], 1), "└┐") << c.Name;
      EXPECT_EQ(screen.At(b[2], b[1]).Attr, list) << c.Name;
      // The cell just inside the bottom-left corner shows the list's background.
      EXPECT_EQ(screen.At(b[0] + 1, b[3] - 1).Attr >> 4, 1) << c.Name;
    }
  }
}

// In monochrome the current-directory line is drawn as the field is, black
// on light grey, over its 26 cells, in both dialogs and after a directory
// was entered.
TEST_F(OpenDialog, MonochromeDirectoryLineIsReadable) {
  // The directory list becomes [.], [..], [sub], so Down Down reaches [sub] and Enter enters it.
  fs::create_directory("sub");
  // In the open dialog the file list is empty, so Tab lands on the directories; Esc Esc then goes
  // back to the mask and out. The save-as dialog has only the directory list, and one Esc there
  // ends it.
  const std::function<void(EditorApp&)> runs[] = {
      [](EditorApp& t) { t.Tab().Down().Down().Enter().Esc().Esc(); OpenFileDialog(t.App, OpenKind::OpenTranscription); },
      [](EditorApp& t) {
        std::string name = "x";
        t.Tab().Down().Down().Enter().Esc();
        RunSaveAsDialog(t.App, " Grabar Como ", 33, name, [] { return false; });
      },
  };
  for (const auto& run : runs) {
    EditorApp t;
    t.App.Monochrome = true;
    // Both the flag and a scheme built for monochrome are set, since the dialog reads its colours
    // from the scheme.
    t.App.Colours = MakeColourScheme(true);
    // The previous run left the current directory at "sub".
    fs::current_path(Root);
    run(t);
    ASSERT_GE(t.Keyboard.Screens.size(), 3u);
    // Checks the first screen, before "sub" is entered, and the last one, after it.
    for (std::size_t i : {std::size_t{0}, t.Keyboard.Screens.size() - 1}) {
      const ScreenGrid& screen = t.Keyboard.Screens[i];
      for (int column = 33; column <= 58; ++column)
        EXPECT_EQ(screen.At(column, 9).Attr, Attribute(0, 7)) << "screen " << i << " column " << column;
      // Column 59 is the first cell past 33 + 26.
      EXPECT_EQ(screen.At(59, 9).Attr >> 4, 0) << "screen " << i;  // the dialog beyond it
    }
    EXPECT_EQ(DirectoryShown(t.Keyboard.Screens.back()), FitPath((Root / "sub").string(), 26));
  }
}

TEST_F(OpenDialog, TabGoesFromMaskToFilesToDirectoriesAndBack) {
  // The mask matches both "a.trn" and "b.TRN" and leaves out "notas.txt". The list is sorted,
  // "a.trn" first, and "sub1" comes before "sub2" although it was created later.
  Touch("b.TRN");
  Touch("a.trn");
  Touch("notas.txt");
  fs::create_directory("sub2");
  fs::create_directory("sub1");
  EditorApp t;
  // Mask, files, directories, mask, then Esc: one screen per stop, four in all.
  t.Tab().Tab().Tab().Esc();
  OpenFileDialog(t.App, OpenKind::OpenTranscription);
  EXPECT_TRUE(t.ScriptDone());
  ASSERT_EQ(t.Keyboard.Screens.size(), 4u);
  const ScreenGrid& mask = t.Keyboard.Screens[0];
  EXPECT_EQ(TextAt(mask, 33, 7, 15), " Abrir Archivo ");
  EXPECT_EQ(TextAt(mask, 22, 8, 19), "Máscara de archivos");
  EXPECT_EQ(TextAt(mask, 43, 8, 6), "*.TRN ");
  EXPECT_EQ(mask.At(43, 8).Attr, Attribute(0, 3));
  EXPECT_EQ(DirectoryShown(mask), FitPath(Root.string(), 26));
  EXPECT_EQ(TextAt(mask, 23, 10, 8), "Archivos");
  EXPECT_EQ(TextAt(mask, 43, 10, 11), "Directorios");
  // File names are padded to the list's 17 cells.
  EXPECT_EQ(TextAt(mask, 23, 11, 17), "a.trn            ");
  EXPECT_EQ(TextAt(mask, 23, 12, 17), "b.TRN            ");
  EXPECT_EQ(TextAt(mask, 23, 13, 17), std::string(17, ' '));
  // Each directory takes 6 cells, "[sub1]" filling them exactly.
  EXPECT_EQ(TextAt(mask, 43, 11, 6) + TextAt(mask, 43, 12, 6) + TextAt(mask, 43, 13, 6) + TextAt(mask, 43, 14, 6),
            "[.]   [..]  [sub1][sub2]");
  EXPECT_EQ(mask.Cursor, CursorShape::Block);
  EXPECT_EQ(mask.CursorColumn, 43);

  const ScreenGrid& files = t.Keyboard.Screens[1];
  EXPECT_EQ(files.At(23, 11).Attr, Selected);
  // The highlight covers the whole row, columns 23 to 39.
  EXPECT_EQ(files.At(39, 11).Attr, Selected);
  EXPECT_EQ(files.At(43, 11).Attr, PanelText);
  EXPECT_EQ(files.Cursor, CursorShape::Hidden);
  const ScreenGrid& directories = t.Keyboard.Screens[2];
  EXPECT_EQ(directories.At(23, 11).Attr, PanelText);
  EXPECT_EQ(directories.At(43, 11).Attr, Selected);
  EXPECT_EQ(t.Keyboard.Screens[3].At(43, 11).Attr, PanelText);
  EXPECT_EQ(t.Keyboard.Screens[3].CursorRow, 8);
  // Nothing chosen: the dialog is gone and the model untouched.
  EXPECT_EQ(t.At(33, 7, 15), "│" + std::string(14, ' '));
  EXPECT_EQ(t.App.TranscriptionFileName, "NoName.TRN");
}

TEST_F(OpenDialog, EscEndsFromMaskOrFilesButOnlyLeavesTheDirectoryList) {
  Touch("a.trn");
  EditorApp t;
  t.Tab().Tab().Esc();  // mask, files, directories: back to the mask
  t.Esc();              // mask: ends
  OpenFileDialog(t.App, OpenKind::OpenTranscription);
  EXPECT_TRUE(t.ScriptDone());
  EXPECT_EQ(t.Keyboard.Screens.size(), 4u);

  EditorApp u;
  u.Tab().Esc();  // the file list ends the dialog
  OpenFileDialog(u.App, OpenKind::OpenTranscription);
  EXPECT_TRUE(u.ScriptDone());
  EXPECT_EQ(u.Keyboard.Screens.size(), 2u);
}

TEST_F(OpenDialog, MaskWithADirectoryPartEntersItAndKeepsIt) {
  fs::create_directory("obs");
  WriteStudy("obs/ENSAYO.TRN");
  EditorApp t;
  // Retype deletes 5 characters, the length of the "*.TRN" proposed, and types the new mask.
  Retype(t, 5, "obs/*.trn");
  // The first Enter applies the mask, enters "obs" and moves to the file list. The second Enter
  // opens the highlighted ENSAYO.TRN.
  t.Enter().Enter();
  OpenFileDialog(t.App, OpenKind::OpenTranscription);
  EXPECT_TRUE(t.ScriptDone());
  EXPECT_EQ(fs::current_path(), Root / "obs");
  // The mask is stored as typed, directory part included, though "obs" is now current.
  EXPECT_EQ(t.App.TranscriptionMask, "obs/*.trn");
  EXPECT_EQ(t.App.TranscriptionFileName, AbsolutePath("ENSAYO.TRN"));
  EXPECT_FALSE(t.M.TranscriptionModified);
  // The dialog listed the directory's files, then the panels show the study.
  EXPECT_EQ(TextAt(t.Keyboard.Screens.back(), 23, 11, 10), "ENSAYO.TRN");
  EXPECT_EQ(t.At(3, 5, 11), "SAL │Saluda");
  EXPECT_EQ(t.At(3, 20, 8), "ANA │Ana");
  EXPECT_EQ(t.At(34, 5, 26), "00:00:01.50│SAL │ANA │hola");
  EXPECT_EQ(t.At(34, 6, 27), "00:00:10.00│JUG │ANA │corre");
  EXPECT_EQ(t.At(60, 1, 11), "00:00:12.00");
  // The name is drawn so that it ends at column 78: 14 characters from 65.
  EXPECT_EQ(t.At(78 - 13, 2, 14), "obs/ENSAYO.TRN");
}

TEST_F(OpenDialog, MaskWithoutExtensionIsStoredWithTheFamilyExtension) {
  Touch("uno.trn");
  Touch("notas");
  EditorApp t;
  Retype(t, 5, "*");
  // "*" lists every file, "notas" included, and "notas" sorts before "uno.trn". Only the stored
  // mask gets ".TRN".
  t.Enter().Esc();
  OpenFileDialog(t.App, OpenKind::OpenTranscription);
  EXPECT_EQ(t.App.TranscriptionMask, "*.TRN");
  EXPECT_EQ(TextAt(t.Keyboard.Screens.back(), 23, 11, 5), "notas");

  EditorApp p;
  Retype(p, 5, "*");
  p.Enter().Esc();
  OpenFileDialog(p.App, OpenKind::OpenPartitions);
  // The partition dialog updates only its own mask, and it keeps its title at column 30.
  EXPECT_EQ(p.App.PartitionMask, "*.PRT");
  EXPECT_EQ(p.App.TranscriptionMask, "*.TRN");
  EXPECT_EQ(TextAt(p.Keyboard.Screens[0], 30, 7, 20), " Cargar Particiones ");
}

TEST_F(OpenDialog, MaskMatchingNothingReturnsToTheMaskAndTabGoesToDirectories) {
  Touch("a.trn");
  EditorApp t;
  Retype(t, 5, "*.xyz");
  t.Enter();      // no file: the mask field again
  t.Tab();        // with the file list empty, Tab enters the directories
  t.Esc().Esc();  // back to the mask, then out
  OpenFileDialog(t.App, OpenKind::OpenTranscription);
  EXPECT_TRUE(t.ScriptDone());
  const auto& screens = t.Keyboard.Screens;
  // The test takes 16 as the index of the screen drawn right after Enter.
  const std::size_t afterEnter = 5 * 2 + 5 + 1;  // five Del, five characters, Enter
  ASSERT_GT(screens.size(), afterEnter + 1);
  EXPECT_EQ(TextAt(screens[afterEnter], 23, 11, 17), std::string(17, ' '));
  EXPECT_EQ(screens[afterEnter].CursorRow, 8);
  EXPECT_EQ(screens[afterEnter + 1].At(43, 11).Attr, Selected);
  EXPECT_EQ(t.App.TranscriptionMask, "*.xyz");
}

TEST_F(OpenDialog, DirectoryThatCannotBeEnteredShowsItsErrorAndReturnsToTheMask) {
  EditorApp t;
  Retype(t, 5, "nodir/*.TRN");
  // The first 'x' clears message 3, and the field is shown again.
  t.Enter().Key('x');  // message 3, then the mask field again
  t.Esc().Key('x');    // the stored mask still names the directory
  OpenFileDialog(t.App, OpenKind::OpenTranscription);
  EXPECT_TRUE(t.ScriptDone());
  EXPECT_TRUE(t.Showed(3));
  // The failed change leaves the current directory where it was.
  EXPECT_EQ(fs::current_path(), Root);
  EXPECT_EQ(t.App.TranscriptionMask, "nodir/*.TRN");

  // Without an extension the field comes back as typed; ".TRN" is added
  // only once the directory part has been dealt with (here, left with Esc).
  EditorApp u;
  Retype(u, 5, "nodir/x");
  u.Enter().Key('x');
  u.Esc().Key('x');
  OpenFileDialog(u.App, OpenKind::OpenTranscription);
  EXPECT_TRUE(u.ScriptDone());
  // The second-to-last screen is the one before the final 'x'; its field still holds the text as
  // typed.
  const ScreenGrid& again = u.Keyboard.Screens[u.Keyboard.Screens.size() - 2];
  EXPECT_EQ(TextAt(again, 43, 8, 14), "nodir/x       ");
  EXPECT_EQ(u.App.TranscriptionMask, "nodir/x.TRN");
}

TEST_F(OpenDialog, ListsScrollByOneRowAtTheirEdges) {
  // The numbers are padded to two digits so that the names sort as f01 to f15. The list shows 10
  // rows, 11 to 20.
  for (int i = 1; i <= 15; ++i) Touch((i < 10 ? "f0" : "f") + std::to_string(i) + ".trn");
  EditorApp t;
  t.Tab();
  // f01 starts at row 11, and nine Downs bring f10 to row 20. The tenth Down scrolls by one: f11
  // goes to row 20 and f02 to the top.
  for (int i = 0; i < 10; ++i) t.Down();
  // Nine Ups bring the highlight to f02 at row 11. The tenth scrolls back, so f01 is at the top
  // and f10 at the bottom.
  for (int i = 0; i < 10; ++i) t.Up();
  t.Esc();
  OpenFileDialog(t.App, OpenKind::OpenTranscription);
  // The index counts one screen for the Tab and two for each arrow key.
  const ScreenGrid& bottom = t.Keyboard.Screens[1 + 2 * 10];
  EXPECT_EQ(TextAt(bottom, 23, 20, 7), "f11.trn");
  EXPECT_EQ(bottom.At(23, 20).Attr, Selected);
  EXPECT_EQ(TextAt(bottom, 23, 11, 7), "f02.trn");
  EXPECT_EQ(TextAt(bottom, 23, 19, 7), "f10.trn");
  const ScreenGrid& top = t.Keyboard.Screens[1 + 2 * 20];
  EXPECT_EQ(TextAt(top, 23, 11, 7), "f01.trn");
  EXPECT_EQ(top.At(23, 11).Attr, Selected);
  EXPECT_EQ(TextAt(top, 23, 20, 7), "f10.trn");
}

TEST_F(OpenDialog, EnterOnParentGoesUpAndRedrawsBothLists) {
  Touch("arriba.trn");
  fs::create_directory("sub1");
  Touch("sub1/abajo.trn");
  fs::current_path("sub1");
  EditorApp t;
  // In "sub1": Tab reaches abajo.trn and Tab again the directories; Down moves to [..] and Enter
  // goes up.
  t.Tab().Tab().Down().Enter();  // files, directories, [..]
  t.Esc().Esc();
  OpenFileDialog(t.App, OpenKind::OpenTranscription);
  EXPECT_TRUE(t.ScriptDone());
  EXPECT_EQ(fs::current_path(), Root);
  EXPECT_EQ(TextAt(t.Keyboard.Screens[1], 23, 11, 9), "abajo.trn");
  const ScreenGrid& up = t.Keyboard.Screens[5];
  EXPECT_EQ(TextAt(up, 23, 11, 10), "arriba.trn");
  // [sub1] sits at row 13, after [.] and [..].
  EXPECT_EQ(TextAt(up, 43, 13, 6), "[sub1]");
  EXPECT_EQ(up.At(43, 11).Attr, Selected) << "the directory list starts again at its head";
  EXPECT_EQ(DirectoryShown(up), FitPath(Root.string(), 26));
}

TEST_F(OpenDialog, LongNamesShowWhatFitsAndLongPathsTheirEnd) {
  // 39 characters, more than the list's 17 cells.
  const std::string longName = "un_nombre_de_fichero_bastante_largo.trn";
  Touch(longName);
  const fs::path deep = Root / "una_carpeta_con_nombre_largo" / "y_otra_mas";
  fs::create_directories(deep);
  fs::rename(longName, deep / longName);
  fs::current_path(deep);
  EditorApp t;
  t.Tab().Esc();
  OpenFileDialog(t.App, OpenKind::OpenTranscription);
  const ScreenGrid& mask = t.Keyboard.Screens[0];
  // An unselected row keeps its last cell blank, so only 16 characters show. The highlighted row
  // uses all 17.
  EXPECT_EQ(TextAt(mask, 23, 11, 17), longName.substr(0, 16) + " ");
  EXPECT_EQ(TextAt(t.Keyboard.Screens[1], 23, 11, 17), longName.substr(0, 17));
  // The path is cut at its start: "..." plus its last 23 characters gives 26 cells.
  EXPECT_EQ(DirectoryShown(mask), "..." + deep.string().substr(deep.string().size() - 23));
  // The long path leaves the box's right border at column 62 in place.
  EXPECT_EQ(TextAt(mask, 62, 9, 1), "│");
}

// The Save-As dialog's key paths: Esc in the field or in the directory list
// ends it without writing, Tab goes from the field to the list and back,
// Shift+Tab is not one of the field's exits, and a directory entered on the
// way stays the current one whatever the ending.
TEST_F(SaveAsDialog, KeyPaths) {
  enum Step { Tab, ShiftTab, Down, Enter, Esc };
  struct Case {
    std::vector<Step> Keys;
    bool Written;
    bool InDatos;
  };
  // Written is the result expected and whether the callback ran. InDatos tells whether "datos"
  // must be current at the end.
  const Case cases[] = {
      {{Esc}, false, false},
      {{Enter}, true, false},
      {{Tab, Esc}, false, false},
      {{Tab, Tab, Enter}, true, false},
      {{ShiftTab, Enter}, true, false},
      {{Tab, Down, Down, Enter, Esc}, false, true},
      {{Tab, Down, Down, Enter, Tab, Enter}, true, true},
      {{Tab, Down, Down, Enter, Tab, Esc}, false, true},
  };
  fs::create_directory("datos");
  for (const Case& c : cases) {
    fs::current_path(Root);
    EditorApp t;
    std::string keys;
    // The keys are queued before the dialog runs. Their names are gathered only to label failures.
    for (Step step : c.Keys) {
      switch (step) {
        case Tab: t.Tab(); keys += "Tab "; break;
        case ShiftTab: t.Keyboard.TypeExtended(keys::ShiftTab); keys += "ShiftTab "; break;
        case Down: t.Down(); keys += "Down "; break;
        case Enter: t.Enter(); keys += "Enter "; break;
        case Esc: t.Esc(); keys += "Esc "; break;
      }
    }
    std::string name = "nuevo.trn";
    int writes = 0;
    const std::string before = test::DumpGrid(t.Grid, 3, 23);
    // The callback counts its calls and reports success, so a true result must come with exactly
    // one write.
    EXPECT_EQ(RunSaveAsDialog(t.App, " Grabar Como ", 33, name, [&] { return ++writes > 0; }), c.Written) << keys;
    EXPECT_TRUE(t.ScriptDone()) << keys;
    EXPECT_EQ(writes, c.Written ? 1 : 0) << keys;
    // A name left as proposed comes back untouched, still relative, even after a write from
    // "datos".
    EXPECT_EQ(name, "nuevo.trn") << keys;
    EXPECT_EQ(fs::current_path(), c.InDatos ? Root / "datos" : Root) << keys;
    // Rows 3 to 23 must match what was there before the dialog.
    EXPECT_EQ(test::DumpGrid(t.Grid, 3, 23), before) << keys << ": the screen is restored";
  }
}

TEST_F(SaveAsDialog, EscInTheDirectoryListEndsTheDialog) {
  fs::create_directory("datos");
  EditorApp t;
  std::string name = "nuevo.trn";
  int writes = 0;
  t.Tab().Esc();
  EXPECT_FALSE(RunSaveAsDialog(t.App, " Grabar Como ", 33, name, [&] { return ++writes > 0; }));
  EXPECT_TRUE(t.ScriptDone());
  EXPECT_EQ(writes, 0);
  const ScreenGrid& field = t.Keyboard.Screens[0];
  EXPECT_EQ(TextAt(field, 33, 7, 13), " Grabar Como ");
  EXPECT_EQ(TextAt(field, 22, 8, 18), "Nombre del archivo");
  // In this dialog the directory list starts at column 23.
  EXPECT_EQ(TextAt(field, 23, 11, 3) + TextAt(field, 23, 12, 4) + TextAt(field, 23, 13, 7), "[.][..][datos]");
  EXPECT_EQ(t.Keyboard.Screens[1].At(23, 11).Attr, Selected);

  // Tab there returns to the name field with the name as it was left; a
  // directory chosen on the way becomes current; Enter writes.
  EditorApp u;
  // 9 is the length of "nuevo.trn", the name still proposed, so all of it is deleted.
  Retype(u, 9, "otro.trn");
  u.Tab().Down().Down().Enter().Tab();
  u.Enter();
  EXPECT_TRUE(RunSaveAsDialog(u.App, " Grabar Como ", 33, name, [&] { return ++writes > 0; }));
  EXPECT_EQ(writes, 1);
  EXPECT_EQ(fs::current_path(), Root / "datos");
  // A typed name comes back as an absolute path inside the directory now current.
  EXPECT_EQ(name, AbsolutePath("otro.trn"));
  EXPECT_EQ(TextAt(u.Keyboard.Screens.back(), 43, 8, 9), "otro.trn ");
}


// The first character typed over the name proposed replaces it; after any
// other key it goes in where the cursor stands. A name typed without an
// extension gets the dialog's; one left as proposed is kept as it is.
TEST_F(SaveAsDialog, TypedNamesReplaceTheProposedOneAndGetTheExtension) {
  const struct {
    const char* Proposed;
    std::vector<int> Keys;  // codes, an extended key as 0 and its code
    const char* Extension;
    const char* Expected;  // relative to the directory of the test
  } cases[] = {
      {"NoName.TRN", {'P', 'A', 'T', 'I', 'O', '.', 'T', 'R', 'N'}, ".TRN", "PATIO.TRN"},
      {"NoName.TRN", {'P', 'A', 'T', 'I', 'O'}, ".TRN", "PATIO.TRN"},
      {"ESTUDIO.PRT", {'h', 'a', 'b', 'l', 'a'}, ".PRT", "habla.PRT"},
      {"ESTUDIO.FRC", {'t', 'a', 'b', 'l', 'a', '.', 'x', 'l', 's'}, ".FRC", "tabla.xls"},
      {"NoName.TRN", {0, keys::Right, 'X'}, ".TRN", "NXoName.TRN"},
      {"NoName.TRN", {0, keys::End, 0, keys::Del, 'X'}, ".TRN", "XoName.TRN"},
      {"NoName.TRN", {}, ".TRN", "NoName.TRN"},
      {"NoName.TRN", {'a', 0, keys::Left, 'b'}, "", "ba"},
  };
  for (const auto& c : cases) {
    EditorApp t;
    for (int key : c.Keys) t.Key(key);
    t.Enter();
    // The proposed name is given as an absolute path, as the caller would pass it.
    std::string name = AbsolutePath(c.Proposed);
    EXPECT_TRUE(RunSaveAsDialog(t.App, " Grabar Como ", 33, name, [] { return true; }, c.Extension));
    EXPECT_EQ(name, AbsolutePath(c.Expected)) << c.Expected;
    EXPECT_TRUE(t.ScriptDone()) << c.Expected;
  }
}

}  // namespace
}  // namespace valdo
