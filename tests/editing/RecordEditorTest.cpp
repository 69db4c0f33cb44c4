#include "editing/RecordEditor.h"

#include <gtest/gtest.h>

#include "editing/EditingFixture.h"
#include "editing/EntryForms.h"

namespace valdo::test {
namespace {

// Codes A (stored "A   ") and AB ("AB  "); subjects S1, S2 and the group *G.
void Catalogues(EditorApp& t) {
  t.Code("A   ", "alfa");
  t.Code("AB  ", "alfa beta");
  t.Subject("S1  ");
  t.Subject("S2  ");
  t.Subject("*G  ", "S1   S2  ");
}

struct Stored {
  std::string Time, Code1, Code2, Code3, Subject1, Subject2, Subject3, Observation;
  bool operator==(const Stored&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Stored& s) {
  return out << s.Time << " [" << s.Code1 << "|" << s.Code2 << "|" << s.Code3 << "] [" << s.Subject1 << "|"
             << s.Subject2 << "|" << s.Subject3 << "] " << s.Observation;
}

Stored Of(const TranscriptRecord& r) {
  return {r.Time().Str(),           r.Pairs[0].Code.Str(),    r.Pairs[1].Code.Str(),    r.Pairs[2].Code.Str(),
          r.Pairs[0].Subject.Str(), r.Pairs[1].Subject.Str(), r.Pairs[2].Subject.Str(), r.Observation};
}

TEST(RecordEditor, TimeFieldsPadAndHoldMinutesOfSixtyOrMore) {
  EditorApp t;
  Catalogues(t);
  t.Up().Retype("7").Enter();                       // Up is no exit in the hours
  t.Retype("75").Enter().Esc().Up().Retype("").Enter();  // 75 holds, even on Esc and Up
  t.Retype("60").Down().Retype("5").Enter();
  t.Retype("9").Enter();
  t.Text("A   ").Enter().Enter().Enter();
  t.Text("S1  ").Enter().Enter().Enter();
  t.Text("hola").Enter();
  AddRecord(t.App);
  EXPECT_TRUE(t.Saw(44, 6, " Transcripción Nuevo "));
  ASSERT_EQ(CountRecords(t.M.Transcript), 1u);
  EXPECT_EQ(Of(*First(t.M.Transcript)), (Stored{"07000509", "A   ", "    ", "    ", "S1  ", "    ", "    ", "hola"}));
  EXPECT_TRUE(t.M.TranscriptionModified);
  EXPECT_EQ(t.At(34, 5, 26), "07:00:05.09│A   │S1  │hola");
  EXPECT_TRUE(t.ScriptDone());
}

// A digit typed first replaces what the field held: one digit is that digit
// with a leading zero (minutes and seconds 7 are accepted), two digits are
// the value, and a field left without typing keeps its value. Editing keys
// first edit the value in place.
TEST(RecordEditor, ADigitTypedFirstStartsTheTimePartAnew) {
  struct Case {
    const char* Start;
    std::vector<std::string> Typed;  // per field, then Enter
    const char* Stored;
    const char* Shown;
  } cases[] = {
      {nullptr, {"1", "2", "3", "4"}, "01020304", "01 02 03 04"},
      {nullptr, {"7", "7", "7", "7"}, "07070707", "07 07 07 07"},
      {nullptr, {"12", "45", "59", "99"}, "12455999", "12 45 59 99"},
      {"12345678", {"", "7", "", "9"}, "12075609", "12 07 56 09"},
  };
  for (const Case& c : cases) {
    EditorApp t;
    Catalogues(t);
    if (c.Start) {
      t.Record(c.Start, "A   ", "S1  ", "obs");
      t.Enter();  // the transcript picker: the one record
    }
    for (const std::string& typed : c.Typed) t.Text(typed).Enter();
    if (c.Start) {
      for (int i = 0; i < 7; ++i) t.Enter();
    } else {
      t.Text("A   ").Enter().Enter().Enter();
      t.Text("S1  ").Enter().Enter().Enter();
      t.Text("obs").Enter();
    }
    if (c.Start) {
      ModifyRecord(t.App);
    } else {
      AddRecord(t.App);
    }
    ASSERT_EQ(CountRecords(t.M.Transcript), 1u) << c.Stored;
    EXPECT_EQ(First(t.M.Transcript)->Time(), c.Stored);
    EXPECT_TRUE(t.Saw(50, 9, c.Shown)) << c.Stored;
    EXPECT_TRUE(t.ScriptDone()) << c.Stored;
  }

  // Del, Right and Left first edit the value where it stands.
  EditorApp t;
  Catalogues(t);
  t.Record("12345678", "A   ", "S1  ", "obs");
  t.Enter();
  t.Keyboard.TypeExtended(keys::Del);
  t.Enter();                      // hours "2": 02
  t.Right().Text("0").Enter();    // minutes: 0 between 3 and 4, cut to 30
  for (int i = 0; i < 9; ++i) t.Enter();
  ModifyRecord(t.App);
  EXPECT_EQ(First(t.M.Transcript)->Time(), "02305678");
  EXPECT_TRUE(t.ScriptDone());
}

TEST(RecordEditor, EscInATimeFieldStoresNothing) {
  for (int field = 0; field < 4; ++field) {
    EditorApp t;
    Catalogues(t);
    t.M.TranscriptionModified = false;
    for (int i = 0; i < field; ++i) t.Enter();
    t.Text("1").Esc();
    AddRecord(t.App);
    EXPECT_EQ(CountRecords(t.M.Transcript), 0u) << field;
    EXPECT_FALSE(t.M.TranscriptionModified) << field;
    EXPECT_TRUE(t.ScriptDone()) << field;
  }
}

TEST(RecordEditor, FieldsTakeOnlyTheirCharacters) {
  EditorApp t;
  Catalogues(t);
  t.Subject("G   ");
  t.Retype("a1").Enter();         // hours: digits only
  t.Retype("x").Enter();          // minutes: nothing typed is 00
  t.Enter().Enter();
  t.Text("+A   ").Enter();        // "+" cannot be typed: A
  t.Text("á").Enter().Enter();    // code 160 is refused: none
  t.Text("*G   ").Enter();        // "*" cannot be typed: G, not the group
  t.Enter().Enter();
  t.Text("ñ½").Enter();
  AddRecord(t.App);
  ASSERT_EQ(CountRecords(t.M.Transcript), 1u);
  EXPECT_EQ(Of(*First(t.M.Transcript)), (Stored{"01000000", "A   ", "    ", "    ", "G   ", "    ", "    ", Cp437FromUtf8("ñ½")}));
  EXPECT_TRUE(t.ScriptDone());
}

TEST(RecordEditor, UpAndEscGoBackToTheRightField) {
  EditorApp t;
  Catalogues(t);
  t.Enter().Enter().Enter().Enter();
  t.Text("A   ").Up().Retype("42").Enter();       // Up in Code1: the hundredths
  t.Enter().Text("AB  ").Enter().Esc();          // Esc in Code3: Code2
  t.Retype("A   ").Enter().Enter();              // Code2 retyped, Code3 empty
  t.Text("S1  ").Enter().Text("S1  ").Enter().Esc();  // Esc in Subject3: Subject2
  t.Retype("S2  ").Enter().Up().Up();            // Up in Subject3, Up in Subject2
  t.Esc();                                       // Esc in Subject1: Code1
  t.Enter().Enter().Enter();                     // Code1..Pairs[2].Code checked again
  t.Enter().Enter().Text("S2  ").Enter();        // Subject1..Pairs[2].Subject
  t.Text("obs").Esc();                           // Esc in the observation: Subject1
  t.Enter().Enter().Enter();
  t.Up().Enter().Enter().Enter().Text("x").Enter();  // Up in the observation: Subject1
  AddRecord(t.App);
  ASSERT_EQ(CountRecords(t.M.Transcript), 1u);
  EXPECT_EQ(Of(*First(t.M.Transcript)),
            (Stored{"00000042", "A   ", "A   ", "    ", "S1  ", "S2  ", "S2  ", "xobs"}));
  EXPECT_TRUE(t.ScriptDone());
}

// A key typed shorter than 4 characters is the key with its blanks; a key
// that names no entry, or a first pair left empty, is refused with a message
// that says why, and the field is edited again.
TEST(RecordEditor, ShortKeysTakeTheirBlanksAndRefusalsSayWhy) {
  EditorApp t;
  Catalogues(t);
  t.Enter().Enter().Enter().Enter();
  t.Text("ab").Enter().Key('x');     // keys are compared as typed: no "ab  "
  t.Retype("AB").Enter();            // "AB  "
  t.Text("Z").Enter().Key('x');      // an optional code naming no code
  t.Retype("    ").Enter();          // four blanks: none
  t.Retype("A").Enter();             // Code3: "A   "
  t.Text("S9").Enter().Key('x');     // a subject naming no subject
  t.Retype("").Enter().Key('x');     // the first subject left empty
  t.Text("S1").Enter().Enter().Enter();
  t.Enter();
  AddRecord(t.App);
  ASSERT_EQ(CountRecords(t.M.Transcript), 1u);
  EXPECT_EQ(Of(*First(t.M.Transcript)),
            (Stored{"00000000", "AB  ", "    ", "A   ", "S1  ", "    ", "    ", ""}));
  for (int message : {440, 441, 442}) EXPECT_TRUE(t.Showed(message)) << message;
  EXPECT_TRUE(t.ScriptDone());
}

TEST(RecordEditor, TabPicksFromTheTypedKeyOrTheHead) {
  EditorApp t;
  Catalogues(t);
  t.Enter().Enter().Enter().Enter();
  t.Tab().Keyboard.TypeExtended(keys::Down);  // picker on codes from the head
  t.Enter();                                  // AB
  t.Enter().Enter();
  t.Text("S2  ").Tab().Esc();                 // Esc in the picker: Subject1 again
  t.Tab().Down().Enter();                     // from S2, Down to the group
  t.Enter().Enter().Enter();
  AddRecord(t.App);
  EXPECT_TRUE(t.Saw(40, 6, " Actual Código :"));
  EXPECT_TRUE(t.Saw(40, 6, " Actual Sujeto :S2  "));
  EXPECT_TRUE(t.Saw(3, 20, "S2  │"));  // the subjects picker starts at S2
  ASSERT_EQ(CountRecords(t.M.Transcript), 1u);
  EXPECT_EQ(First(t.M.Transcript)->Pairs[0].Code, "AB  ");
  EXPECT_EQ(First(t.M.Transcript)->Pairs[0].Subject, "*G  ");
  EXPECT_TRUE(t.ScriptDone());
}

TEST(RecordEditor, ModifyMovesTheRecordToTheFrontOfItsEqualTimes) {
  EditorApp t;
  Catalogues(t);
  t.Record("00000100", "A   ", "S1  ", "uno");
  t.Record("00000200", "A   ", "S1  ", "tres");
  t.Record("00000200", "A   ", "S1  ", "dos");  // goes in front of "tres"
  t.M.TranscriptionModified = false;
  t.Down().Down().Enter();  // "tres"
  for (int i = 0; i < 10; ++i) t.Enter();
  t.Text("X").Enter();
  ModifyRecord(t.App);
  EXPECT_TRUE(t.Saw(40, 6, " Modificación de Transcripciones "));
  std::vector<std::string> observations;
  for (const TranscriptRecord* r = First(t.M.Transcript); r; r = Next(r)) observations.push_back(r->Observation);
  EXPECT_EQ(observations, (std::vector<std::string>{"uno", "Xtres", "dos"}));
  EXPECT_TRUE(t.M.TranscriptionModified);
  EXPECT_EQ(t.At(34, 6, 27), "00:00:02.00│A   │S1  │Xtres");

  // Left from a time field with Esc: nothing changes, but the mark is set.
  t.M.TranscriptionModified = false;
  t.Enter().Esc();
  ModifyRecord(t.App);
  EXPECT_EQ(First(t.M.Transcript)->Observation, "uno");
  EXPECT_TRUE(t.M.TranscriptionModified);
  EXPECT_TRUE(t.ScriptDone());
}

TEST(RecordEditor, ATimeReadFromAFileWithLettersCanBeLeftAsItIs) {
  EditorApp t;
  Catalogues(t);
  t.Record("00ab0000", "A   ", "S1  ", "uno");  // letters count as 0, not as 60 or more
  t.Enter();
  for (int i = 0; i < 10; ++i) t.Enter();
  t.Text("X").Enter();
  ModifyRecord(t.App);
  EXPECT_EQ(First(t.M.Transcript)->Time(), "00ab0000");
  EXPECT_EQ(First(t.M.Transcript)->Observation, "Xuno");
  EXPECT_TRUE(t.ScriptDone());
}

TEST(RecordEditor, ARecordWhoseTimeChangedMovesToItsPlace) {
  EditorApp t;
  Catalogues(t);
  t.Record("00000100", "A   ", "S1  ", "uno");
  t.Record("00000200", "A   ", "S1  ", "dos");
  t.Enter().Retype("01").Enter();
  for (int i = 0; i < 10; ++i) t.Enter();
  ModifyRecord(t.App);
  EXPECT_EQ(First(t.M.Transcript)->Observation, "dos");
  EXPECT_EQ(Last(t.M.Transcript)->Observation, "uno");
  EXPECT_EQ(Last(t.M.Transcript)->Time(), "01000100");
}

TEST(RecordEditor, RefusalsAndQuestions) {
  {
    EditorApp t;
    t.Code("A   ");
    t.Key('x');
    AddRecord(t.App);
    EXPECT_TRUE(t.Showed(304));
    t.Key('x');
    ModifyRecord(t.App);
    EXPECT_TRUE(t.Showed(303));
    t.Key('x');
    DeleteRecordCommand(t.App);
    EXPECT_TRUE(t.ScriptDone());
  }
  {
    EditorApp t;
    Catalogues(t);
    TranscriptRecord* generated = t.Record("00000100", "A   ", "S1  ");
    generated->Pairs[2].Subject = "+1";
    t.M.TranscriptionModified = false;
    t.Enter().Key('x');
    ModifyRecord(t.App);
    EXPECT_TRUE(t.Showed(391));
    EXPECT_FALSE(t.M.TranscriptionModified);
    // Generated records can be deleted; Esc does not answer the question.
    t.Enter().Esc().Key('N');
    DeleteRecordCommand(t.App);
    EXPECT_TRUE(t.Showed(309));
    EXPECT_EQ(CountRecords(t.M.Transcript), 1u);
    t.Enter().Key('s');
    DeleteRecordCommand(t.App);
    EXPECT_EQ(CountRecords(t.M.Transcript), 0u);
    EXPECT_TRUE(t.M.TranscriptionModified);
    EXPECT_TRUE(t.ScriptDone());
  }
}

TEST(RecordEditor, MemoryFloorAtTheStoreKeepsAChangedRecord) {
  EditorApp t(4099);
  Catalogues(t);
  t.Record("00000100", "A   ", "S1  ", "uno");
  t.Enter();
  for (int i = 0; i < 10; ++i) t.Enter();
  t.Text("X").Enter().Key('x');
  ModifyRecord(t.App);
  EXPECT_TRUE(t.Showed(334));
  ASSERT_EQ(CountRecords(t.M.Transcript), 1u);
  EXPECT_EQ(First(t.M.Transcript)->Observation, "uno");

  for (int i = 0; i < 4; ++i) t.Enter();
  t.Text("A   ").Enter().Enter().Enter().Text("S1  ").Enter().Enter().Enter().Enter().Key('x');
  AddRecord(t.App);
  EXPECT_EQ(CountRecords(t.M.Transcript), 1u);
  EXPECT_TRUE(t.ScriptDone());
}

TEST(RecordEditor, ObservationKeepsAtMost231Characters) {
  EditorApp t;
  Catalogues(t);
  for (int i = 0; i < 4; ++i) t.Enter();
  t.Text("A   ").Enter().Enter().Enter().Text("S1  ").Enter().Enter().Enter();
  std::string typed;
  for (int i = 0; i < 240; ++i) typed.push_back(static_cast<char>('a' + i % 26));
  t.Text(typed).Enter();
  AddRecord(t.App);
  ASSERT_EQ(CountRecords(t.M.Transcript), 1u);
  EXPECT_EQ(First(t.M.Transcript)->Observation, typed.substr(0, 231));
}

}  // namespace
}  // namespace valdo::test
