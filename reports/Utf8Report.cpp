/*
 * Converts a report's code page 437 bytes to UTF-8 one byte at a time. Printable ASCII, CR, LF and
 * form feed pass unchanged, and every other byte is mapped through UnicodeOfCp437.
 */
#include "reports/Utf8Report.h"

#include "platform/CodePage.h"

namespace valdo {

void AppendUtf8Report(std::string& out, std::string_view cp437) {
  for (char c : cp437) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte >= 32 && byte < 127) || byte == '\r' || byte == '\n' || byte == '\x0C') {
      out.push_back(c);
    } else {
      AppendUtf8(out, UnicodeOfCp437(byte));
    }
  }
}

std::string Utf8Report(std::string_view cp437) {
  std::string out;
  out.reserve(cp437.size() + cp437.size() / 8);
  AppendUtf8Report(out, cp437);
  return out;
}

}  // namespace valdo
