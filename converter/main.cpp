// cnv1to2 fichero_entrada fichero_salida
#include <iostream>
#include <string>
#include <vector>

#include "converter/Converter.h"
#include "platform/FileIo.h"
#include "platform/Memory.h"

// Passes the arguments after the program's name, standard output and the system memory gauge to
// RunConverter, whose result becomes the exit status.
int main(int argc, char** argv) {
  valdo::TreatFileSizeLimitAsError();
  std::vector<std::string> arguments(argv + 1, argv + argc);
  valdo::SystemMemoryGauge memory;
  return valdo::RunConverter(arguments, std::cout, memory);
}
