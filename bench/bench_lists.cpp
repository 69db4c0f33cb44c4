// Cost of the pickers and of the file dialog's lists on large inputs, per
// run: one key, one fill or one listing. A move must cost the same whatever
// the length of the list. The paging keys (PgUp, PgDn, Home, End) are timed
// one by one, with the slowest key of each list shown beside the mean.
//
//   valdo-bench-lists [records]
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "session/Application.h"
#include "editing/InfoWindows.h"
#include "editing/ListPanels.h"
#include "editing/Pickers.h"
#include "files/FileDialogs.h"
#include "platform/Clock.h"
#include "platform/Directory.h"
#include "platform/HeadlessConsole.h"
#include "platform/Keys.h"
#include "platform/Memory.h"

using namespace valdo;
using Seconds = std::chrono::duration<double>;

namespace {

// Notes when each key is read: the time between reading a key's last code
// and reading the next key is what the program spent acting on it.
class TimedConsole : public HeadlessConsole {
 public:
  using HeadlessConsole::HeadlessConsole;
  int ReadKey() override {
    Reads.push_back(std::chrono::steady_clock::now());
    return HeadlessConsole::ReadKey();
  }
  std::vector<std::chrono::steady_clock::time_point> Reads;
};

struct Bench {
  ScreenGrid Grid;
  TimedConsole Keyboard{Grid};
  ManualClock Timer;
  FixedMemoryGauge Memory{1ull << 32};
  Application App{Grid, Keyboard, Timer, Memory};
};

template <typename Body>
double Time(Body body) {
  const auto start = std::chrono::steady_clock::now();
  body();
  return Seconds(std::chrono::steady_clock::now() - start).count();
}

// prefix, the number and suffix (a plain concatenation of a literal and a
// number trips a false -Wrestrict of GCC 12 at -O2).
std::string Numbered(const char* prefix, std::size_t n, const char* suffix = "") {
  char text[64];
  std::snprintf(text, sizeof text, "%s%zu%s", prefix, n, suffix);
  return text;
}

void Report(const char* what, std::size_t size, int runs, double seconds) {
  std::printf("%-44s %9zu elements  %7d runs  %8.3f ms  %8.2f us/run\n", what, size, runs, seconds * 1e3,
              seconds * 1e6 / runs);
}

// Queues rounds of End, PgUp x3, Home, PgDn x3 (extended keys) and Enter.
int QueuePaging(TimedConsole& keyboard, int rounds) {
  for (int i = 0; i < rounds; ++i) {
    keyboard.TypeExtended(keys::End);
    for (int k = 0; k < 3; ++k) keyboard.TypeExtended(keys::PgUp);
    keyboard.TypeExtended(keys::Home);
    for (int k = 0; k < 3; ++k) keyboard.TypeExtended(keys::PgDn);
  }
  keyboard.Type(keys::Enter);
  keyboard.Reads.clear();
  return rounds * 8;
}

// Mean and slowest key of the paging keys queued by QueuePaging, read as
// two codes each.
void ReportPaging(const char* what, std::size_t size, const TimedConsole& keyboard, int pressed) {
  double total = 0, slowest = 0;
  for (int k = 0; k < pressed; ++k) {
    const std::size_t second = static_cast<std::size_t>(2 * k + 1);
    const double cost = Seconds(keyboard.Reads[second + 1] - keyboard.Reads[second]).count();
    total += cost;
    slowest = std::max(slowest, cost);
  }
  std::printf("%-44s %9zu elements  %7d keys  %8.3f us/key  slowest %8.3f ms\n", what, size, pressed,
              total * 1e6 / pressed, slowest * 1e3);
}

}  // namespace

int main(int argc, char** argv) {
  const std::size_t records = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 200000;
  const int moves = 20000;

  Bench b;
  Model& m = b.App.Model;
  {
    TranscriptLoader loader(m, m.Transcript);
    for (std::size_t i = 0; i < records; ++i) {
      RecordValue value;
      char time[16];
      std::snprintf(time, sizeof time, "%08zu", i % 100000000);
      value.Time = time;
      value.Pairs[0].Code = Numbered("C", i % 50);
      value.Pairs[0].Subject = Numbered("S", i % 20);
      value.Observation = Numbered("observacion ", i);
      loader.Add(value);
    }
    loader.Finish();
  }
  for (std::size_t i = 0; i < records / 2; ++i)
    AppendEntry(m, m.Codes, Numbered("", i % 10000), Numbered("codigo ", i), MemoryCheck::None);
  std::size_t hidden = 0;
  for (TranscriptRecord* r = First(m.Transcript); r; r = Next(r))
    if (Position(r) % 3 != 0) SetHidden(*r, true), ++hidden;

  for (int i = 0; i < moves; ++i) b.Keyboard.TypeExtended(keys::Down);
  b.Keyboard.Type(keys::Enter);
  DrawRecordInfoWindow(b.App);
  Report("transcript picker, 2 of 3 records hidden", records, moves,
         Time([&] { PickRecord(b.App, First(m.Transcript), TranscriptPanel); }));

  int pressed = QueuePaging(b.Keyboard, 100);
  PickRecord(b.App, First(m.Transcript), TranscriptPanel);
  ReportPaging("transcript picker paging, 2 of 3 hidden", CountVisible(m.Transcript), b.Keyboard, pressed);

  SetAllHidden(m.Transcript, false);
  pressed = QueuePaging(b.Keyboard, 100);
  PickRecord(b.App, First(m.Transcript), TranscriptPanel);
  ReportPaging("transcript picker paging", records, b.Keyboard, pressed);

  Report("transcript panel filled to the end", records, 1000, Time([&] {
           for (int i = 0; i < 1000; ++i) FillTranscriptToEnd(b.App, m.Transcript, TranscriptPanel);
         }));

  for (int i = 0; i < moves; ++i) b.Keyboard.TypeExtended(keys::Down);
  b.Keyboard.Type(keys::Enter);
  DrawCodeInfoWindow(b.App);
  Report("catalogue picker", CountEntries(m.Codes), moves,
         Time([&] { PickCatalogEntry(b.App, First(m.Codes), CodePanel, CatalogKind::Codes); }));
  pressed = QueuePaging(b.Keyboard, 100);
  PickCatalogEntry(b.App, First(m.Codes), CodePanel, CatalogKind::Codes);
  ReportPaging("catalogue picker paging", CountEntries(m.Codes), b.Keyboard, pressed);
  Report("code panel filled to the end", CountEntries(m.Codes), 1000, Time([&] {
           for (int i = 0; i < 1000; ++i) FillCatalogToEnd(b.App, m.Codes, CodePanel);
         }));

  std::vector<std::string> names;
  for (std::size_t i = 0; i < records; ++i) names.push_back(Numbered("fichero_", i, ".trn"));
  for (int i = 0; i < moves; ++i) b.Keyboard.TypeExtended(keys::Down);
  b.Keyboard.Type(keys::Enter);
  Report("file dialog list", names.size(), moves, Time([&] { PickFromList(b.App, names, 23, 11, 39, 20); }));
  pressed = QueuePaging(b.Keyboard, 100);
  PickFromList(b.App, names, 23, 11, 39, 20);
  ReportPaging("file dialog list paging", names.size(), b.Keyboard, pressed);

  for (std::size_t i = 0; i < records; ++i)
    InsertPartition(m, m.Partitions, Numbered("particion ", i), Numbered("etiqueta ", i % 100), MemoryCheck::None);
  DrawPartitionInfoWindow(b.App);
  pressed = QueuePaging(b.Keyboard, 100);
  PickPartition(b.App, First(m.Partitions), TranscriptPanel);
  ReportPaging("partition picker paging", CountPartitions(m.Partitions), b.Keyboard, pressed);

  const auto previous = std::filesystem::current_path();
  std::string pattern = (std::filesystem::temp_directory_path() / "valdo-bench-XXXXXX").string();
  if (!mkdtemp(pattern.data())) return 1;
  std::filesystem::current_path(pattern);
  const int files = 5000;
  for (int i = 0; i < files; ++i) std::ofstream(Numbered("f", static_cast<std::size_t>(i), i % 2 ? ".trn" : ".prt"));
  for (int i = 0; i < files / 5; ++i) std::filesystem::create_directory(Numbered("d", static_cast<std::size_t>(i)));
  std::size_t listed = 0;
  Report("ListFiles(*.TRN) of a directory", files + files / 5, 100, Time([&] {
           for (int i = 0; i < 100; ++i) listed += ListFiles("*.TRN").size();
         }));
  Report("ListDirectories of the same directory", files + files / 5, 100, Time([&] {
           for (int i = 0; i < 100; ++i) listed += ListDirectories().size();
         }));
  std::filesystem::current_path(previous);
  std::filesystem::remove_all(pattern);
  std::printf("(hidden %zu, listed %zu)\n", hidden, listed);
  return 0;
}
