#include <gtest/gtest.h>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "files/HelpViewer.h"
#include "platform/Keys.h"
#include "support/FileBytes.h"
#include "support/Lines.h"
#include "support/TempDir.h"
#include "support/TestApp.h"
#include "model/Messages.h"

namespace valdo {
namespace {

using test::TestApp;

// A data directory of its own holding the given help file lines (CR LF).
struct HelpFixture : TestApp {
  explicit HelpFixture(const std::vector<std::string>& lines, bool withFile = true) {
    if (withFile) test::WriteBytes(Directory.Root / HelpFileName, test::Lines(lines));
    App.DataDirectories = {Directory.Root.string()};
  }

  // Shows the topic and stops while it waits for its key.
  void ShowWaiting(char letter, int menu, int item) {
    EXPECT_THROW(ShowHelp(App, letter, menu, item), ScriptExhausted);
  }

  test::TempDir Directory{"valdo-help"};
};

TEST(HelpViewer, KeyLines) {
  EXPECT_EQ(HelpKeyLine('M', 1, 3), ">>M:1:3<<");
  EXPECT_EQ(HelpKeyLine('E', 1, 11), ">>E:1:11<<");
}

TEST(HelpViewer, ShowsTheTopicInItsWindow) {
  HelpFixture t({"preamble never shown", ">>M:1:1<<", "ABRIR", "Carga un fichero.", ">>M:1:2<<",
                 "NUEVO"});
  t.ShowWaiting('M', 1, 1);
  const ColourScheme& c = t.App.Colours;
  EXPECT_EQ(t.At(10, 3, 25), "┌─ AYUDA de VALDOMERICUS ") << t.Dump(2, 24);
  EXPECT_EQ(t.At(70, 23, 1), "┘");
  EXPECT_EQ(t.At(11, 4, 6), "ABRIR ");
  EXPECT_EQ(t.Attr(11, 4), Attribute(c.HelpHeadFore, c.HelpBack));
  EXPECT_EQ(t.At(11, 5, 17), "Carga un fichero.");
  EXPECT_EQ(t.Attr(11, 5), Attribute(c.HelpTextFore, c.HelpBack));
  EXPECT_EQ(t.At(11, 6, 5), "     ");
  EXPECT_EQ(t.At(52, 23, 17), " Pulse Una Tecla ");
  EXPECT_EQ(t.Attr(52, 23), Attribute(c.HelpHeadFore, c.HelpBack));
  EXPECT_EQ(t.Attr(71, 10), Attribute(8, 0));
  EXPECT_EQ(t.Attr(30, 24), Attribute(8, 0));
}

TEST(HelpViewer, KeyRestoresTheScreen) {
  HelpFixture t({">>E:1:11<<", "BORRAR MATRIZ"});
  const ScreenSnapshot before = SaveScreen(t.App);
  t.Key('x');
  ShowHelp(t.App, 'E', 1, 11);
  EXPECT_EQ(t.Grid.Cells, before.Cells);
  EXPECT_TRUE(t.Keyboard.ScriptDone());
}

TEST(HelpViewer, MissingFileShowsMessage354) {
  HelpFixture t({}, false);
  EXPECT_THROW(ShowHelp(t.App, 'M', 1, 1), ScriptExhausted);
  EXPECT_EQ(t.At(20, 18, 40), "Fichero de ayuda VALDO.HLP no encontrado") << t.Dump(16, 22);
}

// The process as a user without the right to read others' files: the
// superuser's capabilities to read anything are dropped.
void WithoutReadOverride() {
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct data[2]{};
  if (syscall(SYS_capget, &header, data) != 0) return;
  for (int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH})
    data[capability / 32].effective &= ~(1u << (capability % 32));
  syscall(SYS_capset, &header, data);
}

// A help file in the first directory that cannot be read (here one without
// read permission, and a directory of that name) gives way to the next one.
TEST(HelpViewer, UnreadableFirstFileFallsBackToTheDataDirectory) {
  HelpFixture t({">>M:1:1<<", "DE LOS DATOS"});
  test::TempDir current{"valdo-help-cwd"};
  test::WriteBytes(current.Root / HelpFileName, test::Lines({">>M:1:1<<", "LOCAL"}));
  std::filesystem::permissions(current.Root / HelpFileName, std::filesystem::perms::none);
  test::TempDir other{"valdo-help-dir"};
  std::filesystem::create_directory(other.Root / HelpFileName);
  t.App.DataDirectories = {current.Root.string(), other.Root.string(), t.Directory.Root.string()};
  EXPECT_EXIT(
      {
        WithoutReadOverride();
        try {
          ShowHelp(t.App, 'M', 1, 1);
        } catch (const ScriptExhausted&) {
        }
        std::exit(t.At(11, 4, 12) == "DE LOS DATOS" ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST(HelpViewer, MissingTopicShowsMessage355AndLeavesTheScreen) {
  // A key line with a trailing blank is not the key.
  HelpFixture t({">>M:1:1<< ", "text"});
  t.ShowWaiting('M', 1, 1);
  const std::string text = MessageText(355);
  EXPECT_EQ(t.At(39 - static_cast<int>(text.size()) / 2 + 1, 18, static_cast<int>(text.size())),
            "No hay ayuda disponible para el concepto requerido");

  HelpFixture u({">>M:1:1<< ", "text"});
  const ScreenSnapshot untouched = SaveScreen(u.App);
  u.Key('x');
  ShowHelp(u.App, 'M', 1, 1);
  EXPECT_EQ(u.Grid.Cells, untouched.Cells);
}

TEST(HelpViewer, EmptyTopics) {
  // A key on the last line, and a key followed at once by another.
  for (const auto& lines : {std::vector<std::string>{"x", ">>G:1:2<<"},
                            std::vector<std::string>{">>G:1:2<<", ">>G:1:1<<", "BARRAS"}}) {
    HelpFixture t(lines);
    t.ShowWaiting('G', 1, 2);
    for (int row = 4; row <= 22; ++row) EXPECT_EQ(t.At(11, row, 59), std::string(59, ' ')) << row;
  }
}

TEST(HelpViewer, LongTopicsKeepTheirLast19Rows) {
  std::vector<std::string> lines{">>I:1:4<<"};
  for (int i = 1; i <= 25; ++i) lines.push_back("line " + std::to_string(i));
  HelpFixture t(lines);
  t.ShowWaiting('I', 1, 4);
  EXPECT_EQ(t.At(11, 4, 7), "line 7 ") << t.Dump(3, 23);
  EXPECT_EQ(t.At(11, 22, 7), "line 25");

  // Followed by another topic, the last line ends with a break too.
  lines.push_back(">>I:1:5<<");
  HelpFixture u(lines);
  u.ShowWaiting('I', 1, 4);
  EXPECT_EQ(u.At(11, 21, 7), "line 25");
  EXPECT_EQ(u.At(11, 22, 7), "       ");
}

TEST(HelpViewer, LongLinesWrapInsideTheWindow) {
  HelpFixture t({">>O:1:1<<", std::string(59, 'a') + "bc", "next"});
  t.ShowWaiting('O', 1, 1);
  EXPECT_EQ(t.At(11, 4, 59), std::string(59, 'a'));
  EXPECT_EQ(t.At(11, 5, 3), "bc ");
  EXPECT_EQ(t.At(11, 6, 4), "next");
  EXPECT_EQ(t.At(70, 4, 1), "│");
}

TEST(HelpViewer, ShippedFileHasATopicForEveryMenuItem) {
  const std::string path = std::string(VALDO_SOURCE_DATA_DIR) + "/" + HelpFileName;
  std::ifstream file(path, std::ios::binary);
  ASSERT_TRUE(file) << path;
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(file, line)) {
    ASSERT_FALSE(line.empty() || line.back() != '\r') << "CR LF line ends: " << line;
    line.pop_back();
    EXPECT_LE(line.size(), 58u) << "fits the window without wrapping: " << line;
    lines.push_back(line);
  }
  const std::pair<char, int> menus[] = {{'C', 4}, {'S', 4}, {'T', 6}, {'E', 11}, {'G', 2},
                                        {'I', 4}, {'Q', 7}, {'O', 4}};
  std::vector<std::string> keys;
  for (int item = 1; item <= 5; ++item) keys.push_back(HelpKeyLine('M', 1, item));
  for (int item = 1; item <= 3; ++item) keys.push_back(HelpKeyLine('M', 2, item));
  for (int item = 1; item <= 6; ++item) keys.push_back(HelpKeyLine('M', 3, item));
  keys.push_back(HelpKeyLine('M', 4, 1));
  for (const auto& [letter, count] : menus)
    for (int item = 1; item <= count; ++item) keys.push_back(HelpKeyLine(letter, 1, item));
  for (const std::string& key : keys) {
    auto at = std::find(lines.begin(), lines.end(), key);
    ASSERT_NE(at, lines.end()) << key;
    ASSERT_NE(at + 1, lines.end()) << key;
    EXPECT_NE((at + 1)->substr(0, 2), ">>") << key << " has text";
  }
}

}  // namespace
}  // namespace valdo
