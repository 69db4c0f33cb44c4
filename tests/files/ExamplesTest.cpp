#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "formats/PartitionFile.h"
#include "formats/TranscriptionFile.h"
#include "support/FileBytes.h"

namespace valdo {
namespace {

// The source tree's examples/, found lexically from tests/data (which need
// not exist).
const std::string Examples =
    (std::filesystem::path(VALDO_TEST_DATA_DIR).parent_path().parent_path() / "examples").string() + "/";

// The shipped studies read without a message and are written back byte for
// byte: they are in the exact format and in canonical order.
TEST(Examples, StudiesOpenAndSaveBackUnchanged) {
  for (const char* name : {"RECREO.TRN", "HABLA.TRN"}) {
    const std::string path = Examples + name;
    Model model;
    ASSERT_EQ(ReadTranscription(path, model), 0) << name;
    EXPECT_GE(CountEntries(model.Codes), 6u) << name;
    EXPECT_GE(CountRecords(model.Transcript), 24u) << name;
    bool group = false, pairs = false;
    for (const CatalogEntry* e = First(model.Subjects); e; e = Next(e)) {
      if (!IsGroupKey(e->Key().View())) continue;
      group = true;
      EXPECT_EQ(ValidateGroup(model.Subjects, e->Description), 0) << name << " " << e->Key().Str();
    }
    for (const TranscriptRecord* r = First(model.Transcript); r; r = Next(r))
      pairs |= !IsNoKey(r->Pairs[1].Code.View());
    EXPECT_TRUE(group) << name;
    EXPECT_TRUE(pairs) << name;
    std::string written;
    TextSink sink(written);
    WriteTranscriptionTo(sink, model);
    EXPECT_EQ(written, test::ReadBytes(path)) << name;
  }
}

TEST(Examples, PartitionFileOpensAndSavesBackUnchanged) {
  const std::string path = Examples + "HABLA.PRT";
  Model model;
  ASSERT_EQ(ReadPartitions(path, model), 0);
  EXPECT_GE(CountPartitions(model.Partitions), 15u);
  std::string written;
  TextSink sink(written);
  WritePartitionsTo(sink, model);
  EXPECT_EQ(written, test::ReadBytes(path));
}

}  // namespace
}  // namespace valdo
