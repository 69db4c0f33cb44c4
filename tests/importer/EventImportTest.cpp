/*
 * Tests ImportStudy, which turns an events table, optional code and subject catalogues and an
 * optional clock into a study model. Import runs it and renders the model with
 * WriteTranscriptionTo, while Cell, Record and Study build the file text expected back, so each
 * case compares whole files. Cases cover time forms and ordering, column layouts, records with
 * several pairs, faults with the table and line they name, catalogue order, keys added for events,
 * and the notes on generated keys, replaced characters and cut observations.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "formats/TextSink.h"
#include "formats/TranscriptionFile.h"
#include "importer/EventImport.h"
#include "platform/CodePage.h"
#include "support/Lines.h"

namespace valdo {
namespace {

using test::Lines;

// Pads a key with spaces to the four-byte cell the file uses; an empty key gives four spaces,
// which is how blank pairs appear.
std::string Cell(std::string key) {
  key.resize(4, ' ');
  return key;
}

struct Pair {
  std::string Code;
  std::string Subject;
};

// A record line as the file lays it out: time, three codes, three subjects,
// observation.
std::string Record(const std::string& time, const std::vector<Pair>& pairs, const std::string& observation = "") {
  std::string codes, subjects;
  // Places past pairs.size() become blank cells, so every record has three code cells and three
  // subject cells.
  for (std::size_t i = 0; i < 3; ++i) {
    codes += Cell(i < pairs.size() ? pairs[i].Code : "");
    subjects += Cell(i < pairs.size() ? pairs[i].Subject : "");
  }
  return time + codes + subjects + observation;
}

// The whole study file: catalogue lines are key cell then description.
std::string Study(const std::vector<std::string>& codes, const std::vector<std::string>& subjects,
                  const std::vector<std::string>& records, const std::string& clock) {
  std::vector<std::string> lines = {"#{VALDOMERICUS ver. 2.0.}#", "#{Fichero de transcipciones}#"};
  for (const std::string& line : codes) lines.push_back(line);
  lines.push_back("#{Fin Lista}#");
  for (const std::string& line : subjects) lines.push_back(line);
  lines.push_back("#{Fin Lista}#");
  for (const std::string& line : records) lines.push_back(line);
  lines.push_back("#{Fin Lista}#");
  lines.push_back(clock);
  return Lines(lines);
}

struct Imported {
  std::optional<ImportFault> Fault;
  std::string File;
  ImportNotes Notes;
};

// Catalogues left as nullopt are not given to ImportStudy; the model is rendered whether or not a
// fault came back, so fault cases can check that it is still empty.
Imported Import(const std::string& events, std::optional<std::string> codes = std::nullopt,
                std::optional<std::string> subjects = std::nullopt, std::optional<std::int64_t> clock = std::nullopt) {
  ImportTables tables{events, std::nullopt, std::nullopt, clock};
  if (codes) tables.Codes = *codes;
  if (subjects) tables.Subjects = *subjects;
  Imported result;
  Model model;
  result.Fault = ImportStudy(tables, model, result.Notes);
  TextSink sink(result.File);
  WriteTranscriptionTo(sink, model);
  return result;
}

struct StudyCase {
  std::string Name;
  std::string Events;
  std::string Expected;
};

TEST(EventImportTest, ReadsEachLayoutIntoTheStudy) {
  const StudyCase cases[] = {
      {"each time form, in time order",
       "tiempo,codigo,sujeto\n00:01:00,A,S\n12.5,B,S\n00:00:02.04,A,S\n01:30,B,S\n",
       Study({Cell("A"), Cell("B")}, {Cell("S")},
             {Record("00000204", {{"A", "S"}}), Record("00001250", {{"B", "S"}}), Record("00010000", {{"A", "S"}}),
              Record("00013000", {{"B", "S"}})},
             "00013000")},
      {"seconds column, equal times keep the table's order",
       "tiempo_s,codigo,sujeto\n3,B,S\n1,A,S\n3,C,S\n3,A,S\n",
       Study({Cell("B"), Cell("A"), Cell("C")}, {Cell("S")},
             {Record("00000100", {{"A", "S"}}), Record("00000300", {{"B", "S"}}), Record("00000300", {{"C", "S"}}),
              Record("00000300", {{"A", "S"}})},
             "00000300")},
      {"columns in any order, quoted observation with comma, quote and line end",
       "observacion,sujeto,codigo,tiempo\n\"hola, \"\"tú\"\"\r\nadiós\",S,A,1\n",
       Study({Cell("A")}, {Cell("S")}, {Record("00000100", {{"A", "S"}}, "hola, \"tú\"\r\nadiós"_cp)}, "00000100")},
      {"byte-order mark and CR LF",
       "\xEF\xBB\xBFtiempo,codigo,sujeto\r\n2,A,S\r\n",
       Study({Cell("A")}, {Cell("S")}, {Record("00000200", {{"A", "S"}})}, "00000200")},
      {"tab-separated with a header",
       "tiempo\tcodigo\tsujeto\n2,5\tA\tS\n",
       Study({Cell("A")}, {Cell("S")}, {Record("00000250", {{"A", "S"}})}, "00000250")},
      {"no header: seconds, subject, behaviour",
       "1.5\tAna\tmira\n0.25\tLuisa\thabla\n",
       Study({Cell("mira"), "HABLhabla"}, {Cell("Ana"), "LUISLuisa"},
             {Record("00000025", {{"HABL", "LUIS"}}), Record("00000150", {{"mira", "Ana"}})}, "00000150")},
      {"records and pairs: rows of a record together, par places them, blank pairs kept",
       "registro,tiempo,par,codigo,sujeto,observacion\n"
       "1,2,3,C,S3,x\n1,2,1,A,S1,x\n2,1,1,,,\n3,2,2,B,,\n",
       Study({Cell("C"), Cell("A"), Cell("B")}, {Cell("S3"), Cell("S1")},
             {Record("00000100", {}), Record("00000200", {{"A", "S1"}, {"", ""}, {"C", "S3"}}, "x"),
              Record("00000200", {{"", ""}, {"B", ""}})},
             "00000200")},
      {"pairs without par fill the next free place",
       "registro,tiempo,codigo,sujeto\nr,1,A,S\nr,1,B,T\n",
       Study({Cell("A"), Cell("B")}, {Cell("S"), Cell("T")}, {Record("00000100", {{"A", "S"}, {"B", "T"}})},
             "00000100")},
      {"an empty table gives an empty study", "", Study({}, {}, {}, "00000000")},
      {"a header alone gives an empty study", "tiempo,codigo,sujeto\n", Study({}, {}, {}, "00000000")},
  };
  // Expected times are hours, minutes, seconds and hundredths, two digits each: "01:30" is read as
  // minutes and seconds, giving 00013000, and "12.5" as seconds, giving 00001250. Records are
  // sorted by time, and rows with equal times keep their table order. Codes and subjects enter the
  // catalogues in the order the table's rows first use them. Without a clock, the last record's
  // time is written, or 00000000 when there are no records.
  for (const StudyCase& c : cases) {
    const Imported imported = Import(c.Events);
    EXPECT_FALSE(imported.Fault) << c.Name << ": " << (imported.Fault ? imported.Fault->Reason : "");
    EXPECT_EQ(imported.File, c.Expected) << c.Name;
  }
}

struct FaultCase {
  std::string Name;
  std::string Events;
  std::size_t Line;
  std::string Reason;  // a part of the reason
};

TEST(EventImportTest, StopsAtTheFirstLineThatCannotBeRead) {
  const FaultCase cases[] = {
      {"bad time", "tiempo,codigo,sujeto\n1,A,S\n2,A,S\n00:61:00,A,S\n", 4, "tiempo no válido: 00:61:00"},
      {"time past the largest", "tiempo,codigo,sujeto\n360000,A,S\n", 2, "fuera de 0 a 99:59:59.99"},
      {"missing time", "tiempo,codigo,sujeto\n,A,S\n", 2, "falta el tiempo"},
      {"unknown column", "tiempo,codigo,sujeto,duracion\n", 1, "columna desconocida: duracion"},
      {"repeated column", "tiempo,codigo,sujeto,codigo\n", 1, "columna repetida"},
      {"no code column", "tiempo,sujeto\n", 1, "falta la columna codigo"},
      {"no time column", "codigo,sujeto\n", 1, "falta la columna tiempo"},
      {"too few fields", "tiempo,codigo,sujeto\n1,A\n", 2, "2 campos"},
      {"a line after a quoted line end", "tiempo,codigo,sujeto,observacion\n1,A,S,\"a\nb\"\nx,A,S,\n", 4,
       "tiempo no válido"},
      {"open quote", "tiempo,codigo,sujeto\n1,A,\"S\n", 2, "comillas"},
      {"bad par", "tiempo,par,codigo,sujeto\n1,4,A,S\n", 2, "par no válido"},
      {"par twice in a record", "registro,tiempo,par,codigo,sujeto\n1,1,1,A,S\n1,1,1,B,S\n", 3, "repetido"},
      {"four pairs", "registro,tiempo,codigo,sujeto\n1,1,A,S\n1,1,A,S\n1,1,A,S\n1,1,A,S\n", 5, "más de tres"},
      {"rows of a record at different times", "registro,tiempo,codigo,sujeto\n1,1,A,S\n1,2,B,S\n", 3,
       "tiempo distinto"},
      {"short key outside code page 437", "tiempo,codigo,sujeto\n1,A,S\n2,A€,S\n", 3, "código 437"},
  };
  for (const FaultCase& c : cases) {
    const Imported imported = Import(c.Events);
    ASSERT_TRUE(imported.Fault) << c.Name;
    EXPECT_EQ(imported.Fault->Table, ImportTable::Events) << c.Name;
    EXPECT_EQ(imported.Fault->Line, c.Line) << c.Name;
    EXPECT_NE(imported.Fault->Reason.find(c.Reason), std::string::npos) << c.Name << ": " << imported.Fault->Reason;
    // Nothing from the good rows before the faulty line is kept.
    EXPECT_EQ(imported.File, Study({}, {}, {}, "00000000")) << c.Name << ": the model is left as it was";
  }
}

TEST(EventImportTest, CataloguesGiveKeysAndTheirOrder) {
  const std::string codes = "clave,descripcion\nZ,Éxito\nA,\"Alfa, primera\"\n*G,no es grupo aquí\n";
  const std::string subjects = "clave,descripcion\nS1,Ana\n*G,S1   S2\nS2,Luis\n";
  const Imported imported =
      Import("tiempo,codigo,sujeto\n1,A,*G\n2,NEW,S1\n3,Z,S9\n", codes, subjects, 12345678);
  ASSERT_FALSE(imported.Fault) << imported.Fault->Reason;
  EXPECT_EQ(imported.File,
            Study({"Z   Éxito"_cp, "A   Alfa, primera", "*G  no es grupo aquí"_cp, Cell("NEW")},
                  {"S1  Ana", "*G  S1   S2", "S2  Luis", Cell("S9")},
                  {Record("00000100", {{"A", "*G"}}), Record("00000200", {{"NEW", "S1"}}),
                   Record("00000300", {{"Z", "S9"}})},
                  "34173678"));
  EXPECT_EQ(imported.Notes.AddedCodes, std::vector<std::string>{"NEW "});
  EXPECT_EQ(imported.Notes.AddedSubjects, std::vector<std::string>{"S9  "});
  // No code got a generated key, so CodeNames stays empty.
  EXPECT_TRUE(imported.Notes.CodeNames.empty());
}

TEST(EventImportTest, RefusesBadCatalogueLinesInTheirTable) {
  const FaultCase cases[] = {
      {"key too long", "clave,descripcion\nA,x\nLARGO,y\n", 3, "más de 4 caracteres: LARGO"},
      {"key outside code page 437", "clave,descripcion\nA☺€,x\n", 2, "código 437"},
      {"repeated key", "clave,descripcion\nA,x\nA  ,y\n", 3, "clave repetida"},
      {"unknown column", "clave,nombre\n", 1, "columna desconocida: nombre"},
      {"no key column", "descripcion\nx\n", 1, "falta la columna clave"},
      {"empty key", "clave,descripcion\n,x\n", 2, "falta la clave"},
  };
  for (const FaultCase& c : cases) {
    // The faulty catalogue is passed as subjects, so each fault must name the subject table.
    const Imported imported = Import("tiempo,codigo,sujeto\n1,A,S\n", std::nullopt, c.Events);
    ASSERT_TRUE(imported.Fault) << c.Name;
    EXPECT_EQ(imported.Fault->Table, ImportTable::Subjects) << c.Name;
    EXPECT_EQ(imported.Fault->Line, c.Line) << c.Name;
    EXPECT_NE(imported.Fault->Reason.find(c.Reason), std::string::npos) << c.Name << ": " << imported.Fault->Reason;
  }
  // With a catalogue, an event's key must be a key.
  const Imported longKey = Import("tiempo,codigo,sujeto\n1,A,S\n2,Saludo,S\n", "clave\nA\n");
  ASSERT_TRUE(longKey.Fault);
  EXPECT_EQ(longKey.Fault->Line, 3u);
  EXPECT_NE(longKey.Fault->Reason.find("más de 4 caracteres: Saludo"), std::string::npos);
}

TEST(EventImportTest, LongNamesGetKeysAndTextsBecomeCodePage437) {
  const std::string longObservation(240, 'o');
  // With no catalogues, a name longer than four characters gets a key from its first four,
  // upper-cased, with the name as description. Saludar gives SALU, and Saludo, whose SALU is
  // taken, gets SAL1. Niño fits as it is and gets no description.
  const Imported imported = Import(
      "tiempo,codigo,sujeto,observacion\n"
      "1,Saludar,Niño,\"naïve ☺ ž €\"\n"
      "2,Saludo,Niña Pérez,\n"
      "3,Saludar,Niño," + longObservation + "\n");
  ASSERT_FALSE(imported.Fault) << imported.Fault->Reason;
  EXPECT_EQ(imported.File,
            Study({"SALUSaludar", "SAL1Saludo"}, {"Niño"_cp, "NIÑANiña Pérez"_cp},
                  {Record("00000100", {{"SALU", "Niño"_cp}}, "naïve \x01 ? ?"_cp),
                   Record("00000200", {{"SAL1", "NIÑA"_cp}}), Record("00000300", {{"SALU", "Niño"_cp}}, std::string(231, 'o'))},
                  "00000300"));
  // ☺ has a code page 437 form (byte 1); ž and € do not.
  EXPECT_EQ(imported.Notes.Replaced, 2u);
  // Only the 240-character observation is cut, to 231 characters, and FirstCutLine is its line in
  // the table, header counted.
  EXPECT_EQ(imported.Notes.CutObservations, 1u);
  EXPECT_EQ(imported.Notes.FirstCutLine, 4u);
  // One entry per generated key: SALU and SAL1 for codes, and only NIÑA for subjects, since Niño
  // needed none.
  ASSERT_EQ(imported.Notes.CodeNames.size(), 2u);
  EXPECT_EQ(imported.Notes.CodeNames[1].Key, "SAL1");
  EXPECT_EQ(imported.Notes.CodeNames[1].Name, "Saludo");
  ASSERT_EQ(imported.Notes.SubjectNames.size(), 1u);
  EXPECT_EQ(imported.Notes.SubjectNames[0].Name, "Niña Pérez"_cp);
}

}  // namespace
}  // namespace valdo
