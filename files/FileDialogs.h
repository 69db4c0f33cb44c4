#pragma once
// The file chooser (mask field, file list, directory list) and the Save-As
// dialog (name field, directory list). Both walk the directory tree: a
// directory chosen in them becomes the program's current directory for good.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/OpenKind.h"

namespace valdo {

struct Application;

// How a list pick ended: the index of the chosen name (Enter) or none (Tab,
// Esc), and the key.
struct ListPick {
  std::optional<std::size_t> Chosen;
  int Key = 0;
};

// Lets the user walk the names in the rectangle with Up and Down (or "H" and
// "P"), and page them with PgUp, PgDn, Home and End (ui/ListPaging.h), until
// Tab, Enter or Esc. A name wider than the rectangle shows what fits. The
// current name always stays in view, so a list of any length costs the same
// per key.
ListPick PickFromList(Application& app, const std::vector<std::string>& names, int left, int top, int right,
                      int bottom);

// The directory list of the dialogs: "[" + name + "]" for every
// subdirectory of the current directory.
std::vector<std::string> BuildDirectoryList();

// The title of a kind of the open dialog (empty for LoadRecords) and its
// column.
std::string OpenDialogTitle(OpenKind kind);
int OpenDialogTitleColumn(OpenKind kind);

// The open dialog. The mask is the kind's stored mask: the dialog shows it
// and stores what the user types (with ".TRN", or ".PRT" for OpenPartitions, added
// when it has no extension). The chosen file's name, relative to the current
// directory, or none.
std::optional<std::string> RunOpenDialog(Application& app, OpenKind kind, std::string& mask);

// The Save-As dialog, titled at (column, 7). The name field edits name. The
// name proposed is shown as it stands from the current directory (ShownPath)
// and, left as it is, keeps naming its file wherever the dialog goes; a name
// typed in the field becomes absolute from the directory the dialog stands in
// at the end. Enter runs write, whose result is the dialog's (true when the
// file was written); Esc or leaving the directory list with Esc ends it
// without writing (false), the name as typed so far kept. The first
// character typed over the name proposed replaces it, and a name typed
// without an extension gets the dialog's extension (".TRN" and so on).
bool RunSaveAsDialog(Application& app, const std::string& title, int titleColumn, std::string& name,
                     const std::function<bool()>& write, std::string_view extension = "");

}  // namespace valdo
