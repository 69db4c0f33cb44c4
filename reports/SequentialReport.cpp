/*
 * Lays out a LagTable as a printed report and as a long CSV table. The report walks every
 * LagStatistic in turn and prints the codes in blocks of LagColumnsPerBlock columns, with every
 * row under each block. Each cell goes through LagCellText, which fits the figure into seven
 * columns and adds the significance mark. Every printed line goes through Line, so a page check
 * comes before each one.
 */
#include "reports/SequentialReport.h"

#include <algorithm>
#include <cstdio>

#include "platform/CodePage.h"
#include "reports/NumberFormat.h"

namespace valdo {

namespace {

// Seven columns for the figure; the eighth column of LagCellWidth is kept for the mark.
constexpr int FigureWidth = static_cast<int>(LagCellWidth) - 1;

// Observed counts print whole, probabilities and Yule's Q with three decimals, and expected counts
// and residuals with two.
int DecimalsOf(LagStatistic statistic) {
  switch (statistic) {
    case LagStatistic::Observed:
      return 0;
    case LagStatistic::Probability:
    case LagStatistic::YuleQ:
      return 3;
    case LagStatistic::Expected:
    case LagStatistic::Residual:
      break;
  }
  return 2;
}

// The figure in FigureWidth columns: fewer decimals when it is too wide for
// them, and a power of ten when even the whole number is.
std::string FittedFigure(double value, int decimals) {
  // Drops one decimal at a time until FormatReal's text fits. A whole number still wider than
  // seven columns falls through to exponent form, for example 123456789 as "1e+08" right-aligned
  // in seven columns.
  for (int d = decimals; d >= 0; --d) {
    std::string text = FormatReal(value, FigureWidth, d);
    if (text.size() <= static_cast<std::size_t>(FigureWidth)) return text;
  }
  char text[32];
  std::snprintf(text, sizeof text, "%*.0e", FigureWidth, value);
  return text;
}

std::string PText(const std::optional<double>& p) { return p ? FormatReal(*p, 0, 4) : std::string("-"); }

void Line(ReportDocument& doc, const std::string& text) {
  AddPageCheck(doc);
  AddLine(doc, text);
}

}  // namespace

std::string LagCellText(const LagCell& cell, LagStatistic statistic) {
  const std::optional<double> figure = CellFigure(cell, statistic);
  // A blank figure is six blanks and a dash, which keeps the seven columns of a number.
  std::string text = figure ? FittedFigure(*figure, DecimalsOf(statistic)) : std::string(FigureWidth - 1, ' ') + "-";
  text += IsSignificant(cell) ? '*' : ' ';
  return text;
}

std::string LagStatisticName(LagStatistic statistic) {
  switch (statistic) {
    case LagStatistic::Observed:
      return "Frecuencias observadas";
    case LagStatistic::Expected:
      return "Frecuencias esperadas";
    case LagStatistic::Probability:
      return "Probabilidades de transición"_cp;
    case LagStatistic::Residual:
      return "Residuos ajustados";
    case LagStatistic::YuleQ:
      break;
  }
  return "Q de Yule";
}

std::string SequenceSubjectText(std::string_view subjectKey) {
  return subjectKey.empty() ? std::string("todos los sujetos") : std::string(subjectKey);
}

ReportDocument SequentialReport(std::string_view subjectText, std::size_t events, const LagTable& table) {
  ReportDocument doc;
  const std::string heading = "      Análisis Secuencial"_cp;
  doc.Title = heading + "\r\n" + "      Sujeto: " + std::string(subjectText) + "   Retardo: " +
              FormatWhole(table.Lag, 0) + "   Sucesos: " + FormatWhole(static_cast<std::int64_t>(events), 0) +
              "   Transiciones: " + FormatWhole(table.Total, 0);
  doc.LaterTitle = heading;
  doc.LineCounterStart = 7;
  const std::size_t k = table.Codes.size();
  const std::string margin(6, ' ');
  for (int s = 0; s < LagStatisticCount; ++s) {
    const LagStatistic statistic = static_cast<LagStatistic>(s);
    Line(doc, "");
    Line(doc, margin + LagStatisticName(statistic) + " (filas: dado; columnas: siguiente)");
    // Splits the codes into blocks of LagColumnsPerBlock columns. With 10 codes the first block
    // holds columns 0 to 7 and the second holds 8 and 9, and each block repeats all 10 rows.
    for (std::size_t first = 0; first < k; first += LagColumnsPerBlock) {
      const std::size_t last = std::min(k, first + LagColumnsPerBlock);
      std::string head = margin + "Dado  ";
      for (std::size_t j = first; j < last; ++j) head += "   " + table.Codes[j].Str() + " ";
      Line(doc, "");
      Line(doc, head);
      for (std::size_t i = 0; i < k; ++i) {
        std::string row = margin + table.Codes[i].Str() + "  ";
        for (std::size_t j = first; j < last; ++j) row += LagCellText(table.At(i, j), statistic);
        Line(doc, row);
      }
    }
  }
  // The whole-table figures follow all the statistics once. PText prints a missing p as a dash.
  Line(doc, "");
  Line(doc, margin + "Transiciones (N) ..............: " + FormatWhole(table.Total, 0));
  Line(doc, margin + "Chi-cuadrado de Pearson .......: " + FormatReal(table.ChiSquare, 0, 2) + "   gl: " +
                FormatWhole(table.DegreesOfFreedom, 0) + "   p: " + PText(table.ChiSquareP));
  Line(doc, margin + "Razón de verosimilitud G² .....: "_cp + FormatReal(table.LikelihoodRatio, 0, 2) + "   gl: " +
                FormatWhole(table.DegreesOfFreedom, 0) + "   p: " + PText(table.LikelihoodRatioP));
  Line(doc, margin + "* residuo ajustado de 1.96 o más en valor absoluto; - sin valor"_cp);
  return doc;
}

CsvTable SequentialLongTable(const LagTable& table) {
  CsvTable result;
  result.Columns = {"retardo", "dado", "siguiente", "observada", "esperada", "probabilidad", "residuo_ajustado", "q_yule"};
  // Missing figures become empty fields. Observed and Expected are always written.
  const auto optional = [](const std::optional<double>& value) { return value ? CsvNumber(*value) : std::string(); };
  const std::size_t k = table.Codes.size();
  // There are k squared rows with the given code varying slowest, so 3 codes give 9 rows, each
  // repeating the lag.
  result.Rows.reserve(k * k);
  for (std::size_t i = 0; i < k; ++i) {
    for (std::size_t j = 0; j < k; ++j) {
      const LagCell& cell = table.At(i, j);
      result.Rows.push_back({CsvWhole(table.Lag), CsvKey(table.Codes[i].View()), CsvKey(table.Codes[j].View()),
                             CsvWhole(cell.Observed), CsvNumber(cell.Expected), optional(cell.Probability),
                             optional(cell.Residual), optional(cell.YuleQ)});
    }
  }
  return result;
}

}  // namespace valdo
