/*
 * Turns an event table into a study file, in a fixed order. --help is looked for first; then Parse
 * builds a Request, CheckOutput refuses an unsafe output path before any input is read, ReadWhole
 * loads every table into memory, ImportStudy fills a Model and ImportNotes, and only then SafeSave
 * writes and commits the output. Faults travel as two exception types, Usage for the command line
 * and Failure for files and unreadable lines. RunImporter alone turns them into a message on err
 * and exit status 2 or 1; running out of memory also gives 1. Notes and the summary are written
 * only after the output has been committed.
 */
#include "importer/ImportCommand.h"

#include <cstdint>
#include <new>
#include <optional>
#include <ostream>
#include <string_view>

#include "formats/TextSink.h"
#include "formats/TranscriptionFile.h"
#include "importer/EventImport.h"
#include "importer/EventTime.h"
#include "model/MessageNumbers.h"
#include "model/Messages.h"
#include "platform/CodePage.h"
#include "platform/FileIo.h"
#include "platform/PathKind.h"

namespace valdo {

namespace {

// Leads every message written to err, so the user can tell which program spoke.
constexpr std::string_view Program = "valdo-importar";

// Printed unchanged for -h or --help, wherever that argument stands among the others.
constexpr std::string_view Help =
    "Uso: valdo-importar [opciones] EVENTOS.csv -o ESTUDIO.TRN\n"
    "\n"
    "Convierte una tabla de eventos (CSV o TSV, UTF-8, con o sin marca de orden\n"
    "de bytes) en un fichero de transcripción.\n"
    "\n"
    "Opciones:\n"
    "  -o ESTUDIO.TRN          el fichero que se crea (obligatorio)\n"
    "  --codigos CODIGOS.csv   el catálogo de códigos: columnas clave,descripcion\n"
    "  --sujetos SUJETOS.csv   el catálogo de sujetos: columnas clave,descripcion\n"
    "  --reloj HH:MM:SS.CC     el reloj de la observación (si no, el tiempo del\n"
    "                          último registro)\n"
    "  --reemplazar            sustituye un ESTUDIO.TRN que ya exista\n"
    "  -h, --help              muestra esta ayuda\n"
    "\n"
    "La tabla de eventos:\n"
    "  El separador es el tabulador si la primera línea tiene alguno, si no la\n"
    "  coma. Los campos pueden ir entre comillas (\"\" es una comilla).\n"
    "  La cabecera nombra las columnas: tiempo o tiempo_s, codigo, sujeto y,\n"
    "  si se quiere, registro, par y observacion (las que escribe\n"
    "  valdo-informe transcripcion --csv). Las filas con el mismo registro\n"
    "  forman un registro, cada par en el lugar que dice par (1 a 3); sin\n"
    "  registro cada fila es un registro.\n"
    "  Sin cabecera, una tabla de tres campos separados por tabuladores se lee\n"
    "  como segundos, sujeto y conducta.\n"
    "  Tiempos: segundos (12.5), hh:mm:ss.cc, hh:mm:ss o mm:ss, de 0 a\n"
    "  99:59:59.99; las centésimas se redondean, la mitad hacia arriba.\n"
    "\n"
    "Catálogos:\n"
    "  Con --codigos o --sujetos, las claves son las de la tabla, en su orden;\n"
    "  una clave usada que falte se añade sin descripción y se avisa.\n"
    "  Sin catálogo, un nombre de hasta 4 caracteres es la clave; uno más largo\n"
    "  recibe una clave hecha de sus primeras letras en mayúsculas (con cifras\n"
    "  si hace falta) y el nombre como descripción; la salida estándar lista\n"
    "  esas claves.\n"
    "\n"
    "Los textos pasan al código 437; los caracteres que no tiene se cambian por\n"
    "\"?\". Una clave con un carácter que no tiene es un error. Una observación\n"
    "de más de 231 caracteres se corta, con un aviso.\n"
    "\n"
    "Los registros se escriben por orden de tiempo; los de igual tiempo, en el\n"
    "orden de la tabla.\n"
    "\n"
    "Todo o nada: una línea que no se puede leer detiene la importación con\n"
    "\"línea N: \" y el motivo, y no se escribe nada. El fichero se escribe\n"
    "aparte y se pone en su sitio al final; nunca a través de un enlace ni\n"
    "sobre algo que no sea un fichero normal.\n"
    "\n"
    "Estado de salida: 0 si se creó el estudio (con un resumen en la salida de\n"
    "errores), 1 si un fichero no se pudo leer o escribir, 2 si la línea de\n"
    "órdenes no es válida.\n";

// Thrown for a command line that is not of the accepted form; RunImporter turns it into exit
// status 2.
struct Usage {
  std::string Message;
};

// Thrown when a file cannot be read or written, or a table line cannot be imported; RunImporter
// turns it into exit status 1.
struct Failure {
  std::string Message;  // UTF-8
};

// Codes and Subjects are set only when their option was given, so an empty optional means the keys
// are generated from the names. Clock is in hundredths and has already been checked against
// LargestEventTime.
struct Request {
  std::optional<std::string> Codes;
  std::optional<std::string> Subjects;
  std::optional<std::int64_t> Clock;
  bool Replace = false;
  std::string Events;
  std::string Output;
};

// Makes one pass over the arguments, so options and the events file may come in any order. Every
// option that takes a value may appear only once; --reemplazar may be repeated. The events file
// and -o are checked only after the loop.
Request Parse(const std::vector<std::string>& arguments) {
  Request request;
  bool haveEvents = false;
  bool haveOutput = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // Advances i past the value, so the loop's own ++i moves on to the next option. With no
    // argument left it throws, naming the option that lacked its value.
    auto value = [&]() -> std::string {
      if (i + 1 >= arguments.size()) throw Usage{"falta el valor de " + argument};
      return arguments[++i];
    };
    if (argument == "--codigos") {
      if (request.Codes) throw Usage{"--codigos se da una sola vez"};
      request.Codes = value();
    } else if (argument == "--sujetos") {
      if (request.Subjects) throw Usage{"--sujetos se da una sola vez"};
      request.Subjects = value();
    } else if (argument == "--reloj") {
      if (request.Clock) throw Usage{"--reloj se da una sola vez"};
      const std::string text = value();
      // ParseEventTime hands back times larger than the largest record time, so the bound is
      // checked here. Anything above 35999999 hundredths (99:59:59.99) is refused as a usage
      // error, as is text that is not a time.
      request.Clock = ParseEventTime(text);
      if (!request.Clock || *request.Clock > LargestEventTime) throw Usage{"reloj no válido: " + text + " (HH:MM:SS.CC)"};
    } else if (argument == "--reemplazar") {
      request.Replace = true;
    } else if (argument == "-o") {
      if (haveOutput) throw Usage{"-o se da una sola vez"};
      request.Output = value();
      haveOutput = true;
    } else if (argument.size() > 1 && argument[0] == '-') {
      throw Usage{"opción desconocida: " + argument + " (valdo-importar --help)"};
    } else {
      if (haveEvents) throw Usage{"sobra un fichero: " + argument};
      request.Events = argument;
      haveEvents = true;
    }
  }
  if (!haveEvents) throw Usage{"falta la tabla de eventos (valdo-importar --help)"};
  if (!haveOutput) throw Usage{"falta -o ESTUDIO.TRN"};
  return request;
}

// The message text is code page 437 and is converted to UTF-8 for the terminal; the file name is
// used as given.
std::string FileError(const std::string& name, int number) {
  return name + ": " + Utf8FromCp437(MessageText(number));
}

// Reads in chunks that start at 64 KiB and double up to 16 MiB. The string is grown before each
// read and cut back to what was read, so it ends holding exactly the file's bytes. A read of 0
// ends the loop, and the error is checked only then, so a failing read becomes a Failure rather
// than a short table.
std::string ReadWhole(const std::string& name) {
  InputFile file;
  if (const int error = file.Open(name)) throw Failure{FileError(name, error)};
  std::string bytes;
  std::size_t size = 1 << 16;
  while (true) {
    const std::size_t at = bytes.size();
    bytes.resize(at + size);
    const std::size_t got = file.Read(bytes.data() + at, size);
    bytes.resize(at + got);
    if (got == 0) break;
    if (size < (std::size_t{1} << 24)) size *= 2;
  }
  if (file.Error() != 0) throw Failure{FileError(name, file.Error())};
  return bytes;
}

// The output may be created, or replaced when asked, but only as a regular
// file of its own: never through a link, never over an input.
void CheckOutput(const Request& request) {
  // Only a missing path, or a regular file with --reemplazar, lets the check go on to the inputs.
  switch (KindOfPath(request.Output)) {
    case PathKind::Missing:
      break;
    case PathKind::Regular:
      if (!request.Replace) throw Failure{request.Output + ": ya existe (--reemplazar para sustituirlo)"};
      break;
    case PathKind::Link:
      throw Failure{request.Output + ": es un enlace; no se escribe a través de él"};
    case PathKind::Other:
      throw Failure{request.Output + ": no es un fichero normal"};
  }
  // Wrapping Events in an optional gives the list one element type. Catalogues that were not given
  // are empty and skipped.
  for (const std::optional<std::string>& input : {std::optional(request.Events), request.Codes, request.Subjects}) {
    if (input && SameExistingFile(*input, request.Output)) {
      throw Failure{request.Output + ": es el mismo fichero que " + *input};
    }
  }
}

std::string FaultPlace(const Request& request, const ImportFault& fault) {
  const std::string& name = fault.Table == ImportTable::Codes      ? *request.Codes
                            : fault.Table == ImportTable::Subjects ? *request.Subjects
                                                                   : request.Events;
  return name + ": " + (fault.Line != 0 ? "línea " + std::to_string(fault.Line) + ": " : std::string());
}

// Keys are padded with spaces, so the trailing spaces are cut before conversion. For a key of only
// spaces, find_last_not_of gives npos, and npos + 1 wraps to 0, giving an empty key.
void WriteKeyList(std::ostream& err, std::string_view what, const std::vector<std::string>& keys) {
  if (keys.empty()) return;
  err << Program << ": " << what << " que faltaban en su catálogo, añadidos sin descripción:";
  for (const std::string& key : keys) err << ' ' << Utf8FromCp437(std::string_view(key).substr(0, key.find_last_not_of(' ') + 1));
  err << '\n';
}

// One line per generated key, "codigo KEY", a tab, then the full name.
void WriteNames(std::ostream& out, std::string_view what, const std::vector<KeyOfName>& names) {
  for (const KeyOfName& name : names) out << what << ' ' << Utf8FromCp437(name.Key) << '\t' << Utf8FromCp437(name.Name) << '\n';
}

// The generated keys go to out and every warning goes to err; a warning is written only when its
// count is not zero.
void WriteNotes(const ImportNotes& notes, std::ostream& out, std::ostream& err) {
  WriteNames(out, "codigo", notes.CodeNames);
  WriteNames(out, "sujeto", notes.SubjectNames);
  WriteKeyList(err, "códigos", notes.AddedCodes);
  WriteKeyList(err, "sujetos", notes.AddedSubjects);
  if (notes.Replaced != 0) {
    err << Program << ": aviso: " << notes.Replaced
        << " caracteres sin forma en el código 437 se han cambiado por \"?\"\n";
  }
  if (notes.CutObservations != 0) {
    err << Program << ": aviso: " << notes.CutObservations
        << " observaciones de más de 231 caracteres cortadas (la primera en la línea " << notes.FirstCutLine << ")\n";
  }
  if (notes.CutDescriptions != 0) {
    err << Program << ": aviso: " << notes.CutDescriptions << " descripciones de más de 100 caracteres cortadas\n";
  }
}

}  // namespace

// The help scan runs before parsing, so "-h" wins even beside arguments that would be a usage
// error. The exit status then depends only on whether out could be flushed.
int RunImporter(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
  for (const std::string& argument : arguments) {
    if (argument == "--help" || argument == "-h") {
      out << Help;
      return out.flush() ? 0 : 1;
    }
  }
  try {
    const Request request = Parse(arguments);
    CheckOutput(request);
    const std::string events = ReadWhole(request.Events);
    // A catalogue file is read only when it was named; otherwise it stays nullopt.
    const std::optional<std::string> codes = request.Codes ? std::optional(ReadWhole(*request.Codes)) : std::nullopt;
    const std::optional<std::string> subjects =
        request.Subjects ? std::optional(ReadWhole(*request.Subjects)) : std::nullopt;
    // The catalogue texts are added only when they were read.
    ImportTables tables{events, std::nullopt, std::nullopt, request.Clock};
    if (codes) tables.Codes = *codes;
    if (subjects) tables.Subjects = *subjects;
    Model model;
    ImportNotes notes;
    // Any import fault stops here, before the output is created, so nothing is written.
    if (const std::optional<ImportFault> fault = ImportStudy(tables, model, notes)) {
      throw Failure{FaultPlace(request, *fault) + fault->Reason};
    }
    // Commit runs only when Create succeeded; a nonzero number from either becomes one Failure
    // that names the output.
    SafeSave file;
    int result = file.Create(request.Output);
    if (result == 0) {
      TextSink sink(file);
      WriteTranscriptionTo(sink, model);
      result = file.Commit();
    }
    if (result != 0) throw Failure{FileError(request.Output, result)};
    // Reached only after a successful commit, so the key list and the summary describe a file that
    // exists.
    WriteNotes(notes, out, err);
    err << Program << ": " << CountRecords(model.Transcript) << " registros, " << CountEntries(model.Codes)
        << " códigos, " << CountEntries(model.Subjects) << " sujetos -> " << request.Output << '\n';
    out.flush();
    return 0;
  } catch (const Usage& usage) {
    err << Program << ": " << usage.Message << '\n';
    return 2;
  } catch (const Failure& failure) {
    err << Program << ": " << failure.Message << '\n';
    return 1;
  } catch (const std::bad_alloc&) {
    err << Program << ": " << Utf8FromCp437(MessageText(MessageNumber::NoMemory)) << '\n';
    return 1;
  }
}

}  // namespace valdo
