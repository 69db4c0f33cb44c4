#pragma once
// Where a writer's lines go: a file being saved, or a text in memory.
#include <string>
#include <string_view>

#include "platform/FileIo.h"

namespace valdo {

class TextSink {
 public:
  explicit TextSink(SafeSave& file) : File(&file) {}
  explicit TextSink(std::string& text) : Text(&text) {}

  void Write(std::string_view bytes) {
    if (File != nullptr) {
      File->Write(bytes);
    } else {
      Text->append(bytes);
    }
  }
  void Line(std::string_view bytes) {
    Write(bytes);
    Write("\r\n");
  }

 private:
  SafeSave* File = nullptr;
  std::string* Text = nullptr;
};

}  // namespace valdo
