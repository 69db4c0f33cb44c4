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
#include "model/MessageNumbers.h"
#include "support/FileBytes.h"
#include "support/TempDir.h"

namespace valdo {
namespace {

std::string Fixed(double x, int decimals) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, x);
  return text;
}

StudentSample Sample(double me, double ns, double dt, std::vector<double> counts = {}) {
  StudentSample s;
  s.Me = me, s.NS = ns, s.DT = dt, s.SubjectCounts = std::move(counts);
  return s;
}

TEST(IndependentT, WorkedExampleAndTooFewData) {
  const StudentResult r = IndependentT(Sample(3, 4, 1), Sample(2, 4, 1));
  EXPECT_EQ(r.Message, 0);
  EXPECT_EQ(Fixed(r.T, 3), "1.414");
  EXPECT_EQ(r.DegreesOfFreedom, 6);
  EXPECT_EQ(IndependentT(Sample(3, 1, 0), Sample(2, 1, 0)).Message, MessageNumber::TooFewDataForStudent);  // df 0
  EXPECT_EQ(IndependentT(Sample(3, 0, 0), Sample(2, 4, 1)).Message, MessageNumber::TooFewDataForStudent);
  EXPECT_EQ(IndependentT(Sample(3, 2, 0), Sample(2, 3, 0)).Message, MessageNumber::StudentNegativeRoot);  // no spread
}

TEST(DependentT, MessagesAndAResult) {
  EXPECT_EQ(DependentT(Sample(2, 3, 0.82, {1, 2, 3}), Sample(2, 3, 0, {2, 2, 2})).Message, MessageNumber::TooFewDataForStudent);
  EXPECT_EQ(DependentT(Sample(1, 5, 1, {1, 1, 1, 1, 1}), Sample(1, 5, 1, {1, 1, 1, 1, 1, 1})).Message,
            MessageNumber::SampleSubjectCountsDiffer);
  EXPECT_EQ(DependentT(Sample(1, 1, 0, {1}), Sample(1, 1, 0, {2})).Message, MessageNumber::TooFewDataForStudent);
  // Perfectly correlated pairs with equal spreads leave no variance.
  EXPECT_EQ(DependentT(Sample(2, 3, 1, {1, 2, 3}), Sample(3, 3, 1, {2, 3, 4})).Message, MessageNumber::StudentNegativeRoot);

  // x = 1 2 3 4, y = 2 2 4 3: n 4, Σx 10, Σx² 30, Σy 11, Σy² 33, Σxy 30,
  // B1 20, B2 11, r (120 - 110) / √220; e = s / √3.
  const double s1 = std::sqrt(1.25), s2 = std::sqrt(0.6875);
  const StudentResult r = DependentT(Sample(2.5, 4, s1, {1, 2, 3, 4}), Sample(2.75, 4, s2, {2, 2, 4, 3}));
  const double e1 = s1 / std::sqrt(3.0), e2 = s2 / std::sqrt(3.0), rho = 10 / std::sqrt(220.0);
  EXPECT_EQ(r.Message, 0);
  EXPECT_DOUBLE_EQ(r.T, -0.25 / std::sqrt(e1 * e1 + e2 * e2 - 2 * rho * e1 * e2));
  EXPECT_EQ(r.DegreesOfFreedom, 3);
}

TEST(TakeSample, KeepsTheCodeStatisticsAndTheSubjectCounts) {
  Model m;
  test::AddCodes(m, {{"A   ", "a"}, {"B   ", "b"}});
  test::AddSubjects(m, {{"S1  ", ""}, {"S2  ", ""}, {"S3  ", ""}});
  for (const char* s : {"S1  ", "S1  ", "S1  ", "S1  ", "S3  ", "S3  "}) test::AddRecord(m, {"A   ", s});
  const StudentSample s = TakeSample(m, PairCounts(m.Transcript), *First(m.Codes), "X.TRN", true);
  EXPECT_EQ(s.Code, "A   ");
  EXPECT_EQ(s.NS, 2);
  EXPECT_EQ(s.Me, 3);
  EXPECT_EQ(Fixed(s.DT, 2), "1.91");
  EXPECT_EQ(s.SubjectCounts, (std::vector<double>{4, 0, 2}));
  EXPECT_EQ(Next(First(m.Subjects))->Stat2, 0);
  EXPECT_EQ(Last(m.Subjects)->Stat2, 2);
}

const std::string Table =
    "#{Tabla t de Student}#\r\n"
    "  5  0.132 0.267 0.408 0.559 0.727 0.920 1.156 1.476 2.015 2.571\r\n"
    " 10  0.129 0.260 0.397 0.542 0.700 0.879 1.093 1.372 1.812 2.228\r\n"
    " 20  0.127 0.257 0.391 0.533 0.687 0.860 1.064 1.325 1.725 2.086\r\n";

double Percentile(const std::string& table, double t, double df, int expectedMessage = 0) {
  MemorySource source(table);
  const TablePercentileResult r = TablePercentile(source, t, df);
  EXPECT_EQ(r.Message, expectedMessage);
  return r.Percentile;
}

TEST(TablePercentile, InterpolatesInTheRowOfItsDegreesOfFreedom) {
  EXPECT_EQ(Fixed(Percentile(Table, 0.2, 10), 3), "0.154");
  EXPECT_EQ(Percentile(Table, -0.2, 10), Percentile(Table, 0.2, 10));
  EXPECT_DOUBLE_EQ(Percentile(Table, 0.0645, 10), 0.05);  // first column: from 0 at t = 0
  EXPECT_DOUBLE_EQ(Percentile(Table, 2.228, 10), 0.95);
  EXPECT_DOUBLE_EQ(Percentile(Table, 0.127, 7), 0.10 * 0.127 / 0.129);  // the first row reaching 7 is 10
  EXPECT_DOUBLE_EQ(Percentile(Table, 0.127, 1), 0.10 * 0.127 / 0.132);  // below the first row
  EXPECT_DOUBLE_EQ(Percentile(Table, 0.127, 500), 0.10);               // above every row: the last one
  EXPECT_DOUBLE_EQ(Percentile(Table, 40, 10), 0.95);                    // beyond the row: its last level
}

TEST(TablePercentile, DamagedOrMissingTablesGiveTheirMessagesAndZero) {
  EXPECT_EQ(Percentile("#{Tabla t de student}#\r\n" + Table.substr(24), 1, 10, MessageNumber::StudentTableDamaged), 0);
  EXPECT_EQ(Percentile("", 1, 10, MessageNumber::StudentTableDamaged), 0);
  EXPECT_EQ(Percentile("#{Tabla t de Student}#\r\n", 1, 10, MessageNumber::StudentTableDamaged), 0);
  // Fields that are not numbers read as 0; equal neighbours give 0.
  EXPECT_DOUBLE_EQ(Percentile("#{Tabla t de Student}#\n 10  0.129 0.26  0.397\n", 0.3, 10), 0.20 + 0.3 * 0.10 / 0.397);
  EXPECT_EQ(Percentile("#{Tabla t de Student}#\n 10  0.129 xxxxx\n", 0.2, 10), 0.95);
  EXPECT_EQ(Percentile("#{Tabla t de Student}#\n 10  0.129 0.129 0.397\n", 0.129, 10), 0.10);
  const TablePercentileResult missing = TablePercentileOfFile("/nonexistent/STIDENT.TBL", 1, 10);
  EXPECT_EQ(missing.Message, MessageNumber::StudentTableMissing);
  EXPECT_EQ(missing.Percentile, 0);
}

TEST(StudentTable, ShippedFileIsTheGeneratorsOutputWithTextbookValues) {
  const std::string shipped = test::ReadBytes(std::string(VALDO_SOURCE_DATA_DIR) + "/STIDENT.TBL");
  EXPECT_EQ(shipped, StudentTableText());
  // The generator program writes the same text.
  test::TempDir dir("valdo-student");
  const std::string written = dir.Path("STIDENT.TBL");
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
    EXPECT_EQ(Fixed(StudentQuantile((1 + v.Level) / 2, v.Df), 3), v.Text) << v.Df << " " << v.Level;
  }
  MemorySource source(shipped);
  EXPECT_EQ(Fixed(TablePercentile(source, 2.228, 10).Percentile, 3), "0.950");
}

}  // namespace
}  // namespace valdo
