#pragma once
// Why an import stops: the line of the input where reading failed (0 when
// the fault is not in a line) and the reason, a UTF-8 text for the user.
#include <cstddef>
#include <string>

namespace valdo {

struct ImportError {
  std::size_t Line = 0;
  std::string Reason;
};

}  // namespace valdo
