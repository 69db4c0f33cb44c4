#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formats/LineReader.h"

namespace valdo {
namespace {

struct LineCase {
  std::string Bytes;
  std::size_t Keep;
  std::vector<std::string> Lines;
};

// Reads every line the way the file readers do: AtEnd between lines.
std::vector<std::string> AllLines(std::string_view bytes, std::size_t keep, std::size_t blockSize) {
  MemorySource source(bytes);
  LineReader reader(source, blockSize);
  std::vector<std::string> lines;
  while (!reader.AtEnd()) {
    std::string_view line = reader.ReadLine(keep);
    reader.AtEnd();  // may read the next block; the line must survive it
    lines.emplace_back(line);
  }
  EXPECT_EQ(reader.ReadLine(keep), "");
  return lines;
}

TEST(LineReader, SplitsAndCutsLinesWhateverTheBlockSize) {
  using namespace std::string_literals;
  const std::vector<LineCase> cases = {
      {"", 10, {}},
      {"ab\r\ncd\r\n", 10, {"ab", "cd"}},
      {"ab\ncd", 10, {"ab", "cd"}},                    // LF alone; no end on the last line
      {"ab\r\ncd\r", 10, {"ab", "cd"}},                // cut between CR and LF
      {"a\rb\r\n", 10, {"a\rb"}},                      // a lone CR is text
      {"a\0b\r\n\0\r\n"s, 10, {"a\0b"s, "\0"s}},       // NUL never ends a line
      {"\r\n\r\n", 10, {"", ""}},
      {"abcdefgh\r\nxy\r\n", 3, {"abc", "xy"}},        // cut, the rest skipped
      {"abc\r\r\n", 3, {"abc"}},                       // CR just past the kept bytes
      {"abc\r\n", 3, {"abc"}},
      {"abcd\r", 4, {"abcd"}},
      {"abc\r\r\n", 4, {"abc\r"}},
  };
  for (const LineCase& c : cases) {
    for (std::size_t block : {1, 2, 3, 5, 64}) {
      EXPECT_EQ(AllLines(c.Bytes, c.Keep, block), c.Lines) << "block " << block << " input " << c.Bytes;
    }
  }
}

TEST(LineReader, LineOfMegabytesIsOneCutLine) {
  std::string bytes(3 << 20, 'x');
  bytes += "\r\nnext\r\n";
  EXPECT_EQ(AllLines(bytes, 263, LineReader::DefaultBlockSize),
            (std::vector<std::string>{std::string(263, 'x'), "next"}));
}

}  // namespace
}  // namespace valdo
