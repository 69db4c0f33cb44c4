#pragma once
// Study files saved as UTF-8 by a modern editor. A file whose bytes are all
// well-formed UTF-8 and that holds at least one multi-byte sequence is read
// as UTF-8 and converted to code page 437 ("?" for what it lacks) before its
// lines are cut, so that the fixed positions of a record line count
// characters, not bytes. Any other file is code page 437, as always; saving
// always writes code page 437.
#include <cstddef>
#include <optional>
#include <string>

#include "platform/FileIo.h"

namespace valdo {

enum class StudyEncoding { Cp437, Utf8 };

// The encoding of bytes read front to back.
StudyEncoding EncodingOf(ByteSource& source);

// Code page 437 bytes from a UTF-8 source, converted as they are read; a
// leading byte-order mark is left out.
class Cp437FromUtf8Source : public ByteSource {
 public:
  explicit Cp437FromUtf8Source(ByteSource& inner) : Inner(inner) {}
  std::size_t Read(char* buffer, std::size_t size) override;
  int Error() const override { return Inner.Error(); }

 private:
  ByteSource& Inner;
  std::string Raw;        // read, waiting for the rest of a cut sequence
  std::string Converted;  // converted, not yet handed out
  std::size_t Taken = 0;
  bool Ended = false;
  bool Started = false;  // past a leading byte-order mark
  std::size_t Replaced = 0;
};

// A study file opened for reading in its encoding: Source gives code page
// 437 bytes either way.
class StudyFile {
 public:
  // 0, or the error number of opening or scanning the file.
  int Open(const std::string& systemPath);
  ByteSource& Source() { return Converter ? static_cast<ByteSource&>(*Converter) : File; }
  StudyEncoding Encoding() const { return Converter ? StudyEncoding::Utf8 : StudyEncoding::Cp437; }

 private:
  InputFile File;
  std::optional<Cp437FromUtf8Source> Converter;
};

}  // namespace valdo
