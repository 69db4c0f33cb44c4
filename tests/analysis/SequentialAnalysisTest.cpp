// The sequential analysis: the sequence a subject choice gives, a
// hand-worked table with every figure, the blank figures, and the literal
// definitions on random studies.
#include "analysis/SequentialAnalysis.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <new>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "analysis/LiteralSequential.h"
#include "analysis/Study.h"

namespace valdo::test {
namespace {

std::string Time(int i) {
  char text[16];
  std::snprintf(text, sizeof text, "%08d", 100 + i);
  return text;
}

// Codes A, B, C and subject S1; one record per letter of events, in order.
Model Letters(const std::string& events) {
  Model m;
  AddCodes(m, {{"A   ", ""}, {"B   ", ""}, {"C   ", ""}});
  AddSubjects(m, {{"S1  ", ""}});
  for (std::size_t i = 0; i < events.size(); ++i)
    AddRecord(m, {std::string(1, events[i]) + "   ", "S1  "}, Time(static_cast<int>(i)));
  return m;
}

LagTable TableOf(const std::string& events, int lag) {
  const Model m = Letters(events);
  return ComputeLagTable(BuildEventSequence(m.Transcript, m.Codes, m.Subjects, std::nullopt), lag);
}

std::string Text(const std::vector<KeyCell>& keys) {
  std::string text;
  for (const KeyCell& key : keys) text += (text.empty() ? "" : " ") + key.Str().substr(0, key.Str().find(' '));
  return text;
}

std::string EventText(const EventSequence& s) {
  std::string text;
  for (std::uint32_t e : s.Events) text += (text.empty() ? "" : " ") + Text({s.Codes[e]});
  return text;
}

TEST(EventSequence, SubjectChoiceCatalogueOrderAndBlankCodes) {
  // Catalogue B, A, C, D (D never occurs); Z is not in the catalogue. The
  // group *G lists S1, S2 and S9, which is no subject.
  Model m;
  AddCodes(m, {{"B   ", ""}, {"A   ", ""}, {"C   ", ""}, {"D   ", ""}});
  AddSubjects(m, {{"S1  ", ""}, {"S2  ", ""}, {"S3  ", ""}, {"*G  ", "S1   S2   S9  "}});
  AddRecord(m, {"A   ", "S1  ", "B   ", "S3  ", "C   ", "*G  "}, "00000100");
  AddRecord(m, {"", "S1  ", "Z   ", "S2  "}, "00000200");
  AddRecord(m, {"B   ", "S1  ", "C   ", "S9  "}, "00000300");
  AddRecord(m, {"A   ", ""}, "00000400");
  struct Case {
    std::optional<std::string> Subject;
    std::string Codes, Events;
  };
  const Case cases[] = {
      {std::nullopt, "B A C Z", "A B C Z B C A"},
      {"S1  ", "B A", "A B"},
      {"S3  ", "B", "B"},
      {"*G  ", "B A C Z", "A C Z B"},
      {"S9  ", "C", "C"},
      {"    ", "", ""},
  };
  for (const Case& c : cases) {
    std::optional<KeyCell> subject;
    if (c.Subject) subject = KeyCell(*c.Subject);
    const EventSequence s = BuildEventSequence(m.Transcript, m.Codes, m.Subjects, subject);
    EXPECT_EQ(Text(s.Codes), c.Codes) << c.Subject.value_or("todos");
    EXPECT_EQ(EventText(s), c.Events) << c.Subject.value_or("todos");
  }
}

struct CellFigures {
  const char* Given;
  const char* Target;
  std::int64_t X;
  double E, P, Z, Q;
};

void ExpectCells(const LagTable& t, const std::vector<CellFigures>& cells) {
  ASSERT_EQ(t.Codes.size() * t.Codes.size(), cells.size());
  for (std::size_t n = 0; n < cells.size(); ++n) {
    const CellFigures& f = cells[n];
    const LagCell& c = t.At(n / t.Codes.size(), n % t.Codes.size());
    const std::string where = std::string(f.Given) + ">" + f.Target + " lag " + std::to_string(t.Lag);
    EXPECT_EQ(Text({t.Codes[n / t.Codes.size()]}) + ">" + Text({t.Codes[n % t.Codes.size()]}), std::string(f.Given) + ">" + f.Target);
    EXPECT_EQ(c.Observed, f.X) << where;
    EXPECT_NEAR(c.Expected, f.E, 1e-6) << where;
    ASSERT_TRUE(c.Probability && c.Residual && c.YuleQ) << where;
    EXPECT_NEAR(*c.Probability, f.P, 1e-6) << where;
    EXPECT_NEAR(*c.Residual, f.Z, 1e-6) << where;
    EXPECT_NEAR(*c.YuleQ, f.Q, 1e-6) << where;
  }
}

TEST(LagTable, HandWorkedSequenceEveryFigure) {
  // A B A C A B B A. Lag 1: AB BA AC CA AB BB BA, so x(A,B) = 2, x(A,C) = 1,
  // x(B,A) = 2, x(B,B) = 1, x(C,A) = 1; row and column totals 3, 3, 1; N 7.
  // e(A,A) = 3 * 3 / 7; z(A,A) = (0 - 9/7) / sqrt(9/7 * 4/7 * 4/7) = -1.984;
  // Q(A,B): a 2, b 1, c 1, d 3: (6 - 1) / (6 + 1).
  const LagTable one = TableOf("ABACABBA", 1);
  EXPECT_EQ(one.Total, 7);
  EXPECT_EQ(one.RowTotals, (std::vector<std::int64_t>{3, 3, 1}));
  EXPECT_EQ(one.ColumnTotals, (std::vector<std::int64_t>{3, 3, 1}));
  ExpectCells(one, {{"A", "A", 0, 1.285714, 0, -1.984313, -1},
                    {"A", "B", 2, 1.285714, 0.666667, 1.102396, 0.714286},
                    {"A", "C", 1, 0.428571, 0.333333, 1.247219, 1},
                    {"B", "A", 2, 1.285714, 0.666667, 1.102396, 0.714286},
                    {"B", "B", 1, 1.285714, 0.333333, -0.440959, -0.333333},
                    {"B", "C", 0, 0.428571, 0, -0.935414, -1},
                    {"C", "A", 1, 0.428571, 1, 1.247219, 1},
                    {"C", "B", 0, 0.428571, 0, -0.935414, -1},
                    {"C", "C", 0, 0.142857, 0, -0.440959, -1}});
  EXPECT_NEAR(one.ChiSquare, 4.666667, 1e-6);
  EXPECT_NEAR(one.LikelihoodRatio, 6.421225, 1e-6);
  EXPECT_EQ(one.DegreesOfFreedom, 4);
  EXPECT_NEAR(one.ChiSquareP.value_or(-1), 0.323240, 1e-6);
  EXPECT_NEAR(one.LikelihoodRatioP.value_or(-1), 0.169822, 1e-6);
  EXPECT_TRUE(IsSignificant(one.At(0, 0)));
  EXPECT_FALSE(IsSignificant(one.At(0, 2)));

  // Lag 2: AA CB AA BA BB... positions t and t + 2 of the same sequence.
  const LagTable two = TableOf("ABACABBA", 2);
  EXPECT_EQ(two.Total, 6);
  ExpectCells(two, {{"A", "A", 2, 1.5, 0.666667, 0.816497, 0.6},
                    {"A", "B", 1, 1, 0.333333, 0, 0},
                    {"A", "C", 0, 0.5, 0, -1.095445, -1},
                    {"B", "A", 1, 1, 0.5, 0, 0},
                    {"B", "B", 0, 0.666667, 0, -1.224745, -1},
                    {"B", "C", 1, 0.333333, 0.5, 1.549193, 1},
                    {"C", "A", 0, 0.5, 0, -1.095445, -1},
                    {"C", "B", 1, 0.333333, 1, 1.549193, 1},
                    {"C", "C", 0, 0.166667, 0, -0.489898, -1}});
  EXPECT_NEAR(two.ChiSquare, 4.666667, 1e-6);
  EXPECT_NEAR(two.LikelihoodRatio, 5.545177, 1e-6);
  EXPECT_NEAR(two.ChiSquareP.value_or(-1), 0.323240, 1e-6);
  EXPECT_NEAR(two.LikelihoodRatioP.value_or(-1), 0.235787, 1e-6);
}

TEST(LagTable, BlankFigures) {
  // A B A B C: C only ends the sequence, so its row is empty at lag 1: no
  // probability, a zero root, ad + bc = 0, and the row leaves the freedom.
  const LagTable emptyRow = TableOf("ABABC", 1);
  ASSERT_EQ(emptyRow.Codes.size(), 3u);
  for (std::size_t j = 0; j < 3; ++j) {
    const LagCell& c = emptyRow.At(2, j);
    EXPECT_EQ(c.Expected, 0);
    EXPECT_FALSE(c.Probability || c.Residual || c.YuleQ) << j;
  }
  EXPECT_NEAR(emptyRow.At(0, 1).Residual.value_or(0), 2, 1e-12);
  EXPECT_EQ(emptyRow.DegreesOfFreedom, 2);
  EXPECT_NEAR(emptyRow.ChiSquare, 4, 1e-12);
  EXPECT_NEAR(emptyRow.ChiSquareP.value_or(-1), 0.135335, 1e-6);
  EXPECT_NEAR(emptyRow.LikelihoodRatioP.value_or(-1), 0.0625, 1e-6);

  // A A A: one code, its row and column hold all N: the root is 0, a d and
  // b c are 0, and without freedom there is no p.
  const LagTable oneCode = TableOf("AAA", 1);
  ASSERT_EQ(oneCode.Codes.size(), 1u);
  EXPECT_EQ(oneCode.At(0, 0).Observed, 2);
  EXPECT_EQ(oneCode.At(0, 0).Probability, 1.0);
  EXPECT_FALSE(oneCode.At(0, 0).Residual || oneCode.At(0, 0).YuleQ);
  EXPECT_EQ(oneCode.DegreesOfFreedom, 0);
  EXPECT_FALSE(oneCode.ChiSquareP || oneCode.LikelihoodRatioP);

  // A B at lag 2: no transition at all.
  const LagTable none = TableOf("AB", 2);
  EXPECT_EQ(none.Total, 0);
  for (const LagCell& c : none.Cells) EXPECT_FALSE(c.Probability || c.Residual || c.YuleQ);
  EXPECT_FALSE(none.ChiSquareP);
}

TEST(LagTable, StatisticsCycleAndCellFigures) {
  const LagTable t = TableOf("ABACABBA", 1);
  LagStatistic s = LagStatistic::Observed;
  std::vector<std::optional<double>> figures;
  for (int i = 0; i < LagStatisticCount; ++i, s = NextStatistic(s)) figures.push_back(CellFigure(t.At(0, 1), s));
  EXPECT_EQ(s, LagStatistic::Observed);
  const LagCell& c = t.At(0, 1);
  EXPECT_EQ(figures, (std::vector<std::optional<double>>{2.0, c.Expected, c.Probability, c.Residual, c.YuleQ}));
}

TEST(LagTable, TooManyCodesAreRefusedAsMemoryWouldBe) {
  EventSequence s;
  for (std::size_t i = 0; i <= MaximumLagCodes; ++i) {
    char key[24];
    std::snprintf(key, sizeof key, "%04zx", i);
    s.Codes.push_back(KeyCell(key));
    s.Events.push_back(static_cast<std::uint32_t>(i));
  }
  EXPECT_THROW(ComputeLagTable(s, 1), std::bad_alloc);
}

// Random studies: codes with blanks and keys missing from the catalogue,
// subjects with a group; every subject choice and every lag against the
// literal reading.
TEST(LagTable, AgreesWithTheLiteralDefinitionsOnRandomStudies) {
  std::mt19937 rng(20261213);
  const std::vector<std::string> codeKeys = {"A   ", "B   ", "C   ", "D   ", "    ", "X   "};
  const std::vector<std::string> subjectKeys = {"S1  ", "S2  ", "S3  ", "*G  ", "    "};
  for (int study = 0; study < 40; ++study) {
    Model m;
    AddCodes(m, {{"D   ", ""}, {"B   ", ""}, {"A   ", ""}, {"C   ", ""}});
    AddSubjects(m, {{"S1  ", ""}, {"S2  ", ""}, {"S3  ", ""}, {"*G  ", "S1   S3  "}});
    const int records = static_cast<int>(rng() % 60);
    for (int r = 0; r < records; ++r) {
      Pairs p;
      std::string* cells[] = {&p.Code1, &p.Subject1, &p.Code2, &p.Subject2, &p.Code3, &p.Subject3};
      for (int i = 0; i < 6; i += 2) {
        *cells[i] = codeKeys[rng() % codeKeys.size()];
        *cells[i + 1] = subjectKeys[rng() % subjectKeys.size()];
      }
      AddRecord(m, p, Time(r));
    }
    std::vector<std::optional<std::string>> choices = {std::nullopt};
    for (const std::string& s : subjectKeys) choices.push_back(s);
    for (const std::optional<std::string>& choice : choices) {
      std::optional<KeyCell> subject;
      if (choice) subject = KeyCell(*choice);
      const EventSequence sequence = BuildEventSequence(m.Transcript, m.Codes, m.Subjects, subject);
      const literal::LiteralSequence expected = literal::LiteralSequenceOf(m, choice);
      std::vector<std::string> codes, events;
      for (const KeyCell& k : sequence.Codes) codes.push_back(k.Str());
      for (std::uint32_t e : sequence.Events) events.push_back(sequence.Codes[e].Str());
      ASSERT_EQ(codes, expected.Codes) << study;
      ASSERT_EQ(events, expected.Events) << study;
      for (int lag = MinimumLag; lag <= MaximumLag; ++lag) {
        const LagTable t = ComputeLagTable(sequence, lag);
        const literal::LiteralTable l = literal::LiteralLagTable(expected, lag);
        const std::string where = "study " + std::to_string(study) + " lag " + std::to_string(lag);
        EXPECT_EQ(static_cast<double>(t.Total), l.N) << where;
        EXPECT_EQ(t.DegreesOfFreedom, l.Df) << where;
        EXPECT_NEAR(t.ChiSquare, l.ChiSquare, 1e-9 * (1 + l.ChiSquare)) << where;
        EXPECT_NEAR(t.LikelihoodRatio, l.G2, 1e-9 * (1 + l.G2)) << where;
        EXPECT_EQ(t.ChiSquareP.has_value(), l.Df > 0) << where;
        for (std::size_t i = 0; i < codes.size(); ++i) {
          for (std::size_t j = 0; j < codes.size(); ++j) {
            const LagCell& c = t.At(i, j);
            const literal::LiteralCell& e = l.Cells[i][j];
            EXPECT_EQ(static_cast<double>(c.Observed), e.X) << where;
            EXPECT_NEAR(c.Expected, e.E, 1e-12) << where;
            for (const auto& [got, want] : {std::pair{c.Probability, e.P}, {c.Residual, e.Z}, {c.YuleQ, e.Q}}) {
              ASSERT_EQ(got.has_value(), want.has_value()) << where;
              if (got) {
                EXPECT_NEAR(*got, *want, 1e-9) << where;
              }
            }
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace valdo::test
