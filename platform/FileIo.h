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

// How a file that the programs create treats the name it is given.
struct OutputRules {
  // A study saved under a link keeps the link: the file it points to is
  // replaced. Any other output (a picture, an export) replaces the link
  // itself and never writes through it, dangling or not.
  bool ThroughLink = true;
  // The files being read (system paths): a target that is one of them, by
  // any name or link, is refused (OutputIsInputNumber).
  std::vector<std::string> Inputs;
};

// The error number of a target refused because it is a file being read.
inline constexpr int OutputIsInputNumber = 400;

// The safe save: Create makes a hidden temporary file in the target's
// directory, Write fills it through a large buffer, Commit flushes it to disk
// and renames it over the target. A failure at any step leaves the old file
// as it was and the temporary file removed; the first error number is kept.
// Only a regular file is ever replaced: a directory, device or FIFO under the
// name is refused (5) without being opened. A replaced file keeps its
// permission bits.
class SafeSave {
 public:
  SafeSave();
  SafeSave(const SafeSave&) = delete;
  SafeSave& operator=(const SafeSave&) = delete;
  ~SafeSave();  // removes the temporary file unless committed

  // 0, or the error number of a refused target (an empty or too long name
  // among them) or of creating the temporary file.
  int Create(const std::string& systemPath, const OutputRules& rules = {});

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

// A file made under a name that nothing holds yet, in any form (a file, a
// directory, a link, dangling or not): never through a link, never over
// anything. Taken is set when the name was already held; Error is 0 when the
// bytes are all on disk under the name, else its error number (and nothing
// is left under the name).
struct NewFileResult {
  bool Taken = false;
  int Error = 0;
};
NewFileResult CreateNewFile(const std::string& systemPath, std::string_view bytes);

// A write past the file size limit fails with an error (shown like a full
// disk) instead of ending the program. Called once at start-up.
void TreatFileSizeLimitAsError();

// The whole of bytes written to the name through SafeSave; 0 or the error
// number.
int WriteWholeFile(const std::string& systemPath, std::string_view bytes, const OutputRules& rules);

}  // namespace valdo
