/*
 * Draws the chart of one subject or code, either saved as a PNG picture or given as CSV rows. Both
 * paths use ChartEntry to pick the entry, then count the transcript by pairs with CountChart.
 * WriteChartPicture adds the font lookup, the drawing and the PNG writing; ChartCsv copies the
 * chart's categories into CategoryFigures. Every fault is thrown as an InformeError with status 1.
 */
#include "informe/ChartInforme.h"

#include "charts/PngFile.h"
#include "charts/StrokeFont.h"
#include "model/MessageNumbers.h"
#include "platform/CodePage.h"
#include "reports/StatisticsTables.h"
#include "model/Messages.h"

namespace valdo {

namespace {

// The entry the chart shows: the chosen one, else the first.
const CatalogEntry& ChartEntry(InformeInput& input, ChartFamily family) {
  Model& model = input.Study;
  // Both lists must have entries before any entry is chosen.
  if (First(model.Codes) == nullptr || First(model.Subjects) == nullptr)
    throw InformeFileError(1, "", MessageNumber::EmptyCodesOrSubjects);
  // A code chart uses only the first --codigo.
  const std::optional<std::string>& chosen =
      family == ChartFamily::Subject ? input.Choices.Subject
                                     : (input.Choices.Codes.empty() ? std::optional<std::string>()
                                                                    : std::optional<std::string>(input.Choices.Codes[0]));
  CatalogList& browsed = BrowsedList(model, family);
  const CatalogEntry* current = chosen ? FindEntry(browsed, *chosen) : First(browsed);
  if (current == nullptr) current = First(browsed);
  return *current;
}

}  // namespace

ReportDocument WriteChartPicture(InformeInput& input, ChartFamily family, ChartForm form) {
  Model& model = input.Study;
  const CatalogEntry* current = &ChartEntry(input, family);

  // The font is looked for in the current directory and then the data directories. When none has
  // it, loading is still tried with the bare file name, so the error names that file.
  const std::string fontFile = FindChartFont({"", VALDO_DATA_DIR, VALDO_SOURCE_DATA_DIR});
  const FontLoad font = LoadHersheyFont(fontFile.empty() ? ChartFontFileName : fontFile);
  if (font.Result != 0) throw InformeFileError(1, Cp437FromUtf8(ChartFontFileName), font.Result);

  const ChartData data = CountChart(model, PairCounts(model.Transcript), family, *current);
  const Canvas canvas = DrawWholeChart(font.Font, form, data, false);
  std::vector<std::string> inputs;
  for (const std::string& file : input.SystemFiles) inputs.push_back(file);
  // The row's OptionPng makes --png required, so Png is set here.
  if (const int error = WritePng(canvas, *input.Choices.Png, inputs))
    throw InformeFileError(1, Cp437ShownFromUtf8(*input.Choices.Png), error);
  // The picture is the output, so the returned document is empty.
  return {};
}

CsvTable ChartCsv(InformeInput& input, ChartFamily family) {
  Model& model = input.Study;
  const CatalogEntry& current = ChartEntry(input, family);
  const ChartData data = CountChart(model, PairCounts(model.Transcript), family, current);
  std::vector<CategoryFigures> categories;
  for (const ChartCategory& category : data.Categories) categories.push_back({category.Key, category.Stat1, category.Stat2});
  return CategoryTable(family == ChartFamily::Subject ? CategoryKind::CodesOfSubject : CategoryKind::SubjectsOfCode,
                       current.Key().View(), categories);
}

}  // namespace valdo
