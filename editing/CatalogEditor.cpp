/*
 * Code and subject commands share one path through a Catalog value that carries the list, its kind
 * and its empty-list message. New, Modify and Delete save the screen, draw the kind's form or info
 * window, edit or pick an entry, restore the screen and refresh the kind's panel. EditCatalogEntry
 * edits the key and then the description. It writes the entry and renames its key in the records
 * only after every check passes.
 */
#include "editing/CatalogEditor.h"

#include "model/MessageNumbers.h"
#include "session/Application.h"
#include "editing/EntryForms.h"
#include "editing/InfoWindows.h"
#include "editing/ListPanels.h"
#include "editing/Pickers.h"
#include "platform/CodePage.h"
#include "platform/Keys.h"
#include "ui/LineEditor.h"
#include "ui/MessageBox.h"

namespace valdo {

namespace {

// What distinguishes the two catalogues in the commands below.
struct Catalog {
  CatalogKind Kind;
  CatalogList& List;
  int EmptyMessage;
};

Catalog CodesOf(Application& app) { return {CatalogKind::Codes, app.Model.Codes, MessageNumber::NoCodes}; }
Catalog SubjectsOf(Application& app) {
  return {CatalogKind::Subjects, app.Model.Subjects, MessageNumber::NoSubjects};
}

bool IsSubjects(const Catalog& catalog) { return catalog.Kind == CatalogKind::Subjects; }

void DrawForm(Application& app, const Catalog& catalog) {
  if (IsSubjects(catalog))
    DrawSubjectForm(app);
  else
    DrawCodeForm(app);
}

void DrawInfoWindow(Application& app, const Catalog& catalog) {
  if (IsSubjects(catalog))
    DrawSubjectInfoWindow(app);
  else
    DrawCodeInfoWindow(app);
}

const PanelArea& PanelOf(const Catalog& catalog) {
  return IsSubjects(catalog) ? SubjectPanel : CodePanel;
}

void RefreshPanel(Application& app, const Catalog& catalog) {
  if (IsSubjects(catalog))
    RefreshSubjectPanel(app);
  else
    RefreshCodePanel(app);
}

void WriteTitle(Application& app, int column, const std::string& title) {
  PutText(app, column, 6, title, app.Colours.DialogFrameFore, app.Colours.DialogBack);
}

// The asterisk and the character codes 48 to 128 may be typed in a key.
KeySet KeyCharacters() {
  KeySet allowed;
  allowed.set('*');
  for (int code = 48; code <= 128; ++code) allowed.set(static_cast<std::size_t>(code));
  return allowed;
}

void NewEntry(Application& app, const Catalog& catalog) {
  const ScreenSnapshot snapshot = SaveScreen(app);
  DrawForm(app, catalog);
  WriteTitle(app, 29, IsSubjects(catalog) ? " Sujeto Nuevo "_cp : " Código Nuevo "_cp);
  EditCatalogEntry(app, catalog.List, nullptr);
  RestoreScreen(app, snapshot);
  // A new entry is appended at the end, so the panel is shown at its end.
  if (IsSubjects(catalog))
    RefreshSubjectPanelToEnd(app);
  else
    RefreshCodePanelToEnd(app);
}

void ModifyEntry(Application& app, const Catalog& catalog) {
  // An empty list is refused with the catalogue's own message.
  if (CountEntries(catalog.List) == 0) {
    MessageBox(app, catalog.EmptyMessage, true);
    return;
  }
  const ScreenSnapshot snapshot = SaveScreen(app);
  DrawInfoWindow(app, catalog);
  CatalogEntry* entry = PickCatalogEntry(app, First(catalog.List), PanelOf(catalog), catalog.Kind);
  // An entry with a generated key is refused before the form is drawn.
  if (entry != nullptr && IsGeneratedKey(entry->Key())) {
    MessageBox(app, MessageNumber::GeneratedRecord, true);
    RestoreScreen(app, snapshot);
    return;
  }
  if (entry != nullptr) {
    DrawForm(app, catalog);
    WriteTitle(app, 23,
               IsSubjects(catalog) ? " Modificación de Sujetos "_cp : " Modificación de Códigos "_cp);
    EditCatalogEntry(app, catalog.List, entry);
    // This is set whenever an entry was picked, even if the edit ended with Esc. The transcript
    // panel is refreshed because a key change renames records.
    app.Model.TranscriptionModified = true;
  }
  RestoreScreen(app, snapshot);
  RefreshPanel(app, catalog);
  RefreshTranscriptPanel(app);
}

bool InUse(Application& app, const Catalog& catalog, const CatalogEntry& entry) {
  // A subject is in use when a record names it or a group description lists it.
  if (IsSubjects(catalog))
    return SubjectInUse(app.Model.Transcript, entry.Key()) ||
           SubjectInGroup(app.Model.Subjects, entry.Key());
  return CodeInUse(app.Model.Transcript, entry.Key());
}

void DeleteEntryCommand(Application& app, const Catalog& catalog) {
  if (CountEntries(catalog.List) == 0) {
    MessageBox(app, catalog.EmptyMessage, true);
    return;
  }
  const ScreenSnapshot snapshot = SaveScreen(app);
  DrawInfoWindow(app, catalog);
  CatalogEntry* entry = PickCatalogEntry(app, First(catalog.List), PanelOf(catalog), catalog.Kind);
  if (entry != nullptr) {
    // Only an entry that nothing uses may be deleted, and only after a yes.
    if (InUse(app, catalog, *entry)) {
      MessageBox(app, IsSubjects(catalog) ? MessageNumber::SubjectInUse : MessageNumber::CodeInUse, true);
    } else if (IsYes(AskQuestion(
                   app, IsSubjects(catalog) ? MessageNumber::DeleteSubjectQuestion : MessageNumber::DeleteCodeQuestion, YesNo))) {
      DeleteEntry(app.Model, catalog.List, entry);
    }
  }
  RestoreScreen(app, snapshot);
  RefreshPanel(app, catalog);
}

}  // namespace

void EditCatalogEntry(Application& app, CatalogList& list, CatalogEntry* entry) {
  // These sets are built once, on the first call.
  static const KeySet keyCharacters = KeyCharacters();
  static const KeySet keyExits = KeysOf({keys::Down});
  static const KeySet descriptionExits = KeysOf({keys::Up});
  const ColourScheme& c = app.Colours;
  // The list's identity tells subjects from codes.
  const bool subjects = &list == &app.Model.Subjects;

  // A blank key (only a stored file brings one) starts as an empty field.
  std::string key = entry != nullptr && !IsNoKey(entry->Key()) ? entry->Key().Str() : std::string();
  std::string description = entry != nullptr ? entry->Description : std::string();
  // The description is shown at once, cut to its 33-column field, because the key field is edited
  // first.
  PutText(app, 21, 12, description.substr(0, 33), c.FieldFore, c.FieldBack);

  for (;;) {
    if (LineEditor(app, 21, 9, 6, 4, 0, keyCharacters, keyExits, key) == keys::Esc) return;
    const int exit = LineEditor(app, 21, 12, 33, 100, 0, PrintableKeys(), descriptionExits, description);
    if (exit == keys::Esc) return;
    // Up returns to the key field with both values kept.
    if (exit == keys::Up) continue;
    // A blank key means "none" in the records, so no entry may have one: the
    // form goes back to the key (a new entry left wholly empty is dropped).
    if (IsNoKey(key)) {
      if (entry == nullptr && description.empty()) return;
      MessageBox(app, MessageNumber::BlankKey, true);
      continue;
    }
    const KeyCell padded = PadKey(key);
    // The edited entry itself is excluded, so keeping its own key is no clash.
    if (KeyExists(list, padded, entry)) {
      MessageBox(app, MessageNumber::KeyExists, true);
      continue;
    }
    if (subjects && IsGroupKey(key)) {
      // The normalised description stays even when validation fails and the form is shown again.
      description = GroupCells(description);
      if (const int message = ValidateGroup(app.Model.Subjects, description); message != 0) {
        MessageBox(app, message, true);
        continue;
      }
    }
    break;
  }

  const KeyCell padded = PadKey(key);
  if (entry == nullptr) {
    // A null result adds nothing and shows the memory message.
    if (AppendEntry(app.Model, list, padded, description, MemoryCheck::Fresh) == nullptr)
      MessageBox(app, MessageNumber::NoMemory, true);
    return;
  }
  // The entry takes its new key before the records do, so that a refused
  // key change leaves no record naming a key that no entry has.
  const std::string oldKey = entry->Key().Str();
  if (!SetEntryKey(app.Model, list, *entry, padded)) {
    MessageBox(app, MessageNumber::NoMemory, true);
    return;
  }
  if (subjects)
    RenameSubject(app.Model, app.Model.Transcript, oldKey, padded);
  else
    RenameCode(app.Model, app.Model.Transcript, oldKey, padded);
  // The description changes last, so a refused key change leaves it as it was.
  entry->Description = description;
}

void NewCode(Application& app) { NewEntry(app, CodesOf(app)); }
void NewSubject(Application& app) { NewEntry(app, SubjectsOf(app)); }
void ModifyCode(Application& app) { ModifyEntry(app, CodesOf(app)); }
void ModifySubject(Application& app) { ModifyEntry(app, SubjectsOf(app)); }
void DeleteCode(Application& app) { DeleteEntryCommand(app, CodesOf(app)); }
void DeleteSubject(Application& app) { DeleteEntryCommand(app, SubjectsOf(app)); }

}  // namespace valdo
