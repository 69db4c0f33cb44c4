/*
 * Runs the valdo-informe command line. It parses the arguments against a table of report rows,
 * loads the named transcription and partition files into a Model, resolves typed keys to catalogue
 * keys, and writes the chosen row's output to the given stream. The output is either a CSV table
 * (streamed through CsvRows or built whole through Csv) or the printed report sent through
 * OutputPrinter, which converts printer bytes to UTF-8 unless --cp437 is given. Errors travel as
 * exceptions: Usage ends with status 2, InformeError with its own status, and an allocation
 * failure with status 1, each reported on err.
 */
#include <algorithm>
#include <filesystem>
#include <new>
#include <ostream>

#include "analysis/SequentialAnalysis.h"
#include "formats/PartitionFile.h"
#include "formats/TranscriptionFile.h"
#include "informe/Informe.h"
#include "model/KeyCell.h"
#include "model/MemoryFloor.h"
#include "model/MessageNumbers.h"
#include "platform/CodePage.h"
#include "platform/FileIo.h"
#include "platform/Printer.h"
#include "reports/PageWriter.h"
#include "reports/Utf8Report.h"
#include "model/Messages.h"

namespace valdo {

namespace {

constexpr std::string_view Program = "valdo-informe";

// Standard output as a printer: the bytes unchanged, or as UTF-8.
class OutputPrinter : public Printer {
 public:
  // The stream is held by reference and must outlive the printer.
  OutputPrinter(std::ostream& out, bool cp437) : Out(out), Cp437(cp437) {}
  bool Write(std::string_view bytes) override {
    // With --cp437 the bytes pass untouched. Otherwise each chunk is converted into the reused
    // Converted buffer, which is cleared first so nothing from the previous chunk is written
    // again.
    if (Cp437) {
      Out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    } else {
      Converted.clear();
      AppendUtf8Report(Converted, bytes);
      Out.write(Converted.data(), static_cast<std::streamsize>(Converted.size()));
    }
    // False once the stream has failed, so the caller can report a write error.
    return static_cast<bool>(Out);
  }
  bool EndReport() override { return static_cast<bool>(Out.flush()); }

 private:
  std::ostream& Out;
  bool Cp437;
  std::string Converted;
};

struct Usage {
  std::string Message;  // UTF-8
};

std::string FileKindName(InformeFile kind) {
  switch (kind) {
    case InformeFile::Transcription: return "ESTUDIO.TRN";
    case InformeFile::Partitions: return "ESTUDIO.PRT";
    case InformeFile::SecondTranscription: return "OTRO.TRN";
  }
  // Reached only with a value outside the three named kinds, and then gives an empty name.
  return {};
}

// Joins the file kinds with single spaces: Transcription then SecondTranscription gives
// "ESTUDIO.TRN OTRO.TRN".
std::string FilesLine(const InformeRow& row) {
  std::string line;
  for (InformeFile kind : row.Files) line += (line.empty() ? "" : " ") + FileKindName(kind);
  return line;
}

std::string OptionsLine(unsigned options) {
  std::string line;
  auto add = [&](const char* text) { line += (line.empty() ? "" : " ") + std::string(text); };
  if (options & OptionSubject) add("[--sujeto CLAVE]");
  // OptionTwoCodes wins over OptionCode, so a row with both bits shows only the two-code form.
  if (options & OptionTwoCodes) {
    add("[--codigo CLAVE [--codigo CLAVE]]");
  } else if (options & OptionCode) {
    add("[--codigo CLAVE]");
  }
  if (options & OptionPairs) add("[--par CÓDIGO:SUJETO [--par CÓDIGO:SUJETO]]");
  if (options & OptionInterval) add("[--intervalo SEGUNDOS]");
  if (options & OptionPng) add("--png FICHERO");
  if (options & OptionLag) add("[--retardo L]");
  return line;
}

void WriteHelp(const std::vector<InformeRow>& table, std::ostream& out) {
  out << "Uso: valdo-informe INFORME [opciones] FICHERO...\n"
         "Escribe en la salida estándar el informe que la tecla de impresión (Alt+P)\n"
         "mandaría a la impresora, en UTF-8 (con --cp437, los bytes de la impresora).\n"
         "Nunca escribe en los ficheros del estudio.\n\n"
         "Informes:\n";
  for (const InformeRow& row : table) {
    out << "  " << row.Name << ' ' << FilesLine(row);
    const std::string options = OptionsLine(row.Options);
    if (!options.empty()) out << ' ' << options;
    // A row that can only produce CSV shows --csv as part of its usage line.
    if (row.Csv && !row.Build && !row.Text) out << " --csv";
    out << "\n      " << row.Help << '\n';
  }
  out << "\nOpciones:\n"
         "  --sujeto CLAVE           sujeto de referencia\n"
         "  --codigo CLAVE           código (dos veces: primero y segundo)\n"
         "  --par CÓDIGO:SUJETO      par código/sujeto (una o dos veces; un lado vacío vale\n"
         "                           por cualquiera, como Esc en la lista)\n"
         "  --intervalo SEGUNDOS     intervalo de tiempo\n"
         "  --png FICHERO            el gráfico como imagen PNG (los gráficos lo piden, salvo con --csv)\n"
         "  --retardo L              retardo del análisis secuencial, de 1 a 10 (por omisión 1)\n"
         "  --cp437                  bytes de código de página 437 sin convertir\n"
         "  --csv                    el resultado como una tabla CSV (UTF-8, comas, una fila\n"
         "                           de cabecera); con un gráfico, sus datos\n"
         "  --help                   esta ayuda\n"
         "Las claves se buscan como en las listas (completadas a 4 caracteres).\n"
         "Estado de salida: 0 bien; 1 un fichero que no se puede leer o no es del programa;\n"
         "2 uso incorrecto (informe, opción, fichero, clave o número).\n";
}

// The name of a file as the program holds it once opened through the
// dialogs: they enter its directory (the current directory is then that
// directory with its links resolved) and hold the directory and the name.
// Only for showing: the file itself is opened by the bytes given.
std::string HeldName(const std::string& argument) {
  namespace fs = std::filesystem;
  // Errors come back through the error_code, so these filesystem calls do not throw on bad paths.
  std::error_code error;
  fs::path path = fs::absolute(fs::path(argument), error);
  // If the path cannot be made absolute, the argument is shown as given.
  if (error) return Cp437ShownFromUtf8(argument);
  // Only the directory is resolved, as the dialogs' current directory would be. The file name
  // itself stays as typed, even if it is a link.
  fs::path directory = fs::canonical(path.parent_path(), error);
  // A directory that cannot be resolved falls back to its lexical form, so "/a/b/../c/f" shows as
  // "/a/c/f".
  if (error) directory = path.parent_path().lexically_normal();
  return Cp437ShownFromUtf8((directory / path.filename()).string());
}

// The longest interval the program can hold: 99:59:59.99.
constexpr double MostIntervalSeconds = 359999.99;

// Seconds written as decimal digits with at most two decimals ("12", "0.5",
// "3.25"): no sign, exponent or other base.
std::optional<double> ParseSeconds(const std::string& text) {
  // The text is split at the first '.', so "1.2.3" leaves "2.3" as the fraction, which is refused
  // as non-digits.
  const std::size_t point = text.find('.');
  const std::string whole = text.substr(0, point);
  const std::string fraction = point == std::string::npos ? std::string() : text.substr(point + 1);
  auto digits = [](const std::string& part) {
    return std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  // "" and ".5" fail on the empty whole part, "1.234" on three decimals, and "-1" and "1e3" on
  // non-digit characters.
  if (whole.empty() || !digits(whole) || !digits(fraction) || fraction.size() > 2) return std::nullopt;
  // "5." is refused because a point needs at least one decimal.
  if (point != std::string::npos && fraction.empty()) return std::nullopt;
  // Leading zeros aside, more than 7 digits is past any interval: kept as
  // one beyond the longest rather than read into an overflow.
  const std::size_t significant = whole.find_first_not_of('0');
  // "12345678" has 8 significant digits and returns 360000.99, which Parse then refuses as too
  // long. "00000012" has 2 and goes on.
  if (significant != std::string::npos && whole.size() - significant > 7) return MostIntervalSeconds + 1;
  long long hundredths = std::stoll(whole) * 100;
  // A single decimal counts as tens of hundredths: "3.5" gives 300 + 50 = 350 hundredths (3.5 s),
  // while "3.05" gives 305.
  if (!fraction.empty()) hundredths += std::stoll(fraction) * (fraction.size() == 1 ? 10 : 1);
  return static_cast<double>(hundredths) / 100;
}

struct Request {
  // Points into the table passed to Parse, which must outlive the request.
  const InformeRow* Row = nullptr;
  bool Cp437 = false;
  bool Csv = false;
  std::vector<std::string> Files;
  std::optional<std::string> Subject;
  std::vector<std::string> Codes;
  std::vector<std::pair<std::string, std::string>> Pairs;
  // Interval stays empty both when --intervalo is absent and when it is "optimo". IntervalGiven
  // tells these two cases apart for the given-once check.
  std::optional<double> Interval;
  bool IntervalGiven = false;
  std::optional<std::string> Png;
  std::optional<int> Lag;
};

// A lag as typed: digits only, from 1 to 10.
std::optional<int> ParseLag(const std::string& text) {
  // At most two characters, so "010" is refused even though it reads as 10. Digits only, so no
  // sign.
  if (text.empty() || text.size() > 2 || text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  const int lag = std::stoi(text);
  // The bounds come from MinimumLag and MaximumLag, which the messages give as 1 to 10.
  if (lag < MinimumLag || lag > MaximumLag) return std::nullopt;
  return lag;
}

Request Parse(const std::vector<InformeRow>& table, const std::vector<std::string>& arguments) {
  Request request;
  if (arguments.empty()) throw Usage{"falta el INFORME (valdo-informe --help)"};
  for (const InformeRow& row : table)
    if (row.Name == arguments[0]) request.Row = &row;
  if (request.Row == nullptr) throw Usage{"informe desconocido: " + arguments[0] + " (valdo-informe --help)"};
  const InformeRow& row = *request.Row;
  const std::string name(row.Name);

  for (std::size_t i = 1; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument == "--cp437") {
      request.Cp437 = true;
      continue;
    }
    if (argument == "--csv") {
      request.Csv = true;
      continue;
    }
    // Anything not starting with "--" is a file, including "-" and single-dash words. "-h" is
    // caught earlier by RunInformeTable.
    if (argument.size() < 2 || argument.compare(0, 2, "--") != 0) {
      request.Files.push_back(argument);
      continue;
    }
    // Takes the next argument as the value whatever it is, so "--sujeto --csv" uses "--csv" as the
    // key. An option at the end with no value is a usage error.
    auto value = [&]() -> std::string {
      if (i + 1 >= arguments.size()) throw Usage{"falta el valor de " + argument};
      return arguments[++i];
    };
    auto refuse = [&] { throw Usage{"el informe " + name + " no admite la opción " + argument}; };
    if (argument == "--sujeto") {
      if (!(row.Options & OptionSubject)) refuse();
      if (request.Subject) throw Usage{"--sujeto se da una sola vez"};
      request.Subject = value();
    } else if (argument == "--codigo") {
      if (!(row.Options & (OptionCode | OptionTwoCodes))) refuse();
      // A two-code row accepts two --codigo and any other row accepts one. The next --codigo after
      // that is refused.
      const std::size_t most = (row.Options & OptionTwoCodes) ? 2 : 1;
      if (request.Codes.size() == most) throw Usage{"demasiadas veces --codigo"};
      request.Codes.push_back(value());
    } else if (argument == "--par") {
      if (!(row.Options & OptionPairs)) refuse();
      if (request.Pairs.size() == 2) throw Usage{"demasiadas veces --par"};
      const std::string pair = value();
      // Split at the first colon: "A:B:C" gives code "A" and subject "B:C". ":S" and "C:" leave
      // one side empty, which the help describes as any.
      const std::size_t colon = pair.find(':');
      if (colon == std::string::npos) throw Usage{"par no válido: " + pair + " (CÓDIGO:SUJETO)"};
      request.Pairs.emplace_back(pair.substr(0, colon), pair.substr(colon + 1));
    } else if (argument == "--intervalo") {
      if (!(row.Options & OptionInterval)) refuse();
      if (request.IntervalGiven) throw Usage{"--intervalo se da una sola vez"};
      request.IntervalGiven = true;
      const std::string text = value();
      // "optimo": the interval that the PHI window proposes, as when none is given.
      if (text == "optimo") continue;
      request.Interval = ParseSeconds(text);
      if (!request.Interval) throw Usage{"número no válido: " + text};
      // This also catches the oversize value that ParseSeconds returns for more than seven
      // significant digits.
      if (*request.Interval > MostIntervalSeconds)
        throw Usage{"intervalo demasiado largo: " + text + " (como mucho 359999.99 segundos, 99:59:59.99)"};
    } else if (argument == "--png") {
      if (!(row.Options & OptionPng)) refuse();
      if (request.Png) throw Usage{"--png se da una sola vez"};
      request.Png = value();
    } else if (argument == "--retardo") {
      if (!(row.Options & OptionLag)) refuse();
      if (request.Lag) throw Usage{"--retardo se da una sola vez"};
      const std::string text = value();
      request.Lag = ParseLag(text);
      if (!request.Lag) throw Usage{"retardo no válido: " + text + " (de 1 a 10)"};
    } else {
      throw Usage{"opción desconocida: " + argument + " (valdo-informe --help)"};
    }
  }
  // These checks run only after every argument is read, so the order of the options does not
  // matter.
  if (request.Csv && request.Cp437) throw Usage{"--csv y --cp437 no van juntas (la tabla CSV es UTF-8)"};
  if (request.Csv && !row.Csv && !row.CsvRows) throw Usage{"el informe " + name + " no tiene tabla CSV"};
  if (!request.Csv && !row.Build && !row.Text) throw Usage{"el informe " + name + " solo se escribe con --csv"};
  if (request.Csv && request.Png) throw Usage{"--csv escribe los datos del gráfico: sobra --png"};
  // A picture report needs --png unless --csv writes its data instead.
  if ((row.Options & OptionPng) && !request.Png && !request.Csv) {
    throw Usage{"el informe " + name + " necesita --png FICHERO"};
  }
  // Only the number of files is checked here. Load gives each file the kind at the same position
  // in the row.
  if (request.Files.size() != row.Files.size()) {
    throw Usage{std::string(request.Files.size() < row.Files.size() ? "faltan ficheros" : "sobran ficheros") +
                ": valdo-informe " + name + " " + FilesLine(row)};
  }
  return request;
}

// The study read from the files, as the program reads them.
// The study read from the files, as the program reads them. Each file is
// opened by the exact bytes given; code page 437 is only for showing its name.
void Load(const Request& request, Model& model, InformeInput& input, std::ostream& err) {
  // Only the first transcription slot is loaded. A later one is still recorded in Files and
  // SystemFiles.
  bool transcriptionRead = false;
  for (std::size_t i = 0; i < request.Files.size(); ++i) {
    const std::string held = HeldName(request.Files[i]);
    input.Files.push_back(held);
    // Files and SystemFiles stay aligned by index, and JudgeInforme reads the second judge's file
    // at index 1 of both.
    input.SystemFiles.push_back(request.Files[i]);
    StudyFile file;
    int result = 0;
    switch (request.Row->Files[i]) {
      case InformeFile::Transcription:
        if (transcriptionRead) break;
        transcriptionRead = true;
        result = file.Open(request.Files[i]);
        if (result == 0) result = ReadTranscriptionFrom(file.Source(), model);
        input.TranscriptionFileName = held;
        break;
      case InformeFile::Partitions:
        result = file.Open(request.Files[i]);
        if (result == 0) result = ReadPartitionsFrom(file.Source(), model);
        input.PartitionFileName = held;
        break;
      // The second judge's file is only recorded here. Its report opens and reads it itself.
      case InformeFile::SecondTranscription:
        break;
    }
    // A study read only in part (NoMemory) would give a report of part of it.
    if (result != 0) throw InformeFileError(1, Cp437ShownFromUtf8(request.Files[i]), result);
    // A UTF-8 file has been read converted. The notice goes to err and does not change the exit
    // status.
    if (file.Encoding() == StudyEncoding::Utf8) {
      err << Program << ": " << request.Files[i] << ": fichero en UTF-8, convertido a código 437\n";
    }
  }
}

void CheckKeys(const Request& request, const Model& model, InformeChoices& choices) {
  // An unknown code or subject is a usage error (status 2).
  auto code = [&](const std::string& typed) {
    std::optional<std::string> key = PickedKey(model.Codes, typed);
    if (!key) throw Usage{"código desconocido: " + typed};
    return *key;
  };
  auto subject = [&](const std::string& typed) {
    std::optional<std::string> key = PickedKey(model.Subjects, typed);
    if (!key) throw Usage{"sujeto desconocido: " + typed};
    return *key;
  };
  if (request.Subject) choices.Subject = subject(*request.Subject);
  for (std::size_t i = 0; i < request.Codes.size(); ++i) {
    // The second code of a two-file report is the second file's, looked up
    // once the report has read it.
    const bool ofSecondFile = i == 1 && (request.Row->Options & OptionTwoCodes);
    choices.Codes.push_back(ofSecondFile ? request.Codes[i] : code(request.Codes[i]));
  }
  for (const auto& [typedCode, typedSubject] : request.Pairs) {
    // An empty side stays empty; only the sides that were typed are looked up.
    choices.Pairs.push_back({typedCode.empty() ? std::string() : code(typedCode),
                             typedSubject.empty() ? std::string() : subject(typedSubject)});
  }
  // Copies the remaining parsed options into the choices that the report builders read.
  choices.Interval = request.Interval;
  choices.Png = request.Png;
  choices.Lag = request.Lag;
}

}  // namespace

// Refuses, as a usage error, a key longer than KeyLength or one whose converted form differs in
// length from its shown form. Otherwise it returns the catalogue's stored key.
std::optional<std::string> PickedKey(const CatalogList& list, std::string_view typed) {
  const std::string key = Cp437FromUtf8(typed);
  if (key.size() > KeyLength || key.size() != Cp437ShownFromUtf8(typed).size())
    throw Usage{"clave no válida: " + std::string(typed) + " (hasta " + std::to_string(KeyLength) + " caracteres)"};
  // The padded form is tried first, as the lists complete keys (to 4 characters, per the help).
  // The key as typed is tried only if that misses.
  const CatalogEntry* entry = FindEntry(list, PadKey(key).View());
  if (entry == nullptr) entry = FindEntry(list, key);
  if (entry == nullptr) return std::nullopt;
  return entry->Key().Str();
}

// Both the message and the name are code-page text converted to UTF-8. With an empty name only the
// message is given, as in the phi checks.
InformeError InformeFileError(int status, const std::string& name, int message) {
  const std::string text = Utf8FromCp437(MessageText(message));
  return InformeError{status, name.empty() ? text : Utf8FromCp437(name) + ": " + text};
}

int RunInforme(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
  return RunInformeTable(InformeTable(), arguments, out, err);
}

int RunInformeTable(const std::vector<InformeRow>& table, const std::vector<std::string>& arguments,
                    std::ostream& out, std::ostream& err) {
  // --help or -h anywhere, even in the place of an option's value, writes the help before any
  // parsing. It returns status 0 unless the flush fails.
  for (const std::string& argument : arguments) {
    if (argument == "--help" || argument == "-h") {
      WriteHelp(table, out);
      return out.flush() ? 0 : 1;
    }
  }
  try {
    const Request request = Parse(table, arguments);
    Model model;
    // Model comes first because input is initialised from it. Load then fills the model while
    // recording the file names in input.
    InformeInput input{model, {}, {}, "NoName.TRN", "NoName.PRT", {}};
    Load(request, model, input, err);
    // Keys are resolved after loading because they are looked up in the loaded catalogues.
    CheckKeys(request, model, input.Choices);
    if (request.Csv) {
      const auto write = [&](std::string_view text) {
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        return static_cast<bool>(out);
      };
      bool csvWritten = false;
      // A row with CsvRows streams its rows through the writer. Otherwise the whole table is built
      // first and then written.
      if (request.Row->CsvRows) {
        CsvWriter writer(write);
        request.Row->CsvRows(input, writer);
        csvWritten = writer.Finish();
      } else {
        csvWritten = WriteCsv(request.Row->Csv(input), write);
      }
      // Either a failed write or a failed flush gives status 1 with a single message.
      if (!csvWritten || !out.flush()) {
        err << Program << ": error de escritura en la salida\n";
        return 1;
      }
      return 0;
    }
    OutputPrinter printer(out, request.Cp437);
    bool written = false;
    if (request.Row->Text) {
      written = printer.Write(request.Row->Text(input));
    } else {
      // Built first: a report may name another file in use in its headers.
      const ReportDocument doc = request.Row->Build(input);
      // A picture report ends here with status 0 once built. Nothing is printed and EndReport is
      // not called.
      if (request.Row->Options & OptionPng) return 0;
      written = WriteReport(doc, input.TranscriptionFileName, printer);
    }
    // EndReport runs even when the writing failed, so the stream is flushed before the error is
    // reported.
    if (!printer.EndReport() || !written) {
      err << Program << ": error de escritura en la salida\n";
      return 1;
    }
    return 0;
  } catch (const Usage& usage) {
    err << Program << ": " << usage.Message << '\n';
    return 2;
  } catch (const InformeError& error) {
    err << Program << ": " << error.Message << '\n';
    return error.Status;
  } catch (const std::bad_alloc&) {
    err << Program << ": " << Utf8FromCp437(MessageText(MessageNumber::NoMemory)) << '\n';
    return 1;
  }
}

}  // namespace valdo
