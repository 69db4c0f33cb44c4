/*
 * Builds the interjudge reliability, Kappa and PHI reports as ReportDocuments of code page 437
 * lines with Spanish labels. KappaReport takes its agreement table and disagreement list from
 * KappaTableLines and KappaDisagreementLines, indents their lines and adds a page check after each
 * one. The PHI report draws a two-by-two table whose box lines are written in UTF-8 and converted
 * through Box. The PhiResult overload only copies the result's fields into PhiReportData.
 */
#include "reports/JudgeReports.h"


#include <algorithm>

#include "model/TimeStamp.h"
#include "platform/CodePage.h"
#include "reports/NumberFormat.h"

namespace valdo {

namespace {

// The box-drawing literals in the source are UTF-8, but report lines are code page 437.
std::string Box(std::string_view utf8) { return Cp437FromUtf8(utf8); }

constexpr std::size_t ColumnsPerBlock = 5;
constexpr int CellWidth = 10;

// A row or column index at or past the category count prints as "(ninguno)".
std::string CategoryName(const KappaResult& figures, std::size_t c) {
  return c < figures.Categories.size() ? figures.Categories[c] : "(ninguno)";
}

// Disagreements hold categories as int, with NoneCategory meaning none, unlike the table's size_t
// indices.
std::string CategoryName(const KappaResult& figures, int c) {
  return c == NoneCategory ? "(ninguno)" : figures.Categories[static_cast<std::size_t>(c)];
}

std::string Padded(std::string text, std::size_t width) {
  // Only pads, never cuts: a text wider than width is kept whole and pushes the later columns
  // along.
  text.resize(std::max(text.size(), width), ' ');
  return text;
}

// Right-aligned without the key's padding blanks, so that the heads stand
// over the counts.
std::string RightAligned(std::string text, std::size_t width) {
  text.erase(text.find_last_not_of(' ') + 1);
  // "AB  " at width 10 becomes eight blanks then AB. A text of blanks only has npos + 1 = 0 kept
  // characters, so it comes back as width blanks.
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

std::string WithoutTrailingBlanks(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

std::string TimeText(std::int64_t hundredths) {
  ClockTime clock;
  // 366150 hundredths give 1 hour, 366150 / 6000 % 60 = 1 minute, 3661 % 60 = 1 second and 50
  // hundredths; hours are not reduced further.
  clock.Hours = static_cast<int>(hundredths / 360000);
  clock.Minutes = static_cast<int>(hundredths / 6000 % 60);
  clock.Seconds = static_cast<int>(hundredths / 100 % 60);
  clock.Hundredths = static_cast<int>(hundredths % 100);
  return DisplayForm(clock);
}

}  // namespace

ReportDocument ReliabilityReport(const ReliabilityReportData& data) {
  ReportDocument doc;
  doc.Title = "      Fiabilidad Interjueces";
  AddLine(doc, "");
  AddLine(doc, "    Fichero del primer juez ..........: " + data.FirstFile);
  AddLine(doc, "    Fichero del segundo juez..........: " + data.SecondFile);
  AddLine(doc, "    Intervalo de tiempo a considerar..: " + FormatReal(data.Interval, 10, 2) + "segs");
  AddLine(doc, "");
  AddLine(doc, "    Total Acuerdos....................: " + FormatWhole(data.Agreements, 0));
  AddLine(doc, "    Total Desacuerdos.................: " + FormatWhole(data.Disagreements, 0));
  AddLine(doc, "    Fiabilidad Interjueces............: " + FormatReal(data.Reliability, 10, 2));
  AddLine(doc, "");
  return doc;
}

ReportDocument KappaReport(const KappaReportData& data) {
  ReportDocument doc;
  doc.Title = "      Indice Kappa ";
  AddLine(doc, "");
  AddLine(doc, "    Primer fichero......... ..........: " + data.FirstFile);
  AddLine(doc, "    Segundo ficheri...................: " + data.SecondFile);
  AddLine(doc, "    Intervalo de tiempo a considerar..: " + FormatReal(data.Interval, 10, 2) + "segs");
  AddLine(doc, "");
  // Of these labels only this one holds an accented letter, so only it needs converting from the
  // UTF-8 source.
  AddLine(doc, Cp437FromUtf8("    Po=Proporción de concordancia........: ") + FormatReal(data.Figures.Po, 5, 2));
  AddLine(doc, "    Pc=Probabilidad de acuerdo por azar..: " + FormatReal(data.Figures.Pc, 5, 2));
  AddLine(doc, "    Indice Kappa.........................: " + FormatReal(data.Figures.Kappa, 10, 2));
  AddLine(doc, "");
  // Both parts are built first. Each non-empty line gets a four-blank indent and a page check, and
  // each part ends with a blank line.
  for (const std::vector<std::string>& part : {KappaTableLines(data.Figures), KappaDisagreementLines(data.Figures)}) {
    for (const std::string& line : part) {
      AddLine(doc, line.empty() ? line : "    " + line);
      AddPageCheck(doc);
    }
    AddLine(doc, "");
  }
  return doc;
}

std::vector<std::string> KappaTableLines(const KappaResult& figures) {
  std::vector<std::string> lines = {"Tabla de acuerdos (filas: primer juez; columnas: segundo juez)"};
  const std::size_t size = figures.Table.size();
  std::vector<std::uint32_t> rowTotals(size, 0), columnTotals(size, 0);
  std::uint32_t all = 0;
  // Row, column and grand totals are summed once as uint32_t and reused by every block.
  for (std::size_t r = 0; r < size; ++r) {
    for (std::size_t c = 0; c < size; ++c) {
      rowTotals[r] += figures.Table[r][c];
      columnTotals[c] += figures.Table[r][c];
      all += figures.Table[r][c];
    }
  }
  // Blocks of columns; the last one ends with the totals column.
  for (std::size_t from = 0; from < size; from += ColumnsPerBlock) {
    const std::size_t to = std::min(size, from + ColumnsPerBlock);
    const bool last = to == size;
    // Nine blanks match the row labels, which are padded to 9 below.
    std::string head(9, ' ');
    for (std::size_t c = from; c < to; ++c) head += RightAligned(CategoryName(figures, c), CellWidth);
    if (last) head += RightAligned("Total", CellWidth);
    lines.push_back("");
    lines.push_back(head);
    for (std::size_t r = 0; r < size; ++r) {
      std::string line = Padded(CategoryName(figures, r), 9);
      for (std::size_t c = from; c < to; ++c) line += FormatWhole(figures.Table[r][c], CellWidth);
      if (last) line += FormatWhole(rowTotals[r], CellWidth);
      lines.push_back(line);
    }
    std::string totals = Padded("Total", 9);
    for (std::size_t c = from; c < to; ++c) totals += FormatWhole(columnTotals[c], CellWidth);
    if (last) totals += FormatWhole(all, CellWidth);
    lines.push_back(totals);
  }
  return lines;
}

std::vector<std::string> KappaDisagreementLines(const KappaResult& figures) {
  std::vector<std::string> lines = {"Desacuerdos: " + std::to_string(figures.Disagreements.size()), "",
                                    "Tiempo         Primer juez    Segundo juez"};
  for (const KappaDisagreement& d : figures.Disagreements) {
    // The time and the first category are padded so that the second category lines up under its
    // head; trailing blanks, such as those of a padded key, are trimmed.
    lines.push_back(WithoutTrailingBlanks(TimeText(d.Hundredths) + "    " + Padded(CategoryName(figures, d.First), 15) +
                                          CategoryName(figures, d.Second)));
  }
  return lines;
}

ReportDocument PhiReport(const PhiResult& r) {
  return PhiReport({r.X.Code.Str(), r.X.Subject.Str(), r.Y.Code.Str(), r.Y.Subject.Str(), r.Interval, r.Cells.A,
                    r.Cells.B, r.Cells.C, r.Cells.D, r.Coefficient.Phi});
}

ReportDocument PhiReport(const PhiReportData& d) {
  ReportDocument doc;
  doc.Title = Cp437FromUtf8("      Indice de Correlación PHI");
  AddLine(doc, "");
  AddLine(doc, "                          Intervalo de tiempo ..." + FormatReal(d.Interval, 10, 2));
  AddLine(doc, "");
  AddLine(doc, std::string(37, ' ') + d.XCode + " " + d.XSubject);
  AddLine(doc, Box("                               ┌─────────┬─────────┐"));
  AddLine(doc, Box("                               │    0    │    1    │"));
  AddLine(doc, Box("                          ┌────┼─────────┼─────────┤"));
  // The row totals A+B and C+D stand to the right of the box; the line below it carries the column
  // totals A+C and B+D.
  AddLine(doc, Box("                          │ 1  │a") + FormatWhole(d.A, 8) + Box("│b") + FormatWhole(d.B, 8) + Box("│ ") +
                   FormatWhole(d.A + d.B, 8));
  AddLine(doc, std::string(19, ' ') + d.YCode + Box("   ├────┼─────────┼─────────┤"));
  AddLine(doc, Box("                          │ 0  │c") + FormatWhole(d.C, 8) + Box("│d") + FormatWhole(d.D, 8) + Box("│ ") +
                   FormatWhole(d.C + d.D, 8));
  AddLine(doc, std::string(19, ' ') + d.YSubject + Box("   └────┴─────────┴─────────┘"));
  AddLine(doc, std::string(33, ' ') + FormatWhole(d.A + d.C, 8) + "  " + FormatWhole(d.B + d.D, 8));
  std::string rule(15, ' ');
  // The rule is 52 bytes of value 196 put straight in code page 437, so it does not go through
  // Box.
  for (int i = 0; i < 52; ++i) rule += static_cast<char>(196);
  AddLine(doc, rule);
  AddLine(doc, Box("                              Correlación PHI =") + FormatReal(d.Phi, 10, 2));
  return doc;
}

}  // namespace valdo
