// The real valdo in a pseudo-terminal, showing a chart: as a sixel picture
// on a terminal that says it shows them, in the text cells on one that does
// not (libvterm's own answer).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "analysis/Counting.h"
#include "charts/ChartDrawing.h"
#include "charts/ScaledPicture.h"
#include "charts/StrokeFont.h"
#include "e2e/PtyScreen.h"
#include "formats/TranscriptionFile.h"
#include "support/SixelPixels.h"
#include "support/TempDir.h"

namespace valdo {

namespace {

using e2e::PtyScreen;
namespace send = e2e::send;
namespace fs = std::filesystem;

const std::string Right(send::Right), Down(send::Down), Enter(send::Enter), Esc(send::Esc), Tab("\t");

constexpr const char* Title = "Analisis Estadistico de Frecuencias para Transcripción";

// Opens the example study and its first subject's bar chart.
void OpenSubjectBarChart(PtyScreen& pty, const fs::path& directory) {
  ASSERT_TRUE(pty.Start(VALDO_BINARY_DIR "/valdo", {}, {"VALDO_PRINTER=/dev/null"}, directory.string()));
  ASSERT_TRUE(pty.WaitForText("VALDOMERICUS  v2.0")) << pty.ScreenText();
  pty.SendKeys({" "});
  ASSERT_TRUE(pty.WaitUntilGone("VALDOMERICUS  v2.0")) << pty.ScreenText();
  pty.SendKeys({Enter, Enter});  // " Ficheros ", " Abrir.. "
  ASSERT_TRUE(pty.WaitForTextAt(23, 11, "RECREO.TRN")) << pty.ScreenText();
  pty.SendKeys({Tab, Enter});
  ASSERT_TRUE(pty.WaitUntilGone("RECREO.TRN  ")) << pty.ScreenText();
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

struct ChartsEndToEnd : ::testing::Test {
  void SetUp() override {
    fs::copy_file(fs::path(VALDO_SOURCE_DIR) / "examples" / "RECREO.TRN", Temp.Root / "RECREO.TRN");
  }
  test::TempDir Temp{"valdo-e2e-charts"};
};

}  // namespace

TEST_F(ChartsEndToEnd, ASixelTerminalGetsTheChartAsAPictureAndTheScreenBackAfterEsc) {
  PtyScreen pty;
  pty.ActAsSixelTerminal(10, 20);  // 800 x 500 pixels: the chart is 640 x 480
  OpenSubjectBarChart(pty, Temp.Root);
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
  OpenSubjectBarChart(pty, Temp.Root);
  ASSERT_TRUE(pty.WaitForText(Title)) << pty.ScreenText();
  EXPECT_NE(pty.ScreenText().find("▀"), std::string::npos) << pty.ScreenText();
  EXPECT_EQ(pty.Output().find("\x1bP"), std::string::npos);
  pty.SendKeys({Esc});
  ASSERT_TRUE(pty.WaitUntilGone(Title)) << pty.ScreenText();
}

}  // namespace valdo
