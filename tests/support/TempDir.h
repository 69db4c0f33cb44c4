#pragma once
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

namespace valdo::test {

// A new empty directory under the system's temporary directory, removed with
// everything in it when the object goes, so that no test sees another's files.
struct TempDir {
  explicit TempDir(const std::string& prefix) : Root(Create(prefix)) {}
  ~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(Root, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  std::string Path(const std::string& name) const { return (Root / name).string(); }

  const std::filesystem::path Root;

 private:
  static std::filesystem::path Create(const std::string& prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary directory " + pattern);
    return pattern;
  }
};

}  // namespace valdo::test
