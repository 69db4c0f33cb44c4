// valdo-informe INFORME [opciones] FICHERO...
#include <iostream>
#include <string>
#include <vector>

#include "informe/Informe.h"
#include "platform/FileIo.h"

int main(int argc, char** argv) {
  valdo::TreatFileSizeLimitAsError();
  // Unties the C++ streams from C stdio for faster output.
  std::ios::sync_with_stdio(false);
  // The arguments skip argv[0], the program's name.
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  // The exit status is whatever RunInforme returns.
  return valdo::RunInforme(arguments, std::cout, std::cerr);
}
