#pragma once
// valdo-informe: any report of the program written to standard output.
//
//   valdo-informe INFORME [opciones] FICHERO...
//
// The reports are the rows of InformeTable (informe/InformeTable.cpp). The
// program reads the study files of the row (the first transcription file as
// the model, as the program opens it), checks the options against the
// study, builds the row's report and writes its printer bytes, as UTF-8 or
// with --cp437 unchanged; with --csv it writes the row's result as one tidy
// CSV table instead. It never writes to a study file.
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/Model.h"
#include "reports/CsvTable.h"
#include "reports/ReportDocument.h"

namespace valdo {

// The files a report takes, in order on the command line.
enum class InformeFile {
  Transcription,        // ESTUDIO.TRN: read as the model (only the first one)
  Partitions,           // ESTUDIO.PRT: read into the model's PartitionList
  SecondTranscription,  // OTRO.TRN: only named (the row reads it itself)
};

// The options a report accepts (a row ORs them together).
enum InformeOption : unsigned {
  OptionSubject = 1,   // --sujeto KEY
  OptionCode = 2,      // --codigo KEY, once
  OptionTwoCodes = 4,  // --codigo KEY twice: first then second
  OptionPairs = 8,     // --par CODE:SUBJECT, once or twice
  OptionInterval = 16, // --intervalo SECONDS
  OptionPng = 32,       // --png FILE, required: the row writes a picture, not a report
  OptionLag = 64,       // --retardo L, 1 to 10
};

// A code/subject pair chosen as the pickers choose it: an empty side (Esc in
// the picker) matches anything.
struct InformePair {
  std::string Code;
  std::string Subject;
};

// What the windows choose with pickers and dialogs; keys are the catalogue
// entries' keys (code page 437), checked against the study.
struct InformeChoices {
  std::optional<std::string> Subject;
  std::vector<std::string> Codes;  // 0 to 2
  std::vector<InformePair> Pairs;  // 0 to 2
  std::optional<double> Interval;
  std::optional<std::string> Png;  // the picture's file name as given
  std::optional<int> Lag;
};

struct InformeInput {
  Model& Study;
  // The names as the program holds them after opening the files (absolute,
  // code page 437, for showing), in command-line order.
  std::vector<std::string> Files;
  // The same files as given on the command line: the bytes they are opened by.
  std::vector<std::string> SystemFiles;
  std::string TranscriptionFileName;  // the header's "file in use" (a row may change it)
  std::string PartitionFileName;
  InformeChoices Choices;
};

// A report that cannot be made from these files and choices: the message (a
// line in UTF-8) and the exit status (1 for the files, 2 for usage).
struct InformeError {
  int Status;
  std::string Message;
};

// The error of a numbered message, led by a name (code page 437) when one
// is given.
InformeError InformeFileError(int status, const std::string& name, int message);

struct InformeRow {
  std::string_view Name;
  std::vector<InformeFile> Files;
  unsigned Options;
  std::string_view Help;  // one line, UTF-8
  // Builds the report; throws InformeError when it cannot.
  std::function<ReportDocument(InformeInput&)> Build;
  // For an export rather than a report: the file's whole text (code page
  // 437), written without page frame instead of Build's document.
  std::function<std::string(InformeInput&)> Text = nullptr;
  // The result as one tidy table (--csv); throws InformeError as Build does.
  // A row with only this gives a second table of another row's report.
  std::function<CsvTable(InformeInput&)> Csv = nullptr;
  // The same table written row by row, for a table too large to hold whole;
  // used instead of Csv when given.
  std::function<void(InformeInput&, CsvWriter&)> CsvRows = nullptr;
};

const std::vector<InformeRow>& InformeTable();

// The entry key that the picker would hand over for a typed key (UTF-8), or
// none.
std::optional<std::string> PickedKey(const CatalogList& list, std::string_view typed);

// The whole program: arguments without the program name; report bytes to
// out, messages to err (UTF-8). The exit status: 0, 1 (a file that cannot be
// read or is not one of ours), 2 (usage).
int RunInforme(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);
// The same over another table (the tests give rows of their own).
int RunInformeTable(const std::vector<InformeRow>& table, const std::vector<std::string>& arguments,
                    std::ostream& out, std::ostream& err);

}  // namespace valdo
