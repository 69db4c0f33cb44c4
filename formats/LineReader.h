#pragma once
// Lines of a text file, read in large blocks.
//
// A line ends at LF; a CR just before the LF (or just before the end of the
// file) belongs to the line end. Every other byte, NUL and a lone CR
// included, is part of the line. A line longer than the reader keeps is cut:
// the rest of it is skipped, never read as another line.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/FileIo.h"

namespace valdo {

class LineReader {
 public:
  static constexpr std::size_t DefaultBlockSize = 1 << 20;

  // blockSize is the largest read from the source (small in tests, to put
  // line ends across block boundaries). Reads start at a small block and
  // double up to it, so that a short file costs no large buffer.
  explicit LineReader(ByteSource& source, std::size_t blockSize = DefaultBlockSize);

  // True when every byte of the source has been read. The line just read may
  // have been the last one.
  bool AtEnd();

  // The next line without its end, cut to its first `keep` bytes; an empty
  // text at the end. The view stays valid until the next ReadLine (AtEnd
  // does not disturb it).
  std::string_view ReadLine(std::size_t keep);

  // 0, or the error number of a failed read (which reads as the end).
  int Error() const { return Source.Error(); }

 private:
  bool Refill();

  ByteSource& Source;
  std::size_t BlockLimit;
  std::vector<char> Block;
  std::size_t Position = 0;
  std::size_t Filled = 0;
  bool Exhausted = false;
  std::string Carry;
};

}  // namespace valdo
