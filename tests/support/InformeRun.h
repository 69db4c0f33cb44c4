#pragma once
// Runs valdo-informe inside the test and keeps its status and both streams.
#include <sstream>
#include <string>
#include <vector>

#include "informe/Informe.h"

namespace valdo::test {

struct Outcome {
  int Status;
  std::string Out;
  std::string Err;
};

inline Outcome Informe(const std::vector<std::string>& arguments) {
  std::ostringstream out, err;
  const int status = RunInforme(arguments, out, err);
  return {status, out.str(), err.str()};
}

}  // namespace valdo::test
