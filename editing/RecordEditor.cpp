/*
 * Edits a transcript record on a form with eleven fields: four time fields, three code keys, three
 * subject keys and the observation. EditRecord works on a RecordValue copy and moves a field index
 * through the time fields (handled by EditTimeFields), then the key fields (a line editor checked
 * against the catalogues, where Tab opens a picker), then the observation. Leaving the observation
 * with Enter stores the copy through Store. The add, modify and delete commands first check that
 * there is something to work on. They then save the screen, pick a record or draw and title the
 * form, and refresh the transcript panel afterwards.
 */
#include "editing/RecordEditor.h"

#include <array>
#include <string>

#include "model/MessageNumbers.h"
#include "session/Application.h"
#include "editing/EntryForms.h"
#include "editing/InteractionMatrix.h"
#include "editing/ListPanels.h"
#include "editing/Pickers.h"
#include "editing/TimeFields.h"
#include "platform/CodePage.h"
#include "platform/Keys.h"
#include "ui/LineEditor.h"
#include "ui/MessageBox.h"

namespace valdo {

namespace {

// The fields in their order on the form.
enum Field {
  // Only these four values are named; the rest follow by position: 0 to 2 are hours, minutes and
  // seconds, 5 and 6 the other codes, 8 and 9 the other subjects.
  Hundredths = 3,
  Code1Field = 4,
  Subject1Field = 7,
  ObservationField = 10,
};

constexpr int TimeColumn = 50;
constexpr int TimeRow = 9;
// Columns of the first, second and third key on a row; the code row and the subject row share
// them.
constexpr int KeyColumns[3] = {41, 49, 57};
constexpr int CodeRow = 12;
constexpr int SubjectRow = 15;

// The key cells of the value in field order: the three codes, then the
// three subjects.
std::array<KeyCell*, 2 * PairCount> KeyCells(RecordValue& value) {
  std::array<KeyCell*, 2 * PairCount> cells{};
  // Pair i's code goes to cell i and its subject to cell PairCount + i, so a key field's cell
  // index is the field minus Code1Field.
  for (std::size_t i = 0; i < PairCount; ++i) {
    cells[i] = &value.Pairs[i].Code;
    cells[PairCount + i] = &value.Pairs[i].Subject;
  }
  return cells;
}

// Example: field 8, the second subject, gives (8 - 4) % 3 = 1, which is column 49; field 5 also
// gives 1.
int KeyColumn(int field) { return KeyColumns[(field - Code1Field) % 3]; }
int KeyRow(int field) { return field < Subject1Field ? CodeRow : SubjectRow; }
bool IsSubjectField(int field) { return field >= Subject1Field; }

// Where Up and Esc lead from a key field or the observation.
int FieldBefore(int field) {
  // Up from the first subject skips back to the first code, not the third, and from the
  // observation it goes to the first subject. Anywhere else it goes to the previous field, so Up
  // from the first code reaches the hundredths field and time editing resumes there.
  switch (field) {
    case Subject1Field: return Code1Field;
    case ObservationField: return Subject1Field;
    default: return field - 1;
  }
}

// Splits the time two characters per field; a shorter string leaves the missing fields empty.
// Example: "1230" gives "12", "30", "", "".
TimeFieldTexts TimeTexts(std::string_view time) {
  TimeFieldTexts texts;
  for (std::size_t i = 0; i < 4; ++i)
    texts[i] = std::string(i * 2 < time.size() ? time.substr(i * 2, 2) : std::string_view());
  return texts;
}

// Besides the key characters, the blank: a short key is found only with its
// trailing blanks, and four blanks mean none.
KeySet KeyFieldCharacters() {
  KeySet allowed;
  allowed.set(' ');
  for (int code = 48; code <= 128; ++code) allowed.set(static_cast<std::size_t>(code));
  return allowed;
}

RecordValue ValueOf(const TranscriptRecord& record) {
  RecordValue value;
  value.Time = record.Time();
  value.Pairs = record.Pairs;
  value.Observation = record.Observation;
  return value;
}

void ShowValue(Application& app, RecordValue& value) {
  const ColourScheme& c = app.Colours;
  const TimeFieldTexts time = TimeTexts(value.Time);
  // Each field is drawn at the same positions the editors use later; the observation shows only
  // its first 30 characters.
  for (int i = 0; i < 4; ++i) PutText(app, TimeColumn + 3 * i, TimeRow, time[i], c.FieldFore, c.FieldBack);
  const auto cells = KeyCells(value);
  for (int i = 0; i < 6; ++i)
    PutText(app, KeyColumn(Code1Field + i), KeyRow(Code1Field + i), *cells[i], c.FieldFore, c.FieldBack);
  PutText(app, 40, 18, std::string_view(value.Observation).substr(0, 30), c.FieldFore, c.FieldBack);
}

// The store step: false when the memory floor refused the record (then
// nothing changed, not even a record being modified).
bool Store(Application& app, TranscriptRecord* record, const RecordValue& value) {
  Model& model = app.Model;
  // A new record is inserted with a fresh memory check of its own; a null result from the insert
  // counts as a refusal.
  if (record == nullptr) return InsertRecord(model, model.Transcript, value, MemoryCheck::Fresh) != nullptr;
  // An existing record is checked before it is deleted, so a refusal leaves the old record in
  // place; the insert after the delete then skips the check.
  if (CheckMemoryFloor(model.Memory) != 0) return false;
  DeleteRecord(model, model.Transcript, record);
  InsertRecord(model, model.Transcript, value, MemoryCheck::None);
  return true;
}

}  // namespace

bool EditRecord(Application& app, TranscriptRecord* record, std::string_view startTime) {
  static const KeySet keyCharacters = KeyFieldCharacters();
  static const KeySet keyExits = KeysOf({keys::Tab, keys::Up, keys::Down});
  static const KeySet observationExits = KeysOf({keys::Up});
  const ColourScheme& c = app.Colours;

  // The editor works only on this copy; the record itself changes through Store alone.
  RecordValue value;
  if (record != nullptr) {
    value = ValueOf(*record);
  } else {
    value.Time = startTime;
  }
  ShowValue(app, value);

  // Field 0 is hours, so editing always begins with the time.
  int field = 0;
  for (;;) {
    // Any time field, including field 3 reached by Up from the first code, resumes EditTimeFields
    // at that field. Its texts are joined back into the value before the exit is examined, so even
    // an abandoned edit is in the value.
    if (field <= Hundredths) {
      TimeFieldTexts time = TimeTexts(value.Time);
      const TimeFieldsExit exit = EditTimeFields(app, TimeColumn, TimeRow, time, field);
      value.Time = time[0] + time[1] + time[2] + time[3];
      // Esc in the time fields abandons the whole record, and nothing is stored.
      if (exit == TimeFieldsExit::Abandoned) return false;
      field = Code1Field;
      continue;
    }
    if (field == ObservationField) {
      const int exit = LineEditor(app, 40, 18, 33, ObservationLimit, 0, PrintableKeys(), observationExits,
                                  value.Observation);
      // Any exit other than Enter, such as Up, goes back to the first subject.
      if (exit != keys::Enter) {
        field = FieldBefore(field);
        continue;
      }
      if (!Store(app, record, value)) {
        MessageBox(app, MessageNumber::NoMemory, true);
        return false;
      }
      return true;
    }

    // Fields 4 to 6 index the code cells, and fields 7 to 9 the subject cells.
    KeyCell& cell = *KeyCells(value)[field - Code1Field];
    std::string text = cell.Str();
    const int exit = LineEditor(app, KeyColumn(field), KeyRow(field), 6, 4, 0, keyCharacters, keyExits, text);
    // The edited text goes back into the cell before it is checked, so a refused key is still
    // there when the field is edited again.
    cell = text;
    if (exit == keys::Esc || exit == keys::Up) {
      field = FieldBefore(field);
      continue;
    }
    const CatalogList& list = IsSubjectField(field) ? app.Model.Subjects : app.Model.Codes;
    // Tab opens the picker from the typed text. Picking nothing edits the same field again; a
    // picked entry's key replaces the text and is then checked like a typed key.
    if (exit == keys::Tab) {
      const CatalogEntry* picked =
          IsSubjectField(field) ? PickSubjectFromKey(app, text) : PickCodeFromKey(app, text);
      if (picked == nullptr) continue;
      text = picked->Key().Str();
    }
    // Only the first code and the first subject may not be left without a key.
    const bool mandatory = field == Code1Field || field == Subject1Field;
    // A key shorter than 4 characters is the key with its trailing blanks.
    const CatalogEntry* found = EntryOfCell(list, PadKey(text));
    if (found != nullptr) {
      // A found key is stored padded to four characters and redrawn, so a short typed key appears
      // as stored.
      cell = PadKey(found->Key());
      PutText(app, KeyColumn(field), KeyRow(field), cell, c.FieldFore, c.FieldBack);
    } else if (IsNoKey(text) && !mandatory) {
      // A key that IsNoKey treats as none is kept as typed in the optional fields.
      cell = text;
    } else {
      // A refused key says why, and the field is edited again.
      const int message = IsNoKey(text)            ? MessageNumber::FirstPairMissing
                          : IsSubjectField(field) ? MessageNumber::SubjectNotFound
                                                  : MessageNumber::CodeNotFound;
      MessageBox(app, message, true);
      continue;
    }
    // After the last subject, field 9, this reaches the observation field.
    ++field;
  }
}

void AddRecord(Application& app) {
  // Adding is refused while either catalogue is empty, because the first code and first subject
  // must be found in them.
  if (CountEntries(app.Model.Codes) == 0 || CountEntries(app.Model.Subjects) == 0) {
    MessageBox(app, MessageNumber::EmptyCodesOrSubjects, true);
    return;
  }
  const ScreenSnapshot snapshot = SaveScreen(app);
  DrawRecordForm(app);
  PutText(app, 44, 6, " Transcripción Nuevo "_cp, app.Colours.DialogFrameFore, app.Colours.DialogBack);
  // The result is not used; the panel is refreshed in either case.
  EditRecord(app, nullptr, ZeroTimeStamp);
  RestoreScreen(app, snapshot);
  RefreshTranscriptPanel(app);
}

void ModifyRecord(Application& app) {
  Model& model = app.Model;
  if (CountRecords(model.Transcript) == 0) {
    MessageBox(app, MessageNumber::NoRecords, true);
    return;
  }
  ScreenSnapshot snapshot = SaveScreen(app);
  TranscriptRecord* record = PickFromWholeTranscript(app);
  // The screen is restored before the generated-key check, so that message appears over the plain
  // screen.
  RestoreScreen(app, snapshot);
  // Records with a generated key are not opened for editing.
  if (record != nullptr && HasGeneratedKey(*record)) {
    MessageBox(app, MessageNumber::GeneratedRecord, true);
    return;
  }
  if (record != nullptr) {
    snapshot = SaveScreen(app);
    DrawRecordForm(app);
    PutText(app, 40, 6, " Modificación de Transcripciones "_cp, app.Colours.DialogFrameFore,
            app.Colours.DialogBack);
    EditRecord(app, record, record->Time());
    RestoreScreen(app, snapshot);
    model.TranscriptionModified = true;
  }
  RefreshTranscriptPanel(app);
}

void DeleteRecordCommand(Application& app) {
  Model& model = app.Model;
  if (CountRecords(model.Transcript) == 0) {
    MessageBox(app, MessageNumber::NoRecords, true);
    return;
  }
  const ScreenSnapshot snapshot = SaveScreen(app);
  TranscriptRecord* record = PickFromWholeTranscript(app);
  // Deleting needs both a pick and a yes. The screen saved before the pick is restored only after
  // the question, which covers both.
  if (record != nullptr && IsYes(AskQuestion(app, MessageNumber::DeleteRecordQuestion, YesNo)))
    DeleteRecord(model, model.Transcript, record);
  RestoreScreen(app, snapshot);
  RefreshTranscriptPanel(app);
}

}  // namespace valdo
