// The spreadsheet text: header, rows per subject, groups, empty transcript.
#include <gtest/gtest.h>

#include "analysis/FrequencyExport.h"
#include "analysis/Study.h"

namespace valdo {
namespace {

// The header row has an empty cell and then each code key. Each subject row has two numbers per
// code, and the group row's cells, 2 and 1, equal S1's count of A and S2's count of B.
TEST(FrequencyFileText, OneRowPerSubjectTwoCellsPerCode) {
  Model m;
  test::AddCodes(m, {{"A   ", "a"}, {"B   ", "b"}});
  test::AddSubjects(m, {{"S1  ", "uno"}, {"S2  ", "dos"}, {"*G  ", "S1   S2  "}});
  test::AddRecord(m, {"A   ", "S1  "});
  test::AddRecord(m, {"A   ", "S1  "});
  test::AddRecord(m, {"B   ", "S2  "});
  EXPECT_EQ(FrequencyFileText(PairCounts(m.Transcript), m),
            "\"\",\"A   \",\"B   \"\r\n"
            "\"S1  \",2,0,0,0\r\n"
            "\"S2  \",0,0,1,0\r\n"
            "\"*G  \",2,0,1,0\r\n");
  // The slots keep the last subject's frequencies.
  EXPECT_EQ(First(m.Codes)->Stat1, 2);
  // B is last, and its 1 comes from the group row written last.
  EXPECT_EQ(Last(m.Codes)->Stat1, 1);
}

TEST(FrequencyFileText, EmptyTranscriptWritesZeros) {
  Model m;
  test::AddCodes(m, {{"A   ", "a"}});
  test::AddSubjects(m, {{"S1  ", "uno"}});
  // Codes and subjects without any record still give a full header and a row of zeros.
  EXPECT_EQ(FrequencyFileText(PairCounts(m.Transcript), m), "\"\",\"A   \"\r\n\"S1  \",0,0\r\n");
}

}  // namespace
}  // namespace valdo
