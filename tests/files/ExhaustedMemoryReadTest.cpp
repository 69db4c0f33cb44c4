// When the allocator itself fails while a file is read (not the floor: the
// machine's figure may still look fine), the lines that did not fit are left
// out and the reader says so with message 334, never a silent success. The
// child process of a death test limits its own address space.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <ostream>
#include <sstream>
#include <string>

#include "converter/Converter.h"
#include "converter/Version1File.h"
#include "formats/FileMarkers.h"
#include "formats/TranscriptionFile.h"
#include "model/MessageNumbers.h"
#include "support/AddressSpace.h"
#include "support/FileBytes.h"
#include "support/TempDir.h"

namespace valdo {
namespace {

using test::AddressSpaceCanBeLimited;
using test::LimitAddressSpace;

constexpr std::size_t Records = 400000;

// A study far larger than the memory left to read it: observations too long
// to sit inside a record, equal times among them.
std::string Study(std::string_view signature, std::size_t pairs) {
  std::string text = std::string(signature) + "\r\n" + std::string(TranscriptionKindLine) + "\r\n";
  text += "A   a\r\n" + std::string(ListEndLine) + "\r\nS   s\r\n" + std::string(ListEndLine) + "\r\n";
  const std::string cells = pairs == 3 ? "A           S           " : "A   S   ";
  for (std::size_t i = 0; i < Records; ++i) {
    text += ComposeTimeStamp(0, static_cast<int>(i % 60), static_cast<int>(i / 60 % 60), 0).Str() + cells +
            std::string(60, static_cast<char>('a' + i % 26)) + "\r\n";
  }
  return text + std::string(ListEndLine) + "\r\n00000000\r\n";
}

// Exits 0 when the transcript is in time order and the reader reported
// exactly when records were left out.
void CheckLoaded(const Model& model, bool reportedShort) {
  std::size_t count = 0;
  for (const TranscriptRecord* r = First(model.Transcript); r; r = Next(r)) {
    if (Next(r) && Next(r)->Time() < r->Time()) std::_Exit(5);
    ++count;
  }
  if (count == Records) std::_Exit(6);  // the limit left room for everything: the test proves nothing
  std::_Exit(reportedShort ? 0 : 7);
}

void ReadTranscriptionUntilExhausted() {
  std::string file = Study(SignatureLine, 3);
  Model model;
  LimitAddressSpace(24u << 20);
  MemorySource source(file);
  int result = ReadTranscriptionFrom(source, model);
  if (result != 0 && result != MessageNumber::NoMemory) std::_Exit(4);
  CheckLoaded(model, result == MessageNumber::NoMemory);
}

void ReadVersion1UntilExhausted() {
  std::string file = Study(Version1SignatureLine, 1);
  Model model;
  std::ostream silent(nullptr);
  LimitAddressSpace(24u << 20);
  MemorySource source(file);
  Version1Reading reading = ReadVersion1(source, model, silent);
  if (!reading.Recognised || reading.Error != 0) std::_Exit(4);
  CheckLoaded(model, reading.MemoryShort);
}

// cnv1to2 with almost no memory left: whatever runs out, a list or a buffer,
// the run ends normally and says that memory was short; its status is 0 only
// when the output was written (with records left out).
void ConvertWithAlmostNoMemory(const std::string& dir) {
  const std::string input = dir + "/in.TRN", output = dir + "/out.TRN";
  test::WriteBytes(input, Study(Version1SignatureLine, 1));
  FixedMemoryGauge plenty(1u << 30);
  std::ostringstream console;
  console.str(std::string(4096, ' '));
  console.str("");
  LimitAddressSpace(512u << 10);
  int status = RunConverter({input, output}, console, plenty);
  bool told = console.str().find("No hay memoria suficiente para trabajar con tranquilidad") != std::string::npos;
  const bool written = access(output.c_str(), F_OK) == 0;
  const bool statusTells = written ? status == 0 : status == ConverterFileStatus;
  std::_Exit(statusTells && told ? 0 : 7);
}

TEST(ExhaustedMemoryRead, RecordsLeftOutAreReported) {
  if (!AddressSpaceCanBeLimited) GTEST_SKIP() << "address space cannot be limited under the sanitizer";
  EXPECT_EXIT(ReadTranscriptionUntilExhausted(), ::testing::ExitedWithCode(0), "");
  EXPECT_EXIT(ReadVersion1UntilExhausted(), ::testing::ExitedWithCode(0), "");
  const test::TempDir dir("valdo-exhausted");
  EXPECT_EXIT(ConvertWithAlmostNoMemory(dir.Root.string()), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace valdo
