#pragma once
// Tables of comma- or tab-separated fields, as spreadsheets and other
// programs write them: a field may be quoted ("..."), a doubled quote inside
// stands for one, and a quoted field may hold separators and line ends.
// Lines end in LF or CR LF; blank lines are skipped.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace valdo {

// The text without a leading UTF-8 byte-order mark.
std::string_view WithoutByteOrderMark(std::string_view text);

// The separator a table uses, told by its first line: a tab when the line
// holds one, else a comma.
char SeparatorOf(std::string_view text);

// Reads one row at a time; fields keep their bytes unchanged.
class DelimitedReader {
 public:
  DelimitedReader(std::string_view text, char separator) : Text(text), Separator(separator) {}

  // The next row into fields; false at the end of the text. Throws
  // ImportError for a quote left open or text after a closing quote.
  bool Next(std::vector<std::string>& fields);

  // The line on which the row just read begins (from 1).
  std::size_t RowLine() const { return StartLine; }

 private:
  std::string_view Text;
  char Separator;
  std::size_t Position = 0;
  std::size_t Line = 1;
  std::size_t StartLine = 0;
};

}  // namespace valdo
