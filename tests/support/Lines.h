#pragma once
// The bytes of a text file as the system writes them: every line ends in CR LF.
#include <string>
#include <vector>

namespace valdo::test {

inline std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

}  // namespace valdo::test
