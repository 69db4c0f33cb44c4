// valdo-bench-files: times opening a transcription file and, when a second
// name is given, saving it again under that name; then prints the peak
// resident memory of the whole run.
//   valdo-bench-files STUDY.TRN [SAVED.TRN]
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "formats/TranscriptionFile.h"
#include "platform/Memory.h"

namespace {

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: %s STUDY.TRN [SAVED.TRN]\n", argv[0]);
    return 2;
  }
  valdo::SystemMemoryGauge gauge;
  valdo::Model model;
  model.Memory.Gauge = &gauge;

  auto start = std::chrono::steady_clock::now();
  int opened = valdo::ReadTranscription(argv[1], model);
  double openSeconds = Seconds(start);
  std::printf("open  %-40s %7.3f s  %zu records  result %d\n", argv[1], openSeconds,
              valdo::CountRecords(model.Transcript), opened);
  if (argc == 3) {
    start = std::chrono::steady_clock::now();
    int saved = valdo::WriteTranscription(argv[2], model);
    std::printf("save  %-40s %7.3f s  result %d\n", argv[2], Seconds(start), saved);
  }
  struct rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("peak resident memory %.1f MB\n", usage.ru_maxrss / 1024.0);
  std::fflush(stdout);
  // The model's million nodes are left to the system: freeing them one by
  // one would only lengthen the measured run.
  std::_Exit(opened == 0 ? 0 : 1);
}
