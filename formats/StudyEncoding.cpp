/*
 * Settles a study file's encoding by scanning all of its bytes once. It then reopens the file and,
 * for UTF-8, wraps it in a converter that hands out code page 437 bytes. The converter reads the
 * inner source in blocks and keeps a trailing incomplete UTF-8 sequence in Raw until more bytes
 * arrive. It serves the converted text from Converted, with Taken marking how much has gone out.
 */
#include "formats/StudyEncoding.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/Utf8Text.h"

namespace valdo {

namespace {

constexpr std::size_t Block = 1 << 16;
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

StudyEncoding EncodingOf(ByteSource& source) {
  Utf8Scan scan;
  std::vector<char> block(Block);
  while (const std::size_t got = source.Read(block.data(), block.size())) {
    scan.Feed(std::string_view(block.data(), got));
    // A code page 437 file with accents is told at the first of them.
    if (scan.Failed()) return StudyEncoding::Cp437;
  }
  // A file with no multi-byte sequence, such as plain ASCII, counts as code page 437; its bytes
  // are the same in either reading.
  return scan.Valid() && scan.Multibyte() ? StudyEncoding::Utf8 : StudyEncoding::Cp437;
}

std::size_t Cp437FromUtf8Source::Read(char* buffer, std::size_t size) {
  // The loop keeps reading until there is converted text to hand out or the inner source is
  // finished. A block that holds only part of a sequence, or only part of a byte-order mark,
  // converts to nothing and goes round again.
  while (Taken == Converted.size() && !Ended) {
    const std::size_t at = Raw.size();
    Raw.resize(at + Block);
    const std::size_t got = Inner.Read(Raw.data() + at, Block);
    Raw.resize(at + got);
    if (got == 0) Ended = true;
    // The byte-order mark some editors put first is no text of the file.
    if (!Started && (Raw.size() >= ByteOrderMark.size() || Ended)) {
      Started = true;
      if (std::string_view(Raw).substr(0, ByteOrderMark.size()) == ByteOrderMark) Raw.erase(0, ByteOrderMark.size());
    }
    // Until three bytes or the end have arrived, a leading byte-order mark cannot be judged, so
    // nothing is converted yet.
    if (!Started) continue;
    // At the end every byte left is converted, an incomplete last sequence included.
    const std::size_t complete = Ended ? Raw.size() : Utf8CompleteLength(Raw);
    Converted = Cp437FromUtf8Counting(std::string_view(Raw).substr(0, complete), Replaced);
    Taken = 0;
    Raw.erase(0, complete);
  }
  const std::size_t count = std::min(size, Converted.size() - Taken);
  std::memcpy(buffer, Converted.data() + Taken, count);
  Taken += count;
  return count;
}

int StudyFile::Open(const std::string& systemPath) {
  {
    // The scan reads the whole file through its own InputFile, so File is opened fresh and starts
    // at the first byte.
    InputFile scan;
    if (const int error = scan.Open(systemPath)) return error;
    const StudyEncoding encoding = EncodingOf(scan);
    if (const int error = scan.Error()) return error;
    if (const int error = File.Open(systemPath)) return error;
    if (encoding == StudyEncoding::Utf8) Converter.emplace(File);
  }
  return 0;
}

}  // namespace valdo
