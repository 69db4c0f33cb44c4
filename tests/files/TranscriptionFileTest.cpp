/*
 * Tests the transcription file format: a two-line header, then the codes, subjects and records
 * lists, each closed by a list end line, then a clock line. Text writes a model into a string and
 * Read parses bytes from memory, so most tests compare whole texts or lists built by Times and
 * Entries. The fixture at the end works with real files in a temporary directory to cover writing
 * and reading by name, failed saves, and merging another file's catalogues or records. Ordering,
 * reader tolerances, refusals, a read failing part way, and memory limits each get their own test.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "formats/FileMarkers.h"
#include "formats/TranscriptionFile.h"
#include "model/MessageNumbers.h"
#include "support/FailingSource.h"
#include "support/FileBytes.h"
#include "support/Lines.h"
#include "support/TempDir.h"

namespace valdo {
namespace {

using test::FailingSource;
using test::Lines;

std::string Text(const Model& model) {
  std::string text;
  TextSink out(text);
  WriteTranscriptionTo(out, model);
  return text;
}

int Read(const std::string& bytes, Model& model) {
  MemorySource source(bytes);
  return ReadTranscriptionFrom(source, model);
}

// Fills only the first pair; the other pairs and any observation not passed keep RecordValue's
// defaults unless the caller sets them.
RecordValue Record(std::string_view time, std::string_view code1, std::string_view subject1,
                   std::string_view observation = "") {
  RecordValue value;
  value.Time = time;
  value.Pairs[0].Code = code1;
  value.Pairs[0].Subject = subject1;
  value.Observation = observation;
  return value;
}

// A record line with one pair: the time, Code1, Subject1 and the observation.
std::string RecordLine(std::string time, std::string code1, std::string subject1, std::string observation = "") {
  code1.resize(4, ' ');
  subject1.resize(4, ' ');
  // resize pads or cuts each name to 4 characters, and the two 8-space runs stand for the empty
  // second and third codes and subjects. For example, time 00000100 with A and S gives 00000100, A
  // and three spaces, eight spaces, S and three spaces, then eight spaces: 40 characters.
  return time + code1 + std::string(8, ' ') + subject1 + std::string(8, ' ') + observation;
}

std::vector<std::string> Times(const Model& model) {
  std::vector<std::string> times;
  for (auto* r = First(model.Transcript); r; r = Next(r)) {
    std::string_view observation = r->Observation;
    // The observation is appended to the time so records with equal times can be told apart. The
    // time comes back as it was stored, so a short line such as 0000010 appears at its own length.
    times.push_back(r->Time().Str().append(observation));
  }
  return times;
}

std::vector<std::string> Entries(const CatalogList& list) {
  std::vector<std::string> entries;
  // A bar separates key and description, so a short key such as AB shows without padding.
  for (auto* e = First(list); e; e = Next(e)) entries.push_back(e->Key().Str() + "|" + e->Description);
  return entries;
}

const std::string Header = Lines({std::string(SignatureLine), std::string(TranscriptionKindLine)});
// One list end line with its CRLF, used to close the codes and subjects lists by hand.
const std::string End = std::string(ListEndLine) + "\r\n";

// Even an empty model writes all three list ends and a clock of eight zeros.
TEST(TranscriptionFormat, EmptyModelIsSixLines) {
  Model model;
  EXPECT_EQ(Text(model), Lines({"#{VALDOMERICUS ver. 2.0.}#", "#{Fichero de transcipciones}#", "#{Fin Lista}#",
                                "#{Fin Lista}#", "#{Fin Lista}#", "00000000"}));
}

TEST(TranscriptionFormat, LinesKeepTheirFieldPositions) {
  Model model;
  AppendEntry(model, model.Codes, "AB  ", "Saluda", MemoryCheck::None);
  AppendEntry(model, model.Subjects, "S1  ", "Nino", MemoryCheck::None);
  AppendEntry(model, model.Subjects, "*G  ", "S1   S2  ", MemoryCheck::None);
  InsertRecord(model, model.Transcript, Record("00010203", "A", "S1", "hola"), MemoryCheck::None);
  RecordValue three = Record("00010204", "A", "S1");
  three.Pairs[1].Code = "B";
  three.Pairs[2].Subject = "S3";
  InsertRecord(model, model.Transcript, three, MemoryCheck::None);
  model.ObservationClock = {1, 2, 3, 4};
  EXPECT_EQ(Text(model), Header + Lines({"AB  Saluda", "#{Fin Lista}#", "S1  Nino", "*G  S1   S2  ", "#{Fin Lista}#",
                                         "00010203A           S1          hola",
                                         "00010204A   B       S1      S3  ", "#{Fin Lista}#", "01020304"}));
}

TEST(TranscriptionFormat, SaveAndReopenKeepsEverything) {
  Model model;
  AppendEntry(model, model.Codes, "AB  ", "Saluda", MemoryCheck::None);
  AppendEntry(model, model.Codes, "X", "", MemoryCheck::None);  // a short key stays short
  AppendEntry(model, model.Subjects, "S1  ", std::string(100, 'd'), MemoryCheck::None);
  const std::string longest(ObservationLimit, 'o');
  InsertRecord(model, model.Transcript, Record("00000100", "AB", "S1", longest), MemoryCheck::None);
  // NUL and a lone CR inside an observation do not end a line, so both survive the round trip.
  InsertRecord(model, model.Transcript, Record("00000200", "X", "S1", std::string("a\0b\r", 4)),
               MemoryCheck::None);
  model.ObservationClock = {99, 59, 59, 99};
  std::string saved = Text(model);

  Model reopened;
  EXPECT_EQ(Read(saved, reopened), 0);
  EXPECT_EQ(Text(reopened), saved);
  EXPECT_EQ(First(reopened.Transcript)->Observation, longest);  // all 231 characters
  EXPECT_EQ(reopened.ObservationClock, (ClockTime{99, 59, 59, 99}));
  EXPECT_FALSE(reopened.TranscriptionModified);
}

TEST(TranscriptionFormat, LongLinesAreCutNeverSplit) {
  std::string observation(5000, 'x');
  // A 300-character description and a 5000-character observation are cut to their limits rather
  // than carried onto further lines, so only one record and one code are read.
  std::string file = Header + Lines({"AB  " + std::string(300, 'd'), "#{Fin Lista}#", "#{Fin Lista}#",
                                     "00000100A   B   C   S1  S2  S3  " + observation, "#{Fin Lista}#", "00000000"});
  Model model;
  ASSERT_EQ(Read(file, model), 0);
  ASSERT_EQ(CountRecords(model.Transcript), 1u);
  EXPECT_EQ(First(model.Transcript)->Observation, std::string(ObservationLimit, 'x'));
  EXPECT_EQ(First(model.Codes)->Description, std::string(DescriptionLimit, 'd'));
}

TEST(TranscriptionFormat, RecordsComeBackInTimeOrderEqualTimesInFileOrder) {
  std::string file = Header + End + End +
                     Lines({"00000500A   ", RecordLine("00000300", "A", "S1", "first"), "00000100A   ",
                            RecordLine("00000300", "A", "S1", "second"), "#{Fin Lista}#", "00000000"});
  Model model;
  ASSERT_EQ(Read(file, model), 0);
  // The two 00000300 records keep their file order, and writing and rereading the sorted model
  // keeps that order too.
  const std::vector<std::string> ordered = {"00000100", "00000300first", "00000300second", "00000500"};
  EXPECT_EQ(Times(model), ordered);
  Model again;
  ASSERT_EQ(Read(Text(model), again), 0);
  EXPECT_EQ(Times(again), ordered);
}

TEST(TranscriptionFormat, ReadOrderMatchesInsertingLineByLine) {
  // The literal reading inserts each line in front of the first record whose
  // Time is greater, walking from the head.
  std::mt19937 random(7);
  // The times include duplicates, lines shorter than 8 characters, a non-digit and an empty line;
  // a line that is not 8 characters long is the whole stored entry, with no fields.
  const std::vector<std::string> times = {"00000100", "00000100", "00000200", "0000010", "000001", "1a000000",
                                          "99595999", "", "00000150"};
  for (int round = 0; round < 20; ++round) {
    std::vector<std::string> lines, expected;
    for (int i = 0; i < 300; ++i) {
      std::string time = times[random() % times.size()];
      std::string observation = std::to_string(i);
      std::string line = time.size() == 8 ? RecordLine(time, "A", "S", observation) : time;
      lines.push_back(line);
      std::string stored = time.size() == 8 ? time + observation : time;
      // Models the insertion: the new entry goes before the first one whose first 8 characters
      // compare greater than its time, so equal times land after those already there. For example,
      // 0000010 goes before 00000100, because a prefix compares less.
      auto at = std::find_if(expected.begin(), expected.end(), [&](const std::string& e) {
        return std::string_view(e).substr(0, std::min<std::size_t>(e.size(), 8)) > std::string_view(time);
      });
      expected.insert(at, stored);
    }
    lines.push_back("#{Fin Lista}#");
    lines.push_back("00000000");
    Model model;
    ASSERT_EQ(Read(Header + End + End + Lines(lines), model), 0);
    EXPECT_EQ(Times(model), expected) << "round " << round;
  }
}

TEST(TranscriptionFormat, ReaderTolerances) {
  struct Case {
    const char* What;
    std::string Body;  // after the header
    std::vector<std::string> Codes;
    std::vector<std::string> Subjects;
    std::vector<std::string> Records;
    ClockTime Clock;
  };
  const std::vector<Case> cases = {
      {"repeated key keeps its first line", Lines({"A   one", "A   two", "B   three", "#{Fin Lista}#",
                                                   "#{Fin Lista}#", "#{Fin Lista}#", "01020304"}),
       {"A   |one", "B   |three"}, {}, {}, {1, 2, 3, 4}},
      {"short catalogue line keeps a short key", Lines({"AB", "AB  x", "#{Fin Lista}#", "#{Fin Lista}#",
                                                        "#{Fin Lista}#", "00000000"}),
       {"AB|", "AB  |x"}, {}, {}, {}},
      {"short record line", Lines({"#{Fin Lista}#", "#{Fin Lista}#", "0000010", "#{Fin Lista}#", "00000000"}),
       {}, {}, {"0000010"}, {}},
      {"non-numeric clock pieces read as 0", Lines({"#{Fin Lista}#", "#{Fin Lista}#", "#{Fin Lista}#", "1a 5x706"}),
       {}, {}, {}, {0, 5, 0, 6}},
      {"clock of four digits", Lines({"#{Fin Lista}#", "#{Fin Lista}#", "#{Fin Lista}#", "9305"}),
       {}, {}, {}, {93, 5, 0, 0}},
      {"no clock line", Lines({"#{Fin Lista}#", "#{Fin Lista}#", "00000100", "#{Fin Lista}#"}),
       {}, {}, {"00000100"}, {}},
      {"records to the end of the file lose the last line",
       Lines({"#{Fin Lista}#", "#{Fin Lista}#", "00000100", "00000200", "00000300"}), {}, {}, {"00000100",
       "00000200"}, {}},
      {"missing list end runs the codes into the subjects",
       Lines({"A   a", "S1  s", "#{Fin Lista}#", "00000100", "#{Fin Lista}#", "#{Fin Lista}#", "00000000"}),
       {"A   |a", "S1  |s"}, {"0000|0100"}, {}, {}},
      {"LF alone and a cut last line", "A   a\n#{Fin Lista}#\n#{Fin Lista}#\n00000100\n#{Fin Lista}#\n0102",
       {"A   |a"}, {}, {"00000100"}, {1, 2, 0, 0}},
  };
  for (const Case& c : cases) {
    Model model;
    ASSERT_EQ(Read(Header + c.Body, model), 0) << c.What;
    EXPECT_EQ(Entries(model.Codes), c.Codes) << c.What;
    EXPECT_EQ(Entries(model.Subjects), c.Subjects) << c.What;
    EXPECT_EQ(Times(model), c.Records) << c.What;
    EXPECT_EQ(model.ObservationClock, c.Clock) << c.What;
  }
}

TEST(TranscriptionFormat, ForeignFilesAreRefusedAndChangeNothing) {
  Model model;
  AppendEntry(model, model.Codes, "KEEP", "", MemoryCheck::None);
  model.ObservationClock = {1, 0, 0, 0};
  std::string before = Text(model);
  // Refused inputs: an empty file, an older signature, a partition header, a signature with one
  // trailing space, and three NUL bytes. Each must return NotTranscriptionFile and leave the
  // written text unchanged.
  for (const std::string& file :
       {std::string(), Lines({"#{VALDOMERICUS ver. 1.0.}#", "#{Fichero de transcipciones}#"}) + End,
        Lines({"#{VALDOMERICUS ver. 2.0.}#", "#{Fichero de particiones}#"}),
        Lines({"#{VALDOMERICUS ver. 2.0.}# ", "#{Fichero de transcipciones}#"}), std::string("\0\0\0", 3)}) {
    EXPECT_EQ(Read(file, model), MessageNumber::NotTranscriptionFile);
    EXPECT_EQ(Text(model), before);
  }
}

TEST(TranscriptionFormat, ReadErrorPartWayLeavesTheModelAsItWas) {
  Model source;
  for (int i = 0; i < 2000; ++i) {
    // Times run from 10000000 to 10001999, so every record line has a full 8-digit time and the
    // file is long enough to fail half way through the records.
    InsertRecord(source, source.Transcript, Record(std::to_string(10000000 + i), "A", "S"), MemoryCheck::None);
  }
  std::string file = Text(source);
  Model model;
  AppendEntry(model, model.Codes, "KEEP", "", MemoryCheck::None);
  std::string before = Text(model);
  FailingSource failing(file, file.size() / 2);
  // The failing source stops at half the file's bytes; the reader returns 100 and the KEEP entry
  // and the empty lists remain exactly as before.
  EXPECT_EQ(ReadTranscriptionFrom(failing, model), 100);
  EXPECT_EQ(Text(model), before);
}

TEST(TranscriptionFormat, MemoryFloorSkipsLinesAndAsksForTheMessage) {
  std::string file = Header + Lines({"A   a", "#{Fin Lista}#", "S   s", "#{Fin Lista}#", RecordLine("00000100", "A", "S"),
                                     "#{Fin Lista}#", "00000000"});
  // At exactly the floor catalogue lines still fit, records need more.
  FixedMemoryGauge atFloor(MemoryFloor);
  Model model;
  model.Memory.Gauge = &atFloor;
  EXPECT_EQ(Read(file, model), MessageNumber::NoMemory);
  EXPECT_EQ(CountEntries(model.Codes), 1u);
  EXPECT_EQ(CountEntries(model.Subjects), 1u);
  EXPECT_EQ(CountRecords(model.Transcript), 0u);

  FixedMemoryGauge plenty(1u << 30);
  model.Memory.Gauge = &plenty;
  // The same model is read again with plenty of memory, and this time the record fits.
  EXPECT_EQ(Read(file, model), 0);
  EXPECT_EQ(CountRecords(model.Transcript), 1u);

  FixedMemoryGauge none(0);
  model.Memory.Gauge = &none;
  EXPECT_EQ(Read(file, model), MessageNumber::NoMemory);
  // With no memory, everything is skipped and the entries from the earlier reads are gone too, so
  // the model ends up holding only what this read kept.
  EXPECT_EQ(CountEntries(model.Codes) + CountEntries(model.Subjects) + CountRecords(model.Transcript), 0u);
}

// Each test gets its own temporary directory: Path names a file inside it, and Put and Contents
// write and read that file's bytes.
class TranscriptionFileTest : public ::testing::Test {
 protected:
  std::string Path(const std::string& name) const { return Temp.Path(name); }
  void Put(const std::string& name, const std::string& bytes) const { test::WriteBytes(Path(name), bytes); }
  std::string Contents(const std::string& name) const { return test::ReadBytes(Path(name)); }
  test::TempDir Temp{"valdo-trn"};
};

TEST_F(TranscriptionFileTest, WriteAndReadByName) {
  Model model;
  AppendEntry(model, model.Codes, "A   ", "a", MemoryCheck::None);
  InsertRecord(model, model.Transcript, Record("00000100", "A", "S"), MemoryCheck::None);
  ASSERT_EQ(WriteTranscription(Path("ESTUDIO.TRN"), model), 0);
  EXPECT_EQ(Contents("ESTUDIO.TRN"), Text(model));
  EXPECT_TRUE(model.TranscriptionModified);  // the caller clears it
  Model reopened;
  EXPECT_EQ(ReadTranscription(Path("ESTUDIO.TRN"), reopened), 0);
  EXPECT_EQ(Text(reopened), Text(model));

  EXPECT_EQ(ReadTranscription(Path("missing.TRN"), reopened), 2);
  // The test expects 2 for a missing file and 5 when the name is a directory; writing into a
  // missing directory also gives 2, and none of these failed calls changes the reopened model.
  EXPECT_EQ(ReadTranscription(Temp.Root.string(), reopened), 5);
  EXPECT_EQ(WriteTranscription(Path("no/such/dir.TRN"), model), 2);
  EXPECT_EQ(Text(reopened), Text(model));
}

TEST_F(TranscriptionFileTest, FailedSaveLeavesTheOldFileWhole) {
  Put("ESTUDIO.TRN", "old study");
  Model model;
  for (int i = 0; i < 1000; ++i) {
    InsertRecord(model, model.Transcript, Record("00000100", "A", "S", "observation"), MemoryCheck::None);
  }
  // A file-size limit makes the write fail part way (EFBIG), as a full disk.
  struct rlimit saved;
  getrlimit(RLIMIT_FSIZE, &saved);
  struct rlimit small = saved;
  small.rlim_cur = 4096;
  // Ignoring SIGXFSZ means passing the limit makes the write fail with an error instead of ending
  // the process.
  void (*previous)(int) = signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  int result = WriteTranscription(Path("ESTUDIO.TRN"), model);
  // The limit and the handler are restored straight after the write, before any check, so later
  // tests write normally.
  setrlimit(RLIMIT_FSIZE, &saved);
  signal(SIGXFSZ, previous);
  EXPECT_EQ(result, 101);  // the disk write error, not the system's own number
  // The failed save must neither truncate nor overwrite the existing file.
  EXPECT_EQ(Contents("ESTUDIO.TRN"), "old study");
}

TEST_F(TranscriptionFileTest, MergeCatalogAddsOnlyNewKeys) {
  // The other file repeats A and also has N twice. Merging codes adds only N's first line, A keeps
  // the model's own description, and neither subjects nor records come along.
  Put("other.TRN", Header + Lines({"A   other", "N   new", "N   again", "#{Fin Lista}#", "S   s", "*G  S   ",
                                   "#{Fin Lista}#", RecordLine("00000100", "A", "S"), "#{Fin Lista}#", "00000000"}));
  Model model;
  AppendEntry(model, model.Codes, "A   ", "mine", MemoryCheck::None);
  model.TranscriptionModified = false;
  EXPECT_EQ(MergeCatalog(Path("other.TRN"), model, CatalogKind::Codes), 0);
  EXPECT_EQ(Entries(model.Codes), (std::vector<std::string>{"A   |mine", "N   |new"}));
  // Merging marks the model modified even though its flag was cleared before.
  EXPECT_TRUE(model.TranscriptionModified);
  EXPECT_EQ(CountEntries(model.Subjects), 0u);
  EXPECT_EQ(MergeCatalog(Path("other.TRN"), model, CatalogKind::Subjects), 0);
  EXPECT_EQ(Entries(model.Subjects), (std::vector<std::string>{"S   |s", "*G  |S   "}));
  EXPECT_EQ(CountRecords(model.Transcript), 0u);

  // With no list ends, the whole body belongs to the codes list, so merging subjects adds nothing
  // and the count stays 2.
  Put("nocodeend.TRN", Header + Lines({"A   a", "S   s"}));
  EXPECT_EQ(MergeCatalog(Path("nocodeend.TRN"), model, CatalogKind::Subjects), 0);
  EXPECT_EQ(CountEntries(model.Subjects), 2u);
  Put("v1.TRN", Lines({"#{VALDOMERICUS ver. 1.0.}#", "#{Fichero de transcipciones}#"}));
  // An older signature is refused as for a read, and a missing file gives 2.
  EXPECT_EQ(MergeCatalog(Path("v1.TRN"), model, CatalogKind::Codes), MessageNumber::NotTranscriptionFile);
  EXPECT_EQ(MergeCatalog(Path("none.TRN"), model, CatalogKind::Codes), 2);
}

// Merged records are read as a file is: each after the records of its time
// already there, so the file's order among equal times is kept.
TEST_F(TranscriptionFileTest, MergeRecordsGoAfterEqualTimesAndKeepTheClock) {
  Put("other.TRN", Header + Lines({"B   b", "#{Fin Lista}#", "T   t", "#{Fin Lista}#",
                                   RecordLine("00000200", "B", "T", "theirs1"), RecordLine("00000200", "B", "T", "theirs2"),
                                   "00000100B       T", "#{Fin Lista}#", "09090909"}));
  Model model;
  AppendEntry(model, model.Codes, "A   ", "a", MemoryCheck::None);
  InsertRecord(model, model.Transcript, Record("00000200", "A", "S", "mine"), MemoryCheck::None);
  model.ObservationClock = {0, 0, 1, 0};
  model.TranscriptionModified = false;
  EXPECT_EQ(MergeRecords(Path("other.TRN"), model), 0);
  // Merging records also brings in the other file's codes and subjects.
  EXPECT_EQ(Entries(model.Codes), (std::vector<std::string>{"A   |a", "B   |b"}));
  EXPECT_EQ(Entries(model.Subjects), (std::vector<std::string>{"T   |t"}));
  // The model's own 00000200 record stays ahead of theirs1 and theirs2, which keep their file
  // order, and the 00000100 record goes first.
  EXPECT_EQ(Times(model),
            (std::vector<std::string>{"00000100", "00000200mine", "00000200theirs1", "00000200theirs2"}));
  // The model's clock is kept rather than taking 09090909 from the merged file.
  EXPECT_EQ(model.ObservationClock, (ClockTime{0, 0, 1, 0}));
  EXPECT_TRUE(model.TranscriptionModified);
}

}  // namespace
}  // namespace valdo
