// The .TRN reader on any bytes: no crash, no read out of bounds, and what it
// reads survives writing and reading again. Equal times swap their order at
// every reading, so the text is compared after two round trips.
#include <cstdint>
#include <string>

#include "formats/TranscriptionFile.h"
#include "fuzz/FuzzInput.h"
#include "model/MessageNumbers.h"

using namespace valdo;

namespace {

std::string RoundTrip(const std::string& text) {
  Model model;
  MemorySource source(text);
  fuzz::Require(ReadTranscriptionFrom(source, model) == 0);
  std::string written;
  TextSink out(written);
  WriteTranscriptionTo(out, model);
  return written;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  fuzz::PiecewiseSource source(bytes);
  Model model;
  if (ReadTranscriptionFrom(source, model) != 0) return 0;
  for (auto* entry = First(model.Codes); entry; entry = Next(entry)) {
    fuzz::Require(entry->Key().size() <= KeyLength && entry->Description.size() <= DescriptionLimit);
  }
  for (auto* record = First(model.Transcript); record; record = Next(record)) {
    fuzz::Require(record->Observation.size() <= ObservationLimit);
    if (Next(record)) fuzz::Require(record->Time() <= Next(record)->Time());
  }
  // At exactly the memory floor the catalogues still load and every record
  // is left out, with the message that says so.
  FixedMemoryGauge atFloor(MemoryFloor);
  Model low;
  low.Memory.Gauge = &atFloor;
  fuzz::PiecewiseSource again(bytes);
  int lowResult = ReadTranscriptionFrom(again, low);
  fuzz::Require(CountRecords(low.Transcript) == 0 && CountEntries(low.Codes) == CountEntries(model.Codes));
  fuzz::Require(lowResult == (CountRecords(model.Transcript) > 0 ? MessageNumber::NoMemory : 0));

  std::string first;
  TextSink out(first);
  WriteTranscriptionTo(out, model);
  std::string second = RoundTrip(first);
  fuzz::Require(RoundTrip(RoundTrip(second)) == second);
  return 0;
}
