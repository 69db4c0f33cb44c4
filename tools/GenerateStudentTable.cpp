// Writes the table of Student's t that the program ships (data/STIDENT.TBL),
// computed from the t distribution: valdo-tabla-student [FILE] (standard
// output without FILE).
#include <cstdio>
#include <string>

#include "analysis/StudentTable.h"

int main(int argc, char** argv) {
  const std::string text = valdo::StudentTableText();
  std::FILE* out = argc > 1 ? std::fopen(argv[1], "wb") : stdout;
  if (!out) {
    std::perror(argv[1]);
    return 1;
  }
  const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
  const bool closed = (out == stdout ? std::fflush(out) : std::fclose(out)) == 0;
  return written && closed ? 0 : 1;
}
