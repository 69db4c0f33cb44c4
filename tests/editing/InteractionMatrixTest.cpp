/*
 * Tests the interaction matrix. Each transcript record with a second or third code and a second or
 * third subject yields a code key and a subject key, each a '+' followed by one position character
 * per pair. New keys are appended to the catalogues, and a record with those keys is inserted at
 * the source's time, in front of every record not earlier. CreateInteractionMatrix and
 * DeleteInteractionMatrix run through the headless EditorApp for panels, messages and the memory
 * floor, while BuildInteractionMatrix and RemoveInteractionMatrix run directly on a Model.
 * LiteralMatrix repeats the same steps on plain vectors, and Snapshot compares the two on seeded
 * random studies, alongside a save-and-reload round trip.
 */
#include "editing/InteractionMatrix.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "editing/EditingFixture.h"
#include "editing/InteractionMatrixCommands.h"
#include "formats/FileMarkers.h"
#include "formats/TextSink.h"
#include "formats/TranscriptionFile.h"

namespace valdo::test {
namespace {

using namespace std::string_literals;

// Catalogues and records flattened to strings, so whole studies compare with the defaulted
// equality.
struct Snapshot {
  std::vector<std::string> Codes, Subjects, Records;
  bool operator==(const Snapshot&) const = default;
};

Snapshot Take(const Model& m) {
  Snapshot s;
  for (const CatalogEntry* e = First(m.Codes); e; e = Next(e)) s.Codes.push_back(e->Key().Str() + "|" + e->Description);
  for (const CatalogEntry* e = First(m.Subjects); e; e = Next(e))
    s.Subjects.push_back(e->Key().Str() + "|" + e->Description);
  // The three codes and the three subjects are joined in pair order, so a key moved to another
  // pair changes the snapshot.
  for (const TranscriptRecord* r = First(m.Transcript); r; r = Next(r))
    s.Records.push_back(r->Time().Str() + "|" + r->Pairs[0].Code.Str() + r->Pairs[1].Code.Str() +
                        r->Pairs[2].Code.Str() + "|" + r->Pairs[0].Subject.Str() + r->Pairs[1].Subject.Str() +
                        r->Pairs[2].Subject.Str() + "|" + r->Observation);
  return s;
}

// Passed as the refusal handler, so any refusal during a build fails the test.
void NoRefusal() { ADD_FAILURE() << "memory refused"; }

// A is at position 2 and B at 5; S1 is at 1 and S2 at 3. Only the 00000200 source has both a
// second code and a second subject, so it alone yields a generated record.
TEST(InteractionMatrix, CombinesCodesAndSubjectsByPosition) {
  EditorApp t;
  for (const char* key : {"X1  ", "A   ", "X3  ", "X4  ", "B   "}) t.Code(key);
  for (const char* key : {"S1  ", "X   ", "S2  "}) t.Subject(key);
  t.Record("00000100", "A   ", "S1  ", "antes");
  TranscriptRecord* source = t.Record("00000200", "A   ", "S1  ", "mirada", "B   ", "S2  ");
  t.Record("00000200", "X1  ", "S1  ", "igual");  // same time, in front of the source
  t.Record("00000300", "A   ", "S1  ", "un código", "", "S2  ");
  t.Record("00000400", "X1  ", "S1  ", "dos códigos", "X3  ", "");
  t.M.TranscriptionModified = false;

  CreateInteractionMatrix(t.App);

  // The empty third cell is position 0: "0".
  const std::string codeKey = "+250";
  const std::string subjectKey = "+130";
  ASSERT_EQ(CountEntries(t.M.Codes), 6u);
  EXPECT_EQ(Last(t.M.Codes)->Key(), codeKey);
  // The description is the three source codes, each padded to four characters, joined by single
  // spaces.
  EXPECT_EQ(Last(t.M.Codes)->Description, "A    B        ");
  ASSERT_EQ(CountEntries(t.M.Subjects), 4u);
  EXPECT_EQ(Last(t.M.Subjects)->Key(), subjectKey);
  EXPECT_EQ(Last(t.M.Subjects)->Description, "S1   S2       ");
  ASSERT_EQ(CountRecords(t.M.Transcript), 6u);
  // The generated record goes in front of "igual", the first record not earlier than 00000200, so
  // it stands second, with the source two records further on.
  const TranscriptRecord* generated = RecordAt(t.M.Transcript, 1);
  EXPECT_EQ(generated->Time(), "00000200");
  EXPECT_EQ(generated->Pairs[0].Code, codeKey);
  EXPECT_EQ(generated->Pairs[0].Subject, subjectKey);
  EXPECT_EQ(generated->Pairs[1].Code, "    ");
  EXPECT_EQ(generated->Pairs[2].Subject, "    ");
  EXPECT_EQ(generated->Observation, "mirada");
  EXPECT_EQ(Next(Next(generated)), source);
  EXPECT_TRUE(t.M.TranscriptionModified);
  // The panels: codes and subjects to the end, the transcript from the head.
  EXPECT_EQ(t.At(3, 10, 19), "+250│A    B        ");
  EXPECT_EQ(t.At(3, 23, 19), "+130│S1   S2       ");
  EXPECT_EQ(t.At(34, 6, 22), "00:00:02.00│+250│+130│");
}

TEST(InteractionMatrix, AOneLetterSecondCodeCountsAndRepeatsShareEntries) {
  EditorApp t;
  t.Code("A   ");
  t.Code("B   ");
  t.Subject("S1  ");
  t.Subject("S2  ");
  // The second pair stays blank and the third is filled, which is still enough to make a source.
  TranscriptRecord* r1 = t.Record("00000100", "A   ", "S1  ", "", "", "");
  r1->Pairs[2].Code = "B   ";
  r1->Pairs[2].Subject = "S2  ";
  TranscriptRecord* r2 = t.Record("00000200", "A   ", "S1  ", "", "", "");
  r2->Pairs[2].Code = "B   ";
  r2->Pairs[2].Subject = "S2  ";
  BuildInteractionMatrix(t.M, NoRefusal);
  // Both sources give the same keys, so each catalogue gains one entry while the transcript gains
  // two records.
  EXPECT_EQ(CountEntries(t.M.Codes), 3u);
  // A at position 1 gives '1', the blank pair '0', B at position 2 '2'.
  EXPECT_EQ(Last(t.M.Codes)->Key(), "+102");
  EXPECT_EQ(Last(t.M.Codes)->Description, "A         B   ");
  EXPECT_EQ(CountEntries(t.M.Subjects), 3u);
  EXPECT_EQ(CountRecords(t.M.Transcript), 4u);
  // Saved, the study is text: no byte 0 anywhere.
  std::string saved;
  // A blank position is written as the character '0', so the saved text must hold no NUL byte.
  TextSink out(saved);
  WriteTranscriptionTo(out, t.M);
  EXPECT_EQ(saved.find('\0'), std::string::npos);
}

// Studies saved before keys held "0" for an empty cell read as if saved now.
TEST(InteractionMatrix, AStoredNulInAKeyReadsAsZero) {
  // The ""s suffix keeps the embedded NULs in the std::string. The literals are split after "\0"
  // so that the following "1" is not read into an octal escape.
  const std::string older = std::string(SignatureLine) + "\r\n" + std::string(TranscriptionKindLine) + "\r\n" +
                            "+1\0\0A y nada\r\n"s + std::string(ListEndLine) + "\r\n" + "+\0" "1 S\r\n"s +
                            std::string(ListEndLine) + "\r\n" + "00000100+1\0\0        +\0" "1         obs\r\n"s +
                            std::string(ListEndLine) + "\r\n00000200\r\n";
  Model m;
  MemorySource source(older);
  ASSERT_EQ(ReadTranscriptionFrom(source, m), 0);
  // Each stored NUL reads as '0', so "+1" with two NULs becomes "+100".
  EXPECT_EQ(First(m.Codes)->Key(), "+100");
  EXPECT_EQ(First(m.Subjects)->Key(), "+01 ");
  EXPECT_EQ(First(m.Transcript)->Pairs[0].Code, "+100");
  EXPECT_EQ(First(m.Transcript)->Pairs[0].Subject, "+01 ");
  EXPECT_EQ(First(m.Transcript)->Observation, "obs");
}

TEST(InteractionMatrix, PositionCharactersWrapModulo256) {
  Model m;
  // Keys "1" to "210" sit at positions 1 to 210, and a second "9" at 211.
  for (int i = 1; i <= 210; ++i) AppendEntry(m, m.Codes, std::to_string(i), "", MemoryCheck::None);
  AppendEntry(m, m.Codes, "9", "duplicate", MemoryCheck::None);
  // A key at position p gives (p+48)%256, with 0 turned into '0'. "10" gives 58, ':'; "207" gives
  // 255; "208" gives 256%256, so '0'; "209" gives 1. The duplicate "9" takes its first position,
  // and unknown and blank keys give '0' as well.
  const std::pair<const char*, char> cases[] = {
      {"1", '1'}, {"9", '9'}, {"10", ':'}, {"207", '\xFF'}, {"208", '0'}, {"209", '\1'}, {"ZZ", '0'}, {"    ", '0'},
  };
  for (const auto& [key, expected] : cases) EXPECT_EQ(PositionCharacter(m.Codes, key), expected) << key;
}

TEST(InteractionMatrix, BuiltTwiceEqualsBuiltOnceAndRemovalRestores) {
  std::mt19937 random(12345);
  // The fixed seed makes a failing round reproducible.
  for (int round = 0; round < 20; ++round) {
    Model m;
    const int codes = 1 + static_cast<int>(random() % 12);
    const int subjects = 1 + static_cast<int>(random() % 6);
    for (int i = 0; i < codes; ++i) AppendEntry(m, m.Codes, "C" + std::to_string(i), "", MemoryCheck::None);
    for (int i = 0; i < subjects; ++i) AppendEntry(m, m.Subjects, "S" + std::to_string(i), "", MemoryCheck::None);
    auto key = [&](char prefix, int count) -> std::string {
      // The pick runs over 0 to count+1. The value count means no key, and count+1 means a "99"
      // key that no catalogue holds, since there are at most 12 codes and 6 subjects.
      const int pick = static_cast<int>(random() % (count + 2));
      if (pick >= count) return pick == count ? "" : std::string(1, prefix) + "99";  // none, or unknown
      return std::string(1, prefix) + std::to_string(pick);
    };
    for (int i = 0; i < 60; ++i) {
      RecordValue v;
      // Times run from 00000010 to 00000029, always eight characters, so many records share a
      // time.
      v.Time = "000000" + std::to_string(10 + random() % 20);
      v.Pairs[0].Code = key('C', codes);
      v.Pairs[1].Code = key('C', codes);
      v.Pairs[2].Code = key('C', codes);
      v.Pairs[0].Subject = key('S', subjects);
      v.Pairs[1].Subject = key('S', subjects);
      v.Pairs[2].Subject = key('S', subjects);
      v.Observation = std::to_string(i);
      InsertRecord(m, m.Transcript, v, MemoryCheck::None);
    }
    const Snapshot before = Take(m);
    BuildInteractionMatrix(m, NoRefusal);
    const Snapshot once = Take(m);
    // Equal snapshots mean a rebuild replaces the earlier generated entries and records instead of
    // adding to them.
    BuildInteractionMatrix(m, NoRefusal);
    EXPECT_EQ(Take(m), once) << round;
    // Removal must give back catalogues and records exactly as they stood before any build.
    RemoveInteractionMatrix(m);
    EXPECT_EQ(Take(m), before) << round;
  }
}

// The matrix as its steps read, on plain vectors: every lookup a walk from
// the head, every insertion a walk to the first record not earlier.
struct PlainRecord {
  std::string Time, Code1, Code2, Code3, Subject1, Subject2, Subject3, Observation;
};
// Catalogues as key and description pairs, in list order.
struct PlainModel {
  std::vector<std::pair<std::string, std::string>> Codes, Subjects;
  std::vector<PlainRecord> Records;
};

PlainModel PlainOf(const Model& m) {
  PlainModel p;
  for (const CatalogEntry* e = First(m.Codes); e; e = Next(e)) p.Codes.emplace_back(e->Key().Str(), e->Description);
  for (const CatalogEntry* e = First(m.Subjects); e; e = Next(e))
    p.Subjects.emplace_back(e->Key().Str(), e->Description);
  for (const TranscriptRecord* r = First(m.Transcript); r; r = Next(r))
    p.Records.push_back({r->Time().Str(), r->Pairs[0].Code.Str(), r->Pairs[1].Code.Str(), r->Pairs[2].Code.Str(),
                         r->Pairs[0].Subject.Str(), r->Pairs[1].Subject.Str(), r->Pairs[2].Subject.Str(),
                         std::string(r->Observation)});
  return p;
}

Snapshot Take(const PlainModel& p) {
  Snapshot s;
  for (const auto& [key, description] : p.Codes) s.Codes.push_back(key + "|" + description);
  for (const auto& [key, description] : p.Subjects) s.Subjects.push_back(key + "|" + description);
  for (const PlainRecord& r : p.Records)
    s.Records.push_back(r.Time + "|" + r.Code1 + r.Code2 + r.Code3 + "|" + r.Subject1 + r.Subject2 + r.Subject3 + "|" +
                        r.Observation);
  return s;
}

bool Generated(const std::string& key) { return !key.empty() && key[0] == '+'; }
bool Blank(const std::string& key) { return key.find_first_not_of(' ') == std::string::npos; }

// Same rule as PositionCharacter. The first match at index i is position i+1, giving (i+1+48)%256
// with 0 turned into '0'; an absent key also gives '0'.
char LiteralPosition(const std::vector<std::pair<std::string, std::string>>& list, const std::string& key) {
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].first == key) return (i + 1 + 48) % 256 == 0 ? '0' : static_cast<char>((i + 1 + 48) % 256);
  return '0';
}

// Position 208 gives the character 0 too, so presence is asked apart.
bool Listed(const std::vector<std::pair<std::string, std::string>>& list, const std::string& key) {
  return std::any_of(list.begin(), list.end(), [&](const auto& entry) { return entry.first == key; });
}

void LiteralMatrix(PlainModel& p) {
  // Generated entries, and every record naming a generated key in any pair, go first, so the steps
  // start from a study without a matrix.
  std::erase_if(p.Codes, [](const auto& e) { return Generated(e.first); });
  std::erase_if(p.Subjects, [](const auto& e) { return Generated(e.first); });
  std::erase_if(p.Records, [](const PlainRecord& r) {
    return Generated(r.Code1) || Generated(r.Code2) || Generated(r.Code3) || Generated(r.Subject1) ||
           Generated(r.Subject2) || Generated(r.Subject3);
  });
  for (std::size_t i = 0; i < p.Records.size(); ++i) {
    // A copy, because the insertion below may reallocate the vector and invalidate a reference.
    const PlainRecord r = p.Records[i];
    // A source needs a second or third code and a second or third subject; empty and all-space
    // keys both count as blank.
    if ((Blank(r.Code2) && Blank(r.Code3)) || (Blank(r.Subject2) && Blank(r.Subject3))) continue;
    const std::string code = std::string("+") + LiteralPosition(p.Codes, r.Code1) + LiteralPosition(p.Codes, r.Code2) +
                             LiteralPosition(p.Codes, r.Code3);
    const std::string subject = std::string("+") + LiteralPosition(p.Subjects, r.Subject1) +
                                LiteralPosition(p.Subjects, r.Subject2) + LiteralPosition(p.Subjects, r.Subject3);
    // A key already listed keeps its first entry and description.
    if (!Listed(p.Codes, code)) p.Codes.emplace_back(code, r.Code1 + " " + r.Code2 + " " + r.Code3);
    if (!Listed(p.Subjects, subject)) p.Subjects.emplace_back(subject, r.Subject1 + " " + r.Subject2 + " " + r.Subject3);
    std::size_t at = 0;
    while (at < p.Records.size() && p.Records[at].Time < r.Time) ++at;
    p.Records.insert(p.Records.begin() + static_cast<std::ptrdiff_t>(at),
                     {r.Time, code, "    ", "    ", subject, "    ", "    ", r.Observation});
    // The insertion is at or before i, so the source moves one on; stepping past it keeps the
    // source from being built again.
    if (at <= i) ++i;
  }
}

TEST(InteractionMatrix, SameAsTheLiteralStepsOnRandomStudies) {
  std::mt19937 random(777);
  for (int round = 0; round < 40; ++round) {
    Model m;
    const int codes = 1 + static_cast<int>(random() % 15);
    const int subjects = 1 + static_cast<int>(random() % 8);
    // Keys are padded to catalogue width, so they match what the Model stores.
    auto name = [&](char prefix, int n) { return PadKey(std::string(1, prefix) + std::to_string(n)); };
    // Every other round the keys in use stand past 200 fillers, so their
    // position characters pass the character 0 (position 208) and wrap.
    for (int i = 0; round % 2 == 1 && i < 200; ++i) {
      AppendEntry(m, m.Codes, name('F', i), "", MemoryCheck::None);
      AppendEntry(m, m.Subjects, name('F', i), "", MemoryCheck::None);
    }
    // Indices are drawn with repeats, so catalogues hold duplicates and may lack keys that records
    // still name.
    for (int i = 0; i < codes; ++i) AppendEntry(m, m.Codes, name('C', static_cast<int>(random() % codes)), "", MemoryCheck::None);
    for (int i = 0; i < subjects; ++i)
      AppendEntry(m, m.Subjects, name('S', static_cast<int>(random() % subjects)), "", MemoryCheck::None);
    // A generated key left in the catalogue, which both sides must drop before building.
    if (random() % 2) AppendEntry(m, m.Codes, "+111", "left over", MemoryCheck::None);
    auto key = [&](char prefix, int count) -> std::string {
      // The pick runs over 0 to count+2: a catalogue key, none, an unknown "99" key, or the third
      // case below.
      const int pick = static_cast<int>(random() % (count + 3));
      if (pick == count) return "";
      if (pick == count + 1) return PadKey(std::string(1, prefix) + "99").Str();
      // A record naming "+111" counts as generated, so both sides delete it before building.
      if (pick == count + 2) return prefix == 'C' && random() % 4 == 0 ? "+111" : "";
      return name(prefix, pick).Str();
    };
    for (int i = 0; i < 50; ++i) {
      RecordValue v;
      v.Time = "000000" + std::to_string(10 + random() % 8);
      v.Pairs[0].Code = key('C', codes);
      v.Pairs[1].Code = key('C', codes);
      v.Pairs[2].Code = key('C', codes);
      v.Pairs[0].Subject = key('S', subjects);
      v.Pairs[1].Subject = key('S', subjects);
      v.Pairs[2].Subject = key('S', subjects);
      v.Observation = std::to_string(i);
      InsertRecord(m, m.Transcript, v, MemoryCheck::None);
    }
    PlainModel literal = PlainOf(m);
    LiteralMatrix(literal);
    BuildInteractionMatrix(m, NoRefusal);
    ASSERT_EQ(Take(m), Take(literal)) << round;
  }
}

// The matrix puts each generated record in front of its source, so a study
// with a matrix is full of equal times: written, read and written again, it
// gives the same bytes.
TEST(InteractionMatrix, StudyWithAMatrixSavesBackByteForByte) {
  std::mt19937 random(11);
  Model m;
  for (const char* key : {"A   ", "B   ", "C   "}) AppendEntry(m, m.Codes, key, "", MemoryCheck::None);
  for (const char* key : {"S1  ", "S2  ", "S3  "}) AppendEntry(m, m.Subjects, key, "", MemoryCheck::None);
  const char* codes[] = {"A   ", "B   ", "C   ", ""};
  const char* subjects[] = {"S1  ", "S2  ", "S3  ", ""};
  for (int i = 0; i < 200; ++i) {
    RecordValue v;
    // Times from 00000010 to 00000019 over 200 records give long runs of equal times.
    v.Time = "000000" + std::to_string(10 + random() % 10);
    v.Pairs[0].Code = codes[random() % 3];
    v.Pairs[0].Subject = subjects[random() % 3];
    // Index 3 leaves the second code or subject blank, so some records are not sources.
    v.Pairs[1].Code = codes[random() % 4];
    v.Pairs[1].Subject = subjects[random() % 4];
    v.Observation = std::to_string(i);
    InsertRecord(m, m.Transcript, v, MemoryCheck::None);
  }
  BuildInteractionMatrix(m, NoRefusal);
  // Confirms that at least one generated record is in what gets written.
  ASSERT_GT(CountRecords(m.Transcript), 200u);
  std::string written;
  TextSink first(written);
  WriteTranscriptionTo(first, m);
  Model read;
  MemorySource source(written);
  ASSERT_EQ(ReadTranscriptionFrom(source, read), 0);
  std::string again;
  TextSink second(again);
  WriteTranscriptionTo(second, read);
  // Reading back must keep the order within equal times, or the second write would differ.
  EXPECT_EQ(again, written);
}

TEST(InteractionMatrix, DeleteRemovesEveryGeneratedKeyAndRefreshesThePanels) {
  EditorApp t;
  t.Code("A   ", "alfa");
  // Hand-entered generated keys, removed like built ones.
  t.Code("+12", "generado");
  t.Subject("S1  ");
  t.Subject("+1", "generado");
  t.Record("00000100", "A   ", "S1  ", "queda");
  // Only the third subject is generated, which is still enough for the record to go.
  t.Record("00000100", "A   ", "S1  ", "se va")->Pairs[2].Subject = "+1  ";
  t.Record("00000200", "+12 ", "S1  ", "se va");
  // Writes over the codes panel, so the check below shows that the panel was drawn again.
  PutText(t.App, 3, 5, "basura", 7, 0);
  t.M.TranscriptionModified = false;
  DeleteInteractionMatrix(t.App);
  EXPECT_EQ(Keys(t.M.Codes), std::vector<std::string>{"A   "});
  EXPECT_EQ(Keys(t.M.Subjects), std::vector<std::string>{"S1  "});
  ASSERT_EQ(CountRecords(t.M.Transcript), 1u);
  EXPECT_EQ(First(t.M.Transcript)->Observation, "queda");
  EXPECT_TRUE(t.M.TranscriptionModified);
  EXPECT_EQ(t.At(3, 5, 9), "A   │alfa");

  // Without generated keys nothing changes, but the panels are shown again.
  const Snapshot before = Take(t.M);
  t.M.TranscriptionModified = false;
  PutText(t.App, 3, 5, "basura", 7, 0);
  // Without generated keys nothing is removed, yet the panels are still redrawn over the new
  // garbage.
  DeleteInteractionMatrix(t.App);
  EXPECT_EQ(Take(t.M), before);
  EXPECT_FALSE(t.M.TranscriptionModified);
  EXPECT_EQ(t.At(3, 5, 9), "A   │alfa");
}

TEST(InteractionMatrix, RecordsRefusedByTheMemoryFloorAreSkippedOneMessageEach) {
  // 4099 free bytes puts the study under the memory floor, so each source's record is refused.
  EditorApp t(4099);
  t.Code("A   ");
  t.Code("B   ");
  t.Subject("S1  ");
  t.Subject("S2  ");
  t.Record("00000100", "A   ", "S1  ", "", "B   ", "S2  ");
  t.Record("00000200", "B   ", "S2  ", "", "A   ", "S1  ");
  t.Record("00000300", "A   ", "S1  ");
  // One key to dismiss each message; ScriptDone confirms that both were read, one per refused
  // source.
  t.Key('x').Key('y');
  CreateInteractionMatrix(t.App);
  EXPECT_TRUE(t.Showed(334));
  // A refused source adds no catalogue entry either.
  EXPECT_EQ(CountEntries(t.M.Codes), 2u);
  EXPECT_EQ(CountRecords(t.M.Transcript), 3u);
  EXPECT_TRUE(t.ScriptDone());
}

}  // namespace
}  // namespace valdo::test
