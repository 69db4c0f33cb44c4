#pragma once
// Reading a file front to back in large blocks, and saving a file without
// ever putting a damaged one in place of the old one.
//
// Paths here are the system's own bytes (SystemPath of a code page 437 name,
// or a command-line argument as given). Errors come back as the numbers the
// user sees (FileErrorNumber).
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace valdo {

// Bytes read front to back: a file, or memory in tests and fuzzing.
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // Fills up to size bytes and returns how many; 0 at the end or after a
  // failure (then Error is not 0).
  virtual std::size_t Read(char* buffer, std::size_t size) = 0;
  // 0, or the error number of the failed read.
  virtual int Error() const = 0;
};

class MemorySource : public ByteSource {
 public:
  explicit MemorySource(std::string_view bytes) : Bytes(bytes) {}
  // The source only views its bytes: a temporary would be gone before the read.
  explicit MemorySource(std::string&&) = delete;
  std::size_t Read(char* buffer, std::size_t size) override;
  int Error() const override { return 0; }

 private:
  std::string_view Bytes;
  std::size_t Position = 0;
};

class InputFile : public ByteSource {
 public:
  InputFile() = default;
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;
  ~InputFile() override;

  // 0, or the error number: a directory gives 5 like any unreadable file.
  int Open(const std::string& systemPath);
  std::size_t Read(char* buffer, std::size_t size) override;
  int Error() const override { return Failure; }

 private:
  int Descriptor = -1;
  int Failure = 0;
};

// The safe save: Create makes a hidden temporary file in the target's
// directory, Write fills it through a large buffer, Commit flushes it to disk
// and renames it over the target. A failure at any step leaves the old file
// as it was and the temporary file removed; the first error number is kept.
// A target that is a symbolic link keeps the link: the file it points to is
// replaced, or created when the link points at nothing yet. Only a regular
// file is ever replaced: a directory, device or FIFO under the name is
// refused (5). A replaced file keeps its permission bits.
class SafeSave {
 public:
  SafeSave();
  SafeSave(const SafeSave&) = delete;
  SafeSave& operator=(const SafeSave&) = delete;
  ~SafeSave();  // removes the temporary file unless committed

  // 0, or the error number of a refused target (an empty or too long name
  // among them) or of creating the temporary file.
  int Create(const std::string& systemPath);

  void Write(std::string_view bytes) {
    if (bytes.size() <= Buffer.size() - Used) {
      std::memcpy(Buffer.data() + Used, bytes.data(), bytes.size());
      Used += bytes.size();
    } else {
      Spill(bytes);
    }
  }

  // 0 when the file is now in place under its name, else the error number
  // of the first failure since Create.
  int Commit();

 private:
  void Spill(std::string_view bytes);
  void Flush();
  void Discard();

  std::vector<char> Buffer;
  std::size_t Used = 0;
  int Descriptor = -1;
  int Failure = 0;
  std::string TargetPath;
  std::string TemporaryPath;
};

}  // namespace valdo
