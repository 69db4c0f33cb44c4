// The transcription and partition files against a literal rendering of their
// layout and of each reader's steps, line by line over a plain list of lines,
// on random studies and random (often damaged) files.
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <algorithm>
#include <string>
#include <vector>

#include "formats/FileMarkers.h"
#include "formats/PartitionFile.h"
#include "formats/TranscriptionFile.h"
#include "model/MessageNumbers.h"
#include "support/FileBytes.h"
#include "support/LiteralReading.h"
#include "support/TempDir.h"

namespace valdo {
namespace {

using test::Cut;
using test::LineReader;
using test::ListEnd;
using test::PartitionKind;
using test::PieceValue;
using test::Signature;
using test::TranscriptionKind;

// The study as plain values.
struct Entry {
  std::string Key, Description;
  bool operator==(const Entry&) const = default;
};
struct Record {
  std::string Time, Code1, Subject1, Code2, Code3, Subject2, Subject3, Observation;
  bool operator==(const Record&) const = default;
};
struct Partition {
  std::string Text, Label;
  bool operator==(const Partition&) const = default;
};
struct Study {
  std::vector<Entry> Codes, Subjects;
  std::vector<Record> Records;
  std::array<int, 4> Clock{};
  std::vector<Partition> Partitions;
  bool operator==(const Study&) const = default;
};

std::string Pad(std::string key) {
  key.resize(4, ' ');
  return key;
}

// The insertion walks: in front of the first element not smaller.
void InsertLiterally(std::vector<Record>& records, const Record& record) {
  std::size_t i = 0;
  while (i < records.size() && records[i].Time < record.Time) ++i;
  records.insert(records.begin() + static_cast<std::ptrdiff_t>(i), record);
}

void InsertLiterally(std::vector<Partition>& partitions, const Partition& partition) {
  std::size_t i = 0;
  while (i < partitions.size() && partitions[i].Text < partition.Text) ++i;
  partitions.insert(partitions.begin() + static_cast<std::ptrdiff_t>(i), partition);
}

bool HasKey(const std::vector<Entry>& list, const std::string& key) {
  for (const Entry& e : list) {
    if (e.Key == key) return true;
  }
  return false;
}

std::string LiteralTranscription(const Study& s) {
  std::string out = Signature + "\r\n" + TranscriptionKind + "\r\n";
  for (const auto* list : {&s.Codes, &s.Subjects}) {
    for (const Entry& e : *list) out += e.Key + e.Description + "\r\n";
    out += ListEnd + "\r\n";
  }
  for (const Record& r : s.Records) {
    // A time shorter than 8 (only a damaged file gives one) is written
    // padded with blanks, so that the fields after it keep their positions.
    std::string time = r.Time;
    time.resize(8, ' ');
    out += time + r.Code1 + r.Code2 + r.Code3 + r.Subject1 + r.Subject2 + r.Subject3 + r.Observation + "\r\n";
  }
  out += ListEnd + "\r\n";
  for (int value : s.Clock) out += (value < 10 ? "0" : "") + std::to_string(value);
  return out + "\r\n";
}

std::string LiteralPartitions(const Study& s) {
  std::string out = Signature + "\r\n" + PartitionKind + "\r\n";
  for (const Partition& p : s.Partitions) out += p.Text + "\r\n" + p.Label + "\r\n";
  return out;
}

void ReadCatalogLiterally(LineReader& in, std::vector<Entry>& list) {
  std::string line = in.Read(255);
  while (line != ListEnd && !in.Eof()) {
    std::string key = line.substr(0, 4);
    std::replace(key.begin(), key.end(), '\0', '0');
    if (!HasKey(list, key)) list.push_back({key, Cut(line, 4, 100)});
    line = in.Read(255);
  }
}

// A record line is taken whole and cut into its fields; a NUL in a key
// reads as "0".
Record CutLiterally(const std::string& line) {
  auto key = [&](std::size_t from) {
    std::string k = Pad(Cut(line, from, 4));
    std::replace(k.begin(), k.end(), '\0', '0');
    return k;
  };
  return {Cut(line, 0, 8), key(8), key(20), key(12), key(16), key(24), key(28), Cut(line, 32, 231)};
}

// A record read from a file goes after the records of its time already
// there, so that equal times keep the file's order.
void InsertAfterEqualTimesLiterally(std::vector<Record>& records, const Record& record) {
  std::size_t i = 0;
  while (i < records.size() && records[i].Time <= record.Time) ++i;
  records.insert(records.begin() + static_cast<std::ptrdiff_t>(i), record);
}

void ReadRecordsLiterally(LineReader& in, std::vector<Record>& records) {
  std::string line = in.Read();
  while (line != ListEnd && !in.Eof()) {
    InsertAfterEqualTimesLiterally(records, CutLiterally(line));
    line = in.Read();
  }
}

bool HeaderLiterally(LineReader& in, const std::string& kind) {
  bool first = in.Read(90) == Signature;
  bool second = in.Read(90) == kind;
  return first && second;
}

// The open of a transcription file: false when refused.
bool OpenLiterally(const std::string& bytes, Study& s) {
  LineReader in(bytes);
  if (!HeaderLiterally(in, TranscriptionKind)) return false;
  s.Codes.clear();
  s.Subjects.clear();
  s.Records.clear();
  ReadCatalogLiterally(in, s.Codes);
  ReadCatalogLiterally(in, s.Subjects);
  ReadRecordsLiterally(in, s.Records);
  std::string clock = in.Read(90);
  for (std::size_t i = 0; i < 4; ++i) s.Clock[i] = PieceValue(Cut(clock, 2 * i, 2));
  return true;
}

bool SkipLiterally(LineReader& in) {
  while (!in.Eof()) {
    if (in.Read(255) == ListEnd) return true;
  }
  return false;
}

// Each merge opens the file again, as its steps say.
bool MergeCatalogLiterally(const std::string& bytes, Study& s, CatalogKind which) {
  LineReader in(bytes);
  if (!HeaderLiterally(in, TranscriptionKind)) return false;
  if (which == CatalogKind::Subjects && !SkipLiterally(in)) return true;
  ReadCatalogLiterally(in, which == CatalogKind::Codes ? s.Codes : s.Subjects);
  return true;
}

bool MergeRecordsLiterally(const std::string& bytes, Study& s) {
  if (!MergeCatalogLiterally(bytes, s, CatalogKind::Codes)) return false;
  MergeCatalogLiterally(bytes, s, CatalogKind::Subjects);
  LineReader in(bytes);
  in.Read(90);
  in.Read(90);
  SkipLiterally(in);
  SkipLiterally(in);
  ReadRecordsLiterally(in, s.Records);
  return true;
}

bool OpenPartitionsLiterally(const std::string& bytes, Study& s) {
  LineReader in(bytes);
  if (!HeaderLiterally(in, PartitionKind)) return false;
  s.Partitions.clear();
  std::string line = in.Read(255);
  while (line != ListEnd && !in.Eof()) {
    std::string text = line.substr(0, 50);
    std::string label = in.Eof() ? std::string() : in.Read(255).substr(0, 50);
    InsertLiterally(s.Partitions, {text, label});
    line = in.Read(255);
  }
  return true;
}

Study StudyOf(const Model& m) {
  Study s;
  for (auto [from, to] : {std::pair{&m.Codes, &s.Codes}, std::pair{&m.Subjects, &s.Subjects}}) {
    for (auto* e = First(*from); e; e = Next(e)) to->push_back({e->Key().Str(), e->Description});
  }
  for (auto* r = First(m.Transcript); r; r = Next(r)) {
    s.Records.push_back({r->Time().Str(), r->Pairs[0].Code.Str(), r->Pairs[0].Subject.Str(), r->Pairs[1].Code.Str(),
                         r->Pairs[2].Code.Str(), r->Pairs[1].Subject.Str(), r->Pairs[2].Subject.Str(),
                         r->Observation.Str()});
  }
  s.Clock = {m.ObservationClock.Hours, m.ObservationClock.Minutes, m.ObservationClock.Seconds,
             m.ObservationClock.Hundredths};
  for (auto* p = First(m.Partitions); p; p = Next(p)) s.Partitions.push_back({p->Text(), p->Label});
  return s;
}

std::string Describe(const Study& s) {
  std::string text;
  for (const auto* list : {&s.Codes, &s.Subjects}) {
    for (const Entry& e : *list) text += "[" + e.Key + "|" + e.Description + "]";
    text += "\n";
  }
  for (const Record& r : s.Records) {
    text += "[" + r.Time + r.Code1 + r.Subject1 + r.Code2 + r.Code3 + r.Subject2 + r.Subject3 + r.Observation + "]";
  }
  text += "\n";
  for (int v : s.Clock) text += std::to_string(v) + " ";
  for (const Partition& p : s.Partitions) text += "[" + p.Text + "|" + p.Label + "]";
  return text;
}

// Random pieces: few distinct keys and times so that repeats are common;
// bytes a file may hold, NUL, CR and code page 437 letters among them.
class Maker {
 public:
  explicit Maker(unsigned seed) : Random(seed) {}

  std::size_t Below(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(Random); }
  bool Chance(int percent) { return Below(100) < static_cast<std::size_t>(percent); }

  std::string Bytes(std::size_t length) {
    static constexpr char letters[] = "ab Z09#*+{}\x82\xa4\xff\t\r";
    static const std::string alphabet = std::string(letters, sizeof letters - 1) + std::string(1, '\0');
    std::string text;
    for (std::size_t i = 0; i < length; ++i) text += alphabet[Below(alphabet.size())];
    return text;
  }
  std::string Key() {
    static const std::vector<std::string> keys = {"A   ", "B   ", "AB  ", "*G  ", "+1  ", "S1  ", "A", "ab", "    ", "S1"};
    return keys[Below(keys.size())];
  }
  std::string Time() {
    static const std::vector<std::string> times = {"00000100", "00000100", "00000200", "99595999", "0000010",
                                                   "",         "1a000000", "0000 100", "00000150"};
    return Chance(80) ? times[Below(times.size())] : Bytes(8);
  }
  std::string Short(std::size_t limit) { return Bytes(Below(limit + 1)); }

  // A line for a catalogue section, a record section or the clock.
  std::string CatalogLine() {
    switch (Below(10)) {
      case 0: return Short(4);
      case 1: return Key() + Short(300);
      case 2: return ListEnd + "x";
      default: return Key() + Short(20);
    }
  }
  std::string RecordLine() {
    std::string line = Time();
    line.resize(8, '0');
    for (int i = 0; i < 6; ++i) line += Key().substr(0, 4);
    switch (Below(8)) {
      case 0: return line.substr(0, Below(line.size() + 1));
      case 1: return line + Short(600);
      default: return line + Short(40);
    }
  }
  std::string ClockLine() {
    static const std::vector<std::string> clocks = {"01020304", "9305", "1a 5x706", "", " 1 2 3 4", "99999999"};
    return Chance(70) ? clocks[Below(clocks.size())] : Short(12);
  }

  // Lines joined by CR LF, sometimes LF alone, the last one sometimes
  // without its end, and now and then the whole file cut short.
  std::string Join(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) bytes += line + (Chance(10) ? "\n" : "\r\n");
    if (Chance(15) && !bytes.empty()) bytes.resize(bytes.size() - 1 - Below(2));
    if (Chance(10)) bytes.resize(Below(bytes.size() + 1));
    return bytes;
  }

  std::string TranscriptionFile() {
    std::vector<std::string> lines;
    lines.push_back(Chance(95) ? Signature : Signature + " ");
    lines.push_back(Chance(95) ? TranscriptionKind : PartitionKind);
    for (int section = 0; section < 3; ++section) {
      std::size_t count = Below(section == 2 ? 40 : 12);
      for (std::size_t i = 0; i < count; ++i) lines.push_back(section == 2 ? RecordLine() : CatalogLine());
      if (Chance(90)) lines.push_back(ListEnd);
    }
    if (Chance(85)) lines.push_back(ClockLine());
    if (Chance(10)) lines.push_back(Short(10));
    return Join(lines);
  }

  std::string PartitionFile() {
    std::vector<std::string> lines;
    lines.push_back(Chance(95) ? Signature : Short(5));
    lines.push_back(Chance(95) ? PartitionKind : TranscriptionKind);
    std::size_t count = Below(30);
    static const std::vector<std::string> texts = {"casa", "come", "perro", "", "casa", "a"};
    for (std::size_t i = 0; i < count; ++i) {
      lines.push_back(Chance(5) ? ListEnd : Chance(80) ? texts[Below(texts.size())] : Short(80));
      lines.push_back(Chance(80) ? "N" : Short(80));
    }
    return Join(lines);
  }

  std::mt19937 Random;
};

std::string Written(const Model& m) {
  std::string text;
  TextSink out(text);
  WriteTranscriptionTo(out, m);
  return text;
}

TEST(TranscriptionLayoutOracle, WriterMatchesTheLiteralLayoutOnRandomStudies) {
  Maker make(11);
  for (int round = 0; round < 300; ++round) {
    Model model;
    Study study;
    for (std::size_t i = 0, n = make.Below(10); i < n; ++i) {
      bool code = make.Chance(50);
      std::string key = make.Key(), description = make.Short(120);
      AppendEntry(model, code ? model.Codes : model.Subjects, key, description, MemoryCheck::None);
      (code ? study.Codes : study.Subjects).push_back({key, description.substr(0, 100)});
    }
    for (std::size_t i = 0, n = make.Below(60); i < n; ++i) {
      RecordValue value;
      std::string time = make.Time();
      time.resize(8, '0');
      value.Time = time;
      value.Pairs[0].Code = make.Key();
      value.Pairs[0].Subject = make.Key();
      value.Pairs[1].Code = make.Chance(50) ? make.Key() : "";
      value.Pairs[2].Code = make.Chance(30) ? make.Key() : "";
      value.Pairs[1].Subject = make.Chance(50) ? make.Key() : "";
      value.Pairs[2].Subject = make.Chance(30) ? make.Key() : "";
      value.Observation = make.Short(260);
      InsertRecord(model, model.Transcript, value, MemoryCheck::None);
      InsertLiterally(study.Records, {time, Pad(value.Pairs[0].Code.Str()), Pad(value.Pairs[0].Subject.Str()),
                                      Pad(value.Pairs[1].Code.Str()), Pad(value.Pairs[2].Code.Str()),
                                      Pad(value.Pairs[1].Subject.Str()), Pad(value.Pairs[2].Subject.Str()),
                                      value.Observation.substr(0, 231)});
    }
    study.Clock = {int(make.Below(100)), int(make.Below(60)), int(make.Below(60)), int(make.Below(100))};
    model.ObservationClock = {study.Clock[0], study.Clock[1], study.Clock[2], study.Clock[3]};
    ASSERT_EQ(Written(model), LiteralTranscription(study)) << "round " << round;
  }
}

TEST(TranscriptionLayoutOracle, ReaderMatchesTheLiteralStepsOnRandomFiles) {
  Maker make(23);
  for (int round = 0; round < 3000; ++round) {
    std::string bytes = make.TranscriptionFile();
    Model model;
    AppendEntry(model, model.Codes, "OLD ", "kept when refused", MemoryCheck::None);
    Study expected = StudyOf(model);
    bool taken = OpenLiterally(bytes, expected);
    MemorySource source(bytes);
    int result = ReadTranscriptionFrom(source, model);
    ASSERT_EQ(result, taken ? 0 : MessageNumber::NotTranscriptionFile) << "round " << round;
    ASSERT_EQ(StudyOf(model), expected) << "round " << round << "\n" << Describe(StudyOf(model)) << "\n"
                                        << Describe(expected);
  }
}

TEST(TranscriptionLayoutOracle, WhatIsReadIsWrittenBackInTheLiteralLayout) {
  Maker make(29);
  for (int round = 0; round < 500; ++round) {
    std::string bytes = make.TranscriptionFile();
    Model model;
    MemorySource source(bytes);
    if (ReadTranscriptionFrom(source, model) != 0) continue;
    Study study = StudyOf(model);
    ASSERT_EQ(Written(model), LiteralTranscription(study)) << "round " << round;
  }
}

class MergeOracle : public ::testing::Test {
 protected:
  std::string Put(const std::string& bytes) const {
    std::string path = Temp.Path("other.TRN");
    test::WriteBytes(path, bytes);
    return path;
  }
  test::TempDir Temp{"valdo-merge"};
};

TEST_F(MergeOracle, MergesMatchTheLiteralStepsOnRandomFiles) {
  Maker make(31);
  for (int round = 0; round < 600; ++round) {
    // A model of its own, then a merge of another file into it.
    Model model;
    const std::string ownBytes = make.TranscriptionFile();
    MemorySource own(ownBytes);
    ReadTranscriptionFrom(own, model);
    model.TranscriptionModified = false;
    const Study before = StudyOf(model);
    Study expected = before;
    std::string bytes = make.TranscriptionFile();
    std::string path = Put(bytes);
    int kind = static_cast<int>(make.Below(3));
    bool taken;
    int result;
    if (kind == 2) {
      taken = MergeRecordsLiterally(bytes, expected);
      result = MergeRecords(path, model);
    } else {
      CatalogKind which = kind == 0 ? CatalogKind::Codes : CatalogKind::Subjects;
      taken = MergeCatalogLiterally(bytes, expected, which);
      result = MergeCatalog(path, model, which);
    }
    ASSERT_EQ(result, taken ? 0 : MessageNumber::NotTranscriptionFile) << "round " << round;
    ASSERT_EQ(StudyOf(model), expected) << "round " << round << " kind " << kind;
    EXPECT_EQ(model.TranscriptionModified, expected != before) << "round " << round;
  }
}

TEST_F(MergeOracle, MergesNeedMoreThanTheFloor) {
  // Before a section a merge wants strictly more than MemoryFloor bytes
  // free; each catalogue line then needs MemoryFloor, each record more.
  std::string path = Put(Signature + "\r\n" + TranscriptionKind + "\r\nA   a\r\n" + ListEnd + "\r\nS   s\r\n" +
                         ListEnd + "\r\n00000100A           S           \r\n" + ListEnd + "\r\n00000000\r\n");
  struct Case {
    std::uint64_t Free;
    int Kind;  // 0 codes, 1 subjects, 2 records
    int Result;
    std::size_t Codes, Subjects, Records;
  };
  const std::vector<Case> cases = {
      {MemoryFloor, 0, MessageNumber::NoMemory, 0, 0, 0},  {MemoryFloor, 1, MessageNumber::NoMemory, 0, 0, 0},
      {MemoryFloor, 2, MessageNumber::NoMemory, 0, 0, 0},  {MemoryFloor + 1, 0, 0, 1, 0, 0},
      {MemoryFloor + 1, 1, 0, 0, 1, 0},            {MemoryFloor + 1, 2, 0, 1, 1, 1},
      {MemoryFloor - 1, 2, MessageNumber::NoMemory, 0, 0, 0},
  };
  for (const Case& c : cases) {
    FixedMemoryGauge gauge(c.Free);
    Model model;
    model.Memory.Gauge = &gauge;
    int result = c.Kind == 2 ? MergeRecords(path, model)
                             : MergeCatalog(path, model, c.Kind == 0 ? CatalogKind::Codes : CatalogKind::Subjects);
    EXPECT_EQ(result, c.Result) << c.Free << " " << c.Kind;
    EXPECT_EQ(CountEntries(model.Codes), c.Codes) << c.Free << " " << c.Kind;
    EXPECT_EQ(CountEntries(model.Subjects), c.Subjects) << c.Free << " " << c.Kind;
    EXPECT_EQ(CountRecords(model.Transcript), c.Records) << c.Free << " " << c.Kind;
  }
}

TEST(PartitionLayoutOracle, WriterAndReaderMatchTheLiteralSteps) {
  Maker make(37);
  for (int round = 0; round < 2000; ++round) {
    std::string bytes = make.PartitionFile();
    Model model;
    InsertPartition(model, model.Partitions, "old", "kept when refused", MemoryCheck::None);
    Study expected = StudyOf(model);
    bool taken = OpenPartitionsLiterally(bytes, expected);
    MemorySource source(bytes);
    ASSERT_EQ(ReadPartitionsFrom(source, model), taken ? 0 : MessageNumber::NotPartitionFile) << "round " << round;
    ASSERT_EQ(StudyOf(model), expected) << "round " << round;
    std::string written;
    TextSink out(written);
    WritePartitionsTo(out, model);
    ASSERT_EQ(written, LiteralPartitions(expected)) << "round " << round;
  }
}

}  // namespace
}  // namespace valdo
