/*
 * Tests the partition file format using memory sources and a text sink: writing a model, reading
 * it back, how the reader handles odd bodies, refusing files whose two header lines differ, and
 * skipping entries when the memory gauge reports nothing. Text, Read and Entries wrap the format
 * calls, so each test compares a whole text or a list of text/label strings.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formats/FileMarkers.h"
#include "formats/PartitionFile.h"
#include "model/MessageNumbers.h"
#include "support/Lines.h"

namespace valdo {
namespace {

using test::Lines;

std::string Text(const Model& model) {
  std::string text;
  TextSink out(text);
  WritePartitionsTo(out, model);
  return text;
}

int Read(const std::string& bytes, Model& model) {
  MemorySource source(bytes);
  return ReadPartitionsFrom(source, model);
}

std::vector<std::string> Entries(const Model& model) {
  std::vector<std::string> entries;
  // Walks the list from First through Next and joins each entry's text and label with a slash, so
  // order, cuts and labels show up in one comparison.
  for (auto* e = First(model.Partitions); e; e = Next(e)) entries.push_back(e->Text() + "/" + e->Label);
  return entries;
}

const std::string Header = Lines({"#{VALDOMERICUS ver. 2.0.}#", "#{Fichero de particiones}#"});

TEST(PartitionFormat, WritesTheListInTextOrderAndReadsItBack) {
  Model model;
  EXPECT_EQ(Text(model), Header);
  for (auto [text, label] : {std::pair{"casa", "N"}, {"perro", "N"}, {"come", "V"}}) {
    InsertPartition(model, model.Partitions, text, label, MemoryCheck::None);
  }
  model.TranscriptionModified = true;
  std::string saved = Text(model);
  // The entries were inserted as casa, perro, come, but the saved body lists them as casa, come,
  // perro, so the list keeps text order whatever the insertion order.
  EXPECT_EQ(saved, Header + Lines({"casa", "N", "come", "V", "perro", "N"}));
  Model reopened;
  EXPECT_EQ(Read(saved, reopened), 0);
  EXPECT_EQ(Text(reopened), saved);
  // Reading leaves the reopened model unmodified, while the model that was written keeps the flag
  // set before the save.
  EXPECT_FALSE(reopened.TranscriptionModified);
  EXPECT_TRUE(model.TranscriptionModified);

  Model empty;
  // A header with no body is an accepted, empty file.
  EXPECT_EQ(Read(Header, empty), 0);
  EXPECT_EQ(CountPartitions(empty.Partitions), 0u);
}

TEST(PartitionFormat, ReaderTolerances) {
  struct Case {
    const char* What;
    std::string Body;
    std::vector<std::string> Entries;
  };
  // The reader alternates text and label lines. A list end counts as the end only where a text is
  // due; where a label is due it is stored as the label. A text left without its label at the end
  // is dropped.
  const std::vector<Case> cases = {
      {"out of order", Lines({"perro", "N", "casa", "N"}), {"casa/N", "perro/N"}},
      {"list end where a text is expected", Lines({"a", "1", "#{Fin Lista}#", "b", "2"}), {"a/1"}},
      {"list end as a label is a label", Lines({"a", "#{Fin Lista}#", "b", "2"}), {"a/#{Fin Lista}#", "b/2"}},
      {"a text without its label at the end", Lines({"a", "1", "b"}), {"a/1"}},
      {"last label without line end", "a\r\n1\r\nb\r\n2", {"a/1", "b/2"}},
      {"long lines cut to 50", Lines({std::string(60, 't'), std::string(70, 'l')}),
       {std::string(50, 't') + "/" + std::string(50, 'l')}},
  };
  for (const Case& c : cases) {
    Model model;
    ASSERT_EQ(Read(Header + c.Body, model), 0) << c.What;
    EXPECT_EQ(Entries(model), c.Entries) << c.What;
  }
}

TEST(PartitionFormat, ForeignFilesAreRefusedAndChangeNothing) {
  Model model;
  InsertPartition(model, model.Partitions, "keep", "K", MemoryCheck::None);
  // An empty file, a transcription header and an older signature are each refused, and the
  // existing keep entry stays.
  for (const std::string& file : {std::string(), Lines({"#{VALDOMERICUS ver. 2.0.}#", "#{Fichero de transcipciones}#"}),
                                  Lines({"#{VALDOMERICUS ver. 1.0.}#", "#{Fichero de particiones}#"})}) {
    EXPECT_EQ(Read(file, model), MessageNumber::NotPartitionFile);
    EXPECT_EQ(Entries(model), std::vector<std::string>{"keep/K"});
  }
}

TEST(PartitionFormat, MemoryShortSkipsEntries) {
  // A gauge reporting no memory makes the reader skip the entry and return NoMemory, which leaves
  // the list empty.
  FixedMemoryGauge none(0);
  Model model;
  model.Memory.Gauge = &none;
  EXPECT_EQ(Read(Header + Lines({"a", "1"}), model), MessageNumber::NoMemory);
  EXPECT_EQ(CountPartitions(model.Partitions), 0u);
}

}  // namespace
}  // namespace valdo
