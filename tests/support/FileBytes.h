#pragma once
// Whole files read and written as raw bytes (no newline translation).
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace valdo::test {

inline std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Replaces the file's whole content.
inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace valdo::test
