// The version-1 reader of cnv1to2 on any bytes: no crash, no read out of
// bounds, and the converted study reads back whole as a current file.
#include <cstdint>
#include <ostream>
#include <string>

#include "converter/Version1File.h"
#include "formats/TranscriptionFile.h"
#include "fuzz/FuzzInput.h"

using namespace valdo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  fuzz::PiecewiseSource source(bytes);
  Model model;
  std::ostream silent(nullptr);
  Version1Reading reading = ReadVersion1(source, model, silent);
  if (!reading.Recognised) return 0;
  fuzz::Require(reading.Error == 0 && !reading.MemoryShort);
  std::string converted;
  TextSink out(converted);
  WriteTranscriptionTo(out, model);
  Model reopened;
  MemorySource written(converted);
  fuzz::Require(ReadTranscriptionFrom(written, reopened) == 0);
  fuzz::Require(CountRecords(reopened.Transcript) == CountRecords(model.Transcript));
  return 0;
}
