#include "analysis/windows/StatisticsWindows.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>

#include "analysis/Counting.h"
#include "analysis/FrequencyExport.h"
#include "analysis/StudentT.h"
#include "analysis/StudentTable.h"
#include "model/MessageNumbers.h"
#include "session/Application.h"
#include "editing/InfoWindows.h"
#include "editing/ListPanels.h"
#include "editing/Pickers.h"
#include "files/FileCommands.h"
#include "files/FileDialogs.h"
#include "platform/CodePage.h"
#include "platform/Directory.h"
#include "platform/FileIo.h"
#include "platform/Keys.h"
#include "reports/StatisticsReports.h"
#include "reports/printing/PrintReport.h"
#include "ui/MessageBox.h"
#include "ui/Screen.h"

namespace valdo {

namespace {

constexpr int VisibleRows = 15;
constexpr int FirstRow = 9;

// x with the decimals asked for, right-aligned in width; a value too wide
// for its column loses decimals, and shows as asterisks when even its whole
// part does not fit, so that it never runs into the next column.
std::string Fit(double x, int width, int decimals) {
  char text[64];
  for (int d = decimals; d >= 0; --d) {
    std::snprintf(text, sizeof text, "%*.*f", width, d, x);
    if (static_cast<int>(std::string_view(text).size()) <= width) return text;
  }
  return std::string(static_cast<std::size_t>(width), '*');
}

std::string Padded(std::string_view text, std::size_t width) {
  std::string cut(text.substr(0, width));
  cut.resize(width, ' ');
  return cut;
}

// A key as the result windows read it: an extended key acts through its
// second code, a plain character of the same code the same.
int ReadResultKey(Application& app, std::initializer_list<int> wanted) {
  for (;;) {
    int key = ReadKey(app);
    if (key == keys::Extended) key = ReadKey(app);
    for (const int w : wanted)
      if (key == w) return key;
  }
}

void Frame(Application& app, int column, int row, std::string_view text) {
  PutText(app, column, row, text, app.Colours.ResultFrameFore, app.Colours.ResultBack);
}
void Head(Application& app, int column, int row, std::string_view text) {
  PutText(app, column, row, text, app.Colours.ResultHeadFore, app.Colours.ResultBack);
}
void Value(Application& app, int column, int row, std::string_view text) {
  PutText(app, column, row, text, app.Colours.ResultValueFore, app.Colours.ResultBack);
}
void RowText(Application& app, int column, int row, std::string_view text) {
  PutText(app, column, row, text, app.Colours.ResultFrameFore, app.Colours.ResultFieldBack);
}

bool ListsAreThere(Application& app) {
  if (First(app.Model.Codes) && First(app.Model.Subjects)) return true;
  MessageBox(app, MessageNumber::EmptyCodesOrSubjects, true);
  return false;
}

// The frame both windows share: box, shadow, list area, title, rule and the
// column heading.
void DrawCodeWindow(Application& app, std::string_view title, std::string_view heading) {
  const ColourScheme& c = app.Colours;
  DrawBox(app, 10, 3, 71, 24, c.ResultFrameFore, c.ResultBack);
  DrawShadow(app, 11, 4, 72, 25);
  ClearArea(app, 11, 9, 70, 23, c.ResultFieldBack);
  Frame(app, 22, 3, title);
  Frame(app, 11, 7, std::string(60, '\xC4'));
  Value(app, 12, 8, heading);
}

// "<↑>" or the border, then "<↓>", then "<↕>": the last one written stays.
void ShowCodeMark(Application& app, const CatalogEntry* top, std::size_t remaining) {
  const bool previous = Previous(top) != nullptr;
  const bool next = Next(top) != nullptr && remaining > VisibleRows;
  Frame(app, 12, 24, previous ? "<\x18>" : "\xC4\xC4\xC4");
  if (next) Frame(app, 12, 24, "<\x19>");
  if (previous && next) Frame(app, 12, 24, "<\x12>");
}

const CatalogEntry* ScrollCodes(const CatalogEntry* top, std::size_t remaining, int key) {
  if (key == keys::Up && Previous(top)) return Previous(top);
  if (key == keys::Down && Next(top) && remaining > VisibleRows) return Next(top);
  return top;
}

void ShowSubjectMark(Application& app, const CatalogEntry& subject) {
  const bool previous = Previous(&subject) != nullptr, next = Next(&subject) != nullptr;
  Frame(app, 56, 4, previous ? "<\x1B>" : "   ");
  if (next) Frame(app, 56, 4, "<\x1A>");
  if (previous && next) Frame(app, 56, 4, "<\x1D>");
}

}  // namespace

void ShowFrequencyAnalysis(Application& app) {
  if (!ListsAreThere(app)) return;
  Model& m = app.Model;
  const ScreenSnapshot snapshot = SaveScreen(app);
  DrawCodeWindow(app, "Análisis de Frecuencias por Códigos"_cp,
                 "Cod  Descripción                              Frec       %"_cp);
  Head(app, 12, 4, "Sujeto de referencia del análisis.."_cp);
  Head(app, 12, 5, "Moda...................            Rango..............");
  Head(app, 12, 6, "Total de ocurrencias...");
  // The model cannot change while the window is open: one pass serves
  // every view.
  const PairCounts counts(m.Transcript);
  const CatalogEntry* subject = First(m.Subjects);
  const CatalogEntry* top = First(m.Codes);
  const std::size_t codeCount = CountEntries(m.Codes);
  for (;;) {
    const FrequencyView view = ComputeFrequencyView(counts, m.Codes, m.Subjects, subject->Key());
    const std::size_t remaining = codeCount - Position(top);
    Value(app, 50, 4, subject->Key().View());
    Value(app, 38, 5, view.Mode->Key().View());
    Value(app, 65, 5, Fit(static_cast<double>(view.Range), 6, 0));
    Value(app, 35, 6, Fit(static_cast<double>(view.Total), 6, 0));
    ShowSubjectMark(app, *subject);
    ShowCodeMark(app, top, remaining);
    int row = FirstRow;
    for (const CatalogEntry* code = top; code && row < FirstRow + VisibleRows; code = Next(code), ++row) {
      RowText(app, 12, row, std::string(code->Key().View()) + " " + Padded(code->Description, 36));
      RowText(app, 55, row, Fit(code->Stat1, 6, 0));
      RowText(app, 64, row, Fit(code->Stat2, 6, 2));
    }
    const int key = ReadResultKey(app, {keys::Up, keys::Down, keys::Left, keys::Right, keys::Print, keys::Esc});
    if (key == keys::Esc) break;
    if (key == keys::Print) {
      PrintReport(app, MessageNumber::PrintingFrequencyTable, [&] {
        return FrequencyReport(m.Codes, subject->Key(), view.Mode->Key(), view.Range, view.Total);
      });
    }
    if (key == keys::Left && Previous(subject)) subject = Previous(subject);
    if (key == keys::Right && Next(subject)) subject = Next(subject);
    top = ScrollCodes(top, remaining, key);
  }
  RestoreScreen(app, snapshot);
}

void ShowCodeStatistics(Application& app) {
  if (!ListsAreThere(app)) return;
  Model& m = app.Model;
  const ScreenSnapshot snapshot = SaveScreen(app);
  DrawCodeWindow(app, "Análisis Estadístico por Códigos"_cp,
                 "Cod   NS     Fr     Me     Mo     Md     DM     Vr     DT");
  Head(app, 12, 4, "NS: Número de Sujetos  Fr: Frecuencia del código"_cp);
  Head(app, 12, 5, "Me: Media              Mo: Moda      Md: Mediana");
  Head(app, 12, 6, "DM: Desviación Media   Vr: Varianza  DT: Desviación Típica"_cp);
  {
    const ScreenSnapshot progress = SaveScreen(app);
    MessageBox(app, MessageNumber::StatisticsProgress, false);
    CodeStatistics(PairCounts(m.Transcript), m.Codes, m.Subjects);
    RestoreScreen(app, progress);
  }
  const CatalogEntry* top = First(m.Codes);
  const std::size_t codeCount = CountEntries(m.Codes);
  for (;;) {
    const std::size_t remaining = codeCount - Position(top);
    ShowCodeMark(app, top, remaining);
    int row = FirstRow;
    for (const CatalogEntry* code = top; code && row < FirstRow + VisibleRows; code = Next(code), ++row) {
      RowText(app, 12, row, code->Key().View());
      RowText(app, 17, row, Fit(code->Stat1, 5, 0));
      RowText(app, 23, row, Fit(code->Stat2, 5, 0));
      RowText(app, 29, row, Fit(code->Stat3, 7, 2));
      RowText(app, 39, row, code->ModeSubject ? code->ModeSubject->Key().View() : std::string_view("    "));
      RowText(app, 43, row, Fit(code->Stat5, 7, 2));
      RowText(app, 50, row, Fit(code->Stat6, 7, 2));
      RowText(app, 57, row, Fit(code->Stat7, 7, 2));
      RowText(app, 64, row, Fit(code->Stat8, 7, 2));
    }
    const int key = ReadResultKey(app, {keys::Up, keys::Down, keys::Print, keys::Esc});
    if (key == keys::Esc) break;
    if (key == keys::Print) PrintReport(app, MessageNumber::PrintingStatisticsTable, [&] { return StatisticsReport(m.Codes); });
    top = ScrollCodes(top, remaining, key);
  }
  RestoreScreen(app, snapshot);
}

namespace {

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
  std::string name = SplitPath(app.TranscriptionFileName).Name + std::string(FrequencyFileExtension);
  RunSaveAsDialog(app, " Exportar a Hoja de Cálculo "_cp, 27, name, [&] { return WriteFrequencyFile(app, name); });
}

namespace {

// The sample of the study now loaded: a code picked in the code panel and
// its statistics. None when the lists are empty (EmptyCodesOrSubjects) or no code is
// picked.
std::optional<StudentSample> SampleOfModel(Application& app, bool second, bool subjectCounts) {
  if (!ListsAreThere(app)) return std::nullopt;
  Model& m = app.Model;
  CatalogEntry* code = nullptr;
  {
    const ScreenSnapshot picking = SaveScreen(app);
    DrawCodeInfoWindow(app);
    code = PickCatalogEntry(app, First(m.Codes), CodePanel, CatalogKind::Codes);
    RestoreScreen(app, picking);
  }
  if (!code) return std::nullopt;
  const ScreenSnapshot progress = SaveScreen(app);
  MessageBox(app, second ? MessageNumber::SecondSampleProgress : MessageNumber::FirstSampleProgress, false);
  StudentSample sample = TakeSample(m, PairCounts(m.Transcript), *code, ShownPath(app.TranscriptionFileName), subjectCounts);
  RestoreScreen(app, progress);
  return sample;
}

// StudentProgress while the test computes; its failure message, if any.
std::optional<StudentResult> ComputeT(Application& app, const StudentSample& first, const StudentSample& second,
                                      StudentResult (*test)(const StudentSample&, const StudentSample&)) {
  const ScreenSnapshot progress = SaveScreen(app);
  MessageBox(app, MessageNumber::StudentProgress, false);
  const StudentResult result = test(first, second);
  RestoreScreen(app, progress);
  if (result.Message == 0) return result;
  MessageBox(app, result.Message, true);
  return std::nullopt;
}

double Percentile(Application& app, double t, double degreesOfFreedom) {
  const TablePercentileResult found =
      TablePercentileOfFile(FindDataFile(app, std::string(StudentTableFileName)), t, degreesOfFreedom);
  if (found.Message != 0) MessageBox(app, found.Message, true);
  return found.Percentile;
}

void ShowStudentWindow(Application& app, StudentKind kind, const StudentSample& first, const StudentSample& second,
                       const StudentResult& result, double percentile) {
  const bool independent = kind == StudentKind::Independent;
  const ColourScheme& c = app.Colours;
  const ScreenSnapshot snapshot = SaveScreen(app);
  DrawBox(app, 15, 6, 68, 19, c.ResultFrameFore, c.ResultBack);
  DrawShadow(app, 16, 7, 69, 20);
  if (independent)
    Frame(app, 20, 6, " t de Student para muestras independientes ");
  else
    Frame(app, 21, 6, " t de Student para muestras dependientes ");
  Head(app, 17, 8, " Fichero de la primera muestra ");
  Head(app, 17, 10, " Fichero de la segunda muestra ");
  Head(app, 17, 12, " Código de referencia de la primera muestra: "_cp);
  Head(app, 17, 13, " Código de referencia de la segunda muestra: "_cp);
  Head(app, 19, 16, "t de Student");
  Head(app, 19, 17, "Grados de libertad");
  Head(app, 19, 18, "Valor según tablas"_cp);
  PutText(app, 16, 14, std::string(52, '\xC4'), c.ResultLabelFore, c.ResultBack);
  Value(app, 20, 9, FitPath(first.FileName, 47));
  Value(app, 20, 11, FitPath(second.FileName, 47));
  Value(app, 63, 12, first.Code.View());
  Value(app, 63, 13, second.Code.View());
  Value(app, 32, 16, Fit(result.T, 10, independent ? 3 : 4));
  Value(app, 37, 17, Fit(result.DegreesOfFreedom, 6, 0));
  Value(app, independent ? 39 : 38, 18, Fit(percentile, 5, 3));
  while (ReadResultKey(app, {keys::Enter, keys::Esc, keys::Print}) == keys::Print) {
    PrintReport(app, MessageNumber::PrintingStudent, [&] {
      return StudentReport(kind, first.FileName, second.FileName, first.Code.View(), second.Code.View(), result.T,
                           result.DegreesOfFreedom, percentile);
    });
  }
  RestoreScreen(app, snapshot);
}

}  // namespace

void ShowIndependentT(Application& app) {
  OpenFileDialog(app, OpenKind::FirstSample);
  const std::optional<StudentSample> first = SampleOfModel(app, false, false);
  if (!first) return;
  // Without a second file the second sample comes from the first one.
  OpenFileDialog(app, OpenKind::SecondSample);
  const std::optional<StudentSample> second = SampleOfModel(app, true, false);
  if (!second) return;
  const std::optional<StudentResult> result = ComputeT(app, *first, *second, IndependentT);
  if (!result) return;
  const double percentile = Percentile(app, result->T, result->DegreesOfFreedom);
  ShowStudentWindow(app, StudentKind::Independent, *first, *second, *result, percentile);
}

void ShowDependentT(Application& app) {
  OpenFileDialog(app, OpenKind::FirstSample);
  const std::optional<StudentSample> first = SampleOfModel(app, false, true);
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
  const std::optional<StudentSample> second = SampleOfModel(app, true, true);
  if (!second) return;
  const std::optional<StudentResult> result = ComputeT(app, *first, *second, DependentT);
  if (!result) return;
  const double percentile = Percentile(app, result->T, result->DegreesOfFreedom);
  ShowStudentWindow(app, StudentKind::Dependent, *first, *second, *result, percentile);
}

}  // namespace valdo
