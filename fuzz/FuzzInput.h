#pragma once
// Shared by the fuzz targets: the input handed out in small uneven pieces,
// so that line ends fall across the reader's block boundaries.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/FileIo.h"

namespace valdo::fuzz {

class PiecewiseSource : public ByteSource {
 public:
  explicit PiecewiseSource(std::string_view bytes) : Bytes(bytes) {
    Step = Bytes.empty() ? 1 : 1 + static_cast<unsigned char>(Bytes.back()) % 61;
  }
  std::size_t Read(char* buffer, std::size_t size) override {
    std::size_t count = std::min({size, Step, Bytes.size() - Position});
    std::copy_n(Bytes.data() + Position, count, buffer);
    Position += count;
    Step = Step % 61 + 1;
    return count;
  }
  int Error() const override { return 0; }

 private:
  std::string_view Bytes;
  std::size_t Position = 0;
  std::size_t Step = 1;
};

// A property of the readers that must hold; anything else is a crash.
inline void Require(bool holds) {
  if (!holds) std::abort();
}

}  // namespace valdo::fuzz
