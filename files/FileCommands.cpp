/*
 * Implements the file menu. It opens a transcription, partitions or a second file; merges codes,
 * subjects or records into the model; and saves transcriptions and partitions under their current
 * name or a new one. OpenFileDialog offers to save unsaved work, runs the open dialog with the
 * mask for its kind, passes the chosen name to RunKindAction, and redraws the panels, clock and
 * file names. The application holds each file's name, the name of any file read only in part, and
 * the model's modified marks. Reads set these, completed writes clear them, and MayReplace checks
 * them before writing.
 */
#include "files/FileCommands.h"

#include "model/MessageNumbers.h"
#include "session/Application.h"
#include "session/StatusRows.h"
#include "editing/ListPanels.h"
#include "files/FileDialogs.h"
#include "formats/PartitionFile.h"
#include "formats/TranscriptionFile.h"
#include "model/MemoryFloor.h"
#include "platform/Directory.h"
#include "platform/Keys.h"
#include "ui/MessageBox.h"
#include "ui/Screen.h"

namespace valdo {

namespace {

// Names for work that was never given a file name; Save with either one goes through Save As.
constexpr const char* NoTranscriptionName = "NoName.TRN";
constexpr const char* NoPartitionName = "NoName.PRT";

// The kinds whose chosen file is read as the whole transcription.
bool LoadsTranscription(OpenKind kind) {
  return kind == OpenKind::OpenTranscription || kind == OpenKind::FirstSample || kind == OpenKind::SecondSample ||
         kind == OpenKind::FirstJudge || kind == OpenKind::FirstKappaFile;
}

// The second judge's dialog asks as the loading kinds do; the second Kappa
// file's does not.
bool ReplacesTranscription(OpenKind kind) { return LoadsTranscription(kind) || kind == OpenKind::SecondJudge; }

// The result of a reader or writer: 0, or the message to show. NoMemory means
// the operation took place with lines left out.
bool Completed(Application& app, int result) {
  // Every nonzero result is shown, NoMemory included, but only NoMemory still counts as done.
  if (result != 0) MessageBox(app, result, true);
  return result == 0 || result == MessageNumber::NoMemory;
}

// A file saved as UTF-8 was converted while it was read: said once, after
// the reading's own message.
bool CompletedIn(Application& app, int result, StudyEncoding encoding) {
  const bool completed = Completed(app, result);
  // The conversion message comes only after a completed read, and after the reader's own message
  // if there was one.
  if (completed && encoding == StudyEncoding::Utf8) MessageBox(app, MessageNumber::Utf8FileRead, true);
  return completed;
}

// Asks before an existing file is replaced; true to go on. Over the file that
// the work was read from in part, the question says that the rest would be
// lost (and stands for the other one).
bool MayReplace(Application& app, const std::string& name, const std::string& readInPart, bool ask) {
  // The read-in-part check comes before the ask flag, so even a save that asks nothing warns
  // before writing over that file.
  if (!readInPart.empty() && SameFile(readInPart, name)) return IsYes(AskQuestion(app, MessageNumber::ReadInPartQuestion, YesNo));
  // A file that does not exist, or a call with ask false, is written without a question.
  if (!ask || !PathExists(name)) return true;
  return IsYes(AskQuestion(app, MessageNumber::ReplaceFile, YesNo));
}

// Carries out an open once a name is chosen; false when nothing was completed or the kind has no
// action here.
bool RunKindAction(Application& app, OpenKind kind, const std::string& name) {
  Model& model = app.Model;
  if (LoadsTranscription(kind)) return OpenTranscriptionFile(app, name);
  if (kind == OpenKind::OpenPartitions) return OpenPartitionFile(app, name);
  if (kind == OpenKind::SecondJudge || kind == OpenKind::SecondKappaFile) {
    // The second judge's file and the second Kappa file are not read here; their path is only
    // remembered in absolute form.
    app.SecondFileName = AbsolutePath(name);
    return true;
  }
  if (kind == OpenKind::LoadCodes || kind == OpenKind::LoadSubjects) {
    const CatalogKind catalog = kind == OpenKind::LoadCodes ? CatalogKind::Codes : CatalogKind::Subjects;
    // Starts as Cp437; the reader receives its address and can set it, so that CompletedIn can
    // report a UTF-8 file.
    StudyEncoding encoding = StudyEncoding::Cp437;
    const int result = MergeCatalog(name, model, catalog, &encoding);
    return CompletedIn(app, result, encoding);
  }
  if (kind == OpenKind::LoadRecords) {
    StudyEncoding encoding = StudyEncoding::Cp437;
    const int result = MergeRecords(name, model, &encoding);
    return CompletedIn(app, result, encoding);
  }
  return false;
}

// Save As of either file: the dialog edits the name in use; a declined or
// failed write puts the previous name back (the modified mark, cleared only
// by a completed write, stays as it was).
bool SaveAs(Application& app, std::string& name, const std::string& title, int titleColumn,
            bool (*write)(Application&, bool), std::string_view extension) {
  // The dialog changes the name in place, so kept is what restores it when the write is declined
  // or fails.
  const std::string kept = name;
  const bool written = RunSaveAsDialog(
      app, title, titleColumn, name,
      [&] {
        // The write is called with ask true, so replacing an existing file is asked about first.
        if (write(app, true)) return true;
        name = kept;
        return false;
      },
      extension);
  ShowFileNames(app);
  return written;
}

}  // namespace

int AskMessage(Application& app, int number) { return AskQuestion(app, number, YesNoEsc); }

bool WriteTranscriptionFile(Application& app, bool ask) {
  if (!MayReplace(app, app.TranscriptionFileName, app.TranscriptionReadInPart, ask)) return false;
  const int result = WriteTranscription(app.TranscriptionFileName, app.Model);
  if (result != 0) {
    MessageBox(app, result, true);
    return false;
  }
  // A full write over the file that was read in part makes that file whole again, so it is no
  // longer remembered.
  if (!app.TranscriptionReadInPart.empty() && SameFile(app.TranscriptionReadInPart, app.TranscriptionFileName))
    app.TranscriptionReadInPart.clear();
  // The modified mark is cleared only after a write returned 0.
  app.Model.TranscriptionModified = false;
  return true;
}

bool WritePartitionFile(Application& app, bool ask) {
  if (!MayReplace(app, app.PartitionFileName, app.PartitionsReadInPart, ask)) return false;
  const int result = WritePartitions(app.PartitionFileName, app.Model);
  if (result != 0) {
    MessageBox(app, result, true);
    return false;
  }
  if (!app.PartitionsReadInPart.empty() && SameFile(app.PartitionsReadInPart, app.PartitionFileName))
    app.PartitionsReadInPart.clear();
  app.Model.PartitionsModified = false;
  return true;
}

// A file read in part leaves work that differs from the file: it stays
// marked as unsaved, and the file is remembered for MayReplace.
bool OpenTranscriptionFile(Application& app, const std::string& name) {
  StudyEncoding encoding = StudyEncoding::Cp437;
  const int result = ReadTranscription(name, app.Model, &encoding);
  if (!CompletedIn(app, result, encoding)) return false;
  app.TranscriptionFileName = AbsolutePath(name);
  // Example: a read that ran out of memory returns NoMemory, Completed still accepts it, and
  // inPart becomes true.
  const bool inPart = result == MessageNumber::NoMemory;
  app.TranscriptionReadInPart = inPart ? app.TranscriptionFileName : std::string();
  app.Model.TranscriptionModified = inPart;
  return true;
}

bool OpenPartitionFile(Application& app, const std::string& name) {
  StudyEncoding encoding = StudyEncoding::Cp437;
  const int result = ReadPartitions(name, app.Model, &encoding);
  if (!CompletedIn(app, result, encoding)) return false;
  app.PartitionFileName = AbsolutePath(name);
  const bool inPart = result == MessageNumber::NoMemory;
  app.PartitionsReadInPart = inPart ? app.PartitionFileName : std::string();
  app.Model.PartitionsModified = inPart;
  return true;
}

bool AskSaveTranscription(Application& app, bool ask) {
  // Nothing is asked when ask is false or nothing changed. Esc cancels the caller's action, No
  // goes on without saving, and Yes goes on only if the save succeeds.
  if (!ask || !app.Model.TranscriptionModified) return true;
  const int answer = AskQuestion(app, MessageNumber::SaveNamedTranscriptionQuestion, YesNoEsc);
  if (answer == keys::Esc) return false;
  return IsYes(answer) ? SaveTranscription(app) : true;
}

bool AskSavePartitions(Application& app, bool ask) {
  // Same rules as for the transcription, applied to the partitions and their own modified mark.
  if (!ask || !app.Model.PartitionsModified) return true;
  const int answer = AskQuestion(app, MessageNumber::SavePartitionsQuestion, YesNoEsc);
  if (answer == keys::Esc) return false;
  return IsYes(answer) ? SavePartitions(app) : true;
}

bool OpenFileDialog(Application& app, OpenKind kind) {
  // Only the kinds that replace the transcription, and opening partitions, offer to save first;
  // merges and the second Kappa file do not ask.
  if (ReplacesTranscription(kind) && !AskSaveTranscription(app, true)) return false;
  if (kind == OpenKind::OpenPartitions && !AskSavePartitions(app, true)) return false;
  const ScreenSnapshot snapshot = SaveScreen(app);
  // Partitions have their own mask, and every other kind shares the transcription mask; the dialog
  // receives it by reference and can change it.
  std::string& mask = kind == OpenKind::OpenPartitions ? app.PartitionMask : app.TranscriptionMask;
  const std::optional<std::string> chosen = RunOpenDialog(app, kind, mask);
  // When the dialog yields no name, no action runs, but the screen is still restored and
  // everything is redrawn.
  const bool done = chosen && RunKindAction(app, kind, *chosen);
  RestoreScreen(app, snapshot);
  RefreshAllPanels(app);
  ShowObservationClock(app);
  ShowFileNames(app);
  return done;
}

void NewTranscription(Application& app) {
  if (!AskSaveTranscription(app, true)) return;
  Model& model = app.Model;
  // Both catalogues, the records and the clock are cleared, so a new transcription starts from
  // nothing.
  ClearCatalog(model.Codes);
  ClearCatalog(model.Subjects);
  ClearTranscript(model.Transcript);
  model.ObservationClock = ClockTime{};
  ShowObservationClock(app);
  RefreshAllPanels(app);
  app.TranscriptionFileName = NoTranscriptionName;
  app.TranscriptionReadInPart.clear();
  ShowFileNames(app);
  model.TranscriptionModified = false;
}

bool SaveTranscription(Application& app) {
  const ScreenSnapshot snapshot = SaveScreen(app);
  // A real name is written without the replace question; the no-name default goes to Save As so
  // that the user chooses a name.
  const bool written = app.TranscriptionFileName != NoTranscriptionName ? WriteTranscriptionFile(app, false)
                                                                        : SaveTranscriptionAs(app);
  RestoreScreen(app, snapshot);
  ShowFileNames(app);
  return written;
}

bool SaveTranscriptionAs(Application& app) {
  return SaveAs(app, app.TranscriptionFileName, " Grabar Como ", 33, WriteTranscriptionFile, ".TRN");
}

void NewPartitions(Application& app) {
  if (!AskSavePartitions(app, true)) return;
  ClearPartitions(app.Model.Partitions);
  app.PartitionsReadInPart.clear();
  // Named after the transcription, in the current directory.
  app.PartitionFileName = app.TranscriptionFileName == NoTranscriptionName
                              ? NoPartitionName
                              : AbsolutePath(SplitPath(app.TranscriptionFileName).Name + ".PRT");
  ShowFileNames(app);
  app.Model.PartitionsModified = false;
}

bool SavePartitions(Application& app) {
  const ScreenSnapshot snapshot = SaveScreen(app);
  // As for the transcription: a real name is written directly, and the no-name default goes
  // through Save As.
  const bool written =
      app.PartitionFileName != NoPartitionName ? WritePartitionFile(app, false) : SavePartitionsAs(app);
  RestoreScreen(app, snapshot);
  ShowFileNames(app);
  return written;
}

bool SavePartitionsAs(Application& app) {
  return SaveAs(app, app.PartitionFileName, " Grabar Particiones Como ", 27, WritePartitionFile, ".PRT");
}

// Menu entry points that wrap the calls above and drop their results.
void OpenTranscriptionCommand(Application& app) { OpenFileDialog(app, OpenKind::OpenTranscription); }
void LoadCodesCommand(Application& app) { OpenFileDialog(app, OpenKind::LoadCodes); }
void LoadSubjectsCommand(Application& app) { OpenFileDialog(app, OpenKind::LoadSubjects); }
void LoadRecordsCommand(Application& app) { OpenFileDialog(app, OpenKind::LoadRecords); }
void OpenPartitionsCommand(Application& app) { OpenFileDialog(app, OpenKind::OpenPartitions); }
void SaveTranscriptionCommand(Application& app) { SaveTranscription(app); }
void SaveTranscriptionAsCommand(Application& app) { SaveTranscriptionAs(app); }
void SavePartitionsCommand(Application& app) { SavePartitions(app); }
void SavePartitionsAsCommand(Application& app) { SavePartitionsAs(app); }

}  // namespace valdo
