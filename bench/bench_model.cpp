// Cost of the model's list operations on large studies, beside the literal
// walk from the head (on fewer records: it is quadratic).
//
//   valdo-bench-model [records] [literal-records]
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "model/Model.h"
#include "tests/model/LiteralLists.h"

using namespace valdo;

namespace {

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// ru_maxrss is in kilobytes on Linux; the integer division rounds down to whole megabytes.
long PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024;
}

enum class Times { Shuffled, Sorted, FewDistinct };

// The fixed seed gives identical values for a given count and ordering, so every insertion method
// below sees the same study.
std::vector<RecordValue> Study(std::size_t count, Times times) {
  std::mt19937 rng(20240611);
  std::vector<RecordValue> values(count);
  for (std::size_t i = 0; i < count; ++i) {
    RecordValue& v = values[i];
    // Only the seconds vary here, so there are at most 60 distinct times and most records share a
    // time with others.
    if (times == Times::FewDistinct) {
      v.Time = ComposeTimeStamp(0, 0, static_cast<int>(rng() % 60), 0);
    } else {
      v.Time = ComposeTimeStamp(static_cast<int>(rng() % 24), static_cast<int>(rng() % 60),
                                static_cast<int>(rng() % 60), static_cast<int>(rng() % 100));
    }
    v.Pairs[0].Code = "C" + std::to_string(rng() % 20);
    v.Pairs[0].Subject = "S" + std::to_string(rng() % 10);
    // Each observation is 30 copies of one random letter.
    v.Observation = std::string(30, static_cast<char>('a' + rng() % 26));
  }
  if (times == Times::Sorted) {
    // The stable sort feeds the times in ascending order and keeps equal times in the order they
    // were generated.
    std::stable_sort(values.begin(), values.end(), [](const RecordValue& a, const RecordValue& b) {
      return a.Time < b.Time;
    });
  }
  return values;
}

const char* Name(Times times) {
  switch (times) {
    case Times::Shuffled: return "shuffled";
    case Times::Sorted: return "sorted";
    case Times::FewDistinct: return "60 distinct";
  }
  return "";
}

// The one-by-one inserts use a model of their own that is destroyed at the brace. The loader's Add
// and Finish are then timed separately on a second model, which the walks and deletions below use.
void TranscriptFigures(std::size_t count, Times times) {
  std::vector<RecordValue> values = Study(count, times);
  std::printf("Transcript, %zu records, %s times\n", count, Name(times));
  {
    Model m;
    auto start = std::chrono::steady_clock::now();
    for (const RecordValue& v : values) InsertRecord(m, m.Transcript, v, MemoryCheck::None);
    std::printf("  InsertRecord one by one      %8.3f s\n", Seconds(start));
  }
  Model m;
  auto start = std::chrono::steady_clock::now();
  {
    TranscriptLoader loader(m, m.Transcript);
    for (const RecordValue& v : values) loader.Add(v);
    std::printf("  TranscriptLoader: Add        %8.3f s\n", Seconds(start));
    start = std::chrono::steady_clock::now();
    loader.Finish();
  }
  std::printf("  TranscriptLoader: Finish     %8.3f s\n", Seconds(start));
  start = std::chrono::steady_clock::now();
  std::size_t bytes = 0;
  // Reading each observation and time keeps the walk from doing nothing; the byte total is
  // printed.
  for (const TranscriptRecord* r = First(m.Transcript); r; r = Next(r)) bytes += r->Observation.size() + r->Time().size();
  std::printf("  walk in order                %8.3f s (%zu bytes read)\n", Seconds(start), bytes);
  // One visible record in a thousand, as after a selective time analysis.
  SetAllHidden(m.Transcript, true);
  std::size_t position = 0;
  for (TranscriptRecord* r = First(m.Transcript); r; r = Next(r)) {
    // position starts at 1, so records 1000, 2000 and onward stay visible; a million records leave
    // 1000 visible.
    if (++position % 1000 == 0) SetHidden(*r, false);
  }
  start = std::chrono::steady_clock::now();
  std::size_t visible = 0;
  for (const TranscriptRecord* r = FirstVisible(m.Transcript); r; r = NextVisible(r)) ++visible;
  std::printf("  NextVisible over %7zu       %8.3f s\n", visible, Seconds(start));
  start = std::chrono::steady_clock::now();
  // Each step deletes the record at the current count halved, so with 5 left it deletes the one at
  // 2; the loop stops when the transcript is empty.
  for (std::size_t left = CountRecords(m.Transcript); left > 0; --left) {
    DeleteRecord(m, m.Transcript, RecordAt(m.Transcript, left / 2));
  }
  std::printf("  DeleteRecord from the middle %8.3f s\n", Seconds(start));
}

// The literal transcript is only given times and empty text, while InsertRecord receives the full
// values; both take them in the same shuffled order.
void LiteralFigures(std::size_t count) {
  std::vector<RecordValue> values = Study(count, Times::Shuffled);
  std::printf("Literal walk from the head, %zu records, shuffled times\n", count);
  literal::Transcript oracle;
  auto start = std::chrono::steady_clock::now();
  for (const RecordValue& v : values) oracle.Insert(v.Time.Str(), "");
  std::printf("  literal insert               %8.3f s\n", Seconds(start));
  Model m;
  start = std::chrono::steady_clock::now();
  for (const RecordValue& v : values) InsertRecord(m, m.Transcript, v, MemoryCheck::None);
  std::printf("  InsertRecord                 %8.3f s\n", Seconds(start));
}

// The keys are i mod 10000, so 20000 entries hold each key twice. Lookups draw from 0..19999, so
// about half of them miss; found counts the hits.
void CatalogFigures(std::size_t entries, std::size_t lookups) {
  Model m;
  for (std::size_t i = 0; i < entries; ++i) {
    AppendEntry(m, m.Codes, std::to_string(i % 10000), "", MemoryCheck::None);
  }
  std::mt19937 rng(7);
  auto start = std::chrono::steady_clock::now();
  std::size_t found = 0;
  for (std::size_t i = 0; i < lookups; ++i) found += FindEntry(m.Codes, std::to_string(rng() % 20000)) != nullptr;
  std::printf("Catalogue, %zu entries: %zu FindEntry %8.3f s (%zu found)\n", entries, lookups, Seconds(start), found);
}

// One timing covers the first inserts, the in-place text changes and the second round of inserts.
void PartitionFigures(std::size_t count) {
  std::mt19937 rng(11);
  Model m;
  auto start = std::chrono::steady_clock::now();
  for (std::size_t i = 0; i < count; ++i) {
    InsertPartition(m, m.Partitions, "p" + std::to_string(rng() % 50000), "N", MemoryCheck::None);
  }
  // The editor changes texts in place; later inserts still find their place.
  for (PartitionEntry* e = First(m.Partitions); e; e = Next(Next(e))) {
    SetPartitionText(m, m.Partitions, *e, "q" + std::to_string(rng() % 50000));
    if (Next(e) == nullptr) break;
  }
  for (std::size_t i = 0; i < count; ++i) {
    InsertPartition(m, m.Partitions, "p" + std::to_string(rng() % 50000), "N", MemoryCheck::None);
  }
  std::printf("Partitions: %zu inserts, %zu texts changed in place, %zu more inserts %8.3f s\n", count, count / 2,
              count, Seconds(start));
}

}  // namespace

int main(int argc, char** argv) {
  // std::stoul throws on an argument that isn't a number.
  std::size_t records = argc > 1 ? std::stoul(argv[1]) : 1000000;
  std::size_t literalRecords = argc > 2 ? std::stoul(argv[2]) : 30000;
  for (Times times : {Times::Shuffled, Times::Sorted, Times::FewDistinct}) TranscriptFigures(records, times);
  LiteralFigures(literalRecords);
  CatalogFigures(20000, 1000000);
  PartitionFigures(records / 10);
  std::printf("peak memory %ld MB\n", PeakMegabytes());
  return 0;
}
