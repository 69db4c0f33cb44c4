// The reports of valdo-informe, one row each.
//
// To add a report, add one row below: its name (the INFORME argument), the
// files it takes in command-line order, the options it accepts
// (InformeOption bits), a one-line help text, and a function that builds
// its ReportDocument from the InformeInput (the study read from the first
// .TRN, the names in use, the checked choices). The function calls the same
// analysis and report builder as the window's print key, with the values
// that the options stand for; it throws InformeError for a report that
// cannot be made. Nothing else needs to change: parsing, --help, loading,
// checking the keys and writing the output all follow the table.
#include "informe/ChartInforme.h"
#include "informe/Informe.h"
#include "reports/ListReports.h"

namespace valdo {

const std::vector<InformeRow>& InformeTable() {
  using F = InformeFile;
  static const std::vector<InformeRow> rows = {
      {"codigos", {F::Transcription}, 0, "listado de códigos",
       [](InformeInput& in) { return CodeListReport(in.Study.Codes); }},
      {"sujetos", {F::Transcription}, 0, "listado de sujetos",
       [](InformeInput& in) { return SubjectListReport(in.Study.Subjects); }},
      {"transcripcion", {F::Transcription}, 0, "hoja de transcripción",
       [](InformeInput& in) { return TranscriptionSheetReport(in.Study.Transcript); }},
      {"particiones", {F::Transcription, F::Partitions}, 0, "listado de particiones",
       [](InformeInput& in) { return PartitionListReport(in.Study.Partitions, in.PartitionFileName); }},
      {"grafico-barras-sujeto", {F::Transcription}, OptionSubject | OptionPng, "gráfico de barras de un sujeto (PNG)",
       [](InformeInput& in) { return WriteChartPicture(in, ChartFamily::Subject, ChartForm::Bar); }},
      {"grafico-circular-sujeto", {F::Transcription}, OptionSubject | OptionPng, "gráfico circular de un sujeto (PNG)",
       [](InformeInput& in) { return WriteChartPicture(in, ChartFamily::Subject, ChartForm::Pie); }},
      {"grafico-barras-codigo", {F::Transcription}, OptionCode | OptionPng, "gráfico de barras de un código (PNG)",
       [](InformeInput& in) { return WriteChartPicture(in, ChartFamily::Code, ChartForm::Bar); }},
      {"grafico-circular-codigo", {F::Transcription}, OptionCode | OptionPng, "gráfico circular de un código (PNG)",
       [](InformeInput& in) { return WriteChartPicture(in, ChartFamily::Code, ChartForm::Pie); }},
  };
  return rows;
}

}  // namespace valdo
