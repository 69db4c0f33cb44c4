// Student's t for independent and dependent samples, and the table lookup.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "analysis/StudentT.h"
#include "analysis/StudentTable.h"
#include "analysis/Study.h"
#include "model/Catalog.h"
#include "model/MessageNumbers.h"
#include "support/FileBytes.h"
#include "support/TempDir.h"

namespace valdo {
namespace {

// Formats with printf's "%.*f", so comparisons are on the rounded text rather than the double:
// 0.1542 with 3 decimals gives "0.154".
std::string Fixed(double x, int decimals) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, x);
  return text;
}

// A study of code "A" whose individual subjects keys[i] show it counts[i]
// times, some through a record's second or third pair. A group of them and
// a generated subject show the code too and take no part in a sample.
Model CountStudy(const std::vector<std::string>& keys, const std::vector<int>& counts) {
  Model m;
  test::AddCodes(m, {{"A   ", "a"}, {"B   ", "b"}});
  for (const std::string& key : keys) AppendEntry(m, m.Subjects, key, "", MemoryCheck::None);
  test::AddSubjects(m, {{"*G  ", keys.front()}, {"+X  ", ""}});
  for (std::size_t i = 0; i < keys.size(); ++i) {
    int left = counts[i];
    // Each pass adds one record whose first pair is B and whose next two pairs are A for this
    // subject, so it raises the subject's count of A by two. A count of 5 makes two such records
    // plus one from the next line.
    for (; left >= 2; left -= 2) test::AddRecord(m, {"B   ", keys[i], "A   ", keys[i], "A   ", keys[i]});
    // An odd count ends with one record holding a single A for the subject; the B in it goes to
    // the group, so no individual subject gains a B here.
    if (left == 1) test::AddRecord(m, {"A   ", keys[i], "B   ", "*G  "});
  }
  test::AddRecord(m, {"A   ", "*G  ", "A   ", "+X  "});
  return m;
}

// Builds n keys from the prefix, a number zero-padded to two digits and a space. Keys("S", 3)
// gives "S01 ", "S02 ", "S03 ", and reversed = true gives them from "S03 " down. From 10 on no
// zero is added, as in "S10 ".
std::vector<std::string> Keys(const char* prefix, std::size_t n, bool reversed = false) {
  std::vector<std::string> keys;
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t number = reversed ? n - i : i + 1;
    keys.push_back(prefix + std::string(number < 10 ? "0" : "") + std::to_string(number) + " ");
  }
  return keys;
}

// Takes the sample of code A over the study's subject list from PairCounts of its transcript,
// under the file name "X.TRN".
StudentSample SampleOf(const std::vector<std::string>& keys, const std::vector<int>& counts) {
  const Model m = CountStudy(keys, counts);
  return TakeSample(m.Subjects, PairCounts(m.Transcript), KeyCell("A   "), "X.TRN");
}

template <class T>
std::vector<T> Reversed(std::vector<T> v) {
  return {v.rbegin(), v.rend()};
}

// Student's sleep data (extra hours of sleep x 10 + 20) and small samples
// with subjects that never show the code.
const std::vector<int> Sleep1 = {27, 4, 18, 8, 19, 54, 57, 28, 20, 40};
const std::vector<int> Sleep2 = {39, 28, 31, 21, 19, 64, 75, 36, 66, 54};

TEST(TakeSample, CountsEveryIndividualSubjectZerosIncluded) {
  const StudentSample s = SampleOf({"S1  ", "S2  ", "S3  "}, {4, 0, 3});
  EXPECT_EQ(s.Code, "A   ");
  // S2 shows no A yet stays in the sample with count 0 and in list order, while *G and +X, which
  // do show A, are absent.
  EXPECT_EQ(s.Subjects, (std::vector<KeyCell>{"S1  ", "S2  ", "S3  "}));
  EXPECT_EQ(s.Counts, (std::vector<double>{4, 0, 3}));
}

// Expected t, df and p from scipy.stats.ttest_ind (independent) and
// scipy.stats.ttest_rel (dependent) on the same counts.
TEST(StudentT, AgreesWithAStatisticsPackage) {
  struct Case {
    const char* Name;
    StudentKind Kind;
    std::vector<std::string> FirstKeys;
    std::vector<int> First;
    std::vector<std::string> SecondKeys;
    std::vector<int> Second;
    double T, Df, P;
  };
  // Degrees of freedom are n1 + n2 - 2 for independent samples (10 + 10 - 2 = 18, 8 + 10 - 2 = 16,
  // 5 + 6 - 2 = 9) and the number of pairs minus one for dependent ones (10 - 1 = 9, 5 - 1 = 4).
  const std::vector<Case> cases = {
      {"sleep", StudentKind::Independent, Keys("S", 10), Sleep1, Keys("T", 10), Sleep2, -1.8608134674868526, 18,
       0.07918671421593818},
      {"zeros", StudentKind::Independent, Keys("S", 8), {0, 0, 3, 5, 2, 0, 4, 1}, Keys("T", 10),
       {2, 6, 0, 7, 5, 3, 8, 4, 6, 2}, -2.2183746233965214, 16, 0.0413445906886063},
      {"few showing", StudentKind::Independent, Keys("S", 5), {0, 0, 0, 1, 3}, Keys("T", 6), {2, 4, 1, 0, 2, 5},
       -1.5463701604171716, 9, 0.1564178677659229},
      {"sleep paired", StudentKind::Dependent, Keys("S", 10), Sleep1, Keys("S", 10), Sleep2, -4.062127683382036, 9,
       0.0028328901973842732},
      // The same subjects listed in another order still pair by key.
      {"paired by key", StudentKind::Dependent, Keys("S", 10), Sleep1, Keys("S", 10, true), Reversed(Sleep2),
       -4.062127683382036, 9, 0.0028328901973842732},
      // Other keys: by position.
      {"paired by position", StudentKind::Dependent, Keys("S", 10), Sleep1, Keys("T", 10, true), Reversed(Sleep2),
       -1.3971667007700759, 9, 0.19585110989985452},
      {"constant second", StudentKind::Dependent, Keys("S", 5), {1, 2, 5, 3, 0}, Keys("S", 5), {2, 2, 2, 2, 2},
       0.2324952774876386, 4, 0.8275647196020317},
  };
  for (const Case& c : cases) {
    // Every case reads the STIDENT.TBL in the source data directory, so the lookup must succeed
    // with a positive table value. N1 counts every first-sample subject, zeros included.
    const StudentResult r = StudentTest(c.Kind, SampleOf(c.FirstKeys, c.First), SampleOf(c.SecondKeys, c.Second),
                                        std::string(VALDO_SOURCE_DATA_DIR) + "/STIDENT.TBL");
    EXPECT_EQ(r.Message, 0) << c.Name;
    EXPECT_NEAR(r.T, c.T, 1e-9) << c.Name;
    EXPECT_EQ(r.DegreesOfFreedom, c.Df) << c.Name;
    EXPECT_NEAR(r.TwoSidedP, c.P, 1e-9) << c.Name;
    EXPECT_EQ(r.TableMessage, 0) << c.Name;
    EXPECT_GT(r.TableValue, 0) << c.Name;
    EXPECT_EQ(r.N1, static_cast<int>(c.First.size())) << c.Name;
  }
}

TEST(StudentT, EndsWithItsMessageWhenThereIsNoResult) {
  struct Case {
    const char* Name;
    StudentKind Kind;
    std::vector<int> First, Second;
    int Message;
  };
  // One subject per sample leaves 1 + 1 - 2 = 0 degrees of freedom. Samples without spread end
  // with StudentNegativeRoot. Dependent samples of 5 and 6 subjects cannot pair. Differences all
  // equal to 1, and a single pair, both end with TooFewDataForStudent.
  const std::vector<Case> cases = {
      {"one subject each", StudentKind::Independent, {3}, {1}, MessageNumber::TooFewDataForStudent},
      {"no spread", StudentKind::Independent, {2, 2}, {3, 3, 3}, MessageNumber::StudentNegativeRoot},
      {"five against six", StudentKind::Dependent, {1, 1, 1, 1, 1}, {1, 2, 1, 2, 1, 2},
       MessageNumber::SampleSubjectCountsDiffer},
      {"differences all 1", StudentKind::Dependent, {1, 2, 3}, {2, 3, 4}, MessageNumber::TooFewDataForStudent},
      {"one pair", StudentKind::Dependent, {1}, {2}, MessageNumber::TooFewDataForStudent},
  };
  for (const Case& c : cases) {
    // Both samples use S keys, so dependent cases could pair by key. Only Message is checked,
    // which is why the table path may be empty.
    const StudentResult r = StudentTest(c.Kind, SampleOf(Keys("S", c.First.size()), c.First),
                                        SampleOf(Keys("S", c.Second.size()), c.Second), "");
    EXPECT_EQ(r.Message, c.Message) << c.Name;
  }
}

// Two-sided p at the 0.05 and 0.10 critical values of published t tables.
TEST(StudentTwoSidedP, MatchesPublishedCriticalValues) {
  struct Case {
    double T, Df, P;
  };
  for (const Case& c : std::vector<Case>{{12.706, 1, 0.05},
                                         {4.303, 2, 0.05},
                                         {2.228, 10, 0.05},
                                         {1.812, 10, 0.10},
                                         {2.042, 30, 0.05},
                                         {-2.042, 30, 0.05},
                                         {1.980, 120, 0.05},
                                         {0, 7, 1}}) {
    // The 2e-4 tolerance covers the three decimals of the critical values. The -2.042 case gives
    // the same p as 2.042, and t = 0 gives p = 1.
    EXPECT_NEAR(StudentTwoSidedP(c.T, c.Df), c.P, 2e-4) << c.T << " " << c.Df;
  }
}

const std::string Table =
    "#{Tabla t de Student}#\r\n"
    "  5  0.132 0.267 0.408 0.559 0.727 0.920 1.156 1.476 2.015 2.571\r\n"
    " 10  0.129 0.260 0.397 0.542 0.700 0.879 1.093 1.372 1.812 2.228\r\n"
    " 20  0.127 0.257 0.391 0.533 0.687 0.860 1.064 1.325 1.725 2.086\r\n";

// Reads the table from memory, checks the message and returns the percentile, which every failing
// case expects to be 0.
double Percentile(const std::string& table, double t, double df, int expectedMessage = 0) {
  MemorySource source(table);
  const TablePercentileResult r = TablePercentile(source, t, df);
  EXPECT_EQ(r.Message, expectedMessage);
  return r.Percentile;
}

TEST(TablePercentile, InterpolatesInTheRowOfItsDegreesOfFreedom) {
  // 0.2 lies between 0.129 (level 0.10) and 0.260 (level 0.20) in row 10: 0.10 + 0.10 × (0.2 −
  // 0.129) / (0.260 − 0.129) = 0.1542, shown as 0.154.
  EXPECT_EQ(Fixed(Percentile(Table, 0.2, 10), 3), "0.154");
  EXPECT_EQ(Percentile(Table, -0.2, 10), Percentile(Table, 0.2, 10));
  // 0.0645 is half of 0.129, so the result is half of 0.10.
  EXPECT_DOUBLE_EQ(Percentile(Table, 0.0645, 10), 0.05);  // first column: from 0 at t = 0
  EXPECT_DOUBLE_EQ(Percentile(Table, 2.228, 10), 0.95);
  EXPECT_DOUBLE_EQ(Percentile(Table, 0.127, 7), 0.10 * 0.127 / 0.129);  // the first row reaching 7 is 10
  EXPECT_DOUBLE_EQ(Percentile(Table, 0.127, 1), 0.10 * 0.127 / 0.132);  // below the first row
  EXPECT_DOUBLE_EQ(Percentile(Table, 0.127, 500), 0.10);               // above every row: the last one
  EXPECT_DOUBLE_EQ(Percentile(Table, 40, 10), 0.95);                    // beyond the row: its last level
}

TEST(TablePercentile, DamagedOrMissingTablesGiveTheirMessagesAndZero) {
  // The header must match exactly, so "student" in lower case marks the table damaged. substr(24)
  // drops the 24-character header with its CR LF.
  EXPECT_EQ(Percentile("#{Tabla t de student}#\r\n" + Table.substr(24), 1, 10, MessageNumber::StudentTableDamaged), 0);
  // Empty text, and a header with no rows, are both damaged.
  EXPECT_EQ(Percentile("", 1, 10, MessageNumber::StudentTableDamaged), 0);
  EXPECT_EQ(Percentile("#{Tabla t de Student}#\r\n", 1, 10, MessageNumber::StudentTableDamaged), 0);
  // Fields that are not numbers read as 0; equal neighbours give 0.
  EXPECT_DOUBLE_EQ(Percentile("#{Tabla t de Student}#\n 10  0.129 0.26  0.397\n", 0.3, 10), 0.20 + 0.3 * 0.10 / 0.397);
  // "xxxxx" reads as 0, so no field after 0.129 reaches 0.2, and the result is 0.95 as for a t
  // beyond a row.
  EXPECT_EQ(Percentile("#{Tabla t de Student}#\n 10  0.129 xxxxx\n", 0.2, 10), 0.95);
  // A t equal to both 0.129 fields takes the first one's level, 0.10.
  EXPECT_EQ(Percentile("#{Tabla t de Student}#\n 10  0.129 0.129 0.397\n", 0.129, 10), 0.10);
  // A file that cannot be opened gives StudentTableMissing rather than StudentTableDamaged, again
  // with percentile 0.
  const TablePercentileResult missing = TablePercentileOfFile("/nonexistent/STIDENT.TBL", 1, 10);
  EXPECT_EQ(missing.Message, MessageNumber::StudentTableMissing);
  EXPECT_EQ(missing.Percentile, 0);
}

TEST(StudentTable, ShippedFileIsTheGeneratorsOutputWithTextbookValues) {
  const std::string shipped = test::ReadBytes(std::string(VALDO_SOURCE_DATA_DIR) + "/STIDENT.TBL");
  // The shipped data file must be byte for byte the text StudentTableText builds.
  EXPECT_EQ(shipped, StudentTableText());
  // The generator program writes the same text.
  test::TempDir dir("valdo-student");
  const std::string written = dir.Path("STIDENT.TBL");
  // Runs valdo-tabla-student from the build directory on a temporary path, single-quoted for the
  // shell. It must exit with status 0 and write the same bytes.
  ASSERT_EQ(std::system((std::string(VALDO_BINARY_DIR) + "/valdo-tabla-student '" + written + "'").c_str()), 0);
  EXPECT_EQ(test::ReadBytes(written), shipped);

  struct Value {
    int Df;
    double Level;
    const char* Text;
  };
  for (const Value& v : std::vector<Value>{{1, 0.90, "6.314"},
                                           {1, 0.95, "12.706"},
                                           {2, 0.95, "4.303"},
                                           {10, 0.10, "0.129"},
                                           {10, 0.95, "2.228"},
                                           {20, 0.80, "1.325"},
                                           {30, 0.90, "1.697"},
                                           {120, 0.95, "1.980"},
                                           {0, 0.95, "1.960"},
                                           {0, 0.90, "1.645"}}) {
    // Each two-sided level becomes the one-sided probability (1 + level) / 2, so 0.95 at df 10
    // asks for the 0.975 quantile, 2.228. df 0 gives 1.960 and 1.645, the normal distribution's
    // values.
    EXPECT_EQ(Fixed(StudentQuantile((1 + v.Level) / 2, v.Df), 3), v.Text) << v.Df << " " << v.Level;
  }
  MemorySource source(shipped);
  // Read back from the shipped table, 2.228 in row 10 falls exactly on the 0.95 column.
  EXPECT_EQ(Fixed(TablePercentile(source, 2.228, 10).Percentile, 3), "0.950");
}

}  // namespace
}  // namespace valdo
