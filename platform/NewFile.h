#pragma once
// Writing a file that must not replace anything: the bytes go to a hidden
// temporary file beside the target and reach the target's name only if no
// file, link or other entry is there (an atomic rename that refuses an
// existing name, or a hard link where the file system lacks that rename).
// So a name taken in the meantime, even by another program, is never
// overwritten, and no half-written file ever shows under the name.
#include <string>
#include <string_view>

namespace valdo {

struct NewFileResult {
  int Error = 0;      // 0, or the error number the user sees (FileErrorNumber)
  std::string Path;   // the name written (system bytes), when Error is 0
};

// Writes bytes under stem + suffix, or when that name exists under
// stem + "-2" + suffix, stem + "-3" + suffix and so on (up to 999). Paths are
// system bytes.
NewFileResult WriteNumberedNewFile(const std::string& stem, std::string_view suffix, std::string_view bytes);

}  // namespace valdo
