// When the machine itself runs out of memory (not the floor: the allocator
// fails), a creating operation refuses like the floor does and every list
// stays whole. The child process of a death test limits its own address space
// and fills the model until the operations refuse.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "model/Model.h"
#include "support/AddressSpace.h"

namespace valdo {
namespace {

using test::AddressSpaceCanBeLimited;
using test::LimitAddressSpace;

// Exits 0 when the model refused at some point and is consistent afterwards.
void FillUntilRefused() {
  Model m;
  RecordValue value;
  value.Observation = std::string(200, 'o');  // beyond what fits inside a record
  LimitAddressSpace(48u << 20);
  std::size_t records = 0;
  for (int i = 0;; ++i) {
    value.Time = ComposeTimeStamp(0, 0, i % 60, i % 100);
    if (InsertRecord(m, m.Transcript, value, MemoryCheck::None) == nullptr) break;
    ++records;
  }
  std::size_t walked = 0;
  for (const TranscriptRecord* r = First(m.Transcript); r; r = Next(r)) {
    if (r->Observation.size() != 200) std::_Exit(4);
    if (Next(r) && Next(r)->Time() < r->Time()) std::_Exit(5);
    ++walked;
  }
  if (walked != records || CountRecords(m.Transcript) != records) std::_Exit(6);
  std::size_t entries = 0;
  while (AppendEntry(m, m.Codes, "C", std::string(100, 'd'), MemoryCheck::None) != nullptr) ++entries;
  if (CountEntries(m.Codes) != entries || FindEntry(m.Codes, "C") != First(m.Codes)) std::_Exit(7);
  if (KeyExists(m.Codes, "D") || FindEntry(m.Codes, "D") != nullptr) std::_Exit(8);
  std::_Exit(records > 0 && entries > 0 ? 0 : 9);
}

TEST(ExhaustedMemory, OperationsRefuseAndListsStayWhole) {
  if (!AddressSpaceCanBeLimited) GTEST_SKIP() << "address space cannot be limited under the sanitizer";
  EXPECT_EXIT(FillUntilRefused(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace valdo
