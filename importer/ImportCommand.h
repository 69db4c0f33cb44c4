#pragma once
// valdo-importar: a table of events (CSV or TSV) turned into a study file.
//
//   valdo-importar [--codigos CODIGOS.csv] [--sujetos SUJETOS.csv]
//                  [--reloj HH:MM:SS.CC] [--reemplazar] EVENTOS.csv -o ESTUDIO.TRN
//
// All or nothing: the output is written only when every table was read
// whole, through a temporary file renamed into place. Status 0 on success,
// 1 when a file cannot be read or written (or a line cannot be read), 2 for
// a command line that is not of this form. Notes, faults and the summary go
// to err; the generated keys to out.
#include <iosfwd>
#include <string>
#include <vector>

namespace valdo {

int RunImporter(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

}  // namespace valdo
