#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "formats/TranscriptionFile.h"
#include "importer/ImportCommand.h"
#include "informe/Informe.h"
#include "model/Model.h"
#include "platform/CodePage.h"
#include "support/FileBytes.h"
#include "support/TempDir.h"

namespace valdo {
namespace {

// Keys of every form: short ones padded, accents and signs the CSV must
// quote, a leading blank, groups ("*") and the interaction matrix's keys
// ("+").
const std::vector<std::string> CodeKeys = {"A", "AB", "ABC", "ABCD", "Ñu"_cp, " X", "A,B", "Q\"", "+A1", "+B2", "ab"};
const std::vector<std::string> SubjectKeys = {"S1", "ANA", "LUIS", "José"_cp, "x y", "*G1", "*G2"};

// Texts that a writer or reader could get wrong: empty, accents, separators,
// quotes, blanks at either end, a glyph of a control byte, a lone CR, and the
// longest a field holds.
std::vector<std::string> Texts(std::size_t longest) {
  return {"",
          "hola",
          "niño, ¿qué tal?"_cp,
          "dijo \"sí\""_cp,
          "  con blancos  ",
          "\"entre comillas\"",
          "tab\taquí",
          "cara \x01 y flecha \x1A",
          "antes\rdespués"_cp,
          "½ ± ß µ ░▒▓ ╔═╗"_cp,
          std::string(longest, 'z')};
}

std::string Cell(const std::string& key) {
  std::string cell = key;
  cell.resize(KeyLength, ' ');
  return cell;
}

// A study as valdo would hold it, from a seed.
Model GeneratedStudy(unsigned seed) {
  std::mt19937 random(seed);
  auto pick = [&](std::size_t count) { return static_cast<std::size_t>(random() % count); };
  Model model;
  const std::vector<std::string> descriptions = Texts(DescriptionLimit);
  const std::vector<std::string> observations = Texts(ObservationLimit);
  for (const std::string& key : CodeKeys) {
    AppendEntry(model, model.Codes, Cell(key), descriptions[pick(descriptions.size())], MemoryCheck::None);
  }
  for (const std::string& key : SubjectKeys) {
    const std::string description = key[0] == '*' ? "S1   ANA  " + Cell("José"_cp) : descriptions[pick(descriptions.size())];
    AppendEntry(model, model.Subjects, Cell(key), description, MemoryCheck::None);
  }
  int hundredths = 0;
  for (int i = 0; i < 300; ++i) {
    // Often the same time as the record before.
    if (pick(3) != 0) hundredths += static_cast<int>(pick(500));
    RecordValue value;
    value.Time = ComposeTimeStamp(hundredths / 360000, hundredths / 6000 % 60, hundredths / 100 % 60, hundredths % 100);
    for (CodeSubjectPair& pair : value.Pairs) {
      // Blank pairs anywhere, and pairs with only a code or only a subject.
      const std::size_t form = pick(5);
      if (form != 0 && form != 4) pair.Code = Cell(CodeKeys[pick(CodeKeys.size())]);
      if (form != 0 && form != 3) pair.Subject = Cell(SubjectKeys[pick(SubjectKeys.size())]);
    }
    value.Observation = observations[pick(observations.size())];
    InsertRecord(model, model.Transcript, value, MemoryCheck::None);
  }
  model.ObservationClock = ClockTime{static_cast<int>(pick(100)), static_cast<int>(pick(60)),
                                     static_cast<int>(pick(60)), static_cast<int>(pick(100))};
  return model;
}

std::string InformeCsv(const std::string& report, const std::string& study) {
  std::ostringstream out, err;
  EXPECT_EQ(RunInforme({report, "--csv", study}, out, err), 0) << err.str();
  return out.str();
}

// Exporting a saved study's catalogues and transcript as CSV and importing
// them with the catalogues and its clock gives back the same file.
TEST(RoundTripTest, ExportedTablesImportToTheSameFile) {
  test::TempDir temp("valdo-round-trip");
  for (unsigned seed = 1; seed <= 8; ++seed) {
    const Model study = GeneratedStudy(seed);
    const std::string saved = temp.Path("saved" + std::to_string(seed) + ".TRN");
    ASSERT_EQ(WriteTranscription(saved, study), 0);
    test::WriteBytes(temp.Path("codigos.csv"), InformeCsv("codigos", saved));
    test::WriteBytes(temp.Path("sujetos.csv"), InformeCsv("sujetos", saved));
    test::WriteBytes(temp.Path("eventos.csv"), InformeCsv("transcripcion", saved));
    const std::string clock = DisplayForm(study.ObservationClock);
    std::ostringstream out, err;
    const int status = RunImporter({"--codigos", temp.Path("codigos.csv"), "--sujetos", temp.Path("sujetos.csv"),
                                    "--reloj", clock, "--reemplazar", temp.Path("eventos.csv"), "-o",
                                    temp.Path("back.TRN")},
                                   out, err);
    ASSERT_EQ(status, 0) << "seed " << seed << ": " << err.str();
    EXPECT_EQ(test::ReadBytes(temp.Path("back.TRN")), test::ReadBytes(saved)) << "seed " << seed;
    // Nothing was missing from the catalogues and no text lost a character.
    EXPECT_EQ(err.str().find("faltaban"), std::string::npos) << err.str();
    EXPECT_EQ(err.str().find("aviso"), std::string::npos) << err.str();
  }
}

}  // namespace
}  // namespace valdo
