// The .PRT reader on any bytes: no crash, no read out of bounds, and what it
// reads survives writing and reading again (after two round trips, since
// equal texts swap their order at every reading).
#include <cstdint>
#include <string>

#include "formats/PartitionFile.h"
#include "fuzz/FuzzInput.h"

using namespace valdo;

namespace {

std::string RoundTrip(const std::string& text) {
  Model model;
  MemorySource source(text);
  fuzz::Require(ReadPartitionsFrom(source, model) == 0);
  std::string written;
  TextSink out(written);
  WritePartitionsTo(out, model);
  return written;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  fuzz::PiecewiseSource source(bytes);
  Model model;
  if (ReadPartitionsFrom(source, model) != 0) return 0;
  for (auto* entry = First(model.Partitions); entry; entry = Next(entry)) {
    fuzz::Require(entry->Text().size() <= PartitionTextLimit && entry->Label.size() <= LabelLimit);
    if (Next(entry)) fuzz::Require(entry->Text() <= Next(entry)->Text());
  }
  std::string first;
  TextSink out(first);
  WritePartitionsTo(out, model);
  std::string second = RoundTrip(first);
  fuzz::Require(RoundTrip(RoundTrip(second)) == second);
  return 0;
}
