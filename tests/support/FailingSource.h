#pragma once
#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>

#include "platform/FileIo.h"

namespace valdo::test {

// Gives the first goodBytes of its bytes (all of them unless told), then a
// read error (100), as a disk that fails part way.
class FailingSource : public ByteSource {
 public:
  explicit FailingSource(std::string bytes, std::size_t goodBytes = std::string::npos)
      : Bytes(std::move(bytes)), Good(std::min(goodBytes, Bytes.size())) {}
  std::size_t Read(char* buffer, std::size_t size) override {
    if (Position >= Good) {
      Failure = 100;
      return 0;
    }
    std::size_t count = std::min(size, Good - Position);
    std::copy_n(Bytes.data() + Position, count, buffer);
    Position += count;
    return count;
  }
  int Error() const override { return Failure; }

 private:
  std::string Bytes;
  std::size_t Good;
  std::size_t Position = 0;
  int Failure = 0;
};

}  // namespace valdo::test
