#include "app/Shell.h"

#include <optional>
#include <string_view>

#include "session/Application.h"
#include "session/StatusRows.h"
#include "files/HelpViewer.h"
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
  app.Commands = CommandTable{};
  RegisterAllCommands(app.Commands);
  app.Model.ObservationClock = ClockTime{};
  DrawMainScreen(app);
  ShowFreeMemory(app);

  ShowAbout(app);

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

void MainLoopPass(Application& app) {
  ShowFreeMemory(app);
  const bool reopen = app.ReopenPullDown;
  std::optional<ScreenSnapshot> saved;
  if (reopen) {
    saved = SaveScreen(app);
    OpenPullDown(app, app.MainMenuBar, app.MenuPosition.Menu, true, false);
  }
  app.MenuResult = RunMenu(app, app.MainMenuBar, app.MenuPosition, reopen);
  if (saved) RestoreScreen(app, *saved);
  app.ReopenPullDown = true;

  if (app.MenuResult == MenuChosen) {
    RunMainCommand(app, app.MenuPosition.Menu, app.MenuPosition.Item);
    // After a sub-menu its parent comes back pulled down; after a command of
    // the other menus the bar comes back at rest.
    app.ReopenPullDown = app.MenuPosition.Menu == 2 || app.MenuPosition.Menu == 3;
    if (app.MenuPosition == MenuSelection{0, 0}) {
      app.MenuPosition = MenuSelection{1, 1};
      DrawMenuTitles(app, app.MainMenuBar);
    }
  } else if (app.MenuResult == MenuHelp) {
    ShowHelp(app, 'M', app.MenuPosition.Menu, app.MenuPosition.Item);
  }
}

int RunMainLoop(Application& app) {
  while (!app.ExitRequested) MainLoopPass(app);
  return app.ExitCode;
}

int RunValdo(Application& app, int argc, const char* const* argv) {
  StartUp(app, MonochromeFromArguments(argc, argv));
  return RunMainLoop(app);
}

void RunSubMenu(Application& app, int parentMenu, SubMenu subMenu, char helpLetter) {
  const MenuBar& bar = app.SubMenuBars[static_cast<std::size_t>(subMenu)];
  MenuSelection position{1, 1};
  do {
    const ScreenSnapshot saved = SaveScreen(app);
    OpenPullDown(app, app.MainMenuBar, parentMenu, true, false);
    const int result = RunMenu(app, bar, position, true);
    RestoreScreen(app, saved);
    ShowFreeMemory(app);
    if (result == MenuChosen && position.Menu == 1)
      RunSubMenuAction(app, subMenu, position.Item);
    else if (result == MenuHelp)
      ShowHelp(app, helpLetter, position.Menu, position.Item);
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

  if (ReadKey(app) == keys::Extended) ReadKey(app);
  RestoreScreen(app, saved);
}

void RegisterShellCommands(CommandTable& table) {
  struct Entry {
    int Menu, Item;
    SubMenu Sub;
    char Letter;
  };
  static constexpr Entry subMenus[] = {
      {2, 1, SubMenu::Codes, 'C'},         {2, 2, SubMenu::Subjects, 'S'},
      {2, 3, SubMenu::Transcription, 'T'}, {3, 1, SubMenu::Statistics, 'E'},
      {3, 2, SubMenu::SubjectCharts, 'G'}, {3, 3, SubMenu::CodeCharts, 'G'},
      {3, 4, SubMenu::Times, 'I'},         {3, 5, SubMenu::Partitions, 'Q'},
      {3, 6, SubMenu::Observations, 'O'},
  };
  for (const Entry& entry : subMenus)
    SetMainCommand(table, entry.Menu, entry.Item, [entry](Application& app) {
      RunSubMenu(app, entry.Menu, entry.Sub, entry.Letter);
    });
  SetMainCommand(table, 1, 5, [](Application& app) { ExitProgram(app); });
  SetMainCommand(table, 4, 1, ShowAbout);
}

}  // namespace valdo
