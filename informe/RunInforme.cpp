#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <ostream>

#include "formats/PartitionFile.h"
#include "formats/TranscriptionFile.h"
#include "informe/Informe.h"
#include "model/KeyCell.h"
#include "model/MemoryFloor.h"
#include "model/MessageNumbers.h"
#include "platform/CodePage.h"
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
  OutputPrinter(std::ostream& out, bool cp437) : Out(out), Cp437(cp437) {}
  bool Write(std::string_view bytes) override {
    if (Cp437) {
      Out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    } else {
      Converted.clear();
      AppendUtf8Report(Converted, bytes);
      Out.write(Converted.data(), static_cast<std::streamsize>(Converted.size()));
    }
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
  return {};
}

std::string FilesLine(const InformeRow& row) {
  std::string line;
  for (InformeFile kind : row.Files) line += (line.empty() ? "" : " ") + FileKindName(kind);
  return line;
}

std::string OptionsLine(unsigned options) {
  std::string line;
  auto add = [&](const char* text) { line += (line.empty() ? "" : " ") + std::string(text); };
  if (options & OptionSubject) add("[--sujeto CLAVE]");
  if (options & OptionTwoCodes) {
    add("[--codigo CLAVE [--codigo CLAVE]]");
  } else if (options & OptionCode) {
    add("[--codigo CLAVE]");
  }
  if (options & OptionPairs) add("[--par CÓDIGO:SUJETO [--par CÓDIGO:SUJETO]]");
  if (options & OptionInterval) add("[--intervalo SEGUNDOS]");
  if (options & OptionPng) add("--png FICHERO");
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
std::string HeldName(const std::string& argument) {
  namespace fs = std::filesystem;
  std::error_code error;
  fs::path path = fs::absolute(fs::path(argument), error);
  if (error) return Cp437FromUtf8(argument);
  fs::path directory = fs::canonical(path.parent_path(), error);
  if (error) directory = path.parent_path().lexically_normal();
  return Cp437FromUtf8((directory / path.filename()).string());
}

// The entry key that the picker would hand over for a typed key, or none.
std::optional<std::string> PickedKey(const CatalogList& list, std::string_view typed) {
  const std::string key = Cp437FromUtf8(typed);
  const CatalogEntry* entry = FindEntry(list, PadKey(key).View());
  if (entry == nullptr) entry = FindEntry(list, key);
  if (entry == nullptr) return std::nullopt;
  return entry->Key().Str();
}

std::optional<double> ParseSeconds(const std::string& text) {
  if (text.empty()) return std::nullopt;
  char* end = nullptr;
  errno = 0;
  const double value = std::strtod(text.c_str(), &end);
  if (errno != 0 || end != text.c_str() + text.size() || !std::isfinite(value) || value < 0) return std::nullopt;
  return value;
}

struct Request {
  const InformeRow* Row = nullptr;
  bool Cp437 = false;
  bool Csv = false;
  std::vector<std::string> Files;
  std::optional<std::string> Subject;
  std::vector<std::string> Codes;
  std::vector<std::pair<std::string, std::string>> Pairs;
  std::optional<double> Interval;
  std::optional<std::string> Png;
};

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
    if (argument.size() < 2 || argument.compare(0, 2, "--") != 0) {
      request.Files.push_back(argument);
      continue;
    }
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
      const std::size_t most = (row.Options & OptionTwoCodes) ? 2 : 1;
      if (request.Codes.size() == most) throw Usage{"demasiadas veces --codigo"};
      request.Codes.push_back(value());
    } else if (argument == "--par") {
      if (!(row.Options & OptionPairs)) refuse();
      if (request.Pairs.size() == 2) throw Usage{"demasiadas veces --par"};
      const std::string pair = value();
      const std::size_t colon = pair.find(':');
      if (colon == std::string::npos) throw Usage{"par no válido: " + pair + " (CÓDIGO:SUJETO)"};
      request.Pairs.emplace_back(pair.substr(0, colon), pair.substr(colon + 1));
    } else if (argument == "--intervalo") {
      if (!(row.Options & OptionInterval)) refuse();
      if (request.Interval) throw Usage{"--intervalo se da una sola vez"};
      const std::string text = value();
      // "optimo": the interval that the PHI window proposes, as when none is given.
      if (text == "optimo") continue;
      request.Interval = ParseSeconds(text);
      if (!request.Interval) throw Usage{"número no válido: " + text};
    } else if (argument == "--png") {
      if (!(row.Options & OptionPng)) refuse();
      if (request.Png) throw Usage{"--png se da una sola vez"};
      request.Png = value();
    } else {
      throw Usage{"opción desconocida: " + argument + " (valdo-informe --help)"};
    }
  }
  if (request.Csv && request.Cp437) throw Usage{"--csv y --cp437 no van juntas (la tabla CSV es UTF-8)"};
  if (request.Csv && !row.Csv && !row.CsvRows) throw Usage{"el informe " + name + " no tiene tabla CSV"};
  if (!request.Csv && !row.Build && !row.Text) throw Usage{"el informe " + name + " solo se escribe con --csv"};
  if (request.Csv && request.Png) throw Usage{"--csv escribe los datos del gráfico: sobra --png"};
  if ((row.Options & OptionPng) && !request.Png && !request.Csv) {
    throw Usage{"el informe " + name + " necesita --png FICHERO"};
  }
  if (request.Files.size() != row.Files.size()) {
    throw Usage{std::string(request.Files.size() < row.Files.size() ? "faltan ficheros" : "sobran ficheros") +
                ": valdo-informe " + name + " " + FilesLine(row)};
  }
  return request;
}

// The study read from the files, as the program reads them.
void Load(const Request& request, Model& model, InformeInput& input) {
  bool transcriptionRead = false;
  for (std::size_t i = 0; i < request.Files.size(); ++i) {
    const std::string name = Cp437FromUtf8(request.Files[i]);
    const std::string held = HeldName(request.Files[i]);
    input.Files.push_back(held);
    int result = 0;
    switch (request.Row->Files[i]) {
      case InformeFile::Transcription:
        if (transcriptionRead) break;
        transcriptionRead = true;
        result = ReadTranscription(name, model);
        input.TranscriptionFileName = held;
        break;
      case InformeFile::Partitions:
        result = ReadPartitions(name, model);
        input.PartitionFileName = held;
        break;
      case InformeFile::SecondTranscription:
        break;
    }
    // A study read only in part (NoMemory) would give a report of part of it.
    if (result != 0) throw InformeError{1, name + ": " + MessageText(result)};
  }
}

void CheckKeys(const Request& request, const Model& model, InformeChoices& choices) {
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
  for (const std::string& typed : request.Codes) choices.Codes.push_back(code(typed));
  for (const auto& [typedCode, typedSubject] : request.Pairs) {
    choices.Pairs.push_back({typedCode.empty() ? std::string() : code(typedCode),
                             typedSubject.empty() ? std::string() : subject(typedSubject)});
  }
  choices.Interval = request.Interval;
  choices.Png = request.Png;
}

}  // namespace

int RunInforme(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
  return RunInformeTable(InformeTable(), arguments, out, err);
}

int RunInformeTable(const std::vector<InformeRow>& table, const std::vector<std::string>& arguments,
                    std::ostream& out, std::ostream& err) {
  for (const std::string& argument : arguments) {
    if (argument == "--help" || argument == "-h") {
      WriteHelp(table, out);
      return out.flush() ? 0 : 1;
    }
  }
  try {
    const Request request = Parse(table, arguments);
    Model model;
    InformeInput input{model, {}, "NoName.TRN", "NoName.PRT", {}};
    Load(request, model, input);
    CheckKeys(request, model, input.Choices);
    if (request.Csv) {
      const auto write = [&](std::string_view text) {
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        return static_cast<bool>(out);
      };
      bool csvWritten = false;
      if (request.Row->CsvRows) {
        CsvWriter writer(write);
        request.Row->CsvRows(input, writer);
        csvWritten = writer.Finish();
      } else {
        csvWritten = WriteCsv(request.Row->Csv(input), write);
      }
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
      if (request.Row->Options & OptionPng) return 0;
      written = WriteReport(doc, input.TranscriptionFileName, printer);
    }
    if (!printer.EndReport() || !written) {
      err << Program << ": error de escritura en la salida\n";
      return 1;
    }
    return 0;
  } catch (const Usage& usage) {
    err << Program << ": " << usage.Message << '\n';
    return 2;
  } catch (const InformeError& error) {
    err << Program << ": " << Utf8FromCp437(error.Message) << '\n';
    return error.Status;
  } catch (const std::bad_alloc&) {
    err << Program << ": " << Utf8FromCp437(MessageText(MessageNumber::NoMemory)) << '\n';
    return 1;
  }
}

}  // namespace valdo
