/*
 * Runs the chart reports of the informe command in a temporary working directory that holds a
 * saved study. The PNG each report writes is compared pixel for pixel with the canvas
 * DrawWholeChart gives for the same entry of the study read back from the file. Other tests cover
 * the failures: status 2 for usage errors, and status 1 for a picture that cannot be written, a
 * damaged font or empty lists.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "charts/ChartDrawing.h"
#include "formats/TranscriptionFile.h"
#include "informe/Informe.h"
#include "reports/ListStudy.h"
#include "support/PngPixels.h"
#include "support/InformeRun.h"
#include "support/TempDir.h"

namespace valdo {
namespace {

namespace fs = std::filesystem;

using test::Informe;
using test::Outcome;

// SetUp makes Temp the current directory, so relative names such as "ESTUDIO.TRN" and "a.png" land
// there; TearDown restores the previous one.
struct ChartInformeTest : ::testing::Test {
  void SetUp() override {
    Previous = fs::current_path();
    fs::current_path(Temp.Root);
    // A failed ASSERT in SetUp stops the test before its body runs.
    ASSERT_EQ(WriteTranscription("ESTUDIO.TRN", test::ListStudy()), 0);
    const FontLoad load = LoadHersheyFont(FindChartFont({}));
    // A Result of 0 means the font loaded; it is kept for Expected to draw with.
    ASSERT_EQ(load.Result, 0);
    Font = load.Font;
  }
  void TearDown() override { fs::current_path(Previous); }

  // The chart as the canvas draws it for the study read back from its file.
  Canvas Expected(ChartFamily family, ChartForm form, const std::string& key) {
    Model study;
    EXPECT_EQ(ReadTranscription("ESTUDIO.TRN", study), 0);
    // An empty key stands for the first entry of the browsed list, which is what the report draws
    // when no key is given.
    const CatalogEntry* entry = key.empty() ? First(BrowsedList(study, family)) : FindEntry(BrowsedList(study, family), key);
    EXPECT_NE(entry, nullptr);
    // The study comes from the file and not from ListStudy, so the expected picture is built from
    // what was actually saved.
    return DrawWholeChart(Font, form, CountChart(study, PairCounts(study.Transcript), family, *entry), false);
  }

  test::TempDir Temp{"valdo-informe-chart"};
  fs::path Previous;
  StrokeFont Font;
};

TEST_F(ChartInformeTest, EachChartRowWritesThePictureOfItsEntry) {
  // The options appear in varied orders, and keys are typed short ("*GR") but stored padded to
  // four characters ("*GR ").
  const struct {
    std::vector<std::string> Arguments;
    ChartFamily Family;
    ChartForm Form;
    std::string Key;
  } cases[] = {
      {{"grafico-barras-sujeto", "ESTUDIO.TRN", "--sujeto", "LUIS", "--png", "a.png"}, ChartFamily::Subject, ChartForm::Bar, "LUIS"},
      {{"grafico-circular-sujeto", "--png", "b.png", "ESTUDIO.TRN", "--sujeto", "*GR"}, ChartFamily::Subject, ChartForm::Pie, "*GR "},
      {{"grafico-barras-codigo", "ESTUDIO.TRN", "--codigo", "SAL", "--png", "c.png"}, ChartFamily::Code, ChartForm::Bar, "SAL "},
      {{"grafico-circular-codigo", "ESTUDIO.TRN", "--codigo", "FIN", "--png", "d.png"}, ChartFamily::Code, ChartForm::Pie, "FIN "},
      // Without a key: the first entry, where the chart starts.
      {{"grafico-circular-sujeto", "ESTUDIO.TRN", "--png", "e.png"}, ChartFamily::Subject, ChartForm::Pie, ""},
  };
  for (const auto& c : cases) {
    const Outcome run = Informe(c.Arguments);
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Out, "");
    // The picture's name is the argument right after "--png", wherever that option sits.
    const std::string png = c.Arguments[std::find(c.Arguments.begin(), c.Arguments.end(), "--png") - c.Arguments.begin() + 1];
    // Zero differing pixels means the written picture matches the drawn one exactly.
    EXPECT_EQ(test::DifferingPixels(test::ReadPngPicture(png), Expected(c.Family, c.Form, c.Key)), 0) << png;
  }
  // Different entries make different pictures.
  EXPECT_NE(Expected(ChartFamily::Code, ChartForm::Pie, "FIN ").Pixels, Expected(ChartFamily::Code, ChartForm::Pie, "SAL ").Pixels);
}

TEST_F(ChartInformeTest, MissingPictureNameUnwritablePictureAndDamagedFont) {
  // A chart report without --png is a usage error.
  Outcome run = Informe({"grafico-barras-sujeto", "ESTUDIO.TRN"});
  EXPECT_EQ(run.Status, 2);
  EXPECT_EQ(run.Err, "valdo-informe: el informe grafico-barras-sujeto necesita --png FICHERO\n");
  run = Informe({"codigos", "ESTUDIO.TRN", "--png", "x.png"});
  EXPECT_EQ(run.Status, 2);
  EXPECT_EQ(run.Err, "valdo-informe: el informe codigos no admite la opción --png\n");
  // An unknown code is also a usage error, and no picture is written.
  run = Informe({"grafico-barras-codigo", "ESTUDIO.TRN", "--codigo", "NADA", "--png", "x.png"});
  EXPECT_EQ(run.Status, 2);
  EXPECT_FALSE(fs::exists("x.png"));

  // The directory "no" does not exist, so writing fails with status 1 and a message that names the
  // path.
  run = Informe({"grafico-barras-codigo", "ESTUDIO.TRN", "--png", "no/x.png"});
  EXPECT_EQ(run.Status, 1);
  EXPECT_NE(run.Err.find("no/x.png"), std::string::npos) << run.Err;

  // The font of the current directory comes first; a damaged one is said so.
  std::ofstream("futural.jhf") << "12345  3XY\n";
  run = Informe({"grafico-barras-codigo", "ESTUDIO.TRN", "--png", "x.png"});
  EXPECT_EQ(run.Status, 1);
  EXPECT_EQ(run.Err, "valdo-informe: futural.jhf: Fichero de fuentes no válido\n");
  // A font that fails to load leaves no picture behind.
  EXPECT_FALSE(fs::exists("x.png"));
}

TEST_F(ChartInformeTest, EmptyListsGiveTheirMessage) {
  Model empty;
  // A default Model has neither codes nor subjects to chart.
  ASSERT_EQ(WriteTranscription("VACIO.TRN", empty), 0);
  const Outcome run = Informe({"grafico-circular-codigo", "VACIO.TRN", "--png", "x.png"});
  EXPECT_EQ(run.Status, 1);
  EXPECT_EQ(run.Err, "valdo-informe: La lista de códigos o sujetos está vacía\n");
}

}  // namespace
}  // namespace valdo
