/*
 * Turns code statistics and a t test result into ReportDocuments. The two code tables read the
 * numbered Stat slots of each CatalogEntry in CodeList order, one line per code after a page
 * check, and later pages carry only the heading as title. The Student report is a fixed sequence
 * of counted lines with no page checks.
 */
#include "reports/StatisticsReports.h"

#include <string>

#include "platform/CodePage.h"
#include "reports/NumberFormat.h"

namespace valdo {

namespace {

// Cuts the text to length and fills with blanks, so a 60-byte description shows its first 50 bytes
// and a 10-byte one gets 40 blanks.
std::string Pad(std::string_view text, std::size_t length) {
  std::string padded(text.substr(0, length));
  padded.resize(length, ' ');
  return padded;
}

}  // namespace

ReportDocument FrequencyReport(const CodeList& codes, std::string_view subjectKey, std::string_view modeKey,
                               std::int64_t range, std::int64_t total) {
  constexpr std::size_t DescriptionWidth = 50;
  ReportDocument doc;
  const std::string heading = "      Análisis de Frecuencias para códigos"_cp;
  doc.Title = heading + "\r\n" + "       Sujeto de referencia del análisis.. "_cp + std::string(subjectKey) +
              "     Moda.. " + std::string(modeKey) + "\r\n" + "       Total de Ocurrencias... " + FormatWhole(total, 5) +
              "                Rango... " + FormatWhole(range, 5);
  doc.Subtitle = "  Cod   Descripción                                              Frec     %"_cp;
  doc.LaterTitle = heading;
  doc.LineCounterStart = 9;
  std::string line;
  // A null pointer from First or Next ends the list, so an empty list gives a report with only its
  // header.
  for (const CatalogEntry* code = First(codes); code; code = Next(code)) {
    AddPageCheck(doc);
    line = "  ";
    line += code->Key().View();
    line += "  ";
    line += Pad(code->Description, DescriptionWidth);
    // The frequency is printed with no decimals in seven columns and the percentage with two
    // decimals in five, then a percent sign.
    line += "  " + FormatReal(code->Stat1, 7, 0) + "  " + FormatReal(code->Stat2, 5, 2) + "%";
    AddLine(doc, line);
  }
  return doc;
}

ReportDocument StatisticsReport(const CodeList& codes) {
  ReportDocument doc;
  const std::string heading = "      Análisis Estadístico"_cp;
  doc.Title = heading + "\r\n" + "           NS: Número de Sujetos  Fr: Frecuencia del código"_cp + "\r\n" +
              "           Me: Media              Mo: Moda      Md: Mediana" + "\r\n" +
              "           DM: Desviación Media   Vr: Varianza  DT: Desviación Típica"_cp;
  doc.Subtitle = "    Cod       NS      Fr     Me    Mo      Md      DM      Vr      DT";
  doc.LaterTitle = heading;
  doc.LineCounterStart = 11;
  std::string line;
  for (const CatalogEntry* code = First(codes); code; code = Next(code)) {
    AddPageCheck(doc);
    line = "    ";
    line += code->Key().View();
    line += "  " + FormatReal(code->Stat1, 6, 0) + "  " + FormatReal(code->Stat2, 6, 0) + "  " + FormatReal(code->Stat3, 6, 2) + "  ";
    // A code without a mode subject gets four blanks in the Mo column.
    line += code->ModeSubject ? std::string(code->ModeSubject->Key().View()) : std::string(4, ' ');
    // The last four slots fill the Md, DM, Vr and DT columns, each with two decimals in six
    // columns.
    for (const double value : {code->Stat5, code->Stat6, code->Stat7, code->Stat8}) line += "  " + FormatReal(value, 6, 2);
    AddLine(doc, line);
  }
  return doc;
}

ReportDocument StudentReport(const StudentResult& result) {
  ReportDocument doc;
  // No subtitle and no page check are added. The twelve lines below are each counted once from the
  // default LineCounterStart of 8.
  doc.Title = result.Kind == StudentKind::Independent ? "      t de Student para muestras independientes"
                                               : "      t de Student para muestras dependientes";
  AddLine(doc, "");
  AddLine(doc, "    Fichero de la primera muestra: " + result.FirstFile);
  AddLine(doc, "    Fichero de la segunda muestra: " + result.SecondFile);
  AddLine(doc, "");
  AddLine(doc, "    Código de referencia de la primera muestra: "_cp + result.FirstCode.Str());
  AddLine(doc, "    Código de referencia de la segunda muestra: "_cp + result.SecondCode.Str());
  AddLine(doc, "");
  std::string rule = "    ";
  // The rule is sixty copies of one box-drawing character converted through _cp.
  for (int i = 0; i < 60; ++i) rule += "─"_cp;
  AddLine(doc, rule);
  AddLine(doc, "    t de Student: " + FormatReal(result.T, 10, 4));
  AddLine(doc, "    Grados de libertad: " + FormatReal(result.DegreesOfFreedom, 6, 0));
  AddLine(doc, "    Percentil por interpolación en tablas: "_cp + FormatReal(result.TableValue, 6, 3));
  AddLine(doc, "    Probabilidad bilateral (p): " + FormatReal(result.TwoSidedP, 0, 4));
  return doc;
}

}  // namespace valdo
