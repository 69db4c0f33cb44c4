// Cost of the interaction matrix on large transcripts: creating it, creating
// it again over an existing one, and deleting it. Every record holds three
// codes and three subjects, so every record gets a generated record, and
// with many subjects nearly every combination is new.
//
//   valdo-bench-matrix [records]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "editing/InteractionMatrix.h"

using namespace valdo;
using Seconds = std::chrono::duration<double>;

namespace {

// Runs the body once and returns its wall time in seconds.
template <typename Body>
double Time(Body body) {
  const auto start = std::chrono::steady_clock::now();
  body();
  return Seconds(std::chrono::steady_clock::now() - start).count();
}

// Builds a short key from a letter and a number, such as 'C', 3 giving "C3".
std::string Numbered(char prefix, unsigned n) {
  char text[16];
  std::snprintf(text, sizeof text, "%c%u", prefix, n);
  return text;
}

// The catalogues get codes C0.. and subjects S0.., padded. Each record draws three codes and three
// subjects from those ranges, with a time of up to 9999999 hundredths written as eight digits.
void Fill(Model& model, std::size_t records, unsigned codes, unsigned subjects) {
  for (unsigned i = 0; i < codes; ++i) AppendEntry(model, model.Codes, PadKey(Numbered('C', i)), "", MemoryCheck::None);
  for (unsigned i = 0; i < subjects; ++i)
    AppendEntry(model, model.Subjects, PadKey(Numbered('S', i)), "", MemoryCheck::None);
  // Seed 1 gives the same transcript on every run of a given size.
  std::mt19937 random(1);
  TranscriptLoader loader(model, model.Transcript);
  for (std::size_t i = 0; i < records; ++i) {
    RecordValue value;
    char time[16];
    std::snprintf(time, sizeof time, "%08u", static_cast<unsigned>(random() % 10000000));
    value.Time = time;
    value.Pairs[0].Code = Numbered('C', random() % codes);
    value.Pairs[1].Code = Numbered('C', random() % codes);
    value.Pairs[2].Code = Numbered('C', random() % codes);
    value.Pairs[0].Subject = Numbered('S', random() % subjects);
    value.Pairs[1].Subject = Numbered('S', random() % subjects);
    value.Pairs[2].Subject = Numbered('S', random() % subjects);
    value.Observation = "observación de prueba";
    loader.Add(value);
  }
}

void Run(std::size_t records, unsigned codes, unsigned subjects) {
  Model model;
  Fill(model, records, codes, subjects);
  // The empty lambda is the progress callback, so nothing but the build is timed.
  const double create = Time([&] { BuildInteractionMatrix(model, [] {}); });
  // Generated entries are counted as catalogue growth during the first build.
  const std::size_t generatedCodes = CountEntries(model.Codes) - codes;
  const std::size_t generatedSubjects = CountEntries(model.Subjects) - subjects;
  // Builds the matrix a second time over the one just made.
  const double again = Time([&] { BuildInteractionMatrix(model, [] {}); });
  const double remove = Time([&] { RemoveInteractionMatrix(model); });
  std::printf("%8zu records %4u codes %4u subjects: %7zu + %7zu generated entries  create %7.3f s  "
              "again %7.3f s  delete %7.3f s\n",
              records, codes, subjects, generatedCodes, generatedSubjects, create, again, remove);
}

}  // namespace

int main(int argc, char** argv) {
  const std::size_t records = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 200000;
  // Runs a tenth of the records, then all of them, then all of them with 60 subjects, so that more
  // of the combinations are new.
  Run(records / 10, 40, 12);
  Run(records, 40, 12);
  Run(records, 40, 60);
  return 0;
}
