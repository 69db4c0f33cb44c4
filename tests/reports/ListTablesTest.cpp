#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/Model.h"
#include "platform/CodePage.h"
#include "reports/ListReports.h"
#include "reports/ListStudy.h"
#include "reports/ListTables.h"
#include "support/CsvReading.h"

namespace valdo {

namespace {

using Rows = std::vector<CsvRow>;

void AddPairs(Model& model, const std::string& time, const CodeSubjectPairs& pairs, const std::string& observation,
              bool hidden = false) {
  RecordValue value;
  value.Time = time;
  value.Pairs = pairs;
  value.Observation = Cp437FromUtf8(observation);
  TranscriptRecord* record = InsertRecord(model, model.Transcript, value, MemoryCheck::None);
  ASSERT_NE(record, nullptr);
  if (hidden) SetHidden(*record, true);
}

}  // namespace

// Keys without their blanks, descriptions as stored (long ones unwrapped, a
// group's member list with its blanks), in list order.
TEST(ListTablesTest, CataloguesListEveryEntryAsStored) {
  const Model study = test::ListStudy();
  const CsvTable codes = CatalogueTable(study.Codes);
  EXPECT_EQ(codes.Columns, (CsvRow{"clave", "descripcion"}));
  ASSERT_EQ(codes.Rows.size(), CountEntries(study.Codes));
  EXPECT_EQ(codes.Rows[0], (CsvRow{"SAL", "Saluda con la mano"}));
  EXPECT_EQ(codes.Rows[1], (CsvRow{"VACI", ""}));
  EXPECT_EQ(codes.Rows[2], (CsvRow{"HARD", std::string(75, 'x')}));
  EXPECT_EQ(codes.Rows[5][1], "Mira a su compañero mientras este canta una canción de cuna, y después se ríe");
  EXPECT_EQ(codes.Rows.back(), (CsvRow{"FIN", "Ultima"}));

  const CsvTable subjects = CatalogueTable(study.Subjects);
  EXPECT_EQ(subjects.Rows, (Rows{{"ANA", "Ana, la hermana mayor"}, {"LUIS", ""}, {"*GR", "ANA  LUIS"}}));

  // The text a script reads is the table.
  const test::CsvRead read = test::ReadCsv(CsvDocument(subjects));
  ASSERT_EQ(read.Fault, "");
  EXPECT_EQ(read.Records, (Rows{{"clave", "descripcion"}, {"ANA", "Ana, la hermana mayor"}, {"LUIS", ""},
                                {"*GR", "ANA  LUIS"}}));
}

// One row per pair in use; a record with none keeps one row; hidden records
// are left out as the sheet leaves them, yet count in registro.
TEST(ListTablesTest, TranscriptionListsEveryPairInUse) {
  Model study;
  AddPairs(study, "00000150", {{{"SAL ", "ANA "}, {"    ", "    "}, {"    ", "    "}}}, "saluda, sonríe");
  AddPairs(study, "00000200", {{{"SAL ", "LUIS"}}}, "oculto", true);
  AddPairs(study, "00010203", {{{"MIR ", "ANA "}, {"    ", "LUIS"}, {"HAB ", "    "}}}, "dice \"mira\"\ny señala");
  AddPairs(study, "01000000", {{{"    ", "    "}, {"    ", "    "}, {"    ", "    "}}}, "");
  AddPairs(study, "01000001", {{{"    ", "    "}, {"    ", "    "}, {"RIE ", "NIÑO"_cp}}}, "");

  const CsvTable table = TranscriptionTable(study.Transcript);
  EXPECT_EQ(table.Columns, (CsvRow{"registro", "tiempo", "tiempo_s", "par", "codigo", "sujeto", "observacion"}));
  const std::string obs3 = "dice \"mira\"\ny señala";
  EXPECT_EQ(table.Rows, (Rows{
                            {"1", "00:00:01.50", "1.5", "1", "SAL", "ANA", "saluda, sonríe"},
                            {"3", "00:01:02.03", "62.03", "1", "MIR", "ANA", obs3},
                            {"3", "00:01:02.03", "62.03", "2", "", "LUIS", obs3},
                            {"3", "00:01:02.03", "62.03", "3", "HAB", "", obs3},
                            {"4", "01:00:00.00", "3600", "1", "", "", ""},
                            {"5", "01:00:00.01", "3600.01", "3", "RIE", "NIÑO", ""},
                        }));
  // The sheet shows the same times for the same records.
  const std::string sheet = TranscriptionSheetReport(study.Transcript).Text;
  for (const CsvRow& row : table.Rows) EXPECT_NE(sheet.find(row[1]), std::string::npos) << row[1];

  const test::CsvRead read = test::ReadCsv(CsvDocument(table));
  ASSERT_EQ(read.Fault, "");
  ASSERT_EQ(read.Records.size(), table.Rows.size() + 1);
  for (std::size_t i = 0; i < table.Rows.size(); ++i) EXPECT_EQ(read.Records[i + 1], table.Rows[i]);
}

// Written row by row, the table is the same text as held whole, across
// many pieces of output.
TEST(ListTablesTest, TheTranscriptionWrittenRowByRowIsTheSameText) {
  Model study;
  for (int i = 0; i < 3000; ++i) {
    const std::string time = "00" + std::to_string(100000 + i);
    AddPairs(study, time, {{{"A   ", "S1  "}, {"    ", i % 3 == 0 ? "S2  " : "    "}, {"    ", "    "}}},
             i % 7 == 0 ? "con, coma" : "observación sin nada raro");
  }
  std::string streamed;
  std::size_t pieces = 0;
  CsvWriter writer([&](std::string_view piece) {
    ++pieces;
    streamed.append(piece);
    return true;
  });
  WriteTranscriptionTable(study.Transcript, writer);
  EXPECT_TRUE(writer.Finish());
  EXPECT_GT(pieces, 1u);
  EXPECT_EQ(streamed, CsvDocument(TranscriptionTable(study.Transcript)));
}

}  // namespace valdo
