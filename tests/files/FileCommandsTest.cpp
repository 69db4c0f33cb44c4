/*
 * Drives the file commands of the editor: opening, loading into the current study, saving,
 * starting new files and leaving the program, for both transcriptions and partition files. Each
 * test queues keys on an EditorApp before calling a command, so the order of the queued keys must
 * match the order of the questions and dialogs the command shows. Results are checked in the
 * model, in the file names the application holds, in the files on disk and in the screens captured
 * while the command ran. ScriptDone confirms that each queued key was consumed.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "session/Commands.h"
#include "app/Shell.h"
#include "files/FileCommands.h"
#include "model/MessageNumbers.h"
#include "formats/FileMarkers.h"
#include "formats/PartitionFile.h"
#include "files/StudyFixture.h"
#include "support/MenuRows.h"

namespace valdo {
namespace {

namespace fs = std::filesystem;
using test::EditorApp;
using test::TextAt;

// The fixture gives a transcription unsaved work and looks codes up by their four-character key.
class FileCommands : public test::StudyTest {
 protected:
  // An application whose transcription holds unsaved work: the code MIO.
  static void Modified(EditorApp& t) {
    t.Code("MIO ", "sin grabar");
    // A failed ASSERT inside this void helper only returns from the helper, so the calling test
    // goes on with its own checks.
    ASSERT_TRUE(t.M.TranscriptionModified);
  }
  static bool HasCode(EditorApp& t, const char* key) { return FindEntry(t.M.Codes, key) != nullptr; }
};

TEST_F(FileCommands, OpenAsksFirstAndEachAnswerDoesWhatItSays) {
  WriteStudy("ENSAYO.TRN");
  {  // Esc: no dialog, nothing replaced.
    EditorApp t;
    Modified(t);
    t.Esc();
    OpenFileDialog(t.App, OpenKind::OpenTranscription);
    EXPECT_TRUE(t.ScriptDone());
    EXPECT_TRUE(t.Showed(321));
    EXPECT_TRUE(HasCode(t, "MIO "));
    EXPECT_TRUE(t.M.TranscriptionModified);
  }
  {  // N: the unsaved work is dropped and the chosen study loaded.
    EditorApp t;
    Modified(t);
    // 'n' answers message 321, Tab moves into the file list and Enter opens the file picked there.
    t.Key('n').Tab().Enter();
    OpenFileDialog(t.App, OpenKind::OpenTranscription);
    EXPECT_TRUE(t.ScriptDone());
    EXPECT_FALSE(HasCode(t, "MIO "));
    EXPECT_TRUE(HasCode(t, "SAL "));
    EXPECT_EQ(t.App.TranscriptionFileName, AbsolutePath("ENSAYO.TRN"));
    EXPECT_FALSE(t.M.TranscriptionModified);
  }
  {  // S with a name: saved, then the dialog.
    EditorApp t;
    Modified(t);
    t.App.TranscriptionFileName = "mio.trn";
    // 'S' first writes the work to mio.trn; the pick that follows loads mio.trn, as the name
    // checked below shows.
    t.Key('S').Tab().Down().Enter();
    OpenFileDialog(t.App, OpenKind::OpenTranscription);
    EXPECT_TRUE(t.ScriptDone());
    EXPECT_EQ(t.App.TranscriptionFileName, AbsolutePath("mio.trn"));
    Model saved;
    ASSERT_EQ(ReadTranscription("mio.trn", saved), 0);
    EXPECT_NE(FindEntry(saved.Codes, "MIO "), nullptr);
  }
}

TEST_F(FileCommands, SaveThatDoesNotCompleteStopsTheCommandThatAsked) {
  WriteStudy("ENSAYO.TRN");
  {  // "S" on NoName.TRN opens Save-As; leaving it without writing stops Open.
    EditorApp t;
    Modified(t);
    // On NoName.TRN 's' opens Save As rather than writing, and Esc leaves it with nothing written.
    t.Key('s').Esc();
    OpenFileDialog(t.App, OpenKind::OpenTranscription);
    EXPECT_TRUE(t.ScriptDone());
    EXPECT_TRUE(t.Saw(33, 7, " Grabar Como "));
    EXPECT_FALSE(t.Saw(33, 7, " Abrir Archivo "));
    EXPECT_TRUE(HasCode(t, "MIO "));
    EXPECT_TRUE(t.M.TranscriptionModified);
  }
  {  // A write that fails (no such directory) stops New.
    EditorApp t;
    Modified(t);
    t.App.TranscriptionFileName = "falta/mio.trn";
    // 'S' tries the write into a missing directory and 'x' dismisses the error message.
    t.Key('S').Key('x');
    NewTranscription(t.App);
    EXPECT_TRUE(t.ScriptDone());
    EXPECT_TRUE(t.Showed(2));
    EXPECT_TRUE(HasCode(t, "MIO "));
    EXPECT_EQ(t.App.TranscriptionFileName, "falta/mio.trn");
    EXPECT_TRUE(t.M.TranscriptionModified);
  }
  {  // The same for the partitions before kind 4 replaces them.
    EditorApp t;
    // Inserting a partition directly is enough to mark the partitions as modified.
    InsertPartition(t.M, t.M.Partitions, "casa", "N", MemoryCheck::None);
    t.App.PartitionFileName = "falta/mio.prt";
    t.Key('S').Key('x');
    OpenFileDialog(t.App, OpenKind::OpenPartitions);
    EXPECT_TRUE(t.ScriptDone());
    EXPECT_TRUE(t.Showed(340));
    EXPECT_EQ(CountPartitions(t.M.Partitions), 1u);
    EXPECT_TRUE(t.M.PartitionsModified);
  }
}

// A dialog that moves to another directory does not move the names in use:
// Grabar writes the study where it was opened, Save As offers that same file,
// and a file of the same name in the directory the dialog left is untouched.
TEST_F(FileCommands, NamesInUseStayOnTheirFilesWhenADialogChangesDirectory) {
  fs::create_directory("datos");
  WriteStudy("datos/ENSAYO.TRN");
  WriteStudy("ENSAYO.TRN", "AJE ");
  const std::string unrelated = Bytes("ENSAYO.TRN");
  // The study opened below is the one in datos; the copy one level up holds AJE and must never be
  // written.
  fs::current_path("datos");
  EditorApp t;
  t.Tab().Enter();
  OpenFileDialog(t.App, OpenKind::OpenTranscription);
  ASSERT_TRUE(HasCode(t, "SAL "));
  // Abrir again: files, directories, [..] entered, then Esc twice.
  t.Tab().Tab().Down().Enter().Esc().Esc();
  OpenFileDialog(t.App, OpenKind::OpenTranscription);
  EXPECT_TRUE(t.ScriptDone());
  // The dialog left the process in the parent directory, so the name in use must now read
  // datos/ENSAYO.TRN.
  ASSERT_TRUE(fs::equivalent(fs::current_path(), Root));
  EXPECT_NE(t.At(30, 2, 50).find("datos/ENSAYO.TRN"), std::string::npos) << t.At(30, 2, 50);

  Modified(t);
  EXPECT_TRUE(SaveTranscription(t.App));
  EXPECT_EQ(Bytes("ENSAYO.TRN"), unrelated);
  Model saved;
  ASSERT_EQ(ReadTranscription("datos/ENSAYO.TRN", saved), 0);
  EXPECT_NE(FindEntry(saved.Codes, "MIO "), nullptr);

  // Save As proposes the file in use; taken as shown, it is that file again.
  t.Code("OTRO", "otra vez");
  // Enter accepts the name Save As offers and 's' answers the question about replacing the
  // existing file.
  t.Enter().Key('s');
  EXPECT_TRUE(SaveTranscriptionAs(t.App));
  EXPECT_TRUE(t.ScriptDone());
  EXPECT_EQ(Bytes("ENSAYO.TRN"), unrelated);
  ASSERT_EQ(ReadTranscription("datos/ENSAYO.TRN", saved), 0);
  EXPECT_NE(FindEntry(saved.Codes, "OTRO"), nullptr);
}

// A study read only in part (message 334) is never written over its file
// without message 393; it stays unsaved, so Salir asks about it too. Save As
// to another file asks nothing more, and after that Grabar writes there.
TEST_F(FileCommands, StudyReadInPartIsNotWrittenOverItsFileUnasked) {
  WriteStudy("ENSAYO.TRN");
  const std::string whole = Bytes("ENSAYO.TRN");
  EditorApp t(MemoryFloor);  // records need more than the floor: none is read
  t.Key('x');
  // The open still reports success although message 334 says records were left out.
  ASSERT_TRUE(OpenTranscriptionFile(t.App, "ENSAYO.TRN"));
  EXPECT_TRUE(t.Showed(334));
  EXPECT_EQ(CountRecords(t.M.Transcript), 0u);
  EXPECT_TRUE(t.M.TranscriptionModified);

  // 'n' answers message 393, so the save is refused and the file keeps its bytes.
  t.Key('n');
  EXPECT_FALSE(SaveTranscription(t.App));
  EXPECT_TRUE(t.Showed(393));
  EXPECT_EQ(Bytes("ENSAYO.TRN"), whole);
  t.Key('S').Key('n');  // Salir: 335 answered S, then 393 answered N
  ExitProgram(t.App);
  EXPECT_FALSE(t.App.ExitRequested);
  EXPECT_EQ(Bytes("ENSAYO.TRN"), whole);
  EXPECT_TRUE(t.ScriptDone());

  // The first argument is the length of the name offered in the field, ENSAYO.TRN, which is erased
  // before parte.trn is typed.
  Retype(t, static_cast<std::size_t>(10), "parte.trn");
  t.Enter();
  EXPECT_TRUE(SaveTranscriptionAs(t.App));
  EXPECT_FALSE(t.M.TranscriptionModified);
  t.Code("MAS ");
  // Once the name is parte.trn, Grabar writes there with no question.
  EXPECT_TRUE(SaveTranscription(t.App));
  EXPECT_TRUE(t.ScriptDone());
  EXPECT_EQ(Bytes("ENSAYO.TRN"), whole);

  // Said so and confirmed, the file is replaced, and then no longer asked about.
  EditorApp u(MemoryFloor);
  u.Key('x');
  ASSERT_TRUE(OpenTranscriptionFile(u.App, "ENSAYO.TRN"));
  // 's' confirms message 393; the second save below needs no key, so nothing more is asked.
  u.Key('s');
  EXPECT_TRUE(SaveTranscription(u.App));
  EXPECT_NE(Bytes("ENSAYO.TRN"), whole);
  EXPECT_TRUE(SaveTranscription(u.App));
  EXPECT_TRUE(u.ScriptDone());
}

TEST_F(FileCommands, NewAsksOnlyAboutUnsavedWork) {
  WriteStudy("ENSAYO.TRN");
  EditorApp t;
  ASSERT_TRUE(OpenTranscriptionFile(t.App, "ENSAYO.TRN"));
  InsertPartition(t.M, t.M.Partitions, "casa", "N", MemoryCheck::None);
  // No key is queued: a question here would leave the script unfinished.
  NewTranscription(t.App);  // nothing unsaved: no question, no key
  EXPECT_EQ(CountEntries(t.M.Codes), 0u);
  EXPECT_EQ(CountRecords(t.M.Transcript), 0u);
  EXPECT_EQ(t.M.ObservationClock, ClockTime{});
  EXPECT_EQ(t.App.TranscriptionFileName, "NoName.TRN");
  EXPECT_EQ(CountPartitions(t.M.Partitions), 1u) << "partitions are not touched";
  // The codes panel is blank once the study is cleared.
  EXPECT_EQ(t.At(3, 5, 27), std::string(27, ' '));
  EXPECT_EQ(t.At(60, 1, 11), "00:00:00.00");

  Modified(t);
  // Esc answers message 321 and leaves the unsaved code in place.
  t.Esc();
  NewTranscription(t.App);
  EXPECT_TRUE(HasCode(t, "MIO "));
  t.Key('N');
  NewTranscription(t.App);
  EXPECT_FALSE(HasCode(t, "MIO "));
  EXPECT_FALSE(t.M.TranscriptionModified);
  EXPECT_TRUE(t.ScriptDone());
}

TEST_F(FileCommands, SecondFileKindsRecordTheNameOnly) {
  WriteStudy("JUEZ2.TRN");
  EditorApp t;
  Modified(t);
  // The question is asked although the chosen file only replaces the second file name.
  t.Key('n').Tab().Enter();
  OpenFileDialog(t.App, OpenKind::SecondJudge);  // asks before, though it loads nothing
  EXPECT_TRUE(t.Showed(321));
  EXPECT_TRUE(t.Saw(27, 7, " Fichero del segundo juez "));
  EXPECT_EQ(t.App.SecondFileName, AbsolutePath("JUEZ2.TRN"));
  EXPECT_TRUE(HasCode(t, "MIO "));
  EXPECT_EQ(t.App.TranscriptionFileName, "NoName.TRN");

  EditorApp u;
  Modified(u);
  u.Tab().Enter();
  // Only the dialog keys are queued because this kind asks no question.
  OpenFileDialog(u.App, OpenKind::SecondKappaFile);  // asks nothing
  EXPECT_TRUE(u.ScriptDone());
  EXPECT_FALSE(u.Showed(321));
  EXPECT_TRUE(u.Saw(27, 7, " Segundo fichero para Kappa "));
  EXPECT_EQ(u.App.SecondFileName, AbsolutePath("JUEZ2.TRN"));
  EXPECT_TRUE(u.M.TranscriptionModified);

  EditorApp v;
  Modified(v);
  v.Esc();
  OpenFileDialog(v.App, OpenKind::FirstKappaFile);
  EXPECT_TRUE(v.Showed(321));
  EXPECT_TRUE(v.ScriptDone());
}

// Each kind of the open dialog: its title (kind 9 has none), the question
// it asks first (answered "N" here), and what choosing OTRO.TRN or OTRO.PRT
// does. Every kind ends with the panels, the clock and the names redrawn.
TEST_F(FileCommands, EveryKindHasItsTitleQuestionAndAction) {
  // What choosing the file does: replace the study, merge codes, subjects or records, load
  // partitions, or record the second file name.
  enum Effect { Load, MergeCodes, MergeSubjects, MergeRecords, LoadPartitions, Second };
  struct Case {
    OpenKind Kind;
    const char* Title;
    int Column;
    // Which save question comes before the dialog; Column is where the title starts on row 7, and
    // 0 means no title.
    bool AsksTranscription, AsksPartitions;
    Effect Does;
  };
  const Case cases[] = {
      {OpenKind::OpenTranscription, " Abrir Archivo ", 33, true, false, Load},
      {OpenKind::LoadCodes, " Cargar Códigos ", 32, false, false, MergeCodes},
      {OpenKind::LoadSubjects, " Cargar Sujetos ", 32, false, false, MergeSubjects},
      {OpenKind::OpenPartitions, " Cargar Particiones ", 30, false, true, LoadPartitions},
      {OpenKind::FirstSample, " Fichero con la primera muestra ", 25, true, false, Load},
      {OpenKind::SecondSample, " Fichero con la segunda muestra ", 25, true, false, Load},
      {OpenKind::FirstJudge, " Fichero del primer juez ", 27, true, false, Load},
      {OpenKind::SecondJudge, " Fichero del segundo juez ", 27, true, false, Second},
      {OpenKind::LoadRecords, "", 0, false, false, MergeRecords},
      {OpenKind::FirstKappaFile, " Primer fichero para Kappa ", 27, true, false, Load},
      {OpenKind::SecondKappaFile, " Segundo fichero para Kappa ", 27, false, false, Second},
  };
  // Every case picks the same files: OTRO.TRN for transcription kinds and OTRO.PRT for the
  // partition kind.
  WriteStudy("OTRO.TRN");
  {
    Model partitions;
    InsertPartition(partitions, partitions.Partitions, "perro", "N", MemoryCheck::None);
    ASSERT_EQ(WritePartitions("OTRO.PRT", partitions), 0);
  }
  for (const Case& c : cases) {
    const std::string kind = "kind " + std::to_string(static_cast<int>(c.Kind));
    EditorApp t;
    Modified(t);
    InsertPartition(t.M, t.M.Partitions, "mia", "M", MemoryCheck::None);
    // One 'N' answers whichever question the kind asks; kinds that ask none get only the dialog
    // keys.
    if (c.AsksTranscription || c.AsksPartitions) t.Key('N');
    t.Tab().Enter();
    OpenFileDialog(t.App, c.Kind);
    EXPECT_TRUE(t.ScriptDone()) << kind;
    bool asked = false;  // message 321 names the file in use when it was asked
    for (const ScreenGrid& screen : t.Keyboard.Screens)
      asked = asked || TextAt(screen, 1, 18, 80).find("El fichero NoName.TRN ha sido") != std::string::npos;
    EXPECT_EQ(asked, c.AsksTranscription) << kind;
    EXPECT_EQ(t.Showed(340), c.AsksPartitions) << kind;
    // When a question took the first key, the dialog is on the second captured screen, otherwise
    // on the first.
    const ScreenGrid& dialog = t.Keyboard.Screens[c.AsksTranscription || c.AsksPartitions ? 1 : 0];
    if (c.Column) {
      const std::string title = c.Title;
      // The title is measured after conversion to CP437, where each accented letter takes one
      // screen cell.
      EXPECT_EQ(TextAt(dialog, c.Column, 7, static_cast<int>(Cp437FromUtf8(title).size())), title) << kind;
      // The cell just left of the title still shows the frame line.
      EXPECT_EQ(TextAt(dialog, c.Column - 1, 7, 1), "─") << kind;
      EXPECT_EQ(dialog.At(c.Column, 7).Attr, Attribute(15, 4)) << kind;
    } else {
      // Kind 9 has no title, so its top frame row is unbroken from column 20.
      std::string frame = "┌";
      for (int i = 0; i < 41; ++i) frame += "─";
      EXPECT_EQ(TextAt(dialog, 20, 7, 43), frame + "┐") << kind;
    }

    const bool loaded = c.Does == Load;
    EXPECT_EQ(t.App.TranscriptionFileName, loaded ? AbsolutePath("OTRO.TRN") : "NoName.TRN") << kind;
    EXPECT_EQ(HasCode(t, "MIO "), !loaded) << kind;
    // SAL comes from OTRO.TRN, so it appears when the study is loaded or when codes or records are
    // merged in.
    EXPECT_EQ(HasCode(t, "SAL "), loaded || c.Does == MergeCodes || c.Does == MergeRecords) << kind;
    EXPECT_EQ(FindEntry(t.M.Subjects, "ANA ") != nullptr,
              loaded || c.Does == MergeSubjects || c.Does == MergeRecords)
        << kind;
    // OTRO.TRN holds two records; other kinds leave the transcript empty.
    EXPECT_EQ(CountRecords(t.M.Transcript), loaded || c.Does == MergeRecords ? 2u : 0u) << kind;
    // Only a full load clears the unsaved mark; merges keep it set.
    EXPECT_EQ(t.M.TranscriptionModified, !loaded) << kind;
    EXPECT_EQ(t.App.SecondFileName, c.Does == Second ? AbsolutePath("OTRO.TRN") : "") << kind;
    const bool partitions = c.Does == LoadPartitions;
    // The partition the test inserted stays unless the kind loads OTRO.PRT.
    EXPECT_EQ(First(t.M.Partitions)->Text(), partitions ? "perro" : "mia") << kind;
    EXPECT_EQ(t.App.PartitionFileName, partitions ? AbsolutePath("OTRO.PRT") : "NoName.PRT") << kind;
    EXPECT_EQ(t.M.PartitionsModified, !partitions) << kind;

    EXPECT_EQ(t.At(3, 5, 4), First(t.M.Codes)->Key().Str()) << kind;
    // The clock shows the time stored at the end of the loaded study.
    EXPECT_EQ(t.At(60, 1, 11), loaded ? "00:00:12.00" : "00:00:00.00") << kind;
    // Row 2 names the transcription file and row 24 the partition file.
    EXPECT_NE(t.At(1, 2, 80).find(loaded ? "OTRO.TRN" : "NoName.TRN"), std::string::npos) << kind;
    EXPECT_NE(t.At(1, 24, 80).find(partitions ? "OTRO.PRT" : "NoName.PRT"), std::string::npos) << kind;
  }
}

// The questions read keys until one of their answers comes: Esc, "S", "s",
// "N", "n" for the save questions, only the letters for message 315.
TEST_F(FileCommands, QuestionsWaitForTheirAnswerKeys) {
  struct Case {
    const char* Keys;
    bool GoesOn;
    bool Saved;
  };
  // Keys before an answer are read and ignored; Esc cancels, so the command that asked does not go
  // on, and S or s saves.
  const Case cases[] = {
      {"x\r\tn", true, false}, {"yN", true, false}, {"q\x1b", false, false}, {"\rs", true, true}, {"S", true, true},
  };
  for (const Case& c : cases) {
    EditorApp t;
    Modified(t);
    InsertPartition(t.M, t.M.Partitions, "casa", "N", MemoryCheck::None);
    t.App.TranscriptionFileName = "t.trn";
    t.App.PartitionFileName = "p.prt";
    t.Text(c.Keys);
    EXPECT_EQ(AskSaveTranscription(t.App, true), c.GoesOn) << c.Keys;
    t.Text(c.Keys);
    EXPECT_EQ(AskSavePartitions(t.App, true), c.GoesOn) << c.Keys;
    EXPECT_TRUE(t.ScriptDone()) << c.Keys;
    EXPECT_EQ(fs::exists("t.trn"), c.Saved) << c.Keys;
    EXPECT_EQ(fs::exists("p.prt"), c.Saved) << c.Keys;
    EXPECT_EQ(t.M.TranscriptionModified, !c.Saved) << c.Keys;
    EXPECT_TRUE(AskSaveTranscription(t.App, false));
    // The files are removed so that the next case starts with neither on disk.
    fs::remove("t.trn");
    fs::remove("p.prt");
  }

  // Message 315 cannot be cancelled: Esc waits for the letter like any key.
  WriteStudy("ENSAYO.TRN");
  const std::string before = Bytes("ENSAYO.TRN");
  EditorApp t;
  Modified(t);
  t.App.TranscriptionFileName = "ENSAYO.TRN";
  // Esc and 'x' are read and ignored until 'n' declines the replacement.
  t.Esc().Key('x').Key('n');
  EXPECT_FALSE(WriteTranscriptionFile(t.App, true));
  EXPECT_TRUE(t.ScriptDone());
  EXPECT_TRUE(t.Showed(315));
  EXPECT_EQ(Bytes("ENSAYO.TRN"), before);
  EXPECT_TRUE(t.M.TranscriptionModified);
}

// The menu items that reach the file commands, each left with Esc: the
// dialog it opens shows its title at its column.
TEST_F(FileCommands, MenuItemsReachTheirDialogs) {
  struct Case {
    MenuId Menu;
    const char* Item;
    int Column;
    int Row;
    const char* Title;
  };
  const Case cases[] = {
      {MainMenu::Files, "Abrir..", 33, 7, " Abrir Archivo "},
      {MainMenu::Files, "Grabar", 33, 7, " Grabar Como "},
      {MainMenu::Files, "Grabar como..", 33, 7, " Grabar Como "},
      {SubMenu::Codes, "Cargar", 32, 7, " Cargar Códigos "},
      {SubMenu::Subjects, "Cargar", 32, 7, " Cargar Sujetos "},
      {SubMenu::Transcription, "Cargar", 22, 8, "Máscara de archivos"},
      {SubMenu::Partitions, "Abrir..", 30, 7, " Cargar Particiones "},
      {SubMenu::Partitions, "Grabar", 27, 7, " Grabar Particiones Como "},
      {SubMenu::Partitions, "Grabar Como..", 27, 7, " Grabar Particiones Como "},
  };
  for (const Case& c : cases) {
    EditorApp t;
    t.Esc();
    // RowNamed finds the menu row by its text, so the case names the item as the menu shows it.
    EXPECT_TRUE(RunMenuRow(t.App, Menus(), test::RowNamed(c.Menu, c.Item))) << c.Title;
    EXPECT_TRUE(t.ScriptDone()) << c.Title;
    EXPECT_TRUE(t.Saw(c.Column, c.Row, c.Title)) << c.Title;
  }
  // New of either file, with nothing unsaved, asks nothing.
  EditorApp t;
  t.App.TranscriptionFileName = "ENSAYO.TRN";
  // With nothing unsaved, a new partition file takes its name from the transcription, ENSAYO.TRN
  // giving ENSAYO.PRT.
  EXPECT_TRUE(RunMenuRow(t.App, Menus(), test::RowNamed(SubMenu::Partitions, "Nuevo")));
  EXPECT_EQ(t.App.PartitionFileName, AbsolutePath("ENSAYO.PRT"));
  EXPECT_TRUE(RunMenuRow(t.App, Menus(), test::RowNamed(MainMenu::Files, "Nuevo")));
  EXPECT_EQ(t.App.TranscriptionFileName, "NoName.TRN");
  // Neither New read a key, so neither asked anything.
  EXPECT_EQ(t.Keyboard.Reads, 0);
}

TEST_F(FileCommands, SaveOnNoNameOpensSaveAsWhileAnyOtherNameWritesDirectly) {
  EditorApp t;
  Modified(t);
  // The field offers NoName.TRN, ten characters, which are erased before the new name is typed.
  Retype(t, 10, "nuevo.trn");
  t.Enter();
  EXPECT_TRUE(SaveTranscription(t.App));
  EXPECT_TRUE(t.ScriptDone());
  EXPECT_EQ(t.App.TranscriptionFileName, AbsolutePath("nuevo.trn"));
  EXPECT_FALSE(t.M.TranscriptionModified);
  std::string expected;
  TextSink sink(expected);
  WriteTranscriptionTo(sink, t.M);
  EXPECT_EQ(Bytes("nuevo.trn"), expected);
  // The name in use is shown ending at column 78 of row 2.
  EXPECT_EQ(t.At(78 - 8, 2, 9), "nuevo.trn");

  EditorApp u;
  Modified(u);
  u.App.TranscriptionFileName = "noname.trn";  // the comparison is exact
  EXPECT_TRUE(SaveTranscription(u.App));
  EXPECT_TRUE(fs::exists("noname.trn"));
}

TEST_F(FileCommands, DeclinedSaveAsPutsTheNameBackAndKeepsTheMark) {
  WriteStudy("ENSAYO.TRN");
  const std::string before = Bytes("ENSAYO.TRN");
  EditorApp t;
  Modified(t);
  t.App.TranscriptionFileName = "mio.trn";
  Retype(t, 7, "ENSAYO.TRN");
  // The field offered mio.trn, seven characters; Enter takes ENSAYO.TRN and 'n' refuses to replace
  // it.
  t.Enter().Key('n');  // message 315 answered N
  EXPECT_FALSE(SaveTranscriptionAs(t.App));
  EXPECT_TRUE(t.ScriptDone());
  EXPECT_TRUE(t.Showed(315));
  EXPECT_EQ(t.App.TranscriptionFileName, "mio.trn");
  EXPECT_TRUE(t.M.TranscriptionModified);
  EXPECT_EQ(Bytes("ENSAYO.TRN"), before);
  // Refusing the replacement also leaves the name held before the dialog unwritten.
  EXPECT_FALSE(fs::exists("mio.trn"));

  // A write that fails puts the name back as well.
  Retype(t, 7, "falta/otro.trn");
  // 'x' dismisses the error message for the missing directory.
  t.Enter().Key('x');
  EXPECT_FALSE(SaveTranscriptionAs(t.App));
  EXPECT_TRUE(t.Showed(2));
  EXPECT_EQ(t.App.TranscriptionFileName, "mio.trn");
  EXPECT_TRUE(t.M.TranscriptionModified);

  // Answered S, the file is replaced.
  Retype(t, 7, "ENSAYO.TRN");
  // This time 's' replaces ENSAYO.TRN and the study takes that name.
  t.Enter().Key('s');
  EXPECT_TRUE(SaveTranscriptionAs(t.App));
  EXPECT_EQ(t.App.TranscriptionFileName, AbsolutePath("ENSAYO.TRN"));
  EXPECT_FALSE(t.M.TranscriptionModified);
  EXPECT_NE(Bytes("ENSAYO.TRN"), before);
}

// A FIFO, or a link to a device, under the name is refused with its number
// and left as it was; a name too long for the file system shows its own
// number. Nothing is written and the work stays marked as unsaved.
TEST_F(FileCommands, SaveAsRefusesWhatCannotBeReplacedOrNamed) {
  ASSERT_EQ(mkfifo("tubo.trn", 0644), 0);
  fs::create_symlink("/dev/null", "nulo.trn");
  for (const char* name : {"tubo.trn", "nulo.trn"}) {
    EditorApp t;
    Modified(t);
    Retype(t, 10, name);
    t.Enter().Key('s').Key('x');  // message 315 answered S, then the error
    EXPECT_FALSE(SaveTranscriptionAs(t.App)) << name;
    EXPECT_TRUE(t.ScriptDone()) << name;
    EXPECT_TRUE(t.Showed(5)) << name;
    EXPECT_TRUE(t.M.TranscriptionModified) << name;
  }
  // The FIFO and the link are still what they were, and the link still points to the character
  // device.
  EXPECT_TRUE(fs::is_fifo("tubo.trn"));
  EXPECT_TRUE(fs::is_symlink("nulo.trn"));
  EXPECT_TRUE(fs::is_character_file("/dev/null"));

  EditorApp t;
  Modified(t);
  std::string longName;
  for (int i = 0; i < 200; ++i) longName += "ñ";
  Retype(t, 10, longName);
  t.Enter().Key('x');
  EXPECT_FALSE(SaveTranscriptionAs(t.App));
  EXPECT_TRUE(t.ScriptDone());
  // ENAMETOOLONG has no message of its own: the system-error message, never
  // a message number taken from the errno value.
  EXPECT_TRUE(t.Showed(MessageNumber::OtherSystemError));
  EXPECT_TRUE(t.M.TranscriptionModified);
}

TEST_F(FileCommands, EscInSaveAsKeepsTheTypedNameForTheNextSave) {
  EditorApp t;
  Modified(t);
  Retype(t, 10, "tecleado.trn");
  // Esc leaves Save As with nothing written, yet the typed name becomes the name in use.
  t.Esc();
  EXPECT_FALSE(SaveTranscriptionAs(t.App));
  EXPECT_FALSE(fs::exists("tecleado.trn"));
  EXPECT_EQ(t.App.TranscriptionFileName, AbsolutePath("tecleado.trn"));
  // The kept name is shown ending at column 78 of row 2.
  EXPECT_EQ(t.At(78 - 11, 2, 12), "tecleado.trn");
  EXPECT_TRUE(t.M.TranscriptionModified);
  // Grabar now writes under the kept name without opening the dialog.
  EXPECT_TRUE(SaveTranscription(t.App));
  EXPECT_TRUE(fs::exists("tecleado.trn"));
}

TEST_F(FileCommands, NamesLongerThanTheFieldAreKeptWhole) {
  // The name is far wider than the dialog field and than the space for it on row 2.
  const std::string name = "observacion_del_recreo_grupo_de_cinco_anos_" + std::string(70, 'x') + ".TRN";
  EditorApp t;
  Modified(t);
  Retype(t, 10, name);
  t.Enter();
  EXPECT_TRUE(SaveTranscriptionAs(t.App));
  EXPECT_EQ(t.App.TranscriptionFileName, AbsolutePath(name));
  EXPECT_TRUE(fs::exists(name));
  // The field showed the end of the name while it was typed.
  EXPECT_EQ(TextAt(t.Keyboard.Screens.back(), 43, 8, 13), "xxxxxxxxx.TRN");
  // Row 2 marks the cut with three dots and then shows the last 20 characters of the name.
  EXPECT_EQ(t.At(30, 2, 3), "...");
  EXPECT_EQ(t.At(59, 2, 21), name.substr(name.size() - 20) + "▒");
}

TEST_F(FileCommands, PartitionFileNamesFollowTheTranscription) {
  fs::create_directory("obs");
  WriteStudy("obs/ENSAYO.TRN");
  EditorApp t;
  Retype(t, 5, "obs/*.TRN");
  t.Enter().Enter();
  OpenFileDialog(t.App, OpenKind::OpenTranscription);
  NewPartitions(t.App);
  // The partition name follows the opened study, ENSAYO.TRN giving ENSAYO.PRT.
  EXPECT_EQ(t.App.PartitionFileName, AbsolutePath("ENSAYO.PRT"));

  EditorApp u;
  // With no study opened, the partition file keeps the default name.
  NewPartitions(u.App);
  EXPECT_EQ(u.App.PartitionFileName, "NoName.PRT");
  InsertPartition(u.M, u.M.Partitions, "perro", "N", MemoryCheck::None);
  Retype(u, 10, "animales.prt");
  u.Enter();
  // On NoName.PRT, saving the partitions opens Save As, titled as checked below.
  EXPECT_TRUE(SavePartitions(u.App));
  EXPECT_TRUE(u.Saw(27, 7, " Grabar Particiones Como "));
  EXPECT_EQ(u.App.PartitionFileName, AbsolutePath("animales.prt"));
  EXPECT_FALSE(u.M.PartitionsModified);
  // The working directory was left in obs by the first dialog, so the relative name lands there.
  EXPECT_TRUE(fs::exists(Root / "obs" / "animales.prt"));

  // Kind 4 reads it back.
  EditorApp v;
  // Tab and Enter take the file offered in the dialog, animales.prt.
  v.Tab().Enter();
  OpenFileDialog(v.App, OpenKind::OpenPartitions);
  EXPECT_EQ(v.App.PartitionFileName, AbsolutePath("animales.prt"));
  EXPECT_EQ(First(v.M.Partitions)->Text(), "perro");
  EXPECT_FALSE(v.M.PartitionsModified);
}

TEST_F(FileCommands, OpenThenSaveGivesTheSameBytes) {
  const std::string canonical = std::string(SignatureLine) + "\r\n" + std::string(TranscriptionKindLine) +
                                "\r\n"
                                "SAL Saluda a un compa\xA4" "ero\r\n"
                                "JUG Juega con otros\r\n"
                                "#{Fin Lista}#\r\n"
                                "ANA Ana, 4 a\xA4os\r\n"
                                "LUIS\r\n"
                                "*G1 ANA  LUIS\r\n"
                                "#{Fin Lista}#\r\n"
                                "00000150SAL JUG     ANA LUIS    hola\r\n"
                                "00001000JUG         *G1         \r\n"
                                "00001000SAL         ANA         mismo tiempo\r\n"
                                "00001000JUG SAL     LUISANA     tres a la vez\r\n"
                                "#{Fin Lista}#\r\n"
                                "00001200\r\n";
  // Written in binary so the CRLF line ends reach the file unchanged.
  std::ofstream("ESTUDIO.TRN", std::ios::binary) << canonical;
  EditorApp t;
  t.Tab().Enter();
  OpenFileDialog(t.App, OpenKind::OpenTranscription);
  EXPECT_EQ(CountRecords(t.M.Transcript), 4u);
  // The original is moved aside so the bytes compared at the end can only come from the save.
  fs::rename("ESTUDIO.TRN", "antes.trn");
  EXPECT_TRUE(SaveTranscription(t.App));
  // Records of equal time keep the file's order.
  EXPECT_EQ(Bytes("ESTUDIO.TRN"), canonical);
}

TEST_F(FileCommands, MergesKeepExistingEntries) {
  WriteStudy("OTRO.TRN");
  EditorApp t;
  // The study already holds SAL with its own description, a subject and a record before anything
  // is merged in.
  t.Code("SAL ", "Mi descripción");
  t.Subject("PEPE", "Pepe");
  t.Record("00000100", "SAL ", "PEPE", "mío"_cp);
  t.M.TranscriptionModified = false;
  t.Tab().Enter();
  OpenFileDialog(t.App, OpenKind::LoadCodes);
  EXPECT_TRUE(t.Saw(32, 7, " Cargar Códigos "));
  // Merging adds JUG after the existing codes and keeps SAL with its own description.
  EXPECT_EQ(test::Keys(t.M.Codes), (std::vector<std::string>{"SAL ", "JUG "}));
  EXPECT_EQ(FindEntry(t.M.Codes, "SAL ")->Description, "Mi descripción");
  // Loading codes leaves the subjects alone.
  EXPECT_EQ(test::Keys(t.M.Subjects), (std::vector<std::string>{"PEPE"}));
  EXPECT_TRUE(t.M.TranscriptionModified);

  t.Tab().Enter();
  OpenFileDialog(t.App, OpenKind::LoadSubjects);
  // Subjects from the file are added after the existing PEPE.
  EXPECT_EQ(test::Keys(t.M.Subjects), (std::vector<std::string>{"PEPE", "ANA "}));

  t.Tab().Enter();
  OpenFileDialog(t.App, OpenKind::LoadRecords);
  std::string frame;
  for (int i = 0; i < 41; ++i) frame += "─";
  EXPECT_TRUE(t.Saw(21, 7, frame)) << "kind 9 has no title: the top frame is whole";
  // The own record plus the two from OTRO.TRN.
  EXPECT_EQ(CountRecords(t.M.Transcript), 3u);
  // The own record, the earliest, still heads the transcript panel on row 5.
  EXPECT_EQ(t.At(34, 5, 25), "00:00:01.00│SAL │PEPE│mío");
  // Merging records leaves the name in use unchanged.
  EXPECT_EQ(t.App.TranscriptionFileName, "NoName.TRN");
  EXPECT_TRUE(t.ScriptDone());
}

TEST_F(FileCommands, FailedOpenKeepsTheNameAndTheMark) {
  // A text file that is not a transcription gets message 320, a directory with the same ending
  // gets message 5.
  std::ofstream("ajeno.trn") << "no es una transcripcion\r\n";
  fs::create_directory("carpeta.trn");
  EditorApp t;
  Modified(t);
  t.App.TranscriptionFileName = "mio.trn";
  t.Key('x');
  EXPECT_FALSE(OpenTranscriptionFile(t.App, "ajeno.trn"));
  EXPECT_TRUE(t.Showed(320));
  t.Key('x');
  EXPECT_FALSE(OpenTranscriptionFile(t.App, "carpeta.trn"));
  EXPECT_TRUE(t.Showed(5));
  EXPECT_EQ(t.App.TranscriptionFileName, "mio.trn");
  EXPECT_TRUE(t.M.TranscriptionModified);
  EXPECT_TRUE(HasCode(t, "MIO "));

  t.Key('x');
  // Reading the same file as partitions gets message 341 and leaves the partition name at its
  // default.
  EXPECT_FALSE(OpenPartitionFile(t.App, "ajeno.trn"));
  EXPECT_TRUE(t.Showed(341));
  EXPECT_EQ(t.App.PartitionFileName, "NoName.PRT");
}

// The fixture leaves both the transcription and the partitions unsaved, under names the test
// picks.
class Exit : public test::StudyTest {
 protected:
  // Both files modified, with names of their own.
  static void BothModified(EditorApp& t, const std::string& transcription = "t.trn",
                           const std::string& partitions = "p.prt") {
    t.Code("MIO ", "sin grabar");
    InsertPartition(t.M, t.M.Partitions, "casa", "N", MemoryCheck::None);
    t.App.TranscriptionFileName = transcription;
    t.App.PartitionFileName = partitions;
  }
};

TEST_F(Exit, AnswersToBothQuestions) {
  struct Case {
    const char* Keys;
    const char* Transcription;
    const char* Partitions;
    bool Ends;
    bool TranscriptionSaved;
    bool PartitionsSaved;
  };
  // The first key answers the transcription question, the second the partitions question; Esc at
  // either keeps the program running, and 'x' dismisses the error of a failed save, after which
  // nothing more is asked.
  const Case cases[] = {
      {"SS", "t.trn", "p.prt", true, true, true},
      {"S\x1b", "t.trn", "p.prt", false, true, false},
      {"\x1b", "t.trn", "p.prt", false, false, false},
      {"nn", "t.trn", "p.prt", true, false, false},
      {"Nn", "t.trn", "p.prt", true, false, false},
      {"Sx", "falta/t.trn", "p.prt", false, false, false},   // failed transcription save
      {"nSx", "t.trn", "falta/p.prt", false, false, false},  // failed partition save
  };
  for (const Case& c : cases) {
    EditorApp t;
    BothModified(t, c.Transcription, c.Partitions);
    t.Text(c.Keys);
    ExitProgram(t.App);
    EXPECT_TRUE(t.ScriptDone()) << c.Keys;
    EXPECT_EQ(t.App.ExitRequested, c.Ends) << c.Keys;
    EXPECT_EQ(fs::exists(c.Transcription), c.TranscriptionSaved) << c.Keys;
    EXPECT_EQ(fs::exists(c.Partitions), c.PartitionsSaved) << c.Keys;
    // Message 335 is shown in every case, whatever the answers.
    EXPECT_TRUE(t.Showed(335)) << c.Keys;
    fs::remove("t.trn");
    fs::remove("p.prt");
  }
}

TEST_F(Exit, NothingModifiedEndsAtOnce) {
  EditorApp t;
  ExitProgram(t.App);
  EXPECT_TRUE(t.App.ExitRequested);
  EXPECT_EQ(t.App.ExitCode, 0);
  EXPECT_EQ(t.Keyboard.Reads, 0);
  // Leaving clears the first screen row and restores the underline cursor.
  EXPECT_EQ(t.At(1, 1, 80), std::string(80, ' '));
  EXPECT_EQ(t.Grid.Cursor, CursorShape::Underline);
}

TEST_F(Exit, PartitionsOnNoNameGoThroughSaveAs) {
  EditorApp t;
  BothModified(t, "t.trn", "NoName.PRT");
  // 'n' declines the transcription, and 'S' on NoName.PRT opens Save As for the partitions.
  t.Text("nS");
  t.Esc();  // leaves Save-As without writing: the program stays
  ExitProgram(t.App);
  EXPECT_TRUE(t.ScriptDone());
  EXPECT_FALSE(t.App.ExitRequested);
  EXPECT_TRUE(t.M.PartitionsModified);
}

}  // namespace
}  // namespace valdo
