#pragma once
// An error as the system reports it (an errno value), kept apart from the
// message numbers the user sees: FileErrorNumber (platform/Directory.h) turns
// one into the other, SystemErrorText says it in Spanish.
#include <string_view>

namespace valdo {

struct SystemError {
  int Errno = 0;
};

// The Spanish text of the error (UTF-8), from one table; an error the table
// lacks reads "error del sistema".
std::string_view SystemErrorText(SystemError error);

}  // namespace valdo
