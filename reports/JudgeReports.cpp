#include "reports/JudgeReports.h"

#include <cstdio>

#include "platform/CodePage.h"

namespace valdo {

namespace {

// x:w:d: rounded to d decimals, right-aligned in at least w characters.
std::string Real(double value, int width, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%*.*f", width, decimals, value);
  return text;
}

// n:w.
std::string Whole(std::int64_t value, int width) {
  char text[32];
  std::snprintf(text, sizeof text, "%*lld", width, static_cast<long long>(value));
  return text;
}

std::string Box(std::string_view utf8) { return Cp437FromUtf8(utf8); }

}  // namespace

ReportDocument ReliabilityReport(const ReliabilityReportData& data) {
  ReportDocument doc;
  doc.Title = "      Fiabilidad Interjueces";
  AddLine(doc, "");
  AddLine(doc, "    Fichero del primer juez ..........: " + data.FirstFile);
  AddLine(doc, "    Fichero del segundo juez..........: " + data.SecondFile);
  AddLine(doc, "    Intervalo de tiempo a considerar..: " + Real(data.Interval, 10, 2) + "segs");
  AddLine(doc, "");
  AddLine(doc, "    Total Acuerdos....................: " + Whole(data.Agreements, 0));
  AddLine(doc, "    Total Desacuerdos.................: " + Whole(data.Disagreements, 0));
  AddLine(doc, "    Fiabilidad Interjueces............: " + Real(data.Reliability, 10, 2));
  AddLine(doc, "");
  return doc;
}

ReportDocument KappaReport(const KappaReportData& data) {
  ReportDocument doc;
  doc.Title = "      Indice Kappa ";
  AddLine(doc, "");
  AddLine(doc, "    Primer fichero......... ..........: " + data.FirstFile);
  AddLine(doc, "    Segundo ficheri...................: " + data.SecondFile);
  AddLine(doc, "    Intervalo de tiempo a considerar..: " + Real(data.Interval, 10, 2) + "segs");
  AddLine(doc, "");
  AddLine(doc, Cp437FromUtf8("    Po=Proporción de concordancia........: ") + Real(data.Po, 5, 2));
  AddLine(doc, "    Pc=Probabilidad de acuerdo por azar..: " + Real(data.Pc, 5, 2));
  AddLine(doc, "    Indice Kappa.........................: " + Real(data.Kappa, 10, 2));
  AddLine(doc, "");
  return doc;
}

ReportDocument PhiReport(const PhiReportData& d) {
  ReportDocument doc;
  doc.Title = Cp437FromUtf8("      Indice de Correlación PHI");
  AddLine(doc, "");
  AddLine(doc, "                          Intervalo de tiempo ..." + Real(d.Interval, 10, 2));
  AddLine(doc, "");
  AddLine(doc, std::string(37, ' ') + d.XCode + " " + d.XSubject);
  AddLine(doc, Box("                               ┌─────────┬─────────┐"));
  AddLine(doc, Box("                               │    0    │    1    │"));
  AddLine(doc, Box("                          ┌────┼─────────┼─────────┤"));
  AddLine(doc, Box("                          │ 1  │a") + Whole(d.A, 8) + Box("│b") + Whole(d.B, 8) + Box("│ ") +
                   Whole(d.A + d.B, 8));
  AddLine(doc, std::string(19, ' ') + d.YCode + Box("   ├────┼─────────┼─────────┤"));
  AddLine(doc, Box("                          │ 0  │c") + Whole(d.C, 8) + Box("│d") + Whole(d.D, 8) + Box("│ ") +
                   Whole(d.C + d.D, 8));
  AddLine(doc, std::string(19, ' ') + d.YSubject + Box("   └────┴─────────┴─────────┘"));
  AddLine(doc, std::string(33, ' ') + Whole(d.A + d.C, 8) + "  " + Whole(d.B + d.D, 8));
  std::string rule(15, ' ');
  for (int i = 0; i < 52; ++i) rule += static_cast<char>(196);
  AddLine(doc, rule);
  AddLine(doc, Box("                              Correlación PHI =") + Real(d.Phi, 10, 2));
  return doc;
}

}  // namespace valdo
