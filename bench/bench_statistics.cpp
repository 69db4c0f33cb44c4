// valdo-bench-statistics FILE.TRN [--literal]
// Times the counting behind the frequency window, the descriptive statistics
// and the spreadsheet export on a study; with --literal also their
// step-by-step definitions (a transcript walk per count), and checks that
// both leave the same slots.
#include <chrono>
#include <cstdio>
#include <string>

#include "analysis/Counting.h"
#include "analysis/FrequencyExport.h"
#include "formats/TranscriptionFile.h"
#include "model/Model.h"
#include "tests/analysis/LiteralCounting.h"

using namespace valdo;
using Clock = std::chrono::steady_clock;

namespace {

// Gives the elapsed steady-clock time in milliseconds as a double, so passes shorter than a
// millisecond still show their fraction.
double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Walks both catalog lists in step and compares Stat1 to Stat3, Stat5 to Stat8 and the mode
// subject's key, with an empty string standing for no mode subject; any differing entry gives
// false.
bool SameSlots(const CatalogList& a, const CatalogList& b) {
  const CatalogEntry* x = First(a);
  const CatalogEntry* y = First(b);
  for (; x && y; x = Next(x), y = Next(y)) {
    if (x->Stat1 != y->Stat1 || x->Stat2 != y->Stat2 || x->Stat3 != y->Stat3 || x->Stat5 != y->Stat5 ||
        x->Stat6 != y->Stat6 || x->Stat7 != y->Stat7 || x->Stat8 != y->Stat8 ||
        (x->ModeSubject ? x->ModeSubject->Key().Str() : "") != (y->ModeSubject ? y->ModeSubject->Key().Str() : ""))
      return false;
  }
  // The loop stops when either list runs out, so lists of different length count as different only
  // because the longer one's pointer is still set here.
  return x == nullptr && y == nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s FILE.TRN [--literal]\n", argv[0]);
    return 2;
  }
  // Only the second argument is looked at; any other text there simply leaves the literal run off.
  const bool literal = argc > 2 && std::string(argv[2]) == "--literal";
  Model m;
  Clock::time_point start = Clock::now();
  if (const int error = ReadTranscription(argv[1], m); error != 0) {
    std::fprintf(stderr, "cannot read %s: %d\n", argv[1], error);
    return 1;
  }
  std::printf("%s: %zu records, %zu codes, %zu subjects (groups included); read in %.0f ms\n", argv[1],
              CountRecords(m.Transcript), CountEntries(m.Codes), CountEntries(m.Subjects), MillisecondsSince(start));

  start = Clock::now();
  // One counting pass that every subject's view below reuses, which is why its cost is printed
  // apart from the per-key figures.
  const PairCounts counts(m.Transcript);
  const double pass = MillisecondsSince(start);
  std::printf("one counting pass (opening a window):        %9.3f ms\n", pass);

  double worst = 0, sum = 0;
  int views = 0;
  // views is advanced in the loop header, so it ends as the number of subjects and serves as the
  // divisor for the mean.
  for (const CatalogEntry* s = First(m.Subjects); s; s = Next(s), ++views) {
    start = Clock::now();
    // What every key of the frequency window recomputes.
    const FrequencyView view = ComputeFrequencyView(counts, m.Codes, m.Subjects, s->Key());
    // A view without a mode ends the program with status 1 and prints nothing.
    if (!view.Mode) return 1;
    const double ms = MillisecondsSince(start);
    worst = std::max(worst, ms);
    sum += ms;
  }
  std::printf("frequency window, one key (every subject):   %9.3f ms mean, %.3f ms worst\n", sum / views, worst);

  start = Clock::now();
  // A fresh PairCounts is built inside the timed span, so this figure includes a counting pass, as
  // its printed label says.
  CodeStatistics(PairCounts(m.Transcript), m.Codes, m.Subjects);
  const double statistics = MillisecondsSince(start);
  std::printf("CodeStatistics, counting pass included:      %9.3f ms\n", statistics);

  start = Clock::now();
  const std::string frc = FrequencyFileText(PairCounts(m.Transcript), m);
  std::printf("spreadsheet text, counting pass included:    %9.3f ms (%zu bytes)\n", MillisecondsSince(start),
              frc.size());

  if (!literal) return 0;
  // A second model read from the same file gives the literal steps their own catalogs, so their
  // slots can be compared with the fast ones afterwards.
  Model lit;
  ReadTranscription(argv[1], lit);
  start = Clock::now();
  literal::LiteralCodeStatistics(lit);
  const double literalStatistics = MillisecondsSince(start);
  std::printf("CodeStatistics, literal steps:               %9.3f ms (%.0f times the one-pass figure)\n",
              literalStatistics, literalStatistics / statistics);

  start = Clock::now();
  // For each subject, the literal steps redo one frequency-window key: count the pairs, clear the
  // codes' slots, then fill the frequencies from that total; the printed ratio is against sum, the
  // fast views' total.
  for (const CatalogEntry* s = First(lit.Subjects); s; s = Next(s)) {
    const double total = literal::LiteralCountPairs(lit, "", s->Key());
    literal::LiteralClear(lit.Codes);
    literal::LiteralCodeFrequencies(lit, s->Key(), total);
  }
  const double literalViews = MillisecondsSince(start);
  std::printf("frequency window, one key, literal steps:    %9.3f ms mean (%.0f times)\n", literalViews / views,
              literalViews / sum);
  // Each view overwrites the codes' slots, so this compares only what the last subject left.
  std::printf("slots equal after the last view: %s\n", SameSlots(m.Codes, lit.Codes) ? "yes" : "NO");
  // Both sides rerun their statistics so that the second check compares the statistics slots of
  // codes and subjects, not the views' leftovers.
  CodeStatistics(PairCounts(m.Transcript), m.Codes, m.Subjects);
  literal::LiteralCodeStatistics(lit);
  std::printf("statistics slots equal: %s\n", SameSlots(m.Codes, lit.Codes) && SameSlots(m.Subjects, lit.Subjects) ? "yes" : "NO");
  return 0;
}
