#include "charts/windows/ChartWindows.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "ChartFont.h"
#include "analysis/Study.h"
#include "charts/ScaledPicture.h"
#include "charts/SixelPicture.h"
#include "charts/windows/CellRendering.h"
#include "platform/Keys.h"
#include "session/StatusRows.h"
#include "support/FileBytes.h"
#include "support/PngPixels.h"
#include "support/SixelPixels.h"
#include "support/TempDir.h"
#include "support/TestApp.h"
#include "ui/Screen.h"

namespace valdo {
namespace {

namespace fs = std::filesystem;

void Study(Model& m) {
  test::AddCodes(m, {{"A   ", "a"}, {"B   ", "b"}});
  test::AddSubjects(m, {{"S1  ", "s1"}, {"S2  ", "s2"}});
  test::AddRecord(m, {"A   ", "S1  ", "B   ", "S1  "});
  test::AddRecord(m, {"A   ", "S1  ", "A   ", "S2  "});
}

struct ChartWindowsTest : ::testing::Test {
  void SetUp() override {
    Previous = fs::current_path();
    fs::current_path(Temp.Root);
    Study(t.App.Model);
    DrawMainScreen(t.App);
  }
  void TearDown() override { fs::current_path(Previous); }
  test::TempDir Temp{"valdo-chart-window"};
  fs::path Previous;
  test::TestApp t;
};

TEST(CellRendering, HalfBlocksKeepThinLinesAndBrightColoursOnTop) {
  Canvas canvas;
  ClearCanvas(canvas, 7);
  SetDrawingColour(canvas, 15);
  DrawLine(canvas, 0, 3, 639, 3);    // one pixel in the upper half of row 1
  DrawLine(canvas, 0, 33, 639, 33);  // one pixel in the lower half of row 2
  SetFillColour(canvas, 1);
  FillBar(canvas, 0, 240, 639, 479);
  const CellPicture cells = RenderInCells(canvas);
  EXPECT_EQ(cells[0].Char, 0xDF);
  EXPECT_EQ(cells[0].Attr, Attribute(15, 7));
  // White cannot be a text background: the lower half block takes it.
  EXPECT_EQ(cells[ScreenColumns].Char, 0xDC);
  EXPECT_EQ(cells[ScreenColumns].Attr, Attribute(15, 7));
  EXPECT_EQ(cells[ScreenColumns * 20].Attr, Attribute(1, 1));
  EXPECT_EQ(cells[ScreenColumns * 5].Attr, Attribute(7, 7));
}

TEST_F(ChartWindowsTest, SavesAPictureOfTheChartAndEscGivesBackTheScreen) {
  const ScreenSnapshot before = SaveScreen(t.App);
  t.Key('G').Key(' ').Extended(keys::Right).Key('M').Key(keys::Esc);
  ShowChart(t.App, ChartFamily::Subject, ChartForm::Bar);
  EXPECT_TRUE(t.Keyboard.ScriptDone());
  EXPECT_EQ(SaveScreen(t.App).Cells, before.Cells) << "Esc gives back the text screen";
  ASSERT_TRUE(fs::exists("GRAFIC01.PNG"));
  Model m;
  Study(m);
  const ChartData first = CountChart(m, PairCounts(m.Transcript), ChartFamily::Subject, *First(m.Subjects));
  const Canvas expected = DrawWholeChart(test::ChartFont(), ChartForm::Bar, first, false);
  EXPECT_EQ(test::DifferingPixels(test::ReadPngPicture("GRAFIC01.PNG"), expected), 0);
  EXPECT_EQ(FreePictureName(Temp.Root.string()), "GRAFIC02.PNG");
}

// The screen as it stands when the keys run out.
std::string ScreenAfter(test::TestApp& t, ChartFamily family, ChartForm form) {
  EXPECT_THROW(ShowChart(t.App, family, form), ScriptExhausted);
  std::string screen;
  for (int row = 1; row <= ScreenRows; ++row) screen += t.At(1, row, ScreenColumns) + "\n";
  return screen;
}

// C writes the data of the chart shown beside the study and names the file
// on the last row until the next key; the chart stays.
TEST_F(ChartWindowsTest, TheCsvKeyWritesTheDataOfTheChartShown) {
  t.App.TranscriptionFileName = (Temp.Root / "ESTUDIO.TRN").string();
  t.Extended(keys::Right).Key('c').Key(' ').Key('C');
  const std::string screen = ScreenAfter(t, ChartFamily::Code, ChartForm::Pie);
  const std::string expected = "codigo,sujeto,frecuencia,porcentaje\nB,S1,1,100\nB,S2,0,0\n";
  EXPECT_EQ(test::ReadBytes("ESTUDIO-grafico-circular-codigo.csv"), expected);
  EXPECT_EQ(test::ReadBytes("ESTUDIO-grafico-circular-codigo-2.csv"), expected);
  EXPECT_NE(screen.find("\nTabla CSV grabada en ESTUDIO-grafico-circular-codigo-2.csv   "), std::string::npos) << screen;
}

TEST_F(ChartWindowsTest, ShowsTheChartInCellsWithItsLabelsAndStepsWithTheArrows) {
  std::string screen = ScreenAfter(t, ChartFamily::Subject, ChartForm::Bar);
  EXPECT_NE(screen.find("Analisis Estadistico de Frecuencias para Transcripción"), std::string::npos) << screen;
  EXPECT_NE(screen.find("S1"), std::string::npos);
  EXPECT_NE(screen.find("<Mas>"), std::string::npos);
  EXPECT_NE(screen.find("A"), std::string::npos);
  EXPECT_NE(screen.find("▀"), std::string::npos);
  // Right to the second subject, then Right on the last changes nothing.
  t.Extended(keys::Right);
  const std::string second = ScreenAfter(t, ChartFamily::Subject, ChartForm::Bar);
  EXPECT_NE(second.find("S2"), std::string::npos);
  t.Extended(keys::Right).Key('M');
  EXPECT_EQ(ScreenAfter(t, ChartFamily::Subject, ChartForm::Bar), second);
  t.Extended(keys::Right).Key('K');
  EXPECT_EQ(ScreenAfter(t, ChartFamily::Subject, ChartForm::Bar), screen);
  // Pie labels: the key and its percentage.
  const std::string pie = ScreenAfter(t, ChartFamily::Code, ChartForm::Pie);
  EXPECT_NE(pie.find("S1 66.67%"), std::string::npos) << pie;
  EXPECT_NE(pie.find("<Más>"), std::string::npos);
}

TEST_F(ChartWindowsTest, OnASixelTerminalShowsTheCanvasItselfAndGivesTheScreenBack) {
  // 8 x 16 pixel cells: the chart fits 24 rows (384 pixels), so 512 x 384,
  // centred 64 pixels (8 columns) in.
  t.Keyboard.PicturePixelsAnswer = PixelSize{640, 400};
  const ScreenSnapshot before = SaveScreen(t.App);
  t.Extended(keys::Right).Key(keys::Esc);
  ShowChart(t.App, ChartFamily::Subject, ChartForm::Pie);
  EXPECT_EQ(t.Keyboard.PicturesShown, 2);
  EXPECT_TRUE(t.Keyboard.Picture.empty()) << "Esc takes the picture away";
  EXPECT_EQ(SaveScreen(t.App).Cells, before.Cells);
  EXPECT_EQ(t.Keyboard.PictureColumn, 9);
  EXPECT_EQ(t.Keyboard.PictureRow, 1);
  Model m;
  Study(m);
  const ChartData second = CountChart(m, PairCounts(m.Transcript), ChartFamily::Subject, *Next(First(m.Subjects)));
  const IndexedPicture want = ScalePicture(DrawWholeChart(test::ChartFont(), ChartForm::Pie, second, false), 512, 384);
  EXPECT_EQ(test::DifferingPixels(test::DecodeSixel(t.Keyboard.LastPicture), want), 0);

  // The cells under the picture are blank; it goes however the window ends.
  const std::string screen = ScreenAfter(t, ChartFamily::Subject, ChartForm::Bar);
  EXPECT_EQ(screen.find("▀"), std::string::npos) << screen;
  EXPECT_TRUE(t.Keyboard.Picture.empty());

  // Cells too small to hold a picture: the chart is drawn in the cells.
  t.Keyboard.PicturePixelsAnswer = PixelSize{40, 20};
  const int shown = t.Keyboard.PicturesShown;
  EXPECT_NE(ScreenAfter(t, ChartFamily::Code, ChartForm::Pie).find("S1 66.67%"), std::string::npos);
  EXPECT_EQ(t.Keyboard.PicturesShown, shown);
}

TEST_F(ChartWindowsTest, EmptyListsShowTheirMessage) {
  t.App.Model = Model{};
  EXPECT_THROW(ShowChart(t.App, ChartFamily::Code, ChartForm::Bar), ScriptExhausted) << "the message waits for a key";
  EXPECT_NE(t.At(1, 1, ScreenCells).find("La lista de códigos o sujetos está vacía"), std::string::npos);
  t.Key(keys::Esc);
  ShowChart(t.App, ChartFamily::Code, ChartForm::Bar);
  EXPECT_TRUE(t.Keyboard.ScriptDone()) << "one key, then back to the menu";
}

}  // namespace
}  // namespace valdo
