/*
 * Runs the statistics commands on the loaded model. Each command first checks that codes and
 * subjects exist, lays out a ResultWindow, and hands the result-window loop a ResultView of
 * callbacks for row count, row drawing, header values, Left and Right, print and CSV. The
 * frequency window keeps one PairCounts built from the transcript and recomputes its figures as
 * Left and Right move through the subjects. Code statistics are written into the code entries
 * before the list reads them. The Student commands load one file per sample through the open
 * dialog, pick a code for each, run the test and show its result.
 */
#include "analysis/windows/StatisticsWindows.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "analysis/Counting.h"
#include "analysis/FrequencyExport.h"
#include "analysis/StudentT.h"
#include "analysis/StudentTable.h"
#include "model/MessageNumbers.h"
#include "model/FixedDecimal.h"
#include "session/Application.h"
#include "editing/InfoWindows.h"
#include "editing/ListPanels.h"
#include "editing/Pickers.h"
#include "files/FileCommands.h"
#include "files/FileDialogs.h"
#include "platform/CodePage.h"
#include "platform/Directory.h"
#include "platform/FileIo.h"
#include "reports/StatisticsReports.h"
#include "reports/StatisticsTables.h"
#include "reports/JudgeTables.h"
#include "reports/printing/CsvExport.h"
#include "reports/printing/PrintReport.h"
#include "ui/MessageBox.h"
#include "ui/ResultWindow.h"
#include "ui/Screen.h"

namespace valdo {

namespace {

// x with the decimals asked for, right-aligned in width; asterisks when too
// wide, so that it never runs into the next column.
std::string Fit(double x, int width, int decimals) {
  return FixedDecimal(x, width, decimals, FixedOverflow::Asterisks);
}

// Cuts the text to width, then pads it with blanks, so the result is always exactly width
// characters: "abc" at width 5 gives "abc  ", and "abcdefg" gives "abcde".
std::string Padded(std::string_view text, std::size_t width) {
  std::string cut(text.substr(0, width));
  cut.resize(width, ' ');
  return cut;
}

// Every list row in these windows is drawn in the frame's foreground on the field background.
void RowText(UiContext& ui, int column, int row, std::string_view text) {
  PutText(ui, column, row, text, ui.Colours.ResultFrameFore, ui.Colours.ResultFieldBack);
}

// Both catalogues need a first entry. Otherwise the error box is shown, and the caller returns
// before opening any window.
bool ListsAreThere(Application& app) {
  if (First(app.Model.Codes) && First(app.Model.Subjects)) return true;
  MessageBox(app, MessageNumber::EmptyCodesOrSubjects, true);
  return false;
}

// The window both code tables share: box, list area, title, rule, the
// column heading and the three head lines; the list moves by one row only.
ResultWindow CodeWindow(std::string title, std::string heading, std::array<std::string, 3> heads) {
  // The box spans columns 10 to 71 and rows 3 to 24, so the 60-character rule at row 7 fills
  // columns 11 to 70 inside it.
  ResultWindow window;
  window.Box = {10, 3, 71, 24};
  window.Title = {22, 3, std::move(title), ResultInk::Frame};
  window.Fixed = {{11, 7, std::string(60, '\xC4'), ResultInk::Frame}, {12, 8, std::move(heading), ResultInk::Value}};
  // The head lines go on rows 4, 5 and 6, above the rule, and keep the field's default ink.
  for (int i = 0; i < 3; ++i) window.Fixed.push_back({12, 4 + i, std::move(heads[static_cast<std::size_t>(i)])});
  window.List = {11, 9, 70, 23};
  window.Mark = {12, 24};
  window.Pages = false;
  return window;
}

// Collects the catalogue's entries in list order, so that the list callbacks can reach a row by
// its index.
std::vector<const CatalogEntry*> EntriesOf(const CatalogList& list) {
  std::vector<const CatalogEntry*> entries;
  for (const CatalogEntry* e = First(list); e; e = Next(e)) entries.push_back(e);
  return entries;
}

// "<←>" or blanks, then "<→>", then "<↔>": the last one written stays.
void AddSubjectMark(std::vector<ResultField>& fields, const CatalogEntry& subject) {
  // When the subject is the only one in the list, only the blanks are added, which clears any
  // earlier mark.
  const bool previous = Previous(&subject) != nullptr, next = Next(&subject) != nullptr;
  fields.push_back({56, 4, previous ? "<\x1B>" : "   ", ResultInk::Frame});
  if (next) fields.push_back({56, 4, "<\x1A>", ResultInk::Frame});
  if (previous && next) fields.push_back({56, 4, "<\x1D>", ResultInk::Frame});
}

}  // namespace

// Opens on the first subject. Left and Right step through the subjects, and each step recomputes
// the view from the same counts.
void ShowFrequencyAnalysis(Application& app) {
  if (!ListsAreThere(app)) return;
  Model& m = app.Model;
  const ResultWindow window =
      CodeWindow("Análisis de Frecuencias por Códigos"_cp, "Cod  Descripción                              Frec       %"_cp,
                 {"Sujeto de referencia del análisis.."_cp, "Moda...................            Rango..............",
                  "Total de ocurrencias..."});
  // The model cannot change while the window is open: one pass serves
  // every view.
  const PairCounts counts(m.Transcript);
  const std::vector<const CatalogEntry*> codes = EntriesOf(m.Codes);
  const CatalogEntry* subject = First(m.Subjects);
  // subject is not null here, because ListsAreThere has already checked First(m.Subjects).
  FrequencyView frequencies = ComputeFrequencyView(counts, m.Codes, m.Subjects, subject->Key());
  // A step past either end passes null, which leaves both the subject and its figures unchanged.
  const auto step = [&](const CatalogEntry* to) {
    if (!to) return;
    subject = to;
    frequencies = ComputeFrequencyView(counts, m.Codes, m.Subjects, subject->Key());
  };
  ResultView view;
  view.Count = [&] { return codes.size(); };
  view.DrawRow = [&](UiContext& ui, std::size_t i, int row) {
    const CatalogEntry& code = *codes[i];
    // Key, one blank, then the description cut or padded to 36 characters, so the figures that
    // follow line up.
    RowText(ui, 12, row, std::string(code.Key().View()) + " " + Padded(code.Description, 36));
    // Stat1 and Stat2 are read straight from the code entry, under the Frec and % headings, with 0
    // and 2 decimals.
    RowText(ui, 55, row, Fit(code.Stat1, 6, 0));
    RowText(ui, 64, row, Fit(code.Stat2, 6, 2));
  };
  view.Values = [&] {
    std::vector<ResultField> fields = {
        {50, 4, std::string(subject->Key().View()), ResultInk::Value},
        {38, 5, std::string(frequencies.Mode->Key().View()), ResultInk::Value},
        {65, 5, Fit(static_cast<double>(frequencies.Range), 6, 0), ResultInk::Value},
        {35, 6, Fit(static_cast<double>(frequencies.Total), 6, 0), ResultInk::Value}};
    AddSubjectMark(fields, *subject);
    return fields;
  };
  view.Left = [&] { step(Previous(subject)); };
  view.Right = [&] { step(Next(subject)); };
  view.Print = [&] {
    // The report is built inside the callback, so it uses the subject and figures in view when
    // printing is asked for.
    PrintReport(app, MessageNumber::PrintingFrequencyTable, [&] {
      return FrequencyReport(m.Codes, subject->Key(), frequencies.Mode->Key(), frequencies.Range, frequencies.Total);
    });
  };
  view.Csv = [&] {
    ExportCsv(app, "frecuencias", [&] {
      // The CSV is recomputed from the counts for the single subject in view, keyed by that
      // subject's key string.
      return FrequencyTable({{subject->Key().Str(), CodeFrequencyResult(counts, m.Codes, m.Subjects, subject->Key().View())}});
    });
  };
  ShowResultWindow(app, window, view);
}

void ShowCodeStatistics(Application& app) {
  if (!ListsAreThere(app)) return;
  Model& m = app.Model;
  // The screen as it was before the window is saved here and put back after the loop ends.
  const ScreenSnapshot snapshot = SaveScreen(app);
  const ResultWindow window =
      CodeWindow("Análisis Estadístico por Códigos"_cp, "Cod   NS     Fr     Me     Mo     Md     DM     Vr     DT",
                 {"NS: Número de Sujetos  Fr: Frecuencia del código"_cp, "Me: Media              Mo: Moda      Md: Mediana",
                  "DM: Desviación Media   Vr: Varianza  DT: Desviación Típica"_cp});
  // The frame is drawn first so that the progress box appears over it while the statistics are
  // computed.
  DrawResultFrame(app, window);
  {
    // The progress box gets a snapshot of its own; restoring it removes the box and leaves the
    // drawn frame.
    const ScreenSnapshot progress = SaveScreen(app);
    MessageBox(app, MessageNumber::StatisticsProgress, false);
    // The rows below read Stat1 to Stat8 and ModeSubject from the code entries, so this call must
    // come before the loop.
    CodeStatistics(PairCounts(m.Transcript), m.Codes, m.Subjects);
    RestoreScreen(app, progress);
  }
  const std::vector<const CatalogEntry*> codes = EntriesOf(m.Codes);
  ResultView view;
  view.Count = [&] { return codes.size(); };
  view.DrawRow = [&](UiContext& ui, std::size_t i, int row) {
    const CatalogEntry& code = *codes[i];
    RowText(ui, 12, row, code.Key().View());
    RowText(ui, 17, row, Fit(code.Stat1, 5, 0));
    RowText(ui, 23, row, Fit(code.Stat2, 5, 0));
    RowText(ui, 29, row, Fit(code.Stat3, 7, 2));
    // A code with no mode subject shows four blanks in its Mo column.
    RowText(ui, 39, row, code.ModeSubject ? code.ModeSubject->Key().View() : std::string_view("    "));
    // A blank before each column keeps it apart from the one on its left.
    RowText(ui, 43, row, " " + Fit(code.Stat5, 6, 2));
    RowText(ui, 50, row, " " + Fit(code.Stat6, 6, 2));
    RowText(ui, 57, row, " " + Fit(code.Stat7, 6, 2));
    RowText(ui, 64, row, " " + Fit(code.Stat8, 6, 2));
  };
  // The report reads the figures that are already stored in the code entries.
  view.Print = [&] { PrintReport(app, MessageNumber::PrintingStatisticsTable, [&] { return StatisticsReport(m.Codes); }); };
  view.Csv = [&] {
    // The CSV recounts from the transcript rather than reading the stored fields.
    ExportCsv(app, "estadistica",
              [&] { return StatisticsTable(CodeStatisticsRows(PairCounts(m.Transcript), m.Codes, m.Subjects)); });
  };
  RunResultWindow(app, window, view);
  RestoreScreen(app, snapshot);
}

namespace {

// Asks before replacing an existing file, and an answer other than yes returns false with nothing
// written. The text is built before the file is created. SafeSave is then used in order: Create,
// Write, Commit. A nonzero code from Create or Commit is shown as a message and gives false.
bool WriteFrequencyFile(Application& app, const std::string& name) {
  if (PathExists(SystemPath(name)) && !IsYes(AskQuestion(app, MessageNumber::ReplaceFile, YesNo))) return false;
  const std::string text = FrequencyFileText(PairCounts(app.Model.Transcript), app.Model);
  SafeSave file;
  int error = file.Create(SystemPath(name));
  if (error == 0) {
    file.Write(text);
    error = file.Commit();
  }
  if (error != 0) {
    MessageBox(app, error, true);
    return false;
  }
  return true;
}

}  // namespace

void ExportFrequencies(Application& app) {
  if (!ListsAreThere(app)) return;
  // The default name is the name part of the transcription's path plus the frequency extension.
  // The callback captures name by reference, so it writes whatever name the dialog leaves.
  std::string name = SplitPath(app.TranscriptionFileName).Name + std::string(FrequencyFileExtension);
  RunSaveAsDialog(
      app, " Exportar a Hoja de Cálculo "_cp, 27, name, [&] { return WriteFrequencyFile(app, name); },
      FrequencyFileExtension);
}

namespace {

// The sample of the study now loaded: a code picked in the code panel and
// its count per subject. None when the lists are empty (EmptyCodesOrSubjects)
// or no code is picked. The model keeps the code statistics and each
// subject's count of the code in Stat2, as after the test.
std::optional<StudentSample> SampleOfModel(Application& app, bool second) {
  if (!ListsAreThere(app)) return std::nullopt;
  Model& m = app.Model;
  CatalogEntry* code = nullptr;
  {
    // The code info window lasts only while picking; it is removed before the progress box is
    // shown.
    const ScreenSnapshot picking = SaveScreen(app);
    DrawCodeInfoWindow(app);
    code = PickCatalogEntry(app, First(m.Codes), CodePanel, CatalogKind::Codes);
    RestoreScreen(app, picking);
  }
  // Esc in the picker gives null, and then there is no sample.
  if (!code) return std::nullopt;
  const ScreenSnapshot progress = SaveScreen(app);
  MessageBox(app, second ? MessageNumber::SecondSampleProgress : MessageNumber::FirstSampleProgress, false);
  const PairCounts counts(m.Transcript);
  CodeStatistics(counts, m.Codes, m.Subjects);
  // Overwrites every subject's Stat2 with that subject's count of the picked code.
  for (CatalogEntry* subject = First(m.Subjects); subject; subject = Next(subject))
    subject->Stat2 = counts.Count(code->Key().View(), subject->Key().View());
  StudentSample sample = TakeSample(m.Subjects, counts, code->Key(), ShownPath(app.TranscriptionFileName));
  RestoreScreen(app, progress);
  return sample;
}

// StudentProgress while the test computes; its failure message, if any, or
// the table's message before the window.
std::optional<StudentResult> ComputeT(Application& app, StudentKind kind, const StudentSample& first,
                                      const StudentSample& second) {
  // The progress box is removed before any message. A nonzero Message means the test failed and no
  // window follows. A nonzero TableMessage is only shown, and the result is still returned.
  const ScreenSnapshot progress = SaveScreen(app);
  MessageBox(app, MessageNumber::StudentProgress, false);
  const StudentResult result =
      StudentTest(kind, first, second, FindDataFile(app, std::string(StudentTableFileName)));
  RestoreScreen(app, progress);
  if (result.Message != 0) {
    MessageBox(app, result.Message, true);
    return std::nullopt;
  }
  if (result.TableMessage != 0) MessageBox(app, result.TableMessage, true);
  return result;
}

void ShowStudentWindow(Application& app, const StudentResult& result) {
  // Layout depends on the kind: t gets 3 decimals for independent samples and 4 for dependent
  // ones, and the table value starts at column 39 or 38.
  const bool independent = result.Kind == StudentKind::Independent;
  ResultWindow window;
  window.Box = {15, 6, 68, 19};
  window.Title = independent ? ResultField{20, 6, " t de Student para muestras independientes ", ResultInk::Frame}
                             : ResultField{21, 6, " t de Student para muestras dependientes ", ResultInk::Frame};
  window.Fixed = {
      {17, 8, " Fichero de la primera muestra "},
      {17, 10, " Fichero de la segunda muestra "},
      {17, 12, " Código de referencia de la primera muestra: "_cp},
      {17, 13, " Código de referencia de la segunda muestra: "_cp},
      {19, 16, "t de Student"},
      {19, 17, "Grados de libertad"},
      {19, 18, "Valor según tablas"_cp},
      {47, 18, "p bilateral"},
      {16, 14, std::string(52, '\xC4'), ResultInk::Label},
      {20, 9, FitPath(result.FirstFile, 47), ResultInk::Value},
      {20, 11, FitPath(result.SecondFile, 47), ResultInk::Value},
      {63, 12, result.FirstCode.Str(), ResultInk::Value},
      {63, 13, result.SecondCode.Str(), ResultInk::Value},
      {32, 16, Fit(result.T, 10, independent ? 3 : 4), ResultInk::Value},
      {37, 17, Fit(result.DegreesOfFreedom, 6, 0), ResultInk::Value},
      {independent ? 39 : 38, 18, Fit(result.TableValue, 5, 3), ResultInk::Value},
      {59, 18, Fit(result.TwoSidedP, 6, 4), ResultInk::Value},
  };
  // Enter closes this window as well as Esc.
  window.EnterLeaves = true;
  ResultView view;
  view.Print = [&] { PrintReport(app, MessageNumber::PrintingStudent, [&] { return StudentReport(result); }); };
  view.Csv = [&] {
    ExportCsv(app, independent ? "student-independientes" : "student-dependientes",
              [&] { return StudentTable(result); });
  };
  ShowResultWindow(app, window, view);
}

}  // namespace

// The command ends without a test whenever SampleOfModel gives no sample for either side.
void ShowIndependentT(Application& app) {
  OpenFileDialog(app, OpenKind::FirstSample);
  const std::optional<StudentSample> first = SampleOfModel(app, false);
  if (!first) return;
  // Without a second file the second sample comes from the first one.
  OpenFileDialog(app, OpenKind::SecondSample);
  const std::optional<StudentSample> second = SampleOfModel(app, true);
  if (!second) return;
  const std::optional<StudentResult> result = ComputeT(app, StudentKind::Independent, *first, *second);
  if (result) ShowStudentWindow(app, *result);
}

void ShowDependentT(Application& app) {
  OpenFileDialog(app, OpenKind::FirstSample);
  const std::optional<StudentSample> first = SampleOfModel(app, false);
  if (!first) return;
  // The first file's subjects wait aside while the second file is loaded
  // (and go with this command). When no second file is loaded they go back
  // to the model, which still holds the rest of the first file, and the
  // test ends.
  SubjectList setAside = std::move(app.Model.Subjects);
  if (!OpenFileDialog(app, OpenKind::SecondSample)) {
    app.Model.Subjects = std::move(setAside);
    RefreshAllPanels(app);
    return;
  }
  const std::optional<StudentSample> second = SampleOfModel(app, true);
  // No test is run when the second file gives no sample.
  if (!second) return;
  const std::optional<StudentResult> result = ComputeT(app, StudentKind::Dependent, *first, *second);
  if (result) ShowStudentWindow(app, *result);
}

}  // namespace valdo
