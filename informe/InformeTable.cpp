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
#include "informe/Informe.h"
#include "reports/ListReports.h"
#include "reports/TimeTableReport.h"
#include "platform/CodePage.h"
#include "model/Messages.h"

namespace valdo {

namespace {

// The pairs of a time analysis, as the pickers would have chosen them;
// without both catalogues the program shows message 304 and runs nothing.
std::vector<EventPair> TimePairs(const InformeInput& in, std::size_t count) {
  if (CountEntries(in.Study.Codes) == 0 || CountEntries(in.Study.Subjects) == 0)
    throw InformeError{1, MessageText(304)};
  if (in.Choices.Pairs.size() != count)
    throw InformeError{2, count == 1 ? "falta --par CÓDIGO:SUJETO"_cp : "hacen falta dos --par CÓDIGO:SUJETO"_cp};
  std::vector<EventPair> pairs;
  for (const InformePair& p : in.Choices.Pairs) pairs.push_back({KeyCell(p.Code), KeyCell(p.Subject)});
  return pairs;
}

}  // namespace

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
      {"tiempos", {F::Transcription}, OptionPairs, "tiempos para un solo código (--par)",
       [](InformeInput& in) {
         const std::vector<EventPair> p = TimePairs(in, 1);
         return TimeTableReport(TimesOfOneCode(in.Study.Transcript, p[0]));
       }},
      {"diferencias", {F::Transcription}, OptionPairs, "diferencias para dos códigos (--par A --par B)",
       [](InformeInput& in) {
         const std::vector<EventPair> p = TimePairs(in, 2);
         return TimeTableReport(DifferencesBetweenCodes(in.Study.Transcript, p[0], p[1]));
       }},
      {"diferencias-orden", {F::Transcription}, OptionPairs, "diferencias de A a B en orden (--par A --par B)",
       [](InformeInput& in) {
         const std::vector<EventPair> p = TimePairs(in, 2);
         return TimeTableReport(OrderedDifferences(in.Study.Transcript, p[0], p[1]));
       }},
      {"patrones", {F::Transcription}, OptionPairs, "búsqueda de patrones (--par)",
       [](InformeInput& in) {
         const std::vector<EventPair> p = TimePairs(in, 1);
         return TimeTableReport(PatternSearch(in.Study.Transcript, p[0]));
       }},
  };
  return rows;
}

}  // namespace valdo
