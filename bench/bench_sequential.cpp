// The sequential analysis on a large study: reading it, building the
// sequence of every subject, one lag's table, its printed report and long
// table, beside reading; and the cost of Left and Right (a new lag) in the
// window over that sequence.
//
//   valdo-bench-sequential STUDY.TRN
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "analysis/SequentialAnalysis.h"
#include "analysis/windows/SequentialWindow.h"
#include "formats/TranscriptionFile.h"
#include "platform/Clock.h"
#include "platform/HeadlessConsole.h"
#include "platform/Keys.h"
#include "platform/Memory.h"
#include "reports/CsvTable.h"
#include "reports/PageWriter.h"
#include "reports/SequentialReport.h"
#include "session/Application.h"

using namespace valdo;
using Steady = std::chrono::steady_clock;

namespace {

double Since(Steady::time_point start) { return std::chrono::duration<double>(Steady::now() - start).count(); }

// Notes when each key is read: the time between reading a key and reading
// the next is what the window spent on it.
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

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s STUDY.TRN\n", argv[0]);
    return 2;
  }
  Bench bench;
  Model& m = bench.App.Model;
  Steady::time_point start = Steady::now();
  if (ReadTranscription(argv[1], m) != 0) {
    std::fprintf(stderr, "cannot read %s\n", argv[1]);
    return 1;
  }
  const double read = Since(start);
  std::printf("read %-40s %9zu records %8.3f s\n", argv[1], CountRecords(m.Transcript), read);

  start = Steady::now();
  const EventSequence sequence = BuildEventSequence(m.Transcript, m.Codes, m.Subjects, std::nullopt);
  const double build = Since(start);
  start = Steady::now();
  const LagTable table = ComputeLagTable(sequence, 1);
  const double lag = Since(start);
  start = Steady::now();
  const std::string report = RenderReport(SequentialReport("todos los sujetos", sequence.Events.size(), table), "X.TRN");
  const double printed = Since(start);
  start = Steady::now();
  const std::string csv = CsvDocument(SequentialLongTable(table));
  const double tidy = Since(start);
  std::printf("sequence %9zu events, %zu codes %8.3f s; lag 1 table %8.4f s; report %8.4f s (%zu bytes); long table "
              "%8.4f s (%zu bytes)\n",
              sequence.Events.size(), sequence.Codes.size(), build, lag, printed, report.size(), tidy, csv.size());
  std::printf("analysis (sequence + table + report) / read: %5.3f\n", (build + lag + printed) / read);

  // The window over every subject: Esc in the picker, then lags 1 to 10 and
  // back, several times; 'M' and 'K' act as Right and Left in one code.
  const int rounds = 20;
  bench.Keyboard.Type(keys::Esc);
  for (int r = 0; r < rounds; ++r) {
    for (int i = 0; i < 9; ++i) bench.Keyboard.Type('M');
    for (int i = 0; i < 9; ++i) bench.Keyboard.Type('K');
  }
  bench.Keyboard.Type(keys::Esc);
  start = Steady::now();
  ShowSequentialAnalysis(bench.App);
  const double whole = Since(start);
  // Reads: the picker's Esc, the window's first key, then one per key; a
  // key's cost runs from its read to the next read.
  std::vector<double> costs;
  const std::vector<Steady::time_point>& reads = bench.Keyboard.Reads;
  for (std::size_t k = 1; k + 1 < reads.size(); ++k)
    costs.push_back(std::chrono::duration<double>(reads[k + 1] - reads[k]).count());
  const double opening = std::chrono::duration<double>(reads[1] - reads[0]).count();
  double total = 0;
  for (double c : costs) total += c;
  std::sort(costs.begin(), costs.end());
  std::printf("window: opening after the picker %8.3f s; %zu Left/Right keys  mean %8.3f ms  slowest %8.3f ms  "
              "(whole run %6.2f s)\n",
              opening, costs.size(), total * 1e3 / static_cast<double>(costs.size()), costs.back() * 1e3, whole);
  std::fflush(stdout);
  std::_Exit(0);
}
