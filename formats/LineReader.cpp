#include "formats/LineReader.h"

#include <algorithm>
#include <cstring>

namespace valdo {

namespace {

constexpr std::size_t FirstBlockSize = 4096;

}  // namespace

LineReader::LineReader(ByteSource& source, std::size_t blockSize)
    : Source(source),
      BlockLimit(std::max<std::size_t>(blockSize, 1)),
      Block(std::min(BlockLimit, FirstBlockSize)) {}

bool LineReader::Refill() {
  if (Exhausted) return false;
  // Grow only while the source fills whole blocks: a short file, or a source
  // that hands out small pieces, never needs a large buffer.
  if (Filled == Block.size() && Block.size() < BlockLimit) Block.resize(std::min(BlockLimit, Block.size() * 2));
  Position = 0;
  Filled = Source.Read(Block.data(), Block.size());
  if (Filled == 0) Exhausted = true;
  return Filled != 0;
}

bool LineReader::AtEnd() { return Position == Filled && !Refill(); }

std::string_view LineReader::ReadLine(std::size_t keep) {
  // A line that lies whole in the block is returned in place; one that runs
  // across blocks is gathered in Carry, at most keep + 1 bytes of it (the
  // extra byte may be the CR of the line end).
  Carry.clear();
  bool carrying = false;
  std::size_t length = 0;
  char last = 0;
  for (;;) {
    if (Position == Filled && !Refill()) break;
    const char* start = Block.data() + Position;
    std::size_t available = Filled - Position;
    const char* newline = static_cast<const char*>(std::memchr(start, '\n', available));
    std::size_t piece = newline != nullptr ? static_cast<std::size_t>(newline - start) : available;
    if (newline != nullptr && !carrying) {
      Position += piece + 1;
      if (piece > 0 && start[piece - 1] == '\r') --piece;
      std::string_view line(start, std::min(piece, keep));
      // AtEnd refills the block once it is used up: a line at its very end
      // must not live there.
      if (Position == Filled) return Carry.assign(line);
      return line;
    }
    carrying = true;
    if (piece > 0) {
      length += piece;
      last = start[piece - 1];
      if (Carry.size() <= keep) Carry.append(start, std::min(piece, keep + 1 - Carry.size()));
    }
    Position += piece;
    if (newline != nullptr) {
      ++Position;
      break;
    }
  }
  if (length > 0 && last == '\r') --length;
  Carry.resize(std::min({Carry.size(), length, keep}));
  return Carry;
}

}  // namespace valdo
