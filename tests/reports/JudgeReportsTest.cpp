// The reliability, Kappa and PHI reports: golden pages, and the lines whose
// formats matter read back one by one.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "analysis/Kappa.h"
#include "platform/CodePage.h"
#include "reports/JudgeReports.h"
#include "reports/PageWriter.h"
#include "reports/Utf8Report.h"
#include "support/FileBytes.h"

namespace valdo {

namespace {

// Renders the report as if the first judge's file were in use, turns its code page 437 bytes into
// UTF-8, and compares them with the stored file under the source tree's reports/golden.
void ExpectGolden(const ReportDocument& doc, const std::string& name) {
  const std::string text = Utf8Report(RenderReport(doc, "/home/obs/JUEZ1.TRN"));
  const std::filesystem::path path = std::filesystem::path(VALDO_TEST_SOURCE_DIR) / "reports/golden" / name;
  // The variable only has to be set, whatever its value; the file is then rewritten before the
  // comparison, so that comparison passes.
  if (std::getenv("VALDO_UPDATE_GOLDEN") != nullptr) test::WriteBytes(path, text);
  EXPECT_EQ(text, test::ReadBytes(path)) << name;
}

bool HasLine(const ReportDocument& doc, const std::string& utf8) {
  // The "\r\n" on both sides makes the match a whole line, and the expected UTF-8 text is turned
  // into code page 437 to match the rendered bytes.
  return RenderReport(doc, "X.TRN").find("\r\n" + Cp437FromUtf8(utf8) + "\r\n") != std::string::npos;
}

// The 2, the 6 and the 0.5 come back in the lines checked below as "2.00segs", "6" and "0.50".
const ReliabilityReportData Reliability{"/home/obs/JUEZ1.TRN", "/home/obs/JUEZ2.TRN", 2, 6, 6, 0.5};
// A S1, A S1, B S1, B S1 against A S1, B S1, B S1, B S1 a second apart:
// one confusion at 2 s; Po 0.75, Pc (2 x 1 + 2 x 3) / 16 = 0.50, Kappa 0.50.
KappaResult KappaFigures() {
  const auto events = [](std::vector<const char*> codes) {
    std::vector<JudgeEvent> list;
    // Event i gets the time 100 x (i + 1), so the four events fall at 100, 200, 300 and 400; codes
    // and subjects are padded to four characters.
    for (std::size_t i = 0; i < codes.size(); ++i) list.push_back({100 * static_cast<std::int64_t>(i + 1), codes[i], "S1  ", i});
    return list;
  };
  return KappaOfEvents(events({"A   ", "A   ", "B   ", "B   "}), events({"A   ", "B   ", "B   ", "B   "}), 0, 4);
}
const KappaReportData Kappa{"/home/obs/JUEZ1.TRN", "/home/obs/JUEZ2.TRN", 0, KappaFigures()};
// The cells 2, 8, 40 and 10 print as a, b, c and d, with row totals 10 and 50 and column totals 42
// and 18. The figure is |2 x 10 - 8 x 40| / sqrt(10 x 50 x 42 x 18) = 300 / sqrt(378000), about
// 0.488, which prints as 0.49.
const PhiReportData Phi{"A   ", "S1  ", "B   ", "S2  ", 1.5, 2, 8, 40, 10, 300 / std::sqrt(378000.0)};

}  // namespace

TEST(JudgeReportsTest, GoldenReports) {
  ExpectGolden(ReliabilityReport(Reliability), "fiabilidad.txt");
  ExpectGolden(KappaReport(Kappa), "kappa.txt");
  ExpectGolden(PhiReport(Phi), "phi.txt");
}

TEST(JudgeReportsTest, LineFormats) {
  const ReportDocument reliability = ReliabilityReport(Reliability);
  EXPECT_TRUE(HasLine(reliability, "      Fiabilidad Interjueces"));
  EXPECT_TRUE(HasLine(reliability, "    Intervalo de tiempo a considerar..:       2.00segs"));
  EXPECT_TRUE(HasLine(reliability, "    Total Acuerdos....................: 6"));
  EXPECT_TRUE(HasLine(reliability, "    Fiabilidad Interjueces............:       0.50"));
  const ReportDocument kappa = KappaReport(Kappa);
  EXPECT_TRUE(HasLine(kappa, "      Indice Kappa "));
  EXPECT_TRUE(HasLine(kappa, "    Segundo ficheri...................: /home/obs/JUEZ2.TRN"));
  EXPECT_TRUE(HasLine(kappa, "    Po=Proporción de concordancia........:  0.75"));
  EXPECT_TRUE(HasLine(kappa, "    Pc=Probabilidad de acuerdo por azar..:  0.50"));
  EXPECT_TRUE(HasLine(kappa, "    Indice Kappa.........................:       0.50"));
  // The agreement table with its totals, then the disagreement.
  EXPECT_TRUE(HasLine(kappa, "                A    S1   B    S1 (ninguno)     Total"));
  // The first judge's two A S1 events meet one A S1 and one B S1, while both B S1 events meet B
  // S1, which gives the column totals 1, 3 and 0.
  EXPECT_TRUE(HasLine(kappa, "    A    S1           1         1         0         2"));
  EXPECT_TRUE(HasLine(kappa, "    B    S1           0         2         0         2"));
  EXPECT_TRUE(HasLine(kappa, "    Total             1         3         0         4"));
  // The one disagreement is the second event, at 200 hundredths.
  EXPECT_TRUE(HasLine(kappa, "    00:00:02.00    A    S1        B    S1"));
  const ReportDocument phi = PhiReport(Phi);
  EXPECT_TRUE(HasLine(phi, "                          │ 1  │a       2│b       8│       10"));
  EXPECT_TRUE(HasLine(phi, "                   B      ├────┼─────────┼─────────┤"));
  EXPECT_TRUE(HasLine(phi, "                          │ 0  │c      40│d      10│       50"));
  EXPECT_TRUE(HasLine(phi, "                   S2     └────┴─────────┴─────────┘"));
  EXPECT_TRUE(HasLine(phi, "                                       42        18"));
  EXPECT_TRUE(HasLine(phi, "                              Correlación PHI =      0.49"));
  // One page each, with no subtitle line.
  for (const ReportDocument* doc : {&reliability, &kappa, &phi}) {
    // With no form feed anywhere, each report stays on a single page.
    EXPECT_EQ(RenderReport(*doc, "X.TRN").find('\f'), std::string::npos);
    EXPECT_TRUE(doc->Subtitle.empty());
  }
}

}  // namespace valdo
