#include "reports/JudgeReports.h"


#include "platform/CodePage.h"
#include "reports/NumberFormat.h"

namespace valdo {

namespace {

std::string Box(std::string_view utf8) { return Cp437FromUtf8(utf8); }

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
  AddLine(doc, Cp437FromUtf8("    Po=Proporción de concordancia........: ") + FormatReal(data.Po, 5, 2));
  AddLine(doc, "    Pc=Probabilidad de acuerdo por azar..: " + FormatReal(data.Pc, 5, 2));
  AddLine(doc, "    Indice Kappa.........................: " + FormatReal(data.Kappa, 10, 2));
  AddLine(doc, "");
  return doc;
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
  AddLine(doc, Box("                          │ 1  │a") + FormatWhole(d.A, 8) + Box("│b") + FormatWhole(d.B, 8) + Box("│ ") +
                   FormatWhole(d.A + d.B, 8));
  AddLine(doc, std::string(19, ' ') + d.YCode + Box("   ├────┼─────────┼─────────┤"));
  AddLine(doc, Box("                          │ 0  │c") + FormatWhole(d.C, 8) + Box("│d") + FormatWhole(d.D, 8) + Box("│ ") +
                   FormatWhole(d.C + d.D, 8));
  AddLine(doc, std::string(19, ' ') + d.YSubject + Box("   └────┴─────────┴─────────┘"));
  AddLine(doc, std::string(33, ' ') + FormatWhole(d.A + d.C, 8) + "  " + FormatWhole(d.B + d.D, 8));
  std::string rule(15, ' ');
  for (int i = 0; i < 52; ++i) rule += static_cast<char>(196);
  AddLine(doc, rule);
  AddLine(doc, Box("                              Correlación PHI =") + FormatReal(d.Phi, 10, 2));
  return doc;
}

}  // namespace valdo
