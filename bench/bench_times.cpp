// The time analyses on a large study: each pass and its time-table report
// (rendered to bytes) beside reading the study; the literal passes of the
// analyses on fewer records for the speed ratio (and the same sums checked
// here); and the cost of one key in the time table over every record
// listed.
//
//   valdo-bench-times STUDY.TRN [literal-records]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "analysis/TimeAnalyses.h"
#include "analysis/windows/TimeTable.h"
#include "session/Application.h"
#include "formats/TranscriptionFile.h"
#include "platform/Clock.h"
#include "platform/HeadlessConsole.h"
#include "platform/Keys.h"
#include "platform/Memory.h"
#include "reports/PageWriter.h"
#include "reports/TimeTableReport.h"
#include "tests/analysis/LiteralTimes.h"

using namespace valdo;
using Steady = std::chrono::steady_clock;

namespace {

double Since(Steady::time_point start) { return std::chrono::duration<double>(Steady::now() - start).count(); }

// Notes when each key is read: the time between reading a key and reading
// the next is what the table spent on it.
class TimedConsole : public HeadlessConsole {
 public:
  using HeadlessConsole::HeadlessConsole;
  int ReadKey() override {
    Reads.push_back(Steady::now());
    return HeadlessConsole::ReadKey();
  }
  std::vector<Steady::time_point> Reads;
};

struct Bench {
  ScreenGrid Grid;
  TimedConsole Keyboard{Grid};
  ManualClock Timer;
  FixedMemoryGauge Memory{1ull << 32};
  Application App{Grid, Keyboard, Timer, Memory};
};

// The two most frequent pairs' first cells of the study: events that occur.
EventPair PairOf(const TranscriptRecord* r) { return {r->Pairs[0].Code, r->Pairs[0].Subject}; }

TimeTableResult Run(const TranscriptList& list, TimeAnalysisKind kind, const EventPair& a, const EventPair& b) {
  switch (kind) {
    case TimeAnalysisKind::OneCode: return TimesOfOneCode(list, a);
    case TimeAnalysisKind::TwoCodes: return DifferencesBetweenCodes(list, a, b);
    case TimeAnalysisKind::OrderedTwoCodes: return OrderedDifferences(list, a, b);
    case TimeAnalysisKind::Patterns: break;
  }
  return PatternSearch(list, a);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s STUDY.TRN [literal-records]\n", argv[0]);
    return 2;
  }
  const std::size_t literalRecords = argc > 2 ? std::strtoul(argv[2], nullptr, 10) : 20000;
  Bench bench;
  Model& m = bench.App.Model;
  auto start = Steady::now();
  if (ReadTranscription(argv[1], m) != 0) {
    std::fprintf(stderr, "cannot read %s\n", argv[1]);
    return 1;
  }
  const double read = Since(start);
  const std::size_t records = CountRecords(m.Transcript);
  std::printf("read %-40s %9zu records %8.3f s\n", argv[1], records, read);
  if (records < 2) return 1;

  const EventPair a = PairOf(First(m.Transcript));
  const EventPair b = PairOf(Next(First(m.Transcript)));
  const char* names[] = {"tiempos", "diferencias", "diferencias-orden", "patrones"};
  const TimeAnalysisKind kinds[] = {TimeAnalysisKind::OneCode, TimeAnalysisKind::TwoCodes,
                                    TimeAnalysisKind::OrderedTwoCodes, TimeAnalysisKind::Patterns};
  for (int k = 0; k < 4; ++k) {
    start = Steady::now();
    const TimeTableResult result = Run(m.Transcript, kinds[k], a, b);
    const double pass = Since(start);
    start = Steady::now();
    const std::string bytes = RenderReport(TimeTableReport(result), argv[1]);
    const double report = Since(start);
    std::printf("%-18s pass %8.3f s  report %8.3f s (%9zu rows, %6.1f MB)  pass+report / read %5.2f\n", names[k],
                pass, report, result.Listed.size(), bytes.size() / 1e6, (pass + report) / read);
  }

  // The literal passes on the first literalRecords records.
  {
    // The first records of the study, loaded as a study of their own; the
    // literal records follow that study's order.
    Model small;
    {
      TranscriptLoader loader(small, small.Transcript);
      std::size_t n = 0;
      for (const TranscriptRecord* r = First(m.Transcript); r && n < literalRecords; r = Next(r), ++n) {
        RecordValue v;
        v.Time = r->Time();
        v.Pairs = r->Pairs;
        loader.Add(v);
      }
    }
    literal_times::Study s;
    for (const TranscriptRecord* r = First(small.Transcript); r; r = Next(r)) {
      literal_times::Record lr;
      lr.Time = r->Time().Str();
      for (std::size_t p = 0; p < 3; ++p) {
        lr.Code[p] = r->Pairs[p].Code.Str();
        lr.Subject[p] = r->Pairs[p].Subject.Str();
      }
      s.Records.push_back(lr);
    }
    const std::size_t n = s.Records.size();
    for (int k = 0; k < 4; ++k) {
      literal_times::Study copy = s;
      start = Steady::now();
      switch (kinds[k]) {
        case TimeAnalysisKind::OneCode: copy.TimesOfOneCode(a); break;
        case TimeAnalysisKind::TwoCodes: copy.Differences(a, b); break;
        case TimeAnalysisKind::OrderedTwoCodes: copy.Ordered(a, b); break;
        case TimeAnalysisKind::Patterns: copy.Patterns(a); break;
      }
      const std::vector<literal_times::Row> rows =
          literal_times::Table(copy, DifferenceMode::AllRows, a.Code.Str(), a.Subject.Str());
      const double literal = Since(start);
      start = Steady::now();
      const TimeTableResult fast = Run(small.Transcript, kinds[k], a, b);
      const double real = Since(start);
      const bool same = fast.Sum == copy.Sum() && fast.Count == copy.Count && fast.Listed.size() == rows.size();
      std::printf("%-18s %zu records: literal %8.3f s  real %8.5f s  ratio %8.0f  %s\n", names[k], n, literal, real,
                  literal / std::max(real, 1e-9), same ? "same result" : "RESULTS DIFFER");
    }
  }

  // One key in the time table with every record listed.
  {
    const TimeTableResult all = TimesOfOneCode(m.Transcript, {});
    const int moves = 20000;
    for (int i = 0; i < moves; ++i) bench.Keyboard.TypeExtended(keys::Down);
    for (int i = 0; i < moves; ++i) bench.Keyboard.TypeExtended(keys::Up);
    bench.Keyboard.Type(keys::Esc);
    RunTimeTable(bench.App, all, [] {});
    // Each move is read as two codes; its cost runs from its second code to
    // the next key's first.
    std::vector<double> costs;
    for (int k = 0; k < 2 * moves; ++k)
      costs.push_back(
          std::chrono::duration<double>(bench.Keyboard.Reads[2 * k + 2] - bench.Keyboard.Reads[2 * k + 1]).count());
    double total = 0;
    for (double c : costs) total += c;
    std::sort(costs.begin(), costs.end());
    std::printf("time table, %zu rows listed: %d keys  %8.3f us/key  99.9%% below %8.3f ms  slowest %8.3f ms\n",
                all.Listed.size(), 2 * moves, total * 1e6 / (2 * moves), costs[costs.size() * 999 / 1000] * 1e3,
                costs.back() * 1e3);
  }
  std::fflush(stdout);
  std::_Exit(0);
}
