// The real valdo in a pseudo-terminal: the example playground study opened,
// its frequency window read, stepped to the next subject and left.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "analysis/Counting.h"
#include "e2e/ExampleStudy.h"
#include "e2e/PtyScreen.h"
#include "formats/TranscriptionFile.h"
#include "platform/CodePage.h"
#include "support/TempDir.h"

namespace valdo {

namespace {

using e2e::PtyScreen;
namespace send = e2e::send;

const std::string Right(send::Right), Enter(send::Enter), Esc(send::Esc);

// The first row of the frequency window for a subject, as the analysis
// computes it from the file.
std::string FirstRow(const std::string& path, const std::string& subject, std::string& total) {
  Model m;
  // An unreadable file yields "", which the test asserts against before comparing.
  if (ReadTranscription(path, m) != 0) return "";
  const PairCounts counts(m.Transcript);
  ClearStatistics(m.Codes);
  // The subject's total, counts.Count("", subject), is passed along, and the frequencies are
  // filled into the catalogue's statistics fields.
  CodeFrequencies(counts, m.Codes, m.Subjects, subject, counts.Count("", subject));
  const CatalogEntry* code = First(m.Codes);
  char figures[32];
  // Widths match the window's columns: a whole count, then a figure with two decimals.
  std::snprintf(figures, sizeof figures, "%6.0f   %6.2f", code->Stat1, code->Stat2);
  char totalText[16];
  std::snprintf(totalText, sizeof totalText, "%6u", counts.Count("", subject));
  total = totalText;
  // The description is cut or padded to exactly 36 characters so the row has a fixed width, then
  // converted from code page 437 so it matches the UTF-8 screen text.
  std::string description = code->Description.substr(0, 36);
  description.resize(36, ' ');
  return Utf8FromCp437(code->Key().Str() + " " + description) + "  " + figures;
}

}  // namespace

TEST(StatisticsEndToEnd, OpensAStudyAndReadsTheFrequencyWindow) {
  test::TempDir temp("valdo-e2e-statistics");
  PtyScreen pty;
  ASSERT_NO_FATAL_FAILURE(e2e::StartWithExampleStudy(pty, temp.Root, {"VALDO_FREE_MEMORY=654321"}));
  pty.SendKeys({Right, Right, Enter});  // the pull-down of " Otros "
  ASSERT_TRUE(pty.WaitForText(" Estadísticas       ► ")) << pty.ScreenText();
  pty.SendKeys({Enter});
  ASSERT_TRUE(pty.WaitForText(" Análisis de Frecuencias ")) << pty.ScreenText();
  pty.SendKeys({Enter});

  std::string total;
  // The expected row is computed from the copy the program opened, using the subject "ANA " padded
  // to four characters.
  const std::string row = FirstRow((temp.Root / "RECREO.TRN").string(), "ANA ", total);
  ASSERT_FALSE(row.empty());
  ASSERT_TRUE(pty.WaitForTextAt(22, 3, "Análisis de Frecuencias por Códigos")) << pty.ScreenText();
  ASSERT_TRUE(pty.WaitForTextAt(50, 4, "ANA   <→>")) << pty.ScreenText();
  ASSERT_TRUE(pty.WaitForTextAt(35, 6, total)) << pty.ScreenText();
  ASSERT_TRUE(pty.WaitForTextAt(12, 9, row)) << row << "\n" << pty.ScreenText();

  // Right steps to the next subject; `total` is refilled for LUIS but checked only for the first
  // subject.
  pty.SendKeys({Right});
  const std::string second = FirstRow((temp.Root / "RECREO.TRN").string(), "LUIS", total);
  ASSERT_TRUE(pty.WaitForTextAt(50, 4, "LUIS  <↔>")) << pty.ScreenText();
  ASSERT_TRUE(pty.WaitForTextAt(12, 9, second)) << second << "\n" << pty.ScreenText();
  pty.SendKeys({Esc});
  ASSERT_TRUE(pty.WaitUntilGone("Análisis de Frecuencias por Códigos")) << pty.ScreenText();
}

}  // namespace valdo
