/*
 * Runs the program from start-up to the exit request. StartUp sets colours, bars, list printers
 * and the first screen, then MainLoopPass repeats until a command sets ExitRequested. A chosen row
 * goes through RunMenuRow, which runs its command, or the nested RunSubMenu loop, inside
 * RunCommand. MenuPosition and ReopenPullDown, kept in Application, carry the menu state from one
 * pass to the next.
 */
#include "app/Shell.h"

#include <optional>
#include <string_view>

#include "app/StartFiles.h"
#include "session/Application.h"
#include "session/StatusRows.h"
#include "files/HelpViewer.h"
#include "reports/printing/ListReportCommands.h"
#include "platform/CodePage.h"
#include "platform/Keys.h"

namespace valdo {

bool MonochromeFromArguments(int argc, const char* const* argv) {
  if (argc < 2 || argv[1] == nullptr) return false;
  const std::string_view first = argv[1];
  return first == "m" || first == "M";
}

void StartUp(Application& app, bool monochrome) {
  app.Monochrome = monochrome;
  app.Colours = MakeColourScheme(monochrome);
  app.TranscriptionFileName = "NoName.TRN";
  app.PartitionFileName = "NoName.PRT";
  BuildMenuBars(app);
  app.ListReports = {.CodeList = PrintCodeList,
                     .SubjectList = PrintSubjectList,
                     .TranscriptionSheet = PrintTranscriptionSheet,
                     .PartitionList = PrintPartitionList};
  app.Model.ObservationClock = ClockTime{};
  DrawMainScreen(app);
  ShowFreeMemory(app);

  ShowAbout(app);

  // Once the About box has closed, both modified flags are cleared and the first pass is set to
  // start at the first item of the first menu, with no pull-down open.
  app.Model.TranscriptionModified = false;
  app.Model.PartitionsModified = false;
  app.TranscriptionMask = "*.TRN";
  app.PartitionMask = "*.PRT";
  app.SecondFileName.clear();
  app.MenuPosition = MenuSelection{1, 1};
  app.ReopenPullDown = false;
  app.ExitRequested = false;
  app.ExitCode = 0;
}

namespace {

void ShowTopic(Application& app, const MenuTable& table, const MenuId& menu, int item) {
  if (const std::optional<std::size_t> row = RowAt(table, menu, item)) {
    const HelpTopic& topic = table[*row].Help;
    ShowHelp(app, topic.Letter, topic.Menu, topic.Item);
  }
}

}  // namespace

void MainLoopPass(Application& app, const MenuTable& table) {
  ShowFreeMemory(app);
  const bool reopen = app.ReopenPullDown;
  std::optional<ScreenSnapshot> saved;
  // When the previous pass asked for it, the current pull-down is drawn open over a saved screen
  // before RunMenu, and that screen is put back once the menu returns.
  if (reopen) {
    saved = SaveScreen(app);
    OpenPullDown(app, app.MainMenuBar, app.MenuPosition.Menu, true, false);
  }
  app.MenuResult = RunMenu(app, app.MainMenuBar, app.MenuPosition, reopen);
  if (saved) RestoreScreen(app, *saved);
  // Set before the result is checked, so help or any result other than a chosen row reopens the
  // pull-down next pass; only a chosen row resets it below.
  app.ReopenPullDown = true;

  // The bar's menu number converts straight to MainMenu, since the main bar's menus were added at
  // their enum values.
  const MainMenu menu{app.MenuPosition.Menu};
  if (app.MenuResult == MenuChosen) {
    const std::optional<std::size_t> row = RowAt(table, menu, app.MenuPosition.Item);
    if (row) RunMenuRow(app, table, *row);
    // After a sub-menu its parent comes back pulled down; after a command
    // the bar comes back at rest.
    app.ReopenPullDown = row && table[*row].Opens;
    if (app.MenuPosition == MenuSelection{0, 0}) {
      app.MenuPosition = MenuSelection{1, 1};
      DrawMenuTitles(app, app.MainMenuBar);
    }
  } else if (app.MenuResult == MenuHelp) {
    ShowTopic(app, table, menu, app.MenuPosition.Item);
  }
}

int RunMainLoop(Application& app, const MenuTable& table) {
  while (!app.ExitRequested) MainLoopPass(app, table);
  return app.ExitCode;
}

int RunValdo(Application& app, int argc, const char* const* argv) {
  StartUp(app, MonochromeFromArguments(argc, argv));
  OpenStartFiles(app, StartFilesFromArguments(argc, argv));
  return RunMainLoop(app);
}

bool RunMenuRow(Application& app, const MenuTable& table, std::size_t row) {
  const MenuRow& chosen = table.at(row);
  if (!chosen.Opens) return RunCommand(app, chosen.Run);
  // The sub-menu's loop runs as its commands do, so that running out of
  // memory in it ends only the loop.
  const SubMenu subMenu = *chosen.Opens;
  // The lambda holds the table by reference and the sub-menu by value, so the table must stay
  // alive while the sub-menu loop runs.
  return RunCommand(app, [&table, subMenu](Application& running) { RunSubMenu(running, table, subMenu); });
}

void RunSubMenu(Application& app, const MenuTable& table, SubMenu subMenu) {
  const std::optional<std::size_t> opener = OpenerOf(table, subMenu);
  // The sub-menu is pulled down under the main menu that holds its opener. With no opener, or an
  // opener that is itself inside a sub-menu, nothing is shown.
  const MainMenu* parent = opener ? std::get_if<MainMenu>(&table[*opener].Menu) : nullptr;
  if (parent == nullptr) return;
  const MenuBar& bar = app.SubMenuBars[static_cast<std::size_t>(subMenu)];
  // Kept across passes, so after a command the sub-menu reopens where RunMenu left the position;
  // the loop ends when that position is 0,0.
  MenuSelection position{1, 1};
  do {
    const ScreenSnapshot saved = SaveScreen(app);
    OpenPullDown(app, app.MainMenuBar, static_cast<int>(*parent), true, false);
    const int result = RunMenu(app, bar, position, true);
    RestoreScreen(app, saved);
    ShowFreeMemory(app);
    // A sub-menu's bar has only menu 1, so a choice reported on any other menu is ignored.
    if (result == MenuChosen && position.Menu == 1) {
      if (const std::optional<std::size_t> row = RowAt(table, subMenu, position.Item)) RunMenuRow(app, table, *row);
    } else if (result == MenuHelp) {
      ShowTopic(app, table, subMenu, position.Item);
    }
  } while (!(position == MenuSelection{0, 0}));
}

void ShowAbout(Application& app) {
  const ColourScheme& c = app.Colours;
  const ScreenSnapshot saved = SaveScreen(app);
  HideCursor(app);
  DrawBox(app, 17, 5, 63, 23, c.AboutFrameFore, c.AboutBack);
  DrawShadow(app, 18, 6, 64, 24);

  struct Line {
    int Fore;
    const char* Text;
  };
  const Line lines[] = {
      {c.AboutTitleFore, "               VALDOMERICUS  v2.0"},
      {c.AboutTitleFore, ""},
      {c.AboutNoticeFore, "  Transcripción y análisis de la conducta"},
      {c.AboutNoticeFore, "  observada: catálogos de códigos y sujetos,"},
      {c.AboutNoticeFore, "  registro en tiempo real, estadísticas,"},
      {c.AboutNoticeFore, "  fiabilidad entre observadores y análisis"},
      {c.AboutNoticeFore, "  de particiones de las observaciones."},
      {c.AboutNoticeFore, ""},
      {c.AboutTitleFore, "  Autoría"},
      {c.AboutDetailFore, "  Realizado por el equipo de desarrollo"},
      {c.AboutDetailFore, "  de valdo para investigadores que"},
      {c.AboutDetailFore, "  observan y transcriben la conducta."},
      {c.AboutDetailFore, ""},
      // Where help really is: the help text behind F1, and the report
      // program's own usage.
      {c.AboutFrameFore, "  Versión 2.0. Ayuda: F1 en cada opción"},
      {c.AboutFrameFore, "  del menú; informes: valdo-informe --help"},
  };
  for (const Line& line : lines) {
    SetTextColours(app, line.Fore, c.AboutBack);
    WriteLine(app, Cp437FromUtf8(line.Text));
  }
  SetTextColours(app, c.AboutFrameFore, c.AboutBack);
  WriteLine(app, "  Pulse una tecla para continuar");

  // When the first key read is keys::Extended, one more key is read, so the whole key pair is used
  // up by the About box.
  if (ReadKey(app) == keys::Extended) ReadKey(app);
  RestoreScreen(app, saved);
}

}  // namespace valdo
