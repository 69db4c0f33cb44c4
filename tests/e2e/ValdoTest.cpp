// The real valdo in a pseudo-terminal: start-up screens, menus, help,
// monochrome and the way out.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "e2e/PtyScreen.h"
#include "support/FileBytes.h"
#include "support/TempDir.h"

namespace valdo {

namespace {

using e2e::PtyScreen;
namespace send = e2e::send;
namespace fs = std::filesystem;

// ANSI palette indexes of the PC colours as the terminal backend maps them.
constexpr int Black = 0, Red = 1, Cyan = 6, LightGrey = 7, DarkGrey = 8, Blue = 4, Yellow = 11, White = 15;

struct ValdoTest : ::testing::Test {
  // Starts valdo and waits for the About box.
  void Start(const std::vector<std::string>& args = {}) {
    ASSERT_TRUE(Pty.Start(VALDO_BINARY_DIR "/valdo", args,
                          {"VALDO_FREE_MEMORY=654321", "VALDO_PRINTER=/dev/null"}, Dir.string()));
    ASSERT_TRUE(Pty.WaitForText("VALDOMERICUS  v2.0")) << Pty.ScreenText();
  }
  // Dismisses the About box and waits for the main screen under it.
  void PastAboutBox() {
    Pty.SendKeys({" "});
    ASSERT_TRUE(Pty.WaitUntilGone("VALDOMERICUS  v2.0")) << Pty.ScreenText();
  }
  void Keys(const std::vector<std::string>& keys) { Pty.SendKeys(keys); }
  // Each check waits for the screen to get there, so a slow machine only
  // makes the test slower.
  void ExpectText(int column, int row, const std::string& text) {
    const int length = static_cast<int>(text.size());  // enough cells to show a mismatch
    EXPECT_TRUE(Pty.WaitForTextAt(column, row, text)) << "at " << column << "," << row << ": \""
                                                       << Pty.Text(column, row, length) << "\"\n"
                                                       << Pty.ScreenText();
  }
  void ExpectColours(int column, int row, int fore, int back) {
    bool seen = Pty.WaitFor([&] {
      auto c = Pty.Colours(column, row);
      return c.Fore == fore && c.Back == back;
    });
    auto c = Pty.Colours(column, row);
    EXPECT_TRUE(seen) << "colours at " << column << "," << row << ": " << c.Fore << " on " << c.Back
                      << ", wanted " << fore << " on " << back << "\n"
                      << Pty.ScreenText();
  }

  // Removed once the program running in it has gone.
  test::TempDir Temp{"valdo-e2e"};
  const fs::path& Dir = Temp.Root;
  PtyScreen Pty;
};

const std::string Up(send::Up), Down(send::Down), Left(send::Left), Right(send::Right), Enter(send::Enter),
    Esc(send::Esc), F1(send::F1);

}  // namespace

TEST_F(ValdoTest, AboutBoxOverTheMainScreenThenTheMainScreen) {
  Start();
  ExpectText(17, 5, "┌─");
  ExpectText(62, 23, "─┘");
  ExpectText(18, 6, "               VALDOMERICUS  v2.0");
  ExpectColours(17, 5, Yellow, LightGrey);   // AboutFrameFore on AboutBack
  ExpectColours(33, 6, White, LightGrey);    // AboutTitleFore
  ExpectColours(64, 10, DarkGrey, Black);    // the shadow
  EXPECT_FALSE(Pty.CursorVisible());

  PastAboutBox();
  ExpectText(1, 1, " ≡  Ficheros  Ventanas  Otros ");
  ExpectColours(1, 1, Black, LightGrey);     // MenuBarFore on MenuBarBack
  ExpectColours(4, 1, Red, Cyan);            // the current menu's title, SelectFore on SelectBack
  ExpectText(1, 3, "▒▒▒");
  ExpectColours(1, 3, LightGrey, Black);     // the desktop
  ExpectText(35, 1, "654321 Bytes Libres");
  ExpectColours(35, 1, White, Black);        // StatusFore on StatusBack
  ExpectText(60, 1, "00:00:00.00");
  ExpectText(2, 4, "┌Códigos─");
  ExpectColours(3, 4, White, Blue);          // PanelFrameFore on PanelBack
  ExpectColours(10, 10, White, Blue);
  ExpectText(3, 19, "Sujetos");
  ExpectText(34, 4, "h──m──s──cs─cod──suj──observaciones");
  ExpectColours(50, 23, DarkGrey, Black);    // the transcript panel's shadow
  EXPECT_NE(Pty.RowText(2).find("NoName.TRN"), std::string::npos) << Pty.RowText(2);
  ExpectText(33, 24, "Particiones: ");
  EXPECT_NE(Pty.RowText(24).find("NoName.PRT"), std::string::npos) << Pty.RowText(24);
}

TEST_F(ValdoTest, MenusOpenWrapAndMove) {
  Start();
  PastAboutBox();
  Keys({Enter});  // " Ficheros " pulled down on its first item
  ExpectText(5, 3, " Abrir..        ");
  ExpectText(5, 7, " Salir          ");
  ExpectColours(4, 1, Red, Cyan);            // SelectFore on SelectBack
  ExpectColours(5, 3, Red, Cyan);            // MenuCursorFore on MenuCursorBack
  ExpectColours(5, 4, Black, LightGrey);     // MenuItemFore on MenuItemBack

  Keys({Up});  // wraps to the last item
  ExpectColours(5, 7, Red, Cyan);
  ExpectColours(5, 3, Black, LightGrey);
  Keys({Down});
  ExpectColours(5, 3, Red, Cyan);

  Keys({Left});  // " ≡ ", on its single item
  ExpectText(2, 3, " Sobre VALDOMERICUS ");
  ExpectColours(2, 3, Red, Cyan);
  EXPECT_NE(Pty.Text(5, 7, 16), " Salir          ");

  Keys({Right, Right, Down});  // " Ventanas ", second item
  ExpectText(15, 4, " Sujetos       ► ");
  ExpectColours(15, 4, Red, Cyan);

  Keys({Esc});  // closes the pull-down, the title stays highlighted
  ExpectText(15, 3, "▒▒▒");
  ExpectColours(14, 1, Red, Cyan);
  Keys({Esc});  // leaves the bar; the program goes on
  ExpectColours(14, 1, Black, LightGrey);
  EXPECT_FALSE(Pty.WaitExit(200));
}

TEST_F(ValdoTest, SubMenuEnteredAndLeft) {
  Start();
  PastAboutBox();
  Keys({Right, Enter, Enter});  // " Ventanas ", then " Codigos       ► "
  ExpectText(15, 3, " Codigos       ► ");
  ExpectColours(15, 3, Red, Cyan);           // the sub-menu's title
  ExpectText(16, 5, " Nuevo     ");
  ExpectText(16, 8, " Cargar    ");
  ExpectColours(16, 5, Red, Cyan);
  Keys({Up});
  ExpectColours(16, 8, Red, Cyan);

  Keys({Esc});  // back to " Ventanas " pulled down on " Codigos       ► "
  ExpectText(15, 4, " Sujetos       ► ");
  EXPECT_NE(Pty.Text(16, 5, 11), " Nuevo     ");
  ExpectText(15, 3, " Codigos       ► ");
  ExpectColours(15, 3, Red, Cyan);
  ExpectColours(15, 4, Black, LightGrey);
  ExpectText(15, 5, " Transcripción ► ");
}

TEST_F(ValdoTest, F1ShowsTheHelpTopicOfTheItem) {
  Start();
  PastAboutBox();
  Keys({F1});  // on the bar, for the remembered " Abrir..        "
  ASSERT_TRUE(Pty.WaitForText(" AYUDA de VALDOMERICUS ")) << Pty.ScreenText();
  ExpectText(12, 3, " AYUDA de VALDOMERICUS ");
  ExpectText(52, 23, " Pulse Una Tecla ");
  EXPECT_EQ(Pty.ScreenText().find("VALDO.HLP"), std::string::npos) << Pty.ScreenText();  // no message 354
  ExpectColours(11, 4, Yellow, Cyan);        // HelpHeadFore on HelpBack
  EXPECT_NE(Pty.Text(11, 4, 59), std::string(59, ' '));

  Keys({" "});
  EXPECT_TRUE(Pty.WaitUntilGone("AYUDA")) << Pty.ScreenText();
  ExpectText(34, 4, "h──m──s──cs─cod──suj──observaciones");
}

TEST_F(ValdoTest, HelpFileInTheCurrentDirectoryComesFirst) {
  test::WriteBytes(Dir / "VALDO.HLP", ">>M:1:1<<\r\nAyuda local de prueba\r\nsegunda l\xA1nea\r\n>>M:1:2<<\r\n");
  Start();
  PastAboutBox();
  Keys({F1});
  ExpectText(11, 4, "Ayuda local de prueba");
  ExpectText(11, 5, "segunda línea");
  ExpectColours(11, 5, Black, Cyan);         // HelpTextFore on HelpBack
  ExpectText(11, 6, std::string(59, ' '));
}

TEST_F(ValdoTest, MonochromeOnlyForAFirstArgumentMOrm) {
  struct Case {
    std::vector<std::string> Args;
    int BarFore, BarBack, PanelBack;
  };
  const Case cases[] = {
      {{"m"}, White, Black, Black},
      {{"M"}, White, Black, Black},
      {{"mono"}, Black, LightGrey, Blue},
      {{"x", "m"}, Black, LightGrey, Blue},
  };
  for (const auto& c : cases) {
    PtyScreen pty;
    ASSERT_TRUE(pty.Start(VALDO_BINARY_DIR "/valdo", c.Args, {"VALDO_FREE_MEMORY=654321"}, Dir.string()));
    ASSERT_TRUE(pty.WaitForText("VALDOMERICUS  v2.0")) << pty.ScreenText();
    pty.SendKeys({" "});
    ASSERT_TRUE(pty.WaitUntilGone("VALDOMERICUS  v2.0")) << pty.ScreenText();
    EXPECT_EQ(pty.Colours(1, 1).Fore, c.BarFore) << c.Args[0];
    EXPECT_EQ(pty.Colours(1, 1).Back, c.BarBack) << c.Args[0];
    EXPECT_EQ(pty.Colours(10, 10).Back, c.PanelBack) << c.Args[0];
  }
}

// While the window is too small only "Agrande la ventana a 80 x 25" is
// shown, and keys typed then do nothing: the About box stays up, and
// Enter, Up, Enter, n (Salir) neither opens a menu nor ends the program.
TEST_F(ValdoTest, KeysTypedInASmallWindowAreDropped) {
  Start();
  Pty.Resize(20, 70);
  ASSERT_TRUE(Pty.WaitForText("Agrande la ventana a 80 x 25")) << Pty.ScreenText();
  Keys({" ", Enter});
  Pty.WaitStable(300);
  Pty.Resize(25, 80);
  ExpectText(18, 6, "               VALDOMERICUS  v2.0");
  PastAboutBox();

  Pty.Resize(24, 80);
  ASSERT_TRUE(Pty.WaitForText("Agrande la ventana a 80 x 25")) << Pty.ScreenText();
  Keys({Enter, Up, Enter, "n"});
  Pty.WaitStable(300);
  EXPECT_FALSE(Pty.WaitExit(300));
  Pty.Resize(25, 80);
  ExpectText(5, 3, "▒▒▒");  // no menu pulled down
  EXPECT_FALSE(Pty.WaitExit(300));

  Keys({Enter, Up, Enter});  // the same keys at full size do leave
  EXPECT_EQ(Pty.WaitExit(), 0);
}

TEST_F(ValdoTest, SalirEndsWithExitCodeZeroAndGivesTheTerminalBack) {
  Start();
  PastAboutBox();
  Keys({Enter, Up});
  ExpectColours(5, 7, Red, Cyan);
  Pty.SendKeys({Enter});
  EXPECT_EQ(Pty.WaitExit(), 0);
  EXPECT_FALSE(Pty.AltScreen());
  EXPECT_TRUE(Pty.CursorVisible());
  termios now = Pty.LineSettings();
  EXPECT_TRUE(now.c_lflag & ICANON);
  EXPECT_TRUE(now.c_lflag & ECHO);
  EXPECT_TRUE(now.c_iflag & ICRNL);
}

}  // namespace valdo
