// valdo-importar [opciones] EVENTOS.csv -o ESTUDIO.TRN
#include <iostream>
#include <string>
#include <vector>

#include "importer/ImportCommand.h"

// Passes the command-line arguments, without the program name, to RunImporter with the standard
// streams and returns its exit status.
int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  return valdo::RunImporter(arguments, std::cout, std::cerr);
}
