#pragma once
// The readers' common steps written out literally, line by line over a plain
// list of lines, for the oracles that check the real readers on random files.
#include <cstddef>
#include <string>
#include <vector>

namespace valdo::test {

// The marker lines, written out here rather than taken from the readers'
// constants, so that a wrong constant cannot hide from the oracles.
inline const std::string Version1Signature = "#{VALDOMERICUS ver. 1.0.}#";
inline const std::string Signature = "#{VALDOMERICUS ver. 2.0.}#";
inline const std::string TranscriptionKind = "#{Fichero de transcipciones}#";
inline const std::string PartitionKind = "#{Fichero de particiones}#";
inline const std::string ListEnd = "#{Fin Lista}#";

// A file as the readers see it: lines end at LF, a CR before the LF (or
// before the end of the file) belongs to the line end; reading at the end
// gives an empty line.
class LineReader {
 public:
  explicit LineReader(const std::string& bytes) {
    std::size_t from = 0;
    while (from < bytes.size()) {
      std::size_t lf = bytes.find('\n', from);
      std::string line = bytes.substr(from, lf == std::string::npos ? std::string::npos : lf - from);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      All.push_back(line);
      from = lf == std::string::npos ? bytes.size() : lf + 1;
    }
  }
  std::string Read(std::size_t keep = std::string::npos) { return Eof() ? std::string() : All[Next++].substr(0, keep); }
  bool Eof() const { return Next >= All.size(); }

 private:
  std::vector<std::string> All;
  std::size_t Next = 0;
};

// Part of a line; nothing past its end.
inline std::string Cut(const std::string& text, std::size_t from, std::size_t length = std::string::npos) {
  return from < text.size() ? text.substr(from, length) : std::string();
}

// A number field: leading spaces, then digits only; anything else is 0.
inline int PieceValue(const std::string& piece) {
  std::size_t i = piece.find_first_not_of(' ');
  if (i == std::string::npos) return 0;
  int value = 0;
  for (; i < piece.size(); ++i) {
    if (piece[i] < '0' || piece[i] > '9') return 0;
    value = value * 10 + (piece[i] - '0');
  }
  return value;
}

}  // namespace valdo::test
