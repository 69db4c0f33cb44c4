// The reports of valdo-informe, one row each.
//
// To add a report, add one row below: its name (the INFORME argument), the
// files it takes in command-line order, the options it accepts
// (InformeOption bits), a one-line help text, and a function that builds
// its ReportDocument from the InformeInput (the study read from the first
// .TRN, the names in use, the checked choices). The function calls the same
// analysis and report builder as the window's print key, with the values
// that the options stand for; it throws InformeError for a report that
// cannot be made. The row's Csv function gives the same result as one tidy
// table for --csv. Nothing else needs to change: parsing, --help, loading,
// checking the keys and writing the output all follow the table.
#include "informe/Informe.h"

#include <filesystem>

#include "analysis/Counting.h"
#include "analysis/FrequencyExport.h"
#include "analysis/SequentialAnalysis.h"
#include "analysis/StudentT.h"
#include "analysis/StudentTable.h"
#include "formats/TranscriptionFile.h"
#include "informe/ChartInforme.h"
#include "informe/JudgeInforme.h"
#include "informe/PartitionInformes.h"
#include "model/MessageNumbers.h"
#include "formats/StudyEncoding.h"
#include "model/Messages.h"
#include "platform/CodePage.h"
#include "platform/Directory.h"
#include "platform/FileIo.h"
#include "reports/ListReports.h"
#include "reports/JudgeTables.h"
#include "reports/ListTables.h"
#include "reports/PartitionTables.h"
#include "reports/SequentialReport.h"
#include "reports/StatisticsTables.h"
#include "reports/TimeTables.h"
#include "reports/StatisticsReports.h"
#include "reports/TimeTableReport.h"

namespace valdo {

namespace {

// The pairs of a time analysis, as the pickers would have chosen them;
// without both catalogues the program shows EmptyCodesOrSubjects and runs
// nothing.
std::vector<EventPair> TimePairs(const InformeInput& in, std::size_t count) {
  // The catalogues are checked before the pair count, so an empty study gives status 1 even when
  // --par is wrong.
  if (CountEntries(in.Study.Codes) == 0 || CountEntries(in.Study.Subjects) == 0)
    throw InformeFileError(1, "", MessageNumber::EmptyCodesOrSubjects);
  // The count is what the analysis takes: 1 for tiempos and patrones, 2 for both kinds of
  // diferencias.
  if (in.Choices.Pairs.size() != count)
    throw InformeError{2, count == 1 ? "falta --par CÓDIGO:SUJETO" : "hacen falta dos --par CÓDIGO:SUJETO"};
  std::vector<EventPair> pairs;
  // Keys are kept as given, so an empty side stays empty and matches anything, as in the picker.
  for (const InformePair& p : in.Choices.Pairs) pairs.push_back({KeyCell(p.Code), KeyCell(p.Subject)});
  return pairs;
}

// The statistics need both catalogues, as their windows do.
Model& WithCatalogues(Model& study) {
  if (!First(study.Codes) || !First(study.Subjects)) throw InformeFileError(1, "", MessageNumber::EmptyCodesOrSubjects);
  return study;
}

// The chosen key has been checked against the study, so FindEntry is expected to find it; without
// --sujeto the first subject is used.
ReportDocument Frequencies(InformeInput& in) {
  Model& m = WithCatalogues(in.Study);
  const CatalogEntry* subject = in.Choices.Subject ? FindEntry(m.Subjects, *in.Choices.Subject) : First(m.Subjects);
  const FrequencyView view = ComputeFrequencyView(PairCounts(m.Transcript), m.Codes, m.Subjects, subject->Key());
  return FrequencyReport(m.Codes, subject->Key(), view.Mode->Key(), view.Range, view.Total);
}

// The frequency views of the chosen subject, or of every subject and group
// in list order.
CsvTable FrequenciesCsv(InformeInput& in) {
  // One PairCounts serves every subject. With --sujeto only the entry whose key text equals the
  // choice is kept; without it, every subject and group is kept.
  Model& m = WithCatalogues(in.Study);
  const PairCounts counts(m.Transcript);
  std::vector<SubjectFrequencyView> views;
  for (const CatalogEntry* subject = First(m.Subjects); subject; subject = Next(subject)) {
    if (in.Choices.Subject && subject->Key().View() != *in.Choices.Subject) continue;
    views.push_back({subject->Key().Str(), CodeFrequencyResult(counts, m.Codes, m.Subjects, subject->Key().View())});
  }
  return FrequencyTable(views);
}

CsvTable StatisticsCsv(InformeInput& in) {
  Model& m = WithCatalogues(in.Study);
  return StatisticsTable(CodeStatisticsRows(PairCounts(m.Transcript), m.Codes, m.Subjects));
}

// Unlike StatisticsCsv, which gets rows back, this report is built from the code list after
// CodeStatistics has run over the counts and both lists.
ReportDocument Statistics(InformeInput& in) {
  Model& m = WithCatalogues(in.Study);
  CodeStatistics(PairCounts(m.Transcript), m.Codes, m.Subjects);
  return StatisticsReport(m.Codes);
}

// The shipped table where the program looks for it: the current directory,
// then the data directories.
std::string StudentTablePath() {
  // The first directory holding a regular file of that name wins. The empty string for none is
  // handed on to StudentTest.
  for (const std::string& directory : {std::string("."), std::string(VALDO_DATA_DIR), std::string(VALDO_SOURCE_DATA_DIR)}) {
    const std::filesystem::path path = std::filesystem::path(directory) / StudentTableFileName;
    if (std::filesystem::is_regular_file(path)) return path.string();
  }
  return "";
}

// Both samples as the t windows take them: the first file's code, then the
// second file (read here) and its code.
StudentResult Student(InformeInput& in, StudentKind kind) {
  // Exactly two --codigo are needed, the first for this study and the second for the other file;
  // otherwise status 2.
  if (in.Choices.Codes.size() != 2) throw InformeError{2, "faltan las dos opciones --codigo"};
  Model& first = WithCatalogues(in.Study);
  // The first sample comes from the model already loaded and is labelled with the first file's
  // shown path.
  const StudentSample one =
      TakeSample(first.Subjects, PairCounts(first.Transcript), KeyCell(in.Choices.Codes[0]), ShownPath(in.Files[0]));
  Model second;
  StudyFile file;
  // The second file is opened by the name as typed (SystemFiles), but any error names it by its
  // shown name (Files).
  int error = file.Open(in.SystemFiles[1]);
  if (error == 0) error = ReadTranscriptionFrom(file.Source(), second);
  if (error != 0) throw InformeFileError(1, in.Files[1], error);
  // The second study needs both catalogues too.
  WithCatalogues(second);
  // The second code is resolved in the second study's own list, as the picker would. An unknown
  // key is a usage error, status 2, naming the file in UTF-8.
  const std::optional<std::string> code = PickedKey(second.Codes, in.Choices.Codes[1]);
  if (!code) throw InformeError{2, "código desconocido en " + Utf8FromCp437(in.Files[1]) + ": " + in.Choices.Codes[1]};
  const StudentSample two =
      TakeSample(second.Subjects, PairCounts(second.Transcript), KeyCell(*code), ShownPath(in.Files[1]));
  // The second file stays in use, as after the window.
  in.TranscriptionFileName = in.Files[1];
  const StudentResult result = StudentTest(kind, one, two, StudentTablePath());
  // A nonzero message number from the test becomes a status-1 error with no file name.
  if (result.Message != 0) throw InformeFileError(1, "", result.Message);
  return result;
}

// The tables of one lag, for one subject or, without --sujeto, for every
// subject (Esc in the window's picker).
struct SequentialResult {
  // Empty when no --sujeto was given, meaning every subject.
  std::optional<KeyCell> Subject;
  EventSequence Sequence;
  LagTable Table;
};

// Without --retardo the lag is MinimumLag. An empty sequence stops with a status-1 error before
// any lag table is computed.
SequentialResult Sequential(InformeInput& in) {
  Model& m = WithCatalogues(in.Study);
  SequentialResult result;
  if (in.Choices.Subject) result.Subject = KeyCell(*in.Choices.Subject);
  result.Sequence = BuildEventSequence(m.Transcript, m.Codes, m.Subjects, result.Subject);
  if (result.Sequence.Events.empty()) throw InformeFileError(1, "", MessageNumber::NoSequenceEvents);
  result.Table = ComputeLagTable(result.Sequence, in.Choices.Lag.value_or(MinimumLag));
  return result;
}

ReportDocument SequentialDocument(InformeInput& in) {
  const SequentialResult r = Sequential(in);
  // With no subject an empty view is passed, and SequenceSubjectText makes the heading from it.
  return SequentialReport(SequenceSubjectText(r.Subject ? r.Subject->View() : std::string_view()),
                          r.Sequence.Events.size(), r.Table);
}

}  // namespace

const std::vector<InformeRow>& InformeTable() {
  using F = InformeFile;
  // Built once, on the first call; later calls return the same rows. Each row gives its name,
  // files, options, help, Build, then Text and Csv, and CsvRows where there is one. A row with
  // Build null and Text set, like hoja-calculo, is an export.
  static const std::vector<InformeRow> rows = {
      {"codigos", {F::Transcription}, 0, "listado de códigos",
       [](InformeInput& in) { return CodeListReport(in.Study.Codes); }, nullptr,
       [](InformeInput& in) { return CatalogueTable(in.Study.Codes); }},
      {"sujetos", {F::Transcription}, 0, "listado de sujetos",
       [](InformeInput& in) { return SubjectListReport(in.Study.Subjects); }, nullptr,
       [](InformeInput& in) { return CatalogueTable(in.Study.Subjects); }},
      {"transcripcion", {F::Transcription}, 0, "hoja de transcripción",
       [](InformeInput& in) { return TranscriptionSheetReport(in.Study.Transcript); }, nullptr,
       [](InformeInput& in) { return TranscriptionTable(in.Study.Transcript); },
       [](InformeInput& in, CsvWriter& writer) { WriteTranscriptionTable(in.Study.Transcript, writer); }},
      {"particiones", {F::Transcription, F::Partitions}, 0, "listado de particiones",
       [](InformeInput& in) { return PartitionListReport(in.Study.Partitions, in.PartitionFileName); }, nullptr,
       [](InformeInput& in) { return PartitionListTable(in.Study.Partitions); }},
      {"fiabilidad", {F::Transcription, F::SecondTranscription}, OptionInterval,
       "fiabilidad interjueces (--intervalo obligatorio)", ReliabilityInforme, nullptr, ReliabilityCsv},
      {"kappa", {F::Transcription, F::SecondTranscription}, OptionInterval, "índice Kappa (--intervalo obligatorio)",
       KappaInforme, nullptr, KappaCsv},
      {"kappa-tabla", {F::Transcription, F::SecondTranscription}, OptionInterval,
       "tabla de acuerdos y desacuerdos del índice Kappa (--intervalo obligatorio)", KappaAgreementInforme, nullptr,
       KappaAgreementCsv},
      {"phi", {F::Transcription}, OptionPairs | OptionInterval,
       "correlación PHI de dos pares (--intervalo SEGUNDOS u optimo, por omisión optimo)", PhiInforme, nullptr, PhiCsv},
      {"tiempos", {F::Transcription}, OptionPairs, "tiempos para un solo código (--par)",
       [](InformeInput& in) {
         // TimePairs has already checked that exactly one pair was given, so p[0] exists.
         const std::vector<EventPair> p = TimePairs(in, 1);
         return TimeTableReport(TimesOfOneCode(in.Study.Transcript, p[0]));
       },
       nullptr,
       [](InformeInput& in) {
         const std::vector<EventPair> p = TimePairs(in, 1);
         return TimeTable(TimesOfOneCode(in.Study.Transcript, p[0]));
       }},
      {"diferencias", {F::Transcription}, OptionPairs, "diferencias para dos códigos (--par A --par B)",
       [](InformeInput& in) {
         // Two pairs, taken in the order of the --par options.
         const std::vector<EventPair> p = TimePairs(in, 2);
         return TimeTableReport(DifferencesBetweenCodes(in.Study.Transcript, p[0], p[1]));
       },
       nullptr,
       [](InformeInput& in) {
         const std::vector<EventPair> p = TimePairs(in, 2);
         return TimeTable(DifferencesBetweenCodes(in.Study.Transcript, p[0], p[1]));
       }},
      {"diferencias-orden", {F::Transcription}, OptionPairs, "diferencias de A a B en orden (--par A --par B)",
       [](InformeInput& in) {
         // Differences are taken from the first --par to the second, so swapping the options
         // changes the result.
         const std::vector<EventPair> p = TimePairs(in, 2);
         return TimeTableReport(OrderedDifferences(in.Study.Transcript, p[0], p[1]));
       },
       nullptr,
       [](InformeInput& in) {
         const std::vector<EventPair> p = TimePairs(in, 2);
         return TimeTable(OrderedDifferences(in.Study.Transcript, p[0], p[1]));
       }},
      {"patrones", {F::Transcription}, OptionPairs, "búsqueda de patrones (--par)",
       [](InformeInput& in) {
         const std::vector<EventPair> p = TimePairs(in, 1);
         return TimeTableReport(PatternSearch(in.Study.Transcript, p[0]));
       },
       nullptr,
       [](InformeInput& in) {
         const std::vector<EventPair> p = TimePairs(in, 1);
         return TimeTable(PatternSearch(in.Study.Transcript, p[0]));
       }},
      {"etiquetas", {F::Transcription, F::Partitions}, 0, "estadística de etiquetas en particiones",
       LabelStatisticsInforme, nullptr, LabelStatisticsCsv},
      {"estadistica-particiones", {F::Transcription, F::Partitions}, OptionSubject,
       "estadística de particiones de un sujeto (por omisión el primero)", PartitionStatisticsInforme, nullptr,
       PartitionStatisticsCsv},
      {"longitud-media", {F::Transcription, F::Partitions}, OptionSubject,
       "longitud media de enunciados de un sujeto (por omisión el primero)", MeanLengthInforme, nullptr,
       MeanLengthCsv},
      {"grafico-barras-sujeto", {F::Transcription}, OptionSubject | OptionPng, "gráfico de barras de un sujeto (PNG)",
       [](InformeInput& in) { return WriteChartPicture(in, ChartFamily::Subject, ChartForm::Bar); }, nullptr,
       [](InformeInput& in) { return ChartCsv(in, ChartFamily::Subject); }},
      {"grafico-circular-sujeto", {F::Transcription}, OptionSubject | OptionPng, "gráfico circular de un sujeto (PNG)",
       [](InformeInput& in) { return WriteChartPicture(in, ChartFamily::Subject, ChartForm::Pie); }, nullptr,
       [](InformeInput& in) { return ChartCsv(in, ChartFamily::Subject); }},
      {"grafico-barras-codigo", {F::Transcription}, OptionCode | OptionPng, "gráfico de barras de un código (PNG)",
       [](InformeInput& in) { return WriteChartPicture(in, ChartFamily::Code, ChartForm::Bar); }, nullptr,
       [](InformeInput& in) { return ChartCsv(in, ChartFamily::Code); }},
      {"grafico-circular-codigo", {F::Transcription}, OptionCode | OptionPng, "gráfico circular de un código (PNG)",
       [](InformeInput& in) { return WriteChartPicture(in, ChartFamily::Code, ChartForm::Pie); }, nullptr,
       [](InformeInput& in) { return ChartCsv(in, ChartFamily::Code); }},
      {"frecuencias", {F::Transcription}, OptionSubject,
       "análisis de frecuencias de un sujeto (--sujeto; por omisión el primero; con --csv, todos)", Frequencies,
       nullptr, FrequenciesCsv},
      {"estadistica", {F::Transcription}, 0, "análisis estadístico por códigos", Statistics, nullptr, StatisticsCsv},
      {"hoja-calculo", {F::Transcription}, 0, "frecuencias para hoja de cálculo (.FRC)", nullptr,
       [](InformeInput& in) {
         // Needs both catalogues, like the statistics. The text is written without a page frame;
         // its --csv is the same table as frecuencias.
         Model& m = WithCatalogues(in.Study);
         return FrequencyFileText(PairCounts(m.Transcript), m);
       },
       FrequenciesCsv},
      {"student-independientes", {F::Transcription, F::SecondTranscription}, OptionTwoCodes,
       "t de Student para muestras independientes (--codigo de la primera, --codigo de la segunda)",
       [](InformeInput& in) { return StudentReport(Student(in, StudentKind::Independent)); }, nullptr,
       [](InformeInput& in) { return StudentTable(Student(in, StudentKind::Independent)); }},
      {"student-dependientes", {F::Transcription, F::SecondTranscription}, OptionTwoCodes,
       "t de Student para muestras dependientes (--codigo de la primera, --codigo de la segunda)",
       [](InformeInput& in) { return StudentReport(Student(in, StudentKind::Dependent)); }, nullptr,
       [](InformeInput& in) { return StudentTable(Student(in, StudentKind::Dependent)); }},
      {"secuencial", {F::Transcription}, OptionSubject | OptionLag,
       "análisis secuencial: qué código sigue a cuál (--retardo 1 a 10, por omisión 1; sin --sujeto, todos)",
       SequentialDocument, nullptr, [](InformeInput& in) { return SequentialLongTable(Sequential(in).Table); }},
  };
  // A reference to the static rows, valid for the rest of the run.
  return rows;
}

}  // namespace valdo
