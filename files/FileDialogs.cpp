/*
 * Draws and runs the file chooser and the Save-As dialog on the text screen. Both are built from a
 * one-line field edited by LineEditor and lists walked by PickFromList. PickFromList hands
 * WalkList a NameSteps adapter that moves through a vector of names by pointer and paints rows
 * with DrawNames and Paint. Directory lists hold bracketed names from BuildDirectoryList, and
 * EnterDirectory strips the brackets before changing the current directory, so every later
 * listing, ShowDirectory and AbsolutePath call sees the new one. Each dialog loops between its
 * field and its lists until a file is chosen or written, or the user leaves with Esc.
 */
#include "files/FileDialogs.h"

#include <algorithm>

#include "session/Application.h"
#include "session/StatusRows.h"
#include "platform/CodePage.h"
#include "platform/Directory.h"
#include "platform/Keys.h"
#include "ui/LineEditor.h"
#include "ui/ListWalk.h"
#include "ui/MessageBox.h"
#include "ui/Screen.h"

namespace valdo {

namespace {

// Names and masks typed into the dialogs' fields.
constexpr int FieldColumn = 43;
// The field sits on row 8 at columns 43 to 56. NameLimit lets LineEditor hold longer text than the
// 14 columns shown. The directory line sits on row 9 at columns 33 to 58.
constexpr int FieldRow = 8;
constexpr int FieldWidth = 14;
constexpr int NameLimit = 255;
constexpr int DirectoryColumn = 33;
constexpr int DirectoryRow = 9;
constexpr int DirectoryWidth = 26;

// Returns at most width characters, and none for a negative width: Cut("INFORME.TRN", 5) is
// "INFOR".
std::string Cut(const std::string& text, int width) {
  return text.substr(0, static_cast<std::size_t>(std::max(width, 0)));
}

// Returns exactly width characters, filling the rest with spaces, so a repainted row covers the
// whole previous one: CutAndPad("AB", 5) is "AB" followed by three spaces.
std::string CutAndPad(const std::string& text, int width) {
  std::string row = Cut(text, width);
  row.append(static_cast<std::size_t>(width) - row.size(), ' ');
  return row;
}

// The names from the first one on, one a row.
void DrawNames(Application& app, const std::vector<std::string>& names, int left, int top, int right,
               int bottom, std::size_t first = 0) {
  const ColourScheme& c = app.Colours;
  // The area is cleared first, so rows past the last name show the panel's background.
  ClearArea(app, left, top, right, bottom, c.PanelBack);
  // Each row gets names[first + (row - top)], so with first 3 and rows 11 to 20 the rows show
  // names 3 to 12. The loop stops at the bottom row or at the last name, and each name is cut to
  // right - left characters.
  for (int row = top; row <= bottom && first + static_cast<std::size_t>(row - top) < names.size(); ++row)
    PutText(app, left, row, Cut(names[first + static_cast<std::size_t>(row - top)], right - left),
            c.PanelTextFore, c.PanelBack);
}

void ShowDirectory(Application& app) {
  const ColourScheme& c = app.Colours;
  // In monochrome the field's foreground is the dialog's background (black
  // on black), so the line takes the field's background there too.
  const int back = app.Monochrome ? c.FieldBack : c.DialogBack;
  // The whole line is blanked before the path is written, so a shorter path leaves nothing of a
  // longer one. FitPath shapes the path to the 26 columns.
  PutText(app, DirectoryColumn, DirectoryRow, Replicate(' ', DirectoryWidth), c.FieldFore, back);
  PutText(app, DirectoryColumn, DirectoryRow, FitPath(CurrentDirectory(), DirectoryWidth), c.FieldFore, back);
}

void ClearField(Application& app) {
  // Blanks only the 14 visible columns of the field row.
  ClearArea(app, FieldColumn, FieldRow, FieldColumn + FieldWidth - 1, FieldRow, app.Colours.FieldBack);
}

// Enters a directory named in a list; a failure is shown and changes nothing.
bool EnterDirectory(Application& app, const std::string& bracketed) {
  // The first and last characters (the list's brackets) are dropped, so "[DATOS]" changes to
  // "DATOS". A nonzero result is a message number, shown in a box.
  const int error = ChangeDirectory(bracketed.substr(1, bracketed.size() - 2));
  if (error != 0) MessageBox(app, error, true);
  return error == 0;
}

// The names walked as a list window: an element is a name of the vector.
struct NameSteps {
  Application& App;
  const std::vector<std::string>& Names;
  const PanelArea& Area;
  // Following and Preceding return null past either end, which is how the walk stops at the first
  // and last names. Position and At convert between an element's address and its index in Names.
  const std::string* Following(const std::string* n) const { return n + 1 < End() ? n + 1 : nullptr; }
  const std::string* Preceding(const std::string* n) const { return n > Names.data() ? n - 1 : nullptr; }
  std::size_t Position(const std::string* n) const { return static_cast<std::size_t>(n - Names.data()); }
  std::size_t Count() const { return Names.size(); }
  const std::string* At(std::size_t position) const { return &Names[position]; }
  // Redraws the rectangle as the page whose top row is the given name.
  void Fill(const std::string& top) const {
    DrawNames(App, Names, Area.Left, Area.Top, Area.Right, Area.Bottom, Position(&top));
  }
  // Paints one row padded to the area's width, in the selection colours when on.
  void Paint(const std::string& name, int row, bool on) const {
    const ColourScheme& c = App.Colours;
    PutText(App, Area.Left, row, CutAndPad(name, Area.Width()), on ? c.SelectFore : c.PanelTextFore,
            on ? c.SelectBack : c.PanelBack);
  }
  // Neither a newly current name nor any other key needs an action in these lists.
  void Highlighted(const std::string&) const {}
  void OtherKey(int, const std::string&) const {}
  // One past the last name; this is the bound Following checks.
  const std::string* End() const { return Names.data() + Names.size(); }
};

}  // namespace

ListPick PickFromList(Application& app, const std::vector<std::string>& names, int left, int top, int right,
                      int bottom) {
  DrawNames(app, names, left, top, right, bottom);
  const PanelArea area{left, top, right, bottom};
  NameSteps steps{app, names, area};
  const ListWalkEnd<const std::string> end =
      WalkList(app, names.empty() ? nullptr : names.data(), area, {keys::Tab, keys::Enter, keys::Esc}, steps);
  ListPick pick;
  pick.Key = end.Key;
  // Chosen is set only for Enter on a current name. Tab and Esc leave it empty, and the callers
  // use that to leave the list.
  if (end.Key == keys::Enter && end.Current) pick.Chosen = steps.Position(end.Current);
  return pick;
}

std::vector<std::string> BuildDirectoryList() {
  std::vector<std::string> list = ListDirectories();
  // The brackets tell directories apart from files on screen; EnterDirectory removes them again.
  for (std::string& name : list) name = "[" + name + "]";
  return list;
}

std::string OpenDialogTitle(OpenKind kind) {
  switch (kind) {
    case OpenKind::OpenTranscription: return " Abrir Archivo ";
    case OpenKind::LoadCodes: return " Cargar Códigos "_cp;
    case OpenKind::LoadSubjects: return " Cargar Sujetos ";
    case OpenKind::OpenPartitions: return " Cargar Particiones ";
    case OpenKind::FirstSample: return " Fichero con la primera muestra ";
    case OpenKind::SecondSample: return " Fichero con la segunda muestra ";
    case OpenKind::FirstJudge: return " Fichero del primer juez ";
    case OpenKind::SecondJudge: return " Fichero del segundo juez ";
    case OpenKind::FirstKappaFile: return " Primer fichero para Kappa ";
    case OpenKind::SecondKappaFile: return " Segundo fichero para Kappa ";
    // LoadRecords, and any kind not listed, gets an empty title, which RunOpenDialog then leaves
    // undrawn.
    default: return "";
  }
}

int OpenDialogTitleColumn(OpenKind kind) {
  switch (kind) {
    case OpenKind::OpenTranscription: return 33;
    case OpenKind::LoadCodes:
    case OpenKind::LoadSubjects: return 32;
    case OpenKind::OpenPartitions: return 30;
    case OpenKind::FirstSample:
    case OpenKind::SecondSample: return 25;
    // Each title starts at this column on row 7, over the top edge of the box that spans columns
    // 20 to 62. The judges, the Kappa files and LoadRecords use 27.
    default: return 27;
  }
}

std::optional<std::string> RunOpenDialog(Application& app, OpenKind kind, std::string& mask) {
  const ColourScheme& c = app.Colours;
  DrawBox(app, 20, 7, 62, 22, c.DialogFrameFore, c.DialogBack);
  DrawShadow(app, 21, 8, 63, 23);
  const std::string title = OpenDialogTitle(kind);
  if (!title.empty()) PutText(app, OpenDialogTitleColumn(kind), 7, title, c.DialogFrameFore, c.DialogBack);
  PutText(app, 22, 8, "Máscara de archivos"_cp, c.DialogLabelFore, c.DialogBack);
  PutText(app, 22, 9, "Directorio", c.DialogLabelFore, c.DialogBack);
  ClearField(app);
  DrawBox(app, 22, 10, 40, 21, c.PanelFrameFore, c.PanelBack);
  PutText(app, 23, 10, "Archivos", c.PanelFrameFore, c.PanelBack);
  DrawBox(app, 42, 10, 60, 21, c.PanelFrameFore, c.PanelBack);
  PutText(app, 43, 10, "Directorios", c.PanelFrameFore, c.PanelBack);

  // Added to the stored mask when the user types one without an extension.
  const std::string defaultExtension = kind == OpenKind::OpenPartitions ? ".PRT" : ".TRN";
  const KeySet allowed = PrintableKeys() | KeysOf({keys::Tab});
  const KeySet exits = KeysOf({keys::Tab, keys::ShiftTab});

  // The mask of this pass, without its directory part.
  PathParts start = SplitPath(mask);
  // The files are listed using only the name and extension of the stored mask, against the current
  // directory.
  std::string typed = start.Name + start.Extension;
  std::vector<std::string> files = ListFiles(typed);
  std::vector<std::string> directories = BuildDirectoryList();

  // Each pass redraws the directory line and both lists, runs the field, and then runs the
  // directory list when the field's loop hands over.
  for (;;) {
    ShowDirectory(app);
    DrawNames(app, files, 23, 11, 39, 20);
    DrawNames(app, directories, 43, 11, 59, 20);

    bool toDirectories = false;
    while (!toDirectories) {
      // The field starts from the stored mask each time, and whatever it ends with becomes the
      // stored mask, so the caller keeps the last text typed.
      std::string work = mask;
      ClearField(app);
      const int key = LineEditor(app, FieldColumn, FieldRow, FieldWidth, NameLimit, 0, allowed, exits, work);
      HideCursor(app);
      const PathParts parts = SplitPath(work);
      mask = work;
      if (!parts.Directory.empty()) {
        const int error = ChangeDirectory(parts.Directory);
        if (error != 0) {
          MessageBox(app, error, true);
          // The field comes back with the mask exactly as it was typed.
          if (key != keys::Esc) continue;
        } else {
          directories = BuildDirectoryList();
          DrawNames(app, directories, 43, 11, 59, 20);
          ShowDirectory(app);
        }
      }
      // Added after the mask is stored but before typed is taken. The stored mask therefore gets
      // ".TRN" or ".PRT", while the listing uses the name and extension as typed.
      if (parts.Extension.empty()) mask += defaultExtension;
      // Esc returns only after the mask and any directory change have been kept.
      if (key == keys::Esc) return std::nullopt;
      typed = parts.Name + parts.Extension;
      // Tab with an empty file list (the one shown before this edit) goes straight to the
      // directories without relisting.
      if (key == keys::Tab && files.empty()) break;
      files = ListFiles(typed);
      DrawNames(app, files, 23, 11, 39, 20);
      // When no file matches, the field is edited again.
      if (files.empty()) continue;
      const ListPick pick = PickFromList(app, files, 23, 11, 39, 20);
      // In the file list, Esc ends the dialog, Enter returns the chosen name, and Tab moves on to
      // the directories.
      if (pick.Key == keys::Esc) return std::nullopt;
      if (pick.Chosen) return files[*pick.Chosen];
      toDirectories = true;
    }

    // Repeats while the user enters directories, each entry refreshing both lists with the same
    // typed mask. A failed change keeps the list open. Tab or Esc here returns to the field rather
    // than leaving the dialog, as does an empty directory list.
    while (!directories.empty()) {
      const ListPick pick = PickFromList(app, directories, 43, 11, 59, 20);
      if (!pick.Chosen) break;
      if (!EnterDirectory(app, directories[*pick.Chosen])) continue;
      ShowDirectory(app);
      directories = BuildDirectoryList();
      files = ListFiles(typed);
      DrawNames(app, files, 23, 11, 39, 20);
      DrawNames(app, directories, 43, 11, 59, 20);
    }
  }
}

bool RunSaveAsDialog(Application& app, const std::string& title, int titleColumn, std::string& name,
                     const std::function<bool()>& write, std::string_view extension) {
  // The screen is saved so that whatever the dialog draws is undone on every way out.
  const ScreenSnapshot snapshot = SaveScreen(app);
  const ColourScheme& c = app.Colours;
  DrawBox(app, 20, 7, 60, 17, c.DialogFrameFore, c.DialogBack);
  DrawShadow(app, 21, 8, 61, 18);
  PutText(app, titleColumn, 7, title, c.DialogFrameFore, c.DialogBack);
  PutText(app, 22, 8, "Nombre del archivo", c.DialogLabelFore, c.DialogBack);
  PutText(app, 22, 9, "Directorio", c.DialogLabelFore, c.DialogBack);
  ClearField(app);
  DrawBox(app, 22, 10, 40, 16, c.PanelFrameFore, c.PanelBack);
  std::vector<std::string> directories = BuildDirectoryList();

  const KeySet allowed = PrintableKeys() | KeysOf({keys::Tab});
  const KeySet exits = KeysOf({keys::Tab});
  bool written = false;
  // The name proposed is shown as it stands from the directory shown, so it
  // keeps naming its file wherever the dialog goes; a name typed in the
  // field is taken from the directory the dialog stands in at the end.
  std::string typed;
  bool edited = false;
  // Replaces name with typed only when the user has changed the field; an untouched name keeps its
  // value. Typed "INFORME" becomes AbsolutePath("INFORME") followed by the extension, such as
  // ".TRN".
  const auto take = [&] {
    if (!edited) return;
    name = AbsolutePath(typed);
    if (!typed.empty() && SplitPath(typed).Extension.empty()) name += extension;
  };
  for (;;) {
    ShowDirectory(app);
    DrawNames(app, directories, 23, 11, 39, 15);
    ClearField(app);
    // Recomputed each pass because ShownPath depends on the current directory, which the list may
    // have changed.
    const std::string proposed = ShownPath(name);
    if (!edited) typed = proposed;
    // A name is usually typed anew: its first character replaces the one
    // proposed, rather than going in front of it.
    const int key = LineEditor(app, FieldColumn, FieldRow, FieldWidth, NameLimit, 0, allowed, exits, typed,
                               edited ? FirstCharacter::Inserts : FirstCharacter::Replaces);
    // Once any pass changes the text, edited stays set, so later passes keep the typed text and
    // insert at the first key.
    edited = edited || typed != proposed;
    HideCursor(app);
    if (key == keys::Esc) break;
    if (key == keys::Enter) {
      // The name is taken before write runs, so write sees it. Clearing edited makes the take
      // after the loop leave the name as write left it.
      take();
      written = write();
      edited = false;
      break;
    }
    // Starts as Tab so that an empty directory list returns to the field.
    int listKey = keys::Tab;
    while (!directories.empty()) {
      const ListPick pick = PickFromList(app, directories, 23, 11, 39, 15);
      listKey = pick.Key;
      if (!pick.Chosen) break;
      if (!EnterDirectory(app, directories[*pick.Chosen])) continue;
      ShowDirectory(app);
      directories = BuildDirectoryList();
      DrawNames(app, directories, 23, 11, 39, 15);
    }
    // Esc in the directory list ends the dialog just as Esc in the field does; Tab returns to the
    // field.
    if (listKey == keys::Esc) break;
  }
  // After Esc, the text typed so far still becomes the name, resolved in the directory the dialog
  // ended in.
  take();
  RestoreScreen(app, snapshot);
  // The file names are redrawn over the restored screen, so a new name shows.
  ShowFileNames(app);
  return written;
}

}  // namespace valdo
