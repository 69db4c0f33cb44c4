#pragma once
// The commands that move the model between memory and disk: open, new, save
// and save-as of the transcription and of the partition file, the three
// loads from another transcription file, and the file choices made for the
// statistics. They own the names in use and ask before unsaved work is
// replaced.
#include <string>

#include "files/OpenKind.h"

namespace valdo {

struct Application;

// The open dialog of a kind: asks to save first when the kind
// replaces the model, lets the user choose a file, runs the kind's action,
// and redraws the panels, the clock and the file names. True when a file was
// chosen and its action completed (for the kinds that load a transcription:
// the file is now the model).
bool OpenFileDialog(Application& app, OpenKind kind);

void NewTranscription(Application& app);
// True when the file was written.
bool SaveTranscription(Application& app);
bool SaveTranscriptionAs(Application& app);

void NewPartitions(Application& app);
bool SavePartitions(Application& app);
bool SavePartitionsAs(Application& app);

// When ask is set and the work is modified, offers to save it. False when the
// command that asked must stop: the user pressed Esc, or chose to save and
// the save did not complete.
bool AskSaveTranscription(Application& app, bool ask);
bool AskSavePartitions(Application& app, bool ask);

// Asks message number, an "(S/N)" question that Esc cancels; the answer key.
int AskMessage(Application& app, int number);

// Writes the model under TranscriptionFileName (the partitions under
// PartitionFileName); with ask, an existing file is replaced only after
// ReplaceFile is answered "S". The file the work was read from in part is
// replaced, ask or not, only after ReadInPartQuestion is answered "S". A
// failure is shown by its number. True when written; then the modified mark is cleared.
bool WriteTranscriptionFile(Application& app, bool ask);
bool WritePartitionFile(Application& app, bool ask);

// Reads the file as the model's transcription (partitions) and makes its name
// (absolute) the one in use, clearing the modified mark; a file read only in
// part (NoMemory) leaves the mark set. A failure is shown by its number
// and leaves the model, the name and the mark as they were.
bool OpenTranscriptionFile(Application& app, const std::string& name);
bool OpenPartitionFile(Application& app, const std::string& name);

// The menu items' commands: the open dialog of each kind, and the saves
// without their outcome.
void OpenTranscriptionCommand(Application& app);
void LoadCodesCommand(Application& app);
void LoadSubjectsCommand(Application& app);
void LoadRecordsCommand(Application& app);
void OpenPartitionsCommand(Application& app);
void SaveTranscriptionCommand(Application& app);
void SaveTranscriptionAsCommand(Application& app);
void SavePartitionsCommand(Application& app);
void SavePartitionsAsCommand(Application& app);

}  // namespace valdo
