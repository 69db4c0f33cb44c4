/*
 * ShowChart counts the first entry of the browsed list, draws its canvas and then loops on keys,
 * counting and redrawing again for each Left or Right step. Each pass shows the canvas as a sixel
 * picture sized from the terminal's pixel size. When that is not available or fails, it shows the
 * canvas as half-block cells, and WriteCellLabels writes the stroked labels again as text. G
 * writes the canvas as a PNG under the first free GRAFICnn.PNG name and C writes the chart's
 * figures as a CSV. Both put their outcome on the last row, which the picture leaves free.
 */
#include "charts/windows/ChartWindows.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <numbers>

#include "model/FixedDecimal.h"
#include "model/MessageNumbers.h"
#include "model/Messages.h"
#include "session/Application.h"
#include "charts/PngFile.h"
#include "charts/ScaledPicture.h"
#include "charts/SixelPicture.h"
#include "charts/StrokeFont.h"
#include "charts/windows/CellRendering.h"
#include "platform/CodePage.h"
#include "platform/Directory.h"
#include "platform/Keys.h"
#include "reports/StatisticsTables.h"
#include "reports/printing/CsvExport.h"
#include "ui/MessageBox.h"
#include "ui/Screen.h"

namespace valdo {

namespace {

constexpr int LabelFore = 15;

// These map canvas coordinates to 1-based cell positions; with 80 columns, an x at half of
// CanvasWidth gives column 41.
int CellColumn(int x) { return x * ScreenColumns / CanvasWidth + 1; }
int CellRow(int y) { return y * ScreenRows / CanvasHeight + 1; }

// A row off the screen drops the whole label, while columns off the screen drop only those
// characters, so labels at the edges are clipped rather than wrapped.
void PutLabel(Application& app, int column, int row, const std::string& text, int back) {
  if (row < 1 || row > ScreenRows) return;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const int c = column + static_cast<int>(i);
    if (c < 1 || c > ScreenColumns) continue;
    app.Screen.Grid.At(c, row) = {static_cast<std::uint8_t>(text[i]), Attribute(LabelFore, back)};
  }
}

// A key made only of blanks is returned unchanged.
std::string Trimmed(const std::string& key) {
  const std::size_t end = key.find_last_not_of(' ');
  return end == std::string::npos ? key : key.substr(0, end + 1);
}

// The stroked labels are too fine for the cells: they are written again as
// text at the cells of their anchors.
void WriteCellLabels(Application& app, const Canvas& canvas, const StrokeFont& font, ChartForm form,
                     const ChartData& data) {
  const int back = canvas.Background & 7;
  const ChartArea a = ChartAreaOf(canvas, font, form);
  // The caption ends just left of the chart area's first column, on its top row, and the paging
  // mark goes on the row below.
  PutLabel(app, CellColumn(a.Left) - static_cast<int>(data.Caption.size()), CellRow(a.Top), data.Caption, back);
  if (data.Paging) {
    const std::string mark = form == ChartForm::Bar ? std::string("<Mas>") : Cp437FromUtf8("<Más>");
    PutLabel(app, CellColumn(a.Left) - static_cast<int>(mark.size()), CellRow(a.Top) + 1, mark, back);
  }
  const int n = static_cast<int>(data.Categories.size());
  if (form == ChartForm::Bar) {
    // Bars stand at step, 2·step, … n·step from the left edge; a width of 600 with 5 categories
    // gives step 100 and bars at Left+100 to Left+500.
    const int step = (a.Right - a.Left) / (n + 1);
    const int full = a.Bottom - a.Top - MaxY(canvas) / 9;
    const int max = static_cast<int>(data.Max);
    for (int i = 1; i <= n; ++i) {
      const ChartCategory& e = data.Categories[i - 1];
      const int x = i * step + a.Left;
      const std::string key = Trimmed(e.Key);
      // Crowded keys take turns on the two rows below the axis.
      const int row = CellRow(a.Bottom) + 1 + (step < 5 * CanvasWidth / ScreenColumns ? (i + 1) % 2 : 0);
      // With bars closer than five cells' width, odd i stays on the first row under the axis and
      // even i drops to the second.
      PutLabel(app, CellColumn(x) - static_cast<int>(key.size()) / 2, row, key, back);
      // The rounded first figure is scaled against the chart's maximum over the full height. A
      // zero maximum puts every value label at the axis, and each value label sits one row above
      // its bar's top cell.
      const int height = max != 0 ? full * static_cast<int>(Nearest(e.Stat1)) / max : 0;
      const std::string value = FixedDecimal(e.Stat1, 0, 0);
      PutLabel(app, CellColumn(x) - static_cast<int>(value.size()) / 2, CellRow(a.Bottom - height) - 1,
               value, back);
    }
    return;
  }
  // Labels sit on the circle's edge, at the distance from the centre to the top, each at the
  // middle angle of its slice.
  const int reach = a.CentreY - a.Top;
  int start = 0;
  for (const ChartCategory& e : PieCategories(data)) {
    // A zero share gets no slice and no label.
    if (e.Stat2 == 0) continue;
    // Degrees run counter-clockwise from the right: a share of 25 starting at 0 ends at 90, with
    // its label at 45. The running end is capped at 360.
    int end = start + static_cast<int>(Nearest(e.Stat2 * 360 / 100));
    if (end > 360) end = 360;
    const int mid = (end - start) / 2 + start;
    const double rad = mid * std::numbers::pi / 180;
    const int x = a.CentreX + static_cast<int>(Nearest(std::cos(rad) * reach));
    const int y = a.CentreY - static_cast<int>(Nearest(std::sin(rad) * reach));
    const std::string text = Trimmed(e.Key) + " " + FixedDecimal(e.Stat2, 5, 2) + "%";
    // Labels on the right half start one column past the anchor, and those on the left end just
    // before it.
    const bool right = mid <= 90 || mid >= 270;
    PutLabel(app, right ? CellColumn(x) + 1 : CellColumn(x) - static_cast<int>(text.size()), CellRow(y), text, back);
    start = end;
  }
}

// The whole grid is replaced by the picture before the title and labels are written over it.
void ShowInCells(Application& app, const Canvas& canvas, const StrokeFont& font, ChartForm form, const ChartData& data) {
  const CellPicture cells = RenderInCells(canvas);
  app.Screen.Grid.Cells = cells;
  const int back = canvas.Background & 7;
  PutLabel(app, (ScreenColumns - 54) / 2 + 1, 2, Cp437FromUtf8(ChartTitle), back);
  WriteCellLabels(app, canvas, font, form, data);
}

// The chart as large as it fits above the last row, with the canvas's
// proportions, centred; the cells under it are blank.
bool ShowAsPicture(Application& app, const Canvas& canvas, PixelSize pixels) {
  // With less than one pixel per cell, or an empty sixel, the result is false and the caller falls
  // back to the cell view.
  const int cellWidth = pixels.Width / ScreenColumns;
  const int cellHeight = pixels.Height / ScreenRows;
  if (cellWidth <= 0 || cellHeight <= 0) return false;
  const int roomWidth = cellWidth * ScreenColumns;
  const int roomHeight = cellHeight * (ScreenRows - 1);
  // The width is the largest that keeps the canvas's proportions within the room above the last
  // row; that row stays text for the save messages.
  const int width = std::min(roomWidth, roomHeight * CanvasWidth / CanvasHeight);
  const int height = width * CanvasHeight / CanvasWidth;
  const std::string sixel = SixelOf(ScalePicture(canvas, width, height));
  if (sixel.empty()) return false;
  const std::uint8_t blank = Attribute(LabelFore, canvas.Background & 7);
  for (Cell& cell : app.Screen.Grid.Cells) cell = {' ', blank};
  // The left margin is halved and counted in whole cells, which centres the picture.
  app.Terminal.ShowPicture(sixel, 1 + (roomWidth - width) / 2 / cellWidth, 1);
  return true;
}

// Gives the grid back whole however the chart window ends.
struct PictureGuard {
  Console& Terminal;
  ~PictureGuard() { Terminal.ClearPicture(); }
};

// The outcome is built in UTF-8 and converted for the cells. On success it names the picture;
// otherwise it gives the file name and the message of the error number from WritePng.
void SaveChart(Application& app, const Canvas& canvas) {
  const std::string name = FreePictureName(std::filesystem::current_path().string());
  std::string line;
  if (name.empty()) {
    line = "no queda nombre libre GRAFIC01-99.PNG";
  } else {
    const std::vector<std::string> inputs = {SystemPath(app.TranscriptionFileName), SystemPath(app.PartitionFileName)};
    const int error = WritePng(canvas, name, inputs);
    line = error == 0 ? "Gráfico guardado en " + name : name + ": " + Utf8FromCp437(MessageText(error));
  }
  // The blanks after the message clear whatever the row held before.
  PutLabel(app, 1, ScreenRows, Cp437FromUtf8(line + std::string(ScreenColumns - std::min<std::size_t>(line.size(), 79), ' ')), 0);
}

// The chart's data as its CSV table beside the study, the outcome on the
// last row as the saved picture's name is shown.
void SaveChartTable(Application& app, ChartFamily family, ChartForm form, const CatalogEntry& current,
                    const ChartData& data) {
  std::vector<CategoryFigures> categories;
  for (const ChartCategory& category : data.Categories) categories.push_back({category.Key, category.Stat1, category.Stat2});
  // A subject chart becomes the table of that subject's codes, and a code chart the table of that
  // code's subjects. The file name tells form and family, e.g. grafico-barras-sujeto.
  const bool subjects = family == ChartFamily::Subject;
  const std::string name = std::string("grafico-") + (form == ChartForm::Bar ? "barras-" : "circular-") +
                           (subjects ? "sujeto" : "codigo");
  const std::string line = CsvExportMessage(WriteCsvBesideStudy(
      app.TranscriptionFileName, name,
      CategoryTable(subjects ? CategoryKind::CodesOfSubject : CategoryKind::SubjectsOfCode, current.Key().View(),
                    categories)));
  PutLabel(app, 1, ScreenRows, line + std::string(ScreenColumns - std::min<std::size_t>(line.size(), 79), ' '), 0);
}

}  // namespace

std::string FreePictureName(const std::string& directory) {
  for (int i = 1; i <= 99; ++i) {
    char name[16];
    // Two digits with a leading zero give GRAFIC01.PNG to GRAFIC99.PNG.
    std::snprintf(name, sizeof name, "GRAFIC%02d.PNG", i);
    // A name taken in any form, a dangling link among them, is not free.
    std::error_code error;
    // symlink_status looks at a link itself, not its target. The error_code overload does not
    // throw, and any other error yields a type other than not_found, so that name is passed over.
    const auto status = std::filesystem::symlink_status(std::filesystem::path(directory) / name, error);
    if (status.type() == std::filesystem::file_type::not_found) return name;
  }
  return {};
}

void ShowChart(Application& app, ChartFamily family, ChartForm form) {
  Model& model = app.Model;
  if (First(model.Codes) == nullptr || First(model.Subjects) == nullptr) {
    MessageBox(app, MessageNumber::EmptyCodesOrSubjects, true);
    return;
  }
  const ScreenSnapshot saved = SaveScreen(app);
  const std::string fontFile = FindChartFont(app.DataDirectories);
  // A font found in the data directories comes first, and the default file name is the fallback. A
  // failed load shows its message and puts the screen back.
  const FontLoad font = LoadHersheyFont(fontFile.empty() ? ChartFontFileName : fontFile);
  if (font.Result != 0) {
    MessageBox(app, font.Result, true);
    RestoreScreen(app, saved);
    return;
  }
  HideCursor(app);
  // This is asked once, and without a pixel size the whole window stays in cells.
  const std::optional<PixelSize> pixels = app.Terminal.PicturePixels();
  const PictureGuard guard{app.Terminal};
  // The pair counts are taken once and reused by every step.
  const PairCounts counts(model.Transcript);
  const CatalogEntry* current = First(BrowsedList(model, family));
  ChartData data = CountChart(model, counts, family, *current);
  Canvas canvas = DrawWholeChart(font.Font, form, data, app.Monochrome);
  // The screen is built again only after a step or the saved name's key,
  // not for keys that change nothing.
  bool shown = false;
  for (;;) {
    if (!shown && (!pixels || !ShowAsPicture(app, canvas, *pixels))) ShowInCells(app, canvas, font.Font, form, data);
    shown = true;
    int key = ReadKey(app);
    bool extended = false;
    // An extended key arrives as a prefix followed by a second code, and the flag keeps that code
    // from being read as a letter below.
    if (key == keys::Extended) {
      key = ReadKey(app);
      extended = true;
    }
    if (key == keys::Esc) break;
    // Previous and Next give null at the list's ends, so a step past either end does nothing.
    const CatalogEntry* step = key == keys::Left ? Previous(current) : key == keys::Right ? Next(current) : nullptr;
    if (step) {
      current = step;
      data = CountChart(model, counts, family, *current);
      RedrawChart(canvas, font.Font, form, data);
      shown = false;
    } else if (!extended && (key == 'G' || key == 'g' || key == 'C' || key == 'c')) {
      if (key == 'G' || key == 'g') {
        SaveChart(app, canvas);
      } else {
        SaveChartTable(app, family, form, *current, data);
      }
      // The saved name stays on the last row until the next key.
      key = ReadKey(app);
      // Both codes of an extended key are consumed here.
      if (key == keys::Extended) ReadKey(app);
      shown = false;
    }
  }
  // The screen is restored before the guard clears the picture as the function ends.
  RestoreScreen(app, saved);
}

void ShowSubjectBarChart(Application& app) { ShowChart(app, ChartFamily::Subject, ChartForm::Bar); }
void ShowSubjectPieChart(Application& app) { ShowChart(app, ChartFamily::Subject, ChartForm::Pie); }
void ShowCodeBarChart(Application& app) { ShowChart(app, ChartFamily::Code, ChartForm::Bar); }
void ShowCodePieChart(Application& app) { ShowChart(app, ChartFamily::Code, ChartForm::Pie); }

}  // namespace valdo
