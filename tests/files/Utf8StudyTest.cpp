/*
 * Checks that study files written in UTF-8, with or without a byte-order mark, read into the same
 * model as their code page 437 form, that each reader reports the encoding it found through its
 * optional out-parameter, and that saving writes code page 437. Each test writes its files with
 * std::ofstream in binary mode, so the bytes on disk are exactly the strings given. It then reads
 * them with ReadTranscription, ReadPartitions, MergeRecords or MergeCatalog and compares what Text
 * or Bytes gives back against Cp437Twin's expected bytes. The last test drives the editor to check
 * the message shown on opening a UTF-8 file.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "files/FileCommands.h"
#include "files/StudyFixture.h"
#include "formats/PartitionFile.h"
#include "formats/StudyEncoding.h"
#include "formats/TranscriptionFile.h"
#include "model/MessageNumbers.h"
#include "model/ObservationText.h"
#include "platform/CodePage.h"
#include "support/Lines.h"

namespace valdo {
namespace {

// A study with accents in keys, descriptions and observations, so that a
// record line read by bytes instead of characters would put its fields in
// the wrong places. The UTF-8 twin is this text; the code page 437 twin is
// its conversion, with "?" for the euro sign that code page 437 lacks.
const std::string StudyInUtf8 =
    "#{VALDOMERICUS ver. 2.0.}#\r\n"
    "#{Fichero de transcipciones}#\r\n"
    "SAL Saluda a un compañero\r\n"
    "AÑO Cumple años\r\n"
    "#{Fin Lista}#\r\n"
    "NIÑONiño de 4 años\r\n"
    "*G1 NIÑO\r\n"
    "#{Fin Lista}#\r\n"
    "00000150SAL AÑO     NIÑO*G1     ¡qué día! cuesta 3 €\r\n"
    "00001000AÑO         *G1         \r\n"
    "#{Fin Lista}#\r\n"
    "00001200\r\n";

// Converts with Cp437FromUtf8 one piece at a time between euro signs and puts "?" in place of each
// euro sign. For "3 €\r\n" it converts "3 ", appends "?", then resumes after the euro's bytes and
// converts "\r\n".
std::string Cp437Twin(const std::string& utf8) {
  std::string twin;
  for (std::size_t at = 0; at < utf8.size();) {
    const std::size_t euro = utf8.find("€", at);
    twin += Cp437FromUtf8(utf8.substr(at, euro == std::string::npos ? std::string::npos : euro - at));
    if (euro == std::string::npos) break;
    twin += "?";
    at = euro + std::string("€").size();
  }
  return twin;
}

// Renders the model as a save would write it, but into a string, so a read can be compared byte
// for byte with the twin.
std::string Text(const Model& model) {
  std::string text;
  TextSink out(text);
  WriteTranscriptionTo(out, model);
  return text;
}

using test::EditorApp;
using test::Lines;

class Utf8Study : public test::StudyTest {};

TEST_F(Utf8Study, ReadsEqualToItsCodePage437Twin) {
  const std::string twin = Cp437Twin(StudyInUtf8);
  // If the twin equalled the UTF-8 text, no case below could tell the two encodings apart.
  ASSERT_NE(twin, StudyInUtf8);
  std::ofstream("utf8.trn", std::ios::binary) << StudyInUtf8;
  std::ofstream("bom.trn", std::ios::binary) << "\xEF\xBB\xBF" + StudyInUtf8;
  std::ofstream("cp437.trn", std::ios::binary) << twin;

  struct Case {
    const char* Name;
    StudyEncoding Encoding;
  };
  for (const Case& c : {Case{"utf8.trn", StudyEncoding::Utf8}, Case{"bom.trn", StudyEncoding::Utf8},
                        Case{"cp437.trn", StudyEncoding::Cp437}}) {
    Model model;
    // Starts the out-parameter at the other encoding, so the check below passes only if
    // ReadTranscription wrote it.
    StudyEncoding encoding = c.Encoding == StudyEncoding::Utf8 ? StudyEncoding::Cp437 : StudyEncoding::Utf8;
    ASSERT_EQ(ReadTranscription(c.Name, model, &encoding), 0) << c.Name;
    EXPECT_EQ(encoding, c.Encoding) << c.Name;
    // The byte-order mark does not reach the model: all three files render to the same code page
    // 437 text.
    EXPECT_EQ(Text(model), twin) << c.Name;
    EXPECT_EQ(FindEntry(model.Subjects, "NIÑO"_cp)->Description, "Niño de 4 años"_cp) << c.Name;
  }
  // Saving writes code page 437.
  Model model;
  ASSERT_EQ(ReadTranscription("utf8.trn", model), 0);
  ASSERT_EQ(WriteTranscription("saved.trn", model), 0);
  EXPECT_EQ(Bytes("saved.trn"), twin);
}

// Sequences cut between the reader's blocks, and lines longer than a record
// keeps, counted in characters.
TEST_F(Utf8Study, ConvertsAcrossBlocksAndCutsLinesByCharacters) {
  std::string utf8 = "#{VALDOMERICUS ver. 2.0.}#\r\n#{Fichero de transcipciones}#\r\nA   \r\n#{Fin Lista}#\r\n"
                     "S   \r\n#{Fin Lista}#\r\n";
  std::string observation;
  // Builds 300 characters, a hundred each of a two-byte, a one-byte and a three-byte UTF-8
  // sequence, so 600 bytes; a limit counted in bytes would cut the observation at another place
  // than one counted in characters.
  for (int i = 0; i < 300; ++i) observation += i % 3 == 0 ? "ñ" : i % 3 == 1 ? "x" : "☺";
  for (int i = 0; i < 600; ++i) utf8 += "00000100A           S           " + observation + "\r\n";
  utf8 += "#{Fin Lista}#\r\n00000100\r\n";
  // Keeps the file above 3 × 65536 bytes, so a reader working in blocks meets sequences cut
  // between them.
  ASSERT_GT(utf8.size(), 3u * 65536);
  std::ofstream("large.trn", std::ios::binary) << utf8;
  Model model;
  StudyEncoding encoding = StudyEncoding::Cp437;
  ASSERT_EQ(ReadTranscription("large.trn", model, &encoding), 0);
  EXPECT_EQ(encoding, StudyEncoding::Utf8);
  ASSERT_EQ(CountRecords(model.Transcript), 600u);
  // The observation is cut at its limit in characters, not in bytes.
  const std::string kept = Cp437FromUtf8(observation).substr(0, ObservationLimit);
  for (const TranscriptRecord* record = First(model.Transcript); record != nullptr; record = Next(record)) {
    ASSERT_EQ(std::string_view(record->Observation), kept);
  }
}

TEST_F(Utf8Study, AnyByteOutsideUtf8KeepsTheFileInCodePage437) {
  // One code page 437 "ñ" among UTF-8 ones: the file is not UTF-8.
  const std::string mixed = StudyInUtf8 + "\xA4";
  std::ofstream("mixed.trn", std::ios::binary) << mixed;
  std::ofstream("ascii.trn", std::ios::binary) << Lines({"#{VALDOMERICUS ver. 2.0.}#", "#{Fichero de transcipciones}#",
                                                         "A   uno", "#{Fin Lista}#", "#{Fin Lista}#", "#{Fin Lista}#",
                                                         "00000000"});
  // A single byte that is not valid UTF-8 keeps the whole file in code page 437, and a file of
  // plain ASCII is reported as code page 437 too.
  for (const char* name : {"mixed.trn", "ascii.trn"}) {
    Model model;
    StudyEncoding encoding = StudyEncoding::Utf8;
    ASSERT_EQ(ReadTranscription(name, model, &encoding), 0) << name;
    EXPECT_EQ(encoding, StudyEncoding::Cp437) << name;
  }
  Model model;
  ASSERT_EQ(ReadTranscription("mixed.trn", model), 0);
  // Read as code page 437, the UTF-8 bytes go into the model unconverted, so the description
  // equals the source literal's bytes.
  EXPECT_EQ(FindEntry(model.Codes, "SAL ")->Description, "Saluda a un compañero");
}

TEST_F(Utf8Study, PartitionsAndMergesReadUtf8Too) {
  const std::string partitions = "#{VALDOMERICUS ver. 2.0.}#\r\n#{Fichero de particiones}#\r\nniño\r\nN\r\ncomió\r\nV\r\n";
  std::ofstream("utf8.prt", std::ios::binary) << partitions;
  Model model;
  StudyEncoding encoding = StudyEncoding::Cp437;
  ASSERT_EQ(ReadPartitions("utf8.prt", model, &encoding), 0);
  EXPECT_EQ(encoding, StudyEncoding::Utf8);
  ASSERT_EQ(WritePartitions("saved.prt", model), 0);
  // The saved partitions come out in code page 437 and in the model's order, here comió before
  // niño rather than the file's order.
  EXPECT_EQ(Bytes("saved.prt"), Cp437FromUtf8("#{VALDOMERICUS ver. 2.0.}#\r\n#{Fichero de particiones}#\r\ncomió\r\nV\r\nniño\r\nN\r\n"));

  std::ofstream("utf8.trn", std::ios::binary) << StudyInUtf8;
  Model merged;
  encoding = StudyEncoding::Cp437;
  ASSERT_EQ(MergeRecords("utf8.trn", merged, &encoding), 0);
  EXPECT_EQ(encoding, StudyEncoding::Utf8);
  // Compares everything before the last end marker, leaving out the clock line that follows it.
  EXPECT_EQ(Text(merged).substr(0, Text(merged).rfind("#{Fin Lista}#")),
            Cp437Twin(StudyInUtf8).substr(0, Cp437Twin(StudyInUtf8).rfind("#{Fin Lista}#")));
  Model codes;
  encoding = StudyEncoding::Cp437;
  ASSERT_EQ(MergeCatalog("utf8.trn", codes, CatalogKind::Subjects, &encoding), 0);
  EXPECT_EQ(encoding, StudyEncoding::Utf8);
  EXPECT_EQ(test::Keys(codes.Subjects), (std::vector<std::string>{"NIÑO"_cp, "*G1 "}));
}

TEST_F(Utf8Study, OpeningSaysSoOnceAndOnlyForUtf8) {
  std::ofstream("utf8.trn", std::ios::binary) << StudyInUtf8;
  std::ofstream("cp437.trn", std::ios::binary) << Cp437Twin(StudyInUtf8);
  EditorApp t;
  // Queues one key for the message; ScriptDone then shows that exactly one message used it.
  t.Key('x');
  ASSERT_TRUE(OpenTranscriptionFile(t.App, "utf8.trn"));
  ASSERT_NE(FindEntry(t.M.Codes, "AÑO "_cp), nullptr);
  EXPECT_TRUE(t.Showed(MessageNumber::Utf8FileRead));
  EXPECT_TRUE(t.ScriptDone()) << "one message, one key";
  // Converting on open does not count as an edit.
  EXPECT_FALSE(t.M.TranscriptionModified);
  EXPECT_EQ(FindEntry(t.M.Codes, "AÑO "_cp)->Description, "Cumple años"_cp);

  EditorApp c;
  ASSERT_TRUE(OpenTranscriptionFile(c.App, "cp437.trn"));
  EXPECT_FALSE(c.Showed(MessageNumber::Utf8FileRead));
}

}  // namespace
}  // namespace valdo
