// The real valdo showing a chart: as a sixel picture on a terminal that says
// it shows them (a pseudo-terminal that answers so, and a real xterm in its
// VT340 mode), in the text cells on one that does not (libvterm's own
// answer).
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "analysis/Counting.h"
#include "charts/ChartDrawing.h"
#include "charts/ScaledPicture.h"
#include "charts/StrokeFont.h"
#include "e2e/ExampleStudy.h"
#include "e2e/PtyScreen.h"
#include "e2e/XtermSession.h"
#include "formats/TranscriptionFile.h"
#include "support/SixelPixels.h"
#include "support/TempDir.h"

namespace valdo {

namespace {

using e2e::PtyScreen;
namespace send = e2e::send;
namespace fs = std::filesystem;

const std::string Right(send::Right), Down(send::Down), Enter(send::Enter), Esc(send::Esc);

constexpr const char* Title = "Analisis Estadistico de Frecuencias para Transcripción";

// Opens the example study and its first subject's bar chart.
void OpenSubjectBarChart(PtyScreen& pty, const fs::path& directory) {
  ASSERT_NO_FATAL_FAILURE(e2e::StartWithExampleStudy(pty, directory));
  pty.SendKeys({Right, Right, Enter, Down, Enter});  // " Otros ", " Gráficos sujetos ► "
  ASSERT_TRUE(pty.WaitForText(" De Barras ")) << pty.ScreenText();
  pty.SendKeys({Enter});
}

// The first subject's bar chart as the program draws it.
Canvas ExpectedChart(const fs::path& study) {
  Model m;
  EXPECT_EQ(ReadTranscription(study.string(), m), 0);
  const FontLoad font = LoadHersheyFont(FindChartFont({}));
  EXPECT_EQ(font.Result, 0);
  const ChartData data = CountChart(m, PairCounts(m.Transcript), ChartFamily::Subject, *First(m.Subjects));
  return DrawWholeChart(font.Font, ChartForm::Bar, data, false);
}

// Where a picture lies on a screenshot: the offset (within the limits) where
// the fewest of its pixels show another palette colour, and how many do.
struct Placement {
  int Left = 0;
  int Top = 0;
  int Differing = 0;
};

Placement FindPicture(const test::RgbPicture& shot, const IndexedPicture& picture, int maxLeft, int maxTop) {
  std::vector<std::uint8_t> colours(static_cast<std::size_t>(shot.Width) * shot.Height);
  for (std::size_t i = 0; i < colours.size(); ++i)
    colours[i] = static_cast<std::uint8_t>(test::NearestPaletteColour(&shot.Pixels[3 * i]));
  auto differing = [&](int left, int top, int step) {
    int count = 0;
    for (int y = 0; y < picture.Height; y += step)
      for (int x = 0; x < picture.Width; x += step) {
        const int sx = left + x, sy = top + y;
        const bool inside = sx < shot.Width && sy < shot.Height;
        if (!inside || colours[static_cast<std::size_t>(sy) * shot.Width + sx] !=
                           picture.Pixels[static_cast<std::size_t>(y) * picture.Width + x])
          ++count;
      }
    return count;
  };
  Placement best{0, 0, 1 << 30};
  for (int top = 0; top <= maxTop; ++top)
    for (int left = 0; left <= maxLeft; ++left)
      if (const int d = differing(left, top, 4); d < best.Differing) best = {left, top, d};
  best.Differing = differing(best.Left, best.Top, 1);
  return best;
}

struct ChartsEndToEnd : ::testing::Test {
  test::TempDir Temp{"valdo-e2e-charts"};
};

}  // namespace

TEST_F(ChartsEndToEnd, ASixelTerminalGetsTheChartAsAPictureAndTheScreenBackAfterEsc) {
  PtyScreen pty;
  pty.ActAsSixelTerminal(10, 20);  // 800 x 500 pixels: the chart is 640 x 480
  ASSERT_NO_FATAL_FAILURE(OpenSubjectBarChart(pty, Temp.Root));
  ASSERT_TRUE(pty.WaitFor([&] { return pty.Output().find("\x1bP") != std::string::npos; })) << pty.ScreenText();
  ASSERT_TRUE(pty.WaitStable());
  const std::string& output = pty.Output();
  EXPECT_NE(output.find("\x1b[c"), std::string::npos) << "the program asks what the terminal is";
  const std::size_t start = output.rfind("\x1bP");
  const std::size_t end = output.find("\x1b\\", start);
  ASSERT_NE(end, std::string::npos);
  const IndexedPicture expected = ScalePicture(ExpectedChart(Temp.Root / "RECREO.TRN"), 640, 480);
  EXPECT_EQ(test::DifferingPixels(test::DecodeSixel(output.substr(start, end + 2 - start)), expected), 0);
  // Laid from row 1, column 1 + (800 - 640) / 2 / 10 = 9.
  EXPECT_NE(output.rfind("\x1b[1;9H", start), std::string::npos);
  EXPECT_EQ(pty.ScreenText().find(Title), std::string::npos) << "no text labels over the picture";

  const std::size_t before = output.size();
  pty.SendKeys({Esc});
  ASSERT_TRUE(pty.WaitForText(" Ficheros ")) << pty.ScreenText();
  ASSERT_TRUE(pty.WaitStable());
  EXPECT_NE(pty.Output().find("\x1b[2J", before), std::string::npos) << "a cleared screen drops the picture";
  EXPECT_EQ(pty.Output().find("\x1bP", before), std::string::npos);
}

TEST_F(ChartsEndToEnd, ATerminalWithoutSixelsGetsTheChartInTheCells) {
  PtyScreen pty;
  ASSERT_NO_FATAL_FAILURE(OpenSubjectBarChart(pty, Temp.Root));
  ASSERT_TRUE(pty.WaitForText(Title)) << pty.ScreenText();
  EXPECT_NE(pty.ScreenText().find("▀"), std::string::npos) << pty.ScreenText();
  EXPECT_EQ(pty.Output().find("\x1bP"), std::string::npos);
  pty.SendKeys({Esc});
  ASSERT_TRUE(pty.WaitUntilGone(Title)) << pty.ScreenText();
}

TEST_F(ChartsEndToEnd, AnXtermInVt340ModeShowsTheChartAndGetsTheScreenBackAfterEsc) {
  if (!e2e::XtermSession::ToolsPresent()) GTEST_SKIP() << "needs Xvfb, xterm, xdotool and xwd (make deps)";
  fs::copy_file(fs::path(VALDO_SOURCE_DIR) / "examples" / "RECREO.TRN", Temp.Root / "RECREO.TRN");
  e2e::XtermSession xterm;
  ASSERT_TRUE(xterm.Start(VALDO_BINARY_DIR "/valdo", Temp.Root.string(), {"VALDO_PRINTER=/dev/null"}));
  const auto pause = [] { std::this_thread::sleep_for(std::chrono::milliseconds(600)); };
  // Keys typed before valdo has the terminal would meet a cooked line: the
  // first key waits for its screen, which is mostly blue.
  const auto start = std::chrono::steady_clock::now();
  int blue = 0;
  while (blue < 480 * 325 / 5 && std::chrono::steady_clock::now() - start < std::chrono::seconds(20)) {
    pause();
    const test::RgbPicture shot = xterm.Screenshot();
    blue = 0;
    for (std::size_t i = 0; i + 2 < shot.Pixels.size(); i += 3) blue += test::NearestPaletteColour(&shot.Pixels[i]) == 1;
  }
  ASSERT_GE(blue, 480 * 325 / 5) << "valdo's screen in the xterm";
  xterm.Keys({"space"});
  pause();
  xterm.Keys({"Return", "Return"});  // " Ficheros ", " Abrir.. "
  pause();
  xterm.Keys({"Tab", "Return"});  // RECREO.TRN
  pause();
  xterm.Keys({"Right", "Right", "Return", "Down", "Return", "Return"});  // " Gráficos sujetos ", " De Barras "

  // 6 x 13 cells: the chart fits 24 rows (312 pixels), so 416 x 312, five
  // columns (30 pixels) in, plus the window's borders.
  const IndexedPicture expected = ScalePicture(ExpectedChart(Temp.Root / "RECREO.TRN"), 416, 312);
  Placement found;
  const auto shown = std::chrono::steady_clock::now();
  do {
    pause();
    found = FindPicture(xterm.Screenshot(), expected, 60, 20);
  } while (found.Differing != 0 && std::chrono::steady_clock::now() - shown < std::chrono::seconds(20));
  EXPECT_EQ(found.Differing, 0);
  EXPECT_GE(found.Left, 30);

  xterm.Keys({"Escape"});
  int differing = 0;
  const auto gone = std::chrono::steady_clock::now();
  do {
    pause();
    const test::RgbPicture shot = xterm.Screenshot();
    differing = 0;
    for (int y = 0; y < expected.Height; ++y)
      for (int x = 0; x < expected.Width; ++x) {
        const std::size_t at = 3 * (static_cast<std::size_t>(found.Top + y) * shot.Width + found.Left + x);
        if (at + 2 < shot.Pixels.size() &&
            test::NearestPaletteColour(&shot.Pixels[at]) != expected.Pixels[static_cast<std::size_t>(y) * expected.Width + x])
          ++differing;
      }
  } while (differing < expected.Width * expected.Height / 2 &&
           std::chrono::steady_clock::now() - gone < std::chrono::seconds(10));
  EXPECT_GE(differing, expected.Width * expected.Height / 2) << "the text screen is back where the picture was";
}

}  // namespace valdo
