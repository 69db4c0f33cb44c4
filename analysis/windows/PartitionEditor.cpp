/*
 * Builds partitions by marking a span of an observation's characters with the cursor and filing it
 * through a two-field form (text and label), and runs the partitions sub-menu's change and delete
 * commands. CutPartitions picks a record and hands its observation to the cutter loop, which calls
 * EditPartition with new text and no entry; ModifyPartition calls the same form with an existing
 * entry. Each command saves the screen first and restores it on every way out.
 */
#include "analysis/windows/PartitionEditor.h"

#include <algorithm>
#include <string>

#include "model/MessageNumbers.h"
#include "session/Application.h"
#include "editing/EntryForms.h"
#include "editing/InfoWindows.h"
#include "editing/ListPanels.h"
#include "editing/Pickers.h"
#include "formats/FileMarkers.h"
#include "platform/Keys.h"
#include "ui/LineEditor.h"
#include "ui/MessageBox.h"
#include "ui/Screen.h"

namespace valdo {

namespace {

// Extended keys arrive as a prefix code followed by a second code; the prefix is dropped so arrows
// compare directly with the key constants.
int ReadCutterKey(Application& app) {
  const int key = ReadKey(app);
  return key == keys::Extended ? ReadKey(app) : key;
}

// Repaints every character in its cell, wrapping every 29 columns: index 30 lands at column 2 + 1
// = 3, row 16 + 1 = 17. While selecting, the characters from start to cursor inclusive, in either
// order, take the menu cursor colours.
void PaintObservation(Application& app, std::string_view observation, bool selecting, int start, int cursor) {
  const ColourScheme& c = app.Colours;
  const int low = std::min(start, cursor), high = std::max(start, cursor);
  for (int i = 0; i < static_cast<int>(observation.size()); ++i) {
    const bool marked = selecting && i >= low && i <= high;
    PutText(app, CutterLeft + i % CutterColumns, CutterTop + i / CutterColumns, observation.substr(i, 1),
            marked ? c.MenuCursorFore : c.InfoTextFore, marked ? c.MenuCursorBack : c.InfoFieldBack);
  }
}

void CutFrom(Application& app, std::string_view observation) {
  // Requires a non-empty observation, which CutPartitions checks, so last is at least 0 and the
  // clamp below has a valid range.
  const int last = static_cast<int>(observation.size()) - 1;
  int cursor = 0, start = 0;
  bool selecting = false;
  LineCursor(app);
  for (;;) {
    MoveCursor(app, CutterLeft + cursor % CutterColumns, CutterTop + cursor / CutterColumns);
    PaintObservation(app, observation, selecting, start, cursor);
    // First Enter starts a selection at the cursor, a second Enter files the marked span; Esc
    // drops an open selection, or leaves the cutter when none is open.
    const int key = ReadCutterKey(app);
    if (key == keys::Left) {
      --cursor;
    } else if (key == keys::Right) {
      ++cursor;
    } else if (key == keys::Up) {
      cursor -= CutterColumns;
    } else if (key == keys::Down) {
      cursor += CutterColumns;
    } else if (key == keys::Enter && !selecting) {
      selecting = true;
      start = cursor;
    } else if (key == keys::Enter) {
      // Both ends are included whichever way the selection ran: start 7 and cursor 3 give
      // substr(3, 5).
      const int low = std::min(start, cursor), high = std::max(start, cursor);
      EditPartition(app, nullptr, observation.substr(low, high - low + 1));
      // The line cursor is set again once the form returns, before the cutter resumes.
      LineCursor(app);
      selecting = false;
    } else if (key == keys::Esc && selecting) {
      selecting = false;
    } else if (key == keys::Esc) {
      break;
    }
    // Moves past either end stop at the first or last character: Up from index 5 gives -24 and
    // lands on 0.
    cursor = std::clamp(cursor, 0, last);
  }
  HideCursor(app);
}

// A field equal to ListEndLine is refused by the form.
bool Reserved(std::string_view text) { return text == ListEndLine; }

}  // namespace

// Loops over the two fields: Down leaves the text for the label, Up from the label goes back to
// the text, and any other exit from the label ends editing unless a field is reserved, which shows
// a message and starts over. Esc in either field restores the screen and returns with nothing
// stored and nothing marked modified.
void EditPartition(Application& app, PartitionEntry* entry, std::string_view given) {
  static const KeySet textExits = KeysOf({keys::Down});
  static const KeySet labelExits = KeysOf({keys::Up});
  const ColourScheme& c = app.Colours;
  const ScreenSnapshot snapshot = SaveScreen(app);
  DrawPartitionForm(app);
  std::string text = entry != nullptr ? entry->Text() : std::string(given);
  std::string label = entry != nullptr ? entry->Label : std::string();
  // The label is shown before the text is edited so both fields are visible at once; only 33
  // characters fit.
  PutText(app, 21, 12, label.substr(0, 33), c.FieldFore, c.FieldBack);
  for (;;) {
    if (LineEditor(app, 21, 9, 33, 50, 0, PrintableKeys(), textExits, text) == keys::Esc) {
      RestoreScreen(app, snapshot);
      return;
    }
    const int exit = LineEditor(app, 21, 12, 33, 50, 0, PrintableKeys(), labelExits, label);
    if (exit == keys::Esc) {
      RestoreScreen(app, snapshot);
      return;
    }
    if (exit == keys::Up) continue;
    if (Reserved(text) || Reserved(label)) {
      MessageBox(app, MessageNumber::ReservedPartitionText, true);
      continue;
    }
    break;
  }
  Model& model = app.Model;
  // An existing entry gets its new label, cut to LabelLimit, only when SetPartitionText succeeds;
  // a failure shows the out-of-memory message and leaves the label as it was.
  if (entry != nullptr) {
    if (SetPartitionText(model, model.Partitions, *entry, text))
      entry->Label = label.substr(0, LabelLimit);
    else
      MessageBox(app, MessageNumber::NoMemory, true);
  } else if (!PartitionExists(model.Partitions, text) || IsYes(AskQuestion(app, MessageNumber::SamePartitionQuestion, YesNo))) {
    if (InsertPartition(model, model.Partitions, text, label, MemoryCheck::Fresh) == nullptr)
      MessageBox(app, MessageNumber::NoMemory, true);
  }
  // Set on every path past the form, including a declined duplicate or a failed insert.
  model.PartitionsModified = true;
  ShowFreeMemory(app);
  RestoreScreen(app, snapshot);
}

// Refuses an empty transcript; a picked record with an empty observation only gets a message, and
// Esc in the picker returns without cutting.
void CutPartitions(Application& app) {
  Model& model = app.Model;
  if (CountRecords(model.Transcript) == 0) {
    MessageBox(app, MessageNumber::NoRecords, true);
    return;
  }
  const ScreenSnapshot snapshot = SaveScreen(app);
  const TranscriptRecord* record = PickFromWholeTranscript(app);
  if (record != nullptr && record->Observation.empty())
    MessageBox(app, MessageNumber::EmptyObservation, true);
  else if (record != nullptr)
    CutFrom(app, record->Observation.View());
  RestoreScreen(app, snapshot);
}

void ModifyPartition(Application& app) {
  if (CountPartitions(app.Model.Partitions) == 0) {
    MessageBox(app, MessageNumber::NoPartitions, true);
    return;
  }
  const ScreenSnapshot snapshot = SaveScreen(app);
  DrawPartitionHeading(app);
  DrawPartitionInfoWindow(app);
  // The empty text argument is not used here because the entry supplies its own text.
  if (PartitionEntry* entry = PickPartition(app, First(app.Model.Partitions), TranscriptPanel))
    EditPartition(app, entry, {});
  RestoreScreen(app, snapshot);
}

void DeletePartitionCommand(Application& app) {
  if (CountPartitions(app.Model.Partitions) == 0) {
    MessageBox(app, MessageNumber::NoPartitions, true);
    return;
  }
  const ScreenSnapshot snapshot = SaveScreen(app);
  DrawPartitionHeading(app);
  DrawPartitionInfoWindow(app);
  PartitionEntry* entry = PickPartition(app, First(app.Model.Partitions), TranscriptPanel);
  // Deletion needs both a picked entry and a yes to the question.
  if (entry != nullptr && IsYes(AskQuestion(app, MessageNumber::DeletePartitionQuestion, YesNo)))
    DeletePartition(app.Model, app.Model.Partitions, entry);
  RestoreScreen(app, snapshot);
}

}  // namespace valdo
