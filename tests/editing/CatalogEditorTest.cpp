/*
 * Tests the code and subject catalog editors by driving them with typed keys. Each test builds an
 * EditorApp, queues keys with its chained calls (Text, Enter, Esc, Up, Down, Key), then calls one
 * action such as NewCode, ModifySubject or DeleteCode, so the keys must be queued before the
 * action runs. It then checks the catalogs through Keys, First, Last and CountEntries, the
 * TranscriptionModified flag, the numbered messages through Showed, the screen through Saw and At,
 * and ScriptDone.
 */
#include "editing/CatalogEditor.h"

#include <gtest/gtest.h>

#include "editing/EditingFixture.h"
#include "editing/InteractionMatrix.h"

namespace valdo::test {
namespace {

using Strings = std::vector<std::string>;

// A typed key shorter than four cells is padded with blanks: "ab" is stored as "ab  ", and the
// panel row shows it before the description.
TEST(CatalogEditor, NewKeyIsPaddedAndMustBeUnique) {
  EditorApp t;
  t.Text("ab").Enter().Text("uno").Enter();
  NewCode(t.App);
  EXPECT_TRUE(t.Saw(29, 6, " Código Nuevo "));
  EXPECT_EQ(Keys(t.M.Codes), Strings{"ab  "});
  EXPECT_EQ(First(t.M.Codes)->Description, "uno");
  EXPECT_TRUE(t.M.TranscriptionModified);
  EXPECT_EQ(t.At(3, 5, 8), "ab  │uno");

  // The same key again is refused and the key field comes back; another case
  // of the letters is another key.
  t.Text("ab").Enter().Text("dos").Enter().Key('x').Key(keys::Backspace);
  // The key field comes back after the refusal; four Del presses clear its four cells so that "AB"
  // is typed into an empty field.
  for (int i = 0; i < 4; ++i) t.Keyboard.TypeExtended(keys::Del);
  t.Text("AB").Enter().Enter();
  NewCode(t.App);
  // Message 300 is the refusal of the duplicate "ab"; the description "dos" typed before it is the
  // one the new "AB  " entry gets.
  EXPECT_TRUE(t.Showed(300));
  EXPECT_EQ(Keys(t.M.Codes), (Strings{"ab  ", "AB  "}));
  EXPECT_EQ(Last(t.M.Codes)->Description, "dos");
  EXPECT_TRUE(t.ScriptDone());
}

TEST(CatalogEditor, NewCreatesNothingWhenLeftOrEmpty) {
  struct Case {
    const char* Name;
    void (*Script)(EditorApp&);
  };
  const Case cases[] = {
      {"Esc in the key field", [](EditorApp& t) { t.Text("ab").Esc(); }},
      {"Esc in the description", [](EditorApp& t) { t.Text("ab").Enter().Text("uno").Esc(); }},
      {"both empty", [](EditorApp& t) { t.Enter().Enter(); }},
  };
  // Each case gets a fresh EditorApp, so one case's catalog and flag cannot leak into the next.
  for (const Case& c : cases) {
    EditorApp t;
    c.Script(t);
    NewSubject(t.App);
    EXPECT_EQ(CountEntries(t.M.Subjects), 0u) << c.Name;
    EXPECT_FALSE(t.M.TranscriptionModified) << c.Name;
    EXPECT_TRUE(t.ScriptDone()) << c.Name;
  }
}

TEST(CatalogEditor, NewBelowTheMemoryFloorCreatesNothing) {
  // The value given to EditorApp here puts the action below its memory floor; it shows message
  // 334, the 'x' dismisses it, and nothing is added.
  EditorApp t(4099);
  t.Text("ab").Enter().Text("uno").Enter().Key('x');
  NewSubject(t.App);
  EXPECT_TRUE(t.Showed(334));
  EXPECT_EQ(CountEntries(t.M.Subjects), 0u);
  EXPECT_TRUE(t.ScriptDone());
}

// A blank key means "none" in the records: the form will not take it, says
// so, and goes back to the key field, keeping the description.
TEST(CatalogEditor, BlankKeyIsRefusedAndTheKeyComesBack) {
  EditorApp t;
  // Enter on the empty key goes on to the description, and the second Enter draws message 443; 'x'
  // dismisses it, and "SC" is then typed into the key field.
  t.Enter().Text("sin clave").Enter().Key('x').Text("SC").Enter().Enter();
  NewCode(t.App);
  EXPECT_TRUE(t.Showed(443));
  EXPECT_TRUE(t.ScriptDone());
  EXPECT_EQ(Keys(t.M.Codes), Strings{"SC  "});
  EXPECT_EQ(First(t.M.Codes)->Description, "sin clave");
}

// A stored file may still bring an entry with a blank key. Renaming it, or
// deleting it, leaves the empty cells of the records alone, and the matrix
// still writes the character 0 for them.
TEST(CatalogEditor, StoredBlankKeyIsNeverTheEmptyCells) {
  // The same check runs once against the codes and once against the subjects.
  for (bool subjects : {false, true}) {
    EditorApp t;
    t.Code("A   ");
    t.Subject("S1  ");
    if (subjects) {
      t.Subject("    ", "sin clave");
    } else {
      t.Code("    ", "sin clave");
    }
    TranscriptRecord* record = t.Record("00000100", "A   ", "S1  ", "hola", "A   ", "S1  ");
    // Record leaves its third pair blank, and that blank cell maps to the position character '0'
    // even though a catalog entry now has the blank key.
    EXPECT_EQ(PositionCharacter(subjects ? t.M.Subjects : t.M.Codes, record->Pairs[2].Code), '0');
    EXPECT_EQ(ValidateGroup(t.M.Subjects, "    "), 389) << "a blank member names no subject";
    // Down moves to the blank-key entry, Enter opens it, and "NUEV" fills its empty key field.
    t.Down().Enter().Text("NUEV").Enter().Enter();  // the second entry; its key field starts empty
    if (subjects) {
      ModifySubject(t.App);
    } else {
      ModifyCode(t.App);
    }
    EXPECT_EQ(Keys(subjects ? t.M.Subjects : t.M.Codes), (Strings{subjects ? "S1  " : "A   ", "NUEV"}));
    EXPECT_EQ(record->Pairs[2].Code, "    ");
    EXPECT_EQ(record->Pairs[2].Subject, "    ");
  }
  // Deleting the blank-key code must not count the blank cells of records and groups as uses of
  // it, so message 306 never appears and the code goes.
  EditorApp t;
  t.Code("A   ");
  t.Code("    ", "sin clave");
  t.Subject("S1  ");
  t.Subject("*G  ", "S1  ");
  t.Record("00000100", "A   ", "S1  ");
  t.Down().Enter().Key('s');
  DeleteCode(t.App);
  EXPECT_FALSE(t.Showed(306));
  EXPECT_EQ(Keys(t.M.Codes), Strings{"A   "});
  EXPECT_FALSE(CodeInUse(t.M.Transcript, "    "));
  EXPECT_FALSE(SubjectInUse(t.M.Transcript, "    "));
  EXPECT_FALSE(SubjectInGroup(t.M.Subjects, "    "));
  EXPECT_TRUE(t.ScriptDone());
}

TEST(CatalogEditor, KeyFieldTakesTheStarAndCodes48To128Only) {
  struct Case {
    const char* Typed;
    const char* Key;
  };
  // "Ç" is code 128 and "ü" is 129, so "Çü~" keeps only "Ç~". The description takes any character:
  // "ñá½" round-trips through Cp437.
  const Case cases[] = {
      {"a+b", "ab  "},     // "+" (43) is refused
      {"*-/x", "*x  "},    // "*" is taken, "-" and "/" are not
      {" 1 2", "12  "},    // nor is the blank
      {"@[`{", "@[`{"},    // the signs 58 to 64, 91 to 96, 123 to 126
      {"Çü~", "Ç~  "},     // 128 is the last code taken
      {"áZ", "Z   "},
  };
  for (const Case& c : cases) {
    EditorApp t;
    t.Text(c.Typed).Enter().Text("ñá½").Enter();
    NewCode(t.App);
    ASSERT_EQ(CountEntries(t.M.Codes), 1u) << c.Typed;
    EXPECT_EQ(Utf8FromCp437(First(t.M.Codes)->Key().Str()), c.Key) << c.Typed;
    EXPECT_EQ(Utf8FromCp437(First(t.M.Codes)->Description), "ñá½") << c.Typed;
  }
}

TEST(CatalogEditor, UpInTheDescriptionKeepsTheTypedKey) {
  EditorApp t;
  // Up leaves the description for the key field with the cursor at its start, so "c" is inserted
  // before "ab" and gives "cab ".
  t.Text("ab").Enter().Text("uno").Up().Text("c").Enter().Enter();
  NewCode(t.App);
  ASSERT_EQ(Keys(t.M.Codes), Strings{"cab "});
  EXPECT_EQ(First(t.M.Codes)->Description, "uno");
}

// Members typed with one or more blanks between them are stored in the
// cells of 5 characters that groups use, and each must be an existing plain
// subject.
TEST(CatalogEditor, GroupMembersMustBeExistingPlainSubjects) {
  struct Case {
    const char* Typed;
    int Message;         // 0: accepted
    const char* Stored;  // when accepted
  };
  // Members are split on blanks and each is stored in five cells, its key padded to four cells
  // plus one blank: "S1 S2" becomes "S1   S2  ". A group such as "*G" draws 390, while an unknown
  // subject or one longer than a key draws 389.
  const Case cases[] = {
      {"S1   S2  ", 0, "S1   S2  "},
      {"S1 S2", 0, "S1   S2  "},
      {"  S1     S2 ", 0, "S1   S2  "},
      {"S1   S2", 0, "S1   S2  "},
      {"S1   *G  ", 390, ""},
      {"S1 S9", 389, ""},
      {"S1 S2LARGO", 389, ""},  // a member longer than a key
  };
  for (const Case& c : cases) {
    EditorApp t;
    t.Subject("S1  ");
    t.Subject("S2  ");
    t.Subject("*G  ", "S1  ");
    t.Text("*H").Enter().Text(c.Typed).Enter();
    // On a refusal, 'x' dismisses the message and Esc leaves the form, so the catalog keeps its
    // three entries.
    if (c.Message != 0) t.Key('x').Esc();
    NewSubject(t.App);
    EXPECT_EQ(CountEntries(t.M.Subjects), c.Message == 0 ? 4u : 3u) << c.Typed;
    if (c.Message != 0) {
      EXPECT_TRUE(t.Showed(c.Message)) << c.Typed;
    } else {
      EXPECT_EQ(Last(t.M.Subjects)->Description, c.Stored) << c.Typed;
    }
    EXPECT_TRUE(t.ScriptDone()) << c.Typed;
  }
}

TEST(CatalogEditor, ModifyRenamesTheKeyInEveryRecordAndNothingElse) {
  EditorApp t;
  t.Code("A   ", "primero");
  t.Code("C   ");
  t.Subject("A   ");
  // Keys given shorter than four cells are checked below in their padded form, and the third pair
  // is set directly to exercise renaming beyond the first two pairs.
  t.Record("00000100", "A", "A", "", "C", "A");
  TranscriptRecord* r = t.Record("00000200", "C", "A", "", "A");
  r->Pairs[2].Code = "A   ";
  // The flag is cleared here so the check further down shows that the rename itself set it.
  t.M.TranscriptionModified = false;

  t.Enter();  // the first code in the picker
  for (int i = 0; i < 4; ++i) t.Keyboard.TypeExtended(keys::Del);
  t.Text("B").Enter().Enter();
  ModifyCode(t.App);

  EXPECT_TRUE(t.Saw(23, 6, " Modificación de Códigos "));
  EXPECT_EQ(Keys(t.M.Codes), (Strings{"B   ", "C   "}));
  EXPECT_EQ(First(t.M.Codes)->Description, "primero");
  const TranscriptRecord* first = First(t.M.Transcript);
  const TranscriptRecord* second = Next(first);
  EXPECT_EQ(first->Pairs[0].Code, "B   ");
  EXPECT_EQ(first->Pairs[1].Code, "C   ");
  EXPECT_EQ(first->Pairs[0].Subject, "A   ");
  EXPECT_EQ(first->Pairs[1].Subject, "A   ");
  EXPECT_EQ(second->Pairs[0].Code, "C   ");
  EXPECT_EQ(second->Pairs[1].Code, "B   ");
  EXPECT_EQ(second->Pairs[2].Code, "B   ");
  EXPECT_TRUE(t.M.TranscriptionModified);
  EXPECT_EQ(t.At(3, 5, 5), "B   │");
  // The transcript panel shows the record "00000100" as 00:00:01.00 and displays the renamed code
  // in it.
  EXPECT_EQ(t.At(34, 5, 22), "00:00:01.00│B   │A   │");
}

TEST(CatalogEditor, ModifyRenamesASubjectInRecordsButNotInGroups) {
  EditorApp t;
  t.Code("S1  ");
  t.Subject("S1  ");
  t.Subject("*G  ", "S1  ");
  TranscriptRecord* r = t.Record("00000100", "S1  ", "S1  ", "", "S1  ", "S1  ");
  r->Pairs[2].Subject = "S1  ";
  t.Enter();
  for (int i = 0; i < 4; ++i) t.Keyboard.TypeExtended(keys::Del);
  t.Text("T").Enter().Enter();
  ModifySubject(t.App);
  EXPECT_TRUE(t.Saw(23, 6, " Modificación de Sujetos "));
  EXPECT_EQ(Keys(t.M.Subjects), (Strings{"T   ", "*G  "}));
  // The group's member text still holds "S1  " after the subject is renamed to "T".
  EXPECT_EQ(Last(t.M.Subjects)->Description, "S1  ");
  EXPECT_EQ(r->Pairs[0].Subject, "T   ");
  EXPECT_EQ(r->Pairs[1].Subject, "T   ");
  EXPECT_EQ(r->Pairs[2].Subject, "T   ");
  EXPECT_EQ(r->Pairs[0].Code, "S1  ");
  EXPECT_EQ(r->Pairs[1].Code, "S1  ");
}

TEST(CatalogEditor, ModifyKeepingTheKeyPassesAndEscStillMarksModified) {
  EditorApp t;
  t.Subject("S1  ");
  t.Subject("S2  ", "dos");
  // The cursor starts at the beginning of the description, so "nuevo " is inserted before "dos".
  t.Down().Enter().Enter().Text("nuevo ").Enter();
  ModifySubject(t.App);
  EXPECT_FALSE(t.Showed(300));
  EXPECT_EQ(Keys(t.M.Subjects), (Strings{"S1  ", "S2  "}));
  EXPECT_EQ(Last(t.M.Subjects)->Description, "nuevo dos");

  t.M.TranscriptionModified = false;
  t.Enter().Esc();
  ModifySubject(t.App);
  EXPECT_TRUE(t.M.TranscriptionModified);
  EXPECT_TRUE(t.ScriptDone());
}

TEST(CatalogEditor, ModifyAndDeleteRefusals) {
  {
    EditorApp t;
    t.Key('x');
    ModifyCode(t.App);
    // With both catalogs empty, modifying a code draws 302 and deleting a subject draws 301.
    EXPECT_TRUE(t.Showed(302));
    t.Key('x');
    DeleteSubject(t.App);
    EXPECT_TRUE(t.Showed(301));
  }
  {
    EditorApp t;
    // "+12" is a stored key that the key field would refuse; modifying it draws 391 and leaves the
    // flag clear.
    t.Code("+12");
    t.M.TranscriptionModified = false;
    t.Enter().Key('x');
    ModifyCode(t.App);
    EXPECT_TRUE(t.Showed(391));
    EXPECT_FALSE(t.M.TranscriptionModified);
    EXPECT_TRUE(t.ScriptDone());
  }
  {
    EditorApp t;
    t.Code("A   ");
    t.Subject("S1  ");
    t.Subject("S2  ");
    t.Subject("*G  ", "S2  ");
    t.Record("00000100", "A   ", "S1  ");
    t.Enter().Key('x');
    DeleteCode(t.App);
    EXPECT_TRUE(t.Showed(306));
    t.Enter().Key('x');
    DeleteSubject(t.App);
    t.Down().Enter().Key('x');
    DeleteSubject(t.App);
    // One of the two subject deletions draws 307, and 308 never appears; both subjects are still
    // in the catalog.
    EXPECT_TRUE(t.Showed(307));
    EXPECT_FALSE(t.Showed(308));
    EXPECT_EQ(CountEntries(t.M.Codes), 1u);
    EXPECT_EQ(CountEntries(t.M.Subjects), 3u);
    EXPECT_TRUE(t.ScriptDone());
  }
}

TEST(CatalogEditor, DeleteAsksAndOnlySOrNAnswer) {
  EditorApp t;
  t.Code("A   ");
  t.Code("B   ");
  // Esc at the question does not answer it: message 305 appears, 'x' dismisses it, and 'n' keeps
  // both codes.
  t.Down().Enter().Esc().Key('x').Key('n');
  DeleteCode(t.App);
  EXPECT_TRUE(t.Showed(305));
  EXPECT_EQ(CountEntries(t.M.Codes), 2u);
  t.M.TranscriptionModified = false;
  // An upper-case 'S' confirms as well. The second row of the panel is blanked once the list
  // shrinks.
  t.Down().Enter().Esc().Key('S');
  DeleteCode(t.App);
  EXPECT_EQ(Keys(t.M.Codes), Strings{"A   "});
  EXPECT_TRUE(t.M.TranscriptionModified);
  EXPECT_EQ(t.At(3, 6, 27), std::string(27, ' '));
  EXPECT_TRUE(t.ScriptDone());
}

}  // namespace
}  // namespace valdo::test
