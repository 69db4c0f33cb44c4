// valdo-bench-judges: times the two-observer analyses, and compares them with
// their literal steps on a small study.
//   valdo-bench-judges fiabilidad|kappa FIRST.TRN SECOND.TRN SECONDS
//   valdo-bench-judges phi STUDY.TRN CODE:SUBJECT CODE:SUBJECT [SECONDS]
//       (no SECONDS: the optimal interval)
//   valdo-bench-judges literal RECORDS
// The figures are the times of the steps; the load of the first file is the
// same read that every report of the study makes.
#include <sys/resource.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "analysis/JudgeAgreement.h"
#include "analysis/Kappa.h"
#include "analysis/Phi.h"
#include "analysis/SecondFileScan.h"
#include "analysis/StudyIndex.h"
#include "analysis/WindowMatching.h"
#include "analysis/LiteralJudges.h"
#include "formats/TranscriptionFile.h"

namespace {

using Clock = std::chrono::steady_clock;

// Returns the elapsed seconds on the steady clock, so a change to the system clock during a run
// can't bend the figures.
double Since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// Splits at the first colon and pads both halves with PadKey. For "C3:S1" the pair is code "C3"
// and subject "S1". With no colon, substr(0, npos) keeps the whole text as the code, and the
// subject is PadKey("").
valdo::BehaviourPair ParsePair(const std::string& text) {
  const auto colon = text.find(':');
  return {valdo::PadKey(text.substr(0, colon)), valdo::PadKey(colon == std::string::npos ? "" : text.substr(colon + 1))};
}

// The read time and record count are printed even when the read fails; the caller goes on only
// when ReadTranscription returned 0.
bool Load(const char* name, valdo::Model& model) {
  const auto start = Clock::now();
  const int result = valdo::ReadTranscription(name, model);
  std::printf("load %-34s %8.3f s  %zu records\n", name, Since(start), valdo::CountRecords(model.Transcript));
  return result == 0;
}

// The first file becomes the model and its index; the second file is read line by line from just
// past its header. Reliability gets the interval in seconds, while kappa gets it converted to
// hundredths. Any failure before the analysis returns 1 without printing a total.
int TwoFiles(const std::string& kind, const char* first, const char* second, double interval) {
  valdo::Model model;
  const auto total = Clock::now();
  if (!Load(first, model)) return 1;
  auto start = Clock::now();
  const valdo::StudyIndex index = valdo::BuildStudyIndex(model.Transcript);
  std::printf("index                                   %8.3f s\n", Since(start));
  start = Clock::now();
  valdo::InputFile file;
  // The match or kappa timing starts before the open, so it includes opening the second file and
  // reading its header.
  if (file.Open(second) != 0) return 1;
  valdo::LineReader reader(file);
  if (!valdo::ReadSecondFileHeader(reader)) return 1;
  if (kind == "fiabilidad") {
    const valdo::ReliabilityResult r = valdo::ComputeReliability(index, reader, interval);
    // Storing the match marks into the transcript falls inside the timed span, so the printed
    // match time includes it.
    valdo::StoreMatchMarks(model.Transcript, r.Matched);
    std::printf("match %-33s %8.3f s  A %u  D %u  R %.4f\n", second, Since(start), r.Agreements, r.Disagreements,
                r.Reliability);
  } else {
    // Kappa is given the transcript itself rather than the index built above.
    const valdo::KappaResult k = valdo::ComputeKappa(model.Transcript, reader, valdo::ToleranceHundredths(interval));
    valdo::StoreKappaMarks(model.Transcript, k);
    std::printf("kappa %-33s %8.3f s  events %u|%u  rows %u  A %u  Po %.4f  Pc %.6f  Kappa %.4f\n", second,
                Since(start), k.FirstEvents, k.SecondEvents, k.Rows, k.Agreements, k.Po, k.Pc, k.Kappa);
  }
  // The total covers the load, the index and the analysis, but none of the final memory report.
  std::printf("total                                   %8.3f s\n", Since(total));
  return 0;
}

int Phi(const char* name, const valdo::BehaviourPair& x, const valdo::BehaviourPair& y, const char* seconds) {
  valdo::Model model;
  const auto total = Clock::now();
  if (!Load(name, model)) return 1;
  auto start = Clock::now();
  const valdo::StudyIndex index = valdo::BuildStudyIndex(model.Transcript);
  std::printf("index                                   %8.3f s\n", Since(start));
  // strtod gives 0 for text that isn't a number, so an unparsable SECONDS runs the cells at
  // interval 0.
  double interval = seconds ? std::strtod(seconds, nullptr) : 0;
  if (!seconds) {
    start = Clock::now();
    // The line printed below shows four candidate intervals with their window counts, and the
    // interval that was chosen. StoreCodeCounts writes into the code catalogue within the same
    // timing.
    const valdo::OptimalIntervalResult o = valdo::OptimalInterval(index, model.Codes, x, y);
    valdo::StoreCodeCounts(model.Codes, o);
    interval = o.Interval;
    std::printf("optimal interval                        %8.3f s  I %.2f %.2f %.2f %.2f  W %lld %lld %lld %lld  -> %.2f\n",
                Since(start), o.Candidates[0], o.Candidates[1], o.Candidates[2], o.Candidates[3],
                static_cast<long long>(o.WindowCounts[0]), static_cast<long long>(o.WindowCounts[1]),
                static_cast<long long>(o.WindowCounts[2]), static_cast<long long>(o.WindowCounts[3]), interval);
  }
  start = Clock::now();
  // The four cells a, b, c, d for x and y at the chosen interval are counted over the index;
  // ComputePhi works from those cells alone.
  const valdo::PhiCells cells = valdo::CountPhiCells(index, x, y, interval);
  valdo::StoreMatchMarks(model.Transcript, cells.Matched);
  const valdo::PhiCoefficient phi = valdo::ComputePhi(cells);
  std::printf("cells                                   %8.3f s  a %lld b %lld c %lld d %lld  PHI %.4f\n", Since(start),
              static_cast<long long>(cells.A), static_cast<long long>(cells.B), static_cast<long long>(cells.C),
              static_cast<long long>(cells.D), phi.Phi);
  std::printf("total                                   %8.3f s\n", Since(total));
  return 0;
}

// A study of the given size over about a tenth of a second per record, one
// to three pairs of 8 codes and 3 subjects, and a second judge who mostly
// agrees; the fast analyses and the literal steps on the same inputs.
int Literal(int records) {
  // With the fixed seed, a given RECORDS always builds the same study and second file, so timings
  // can be compared between runs.
  std::mt19937 random(7);
  // roll(n) is uniform over 0..n-1, so n must be at least 1.
  auto roll = [&](int below) { return std::uniform_int_distribution<int>(0, below - 1)(random); };
  // Formats hundredths of a second as hours, minutes, seconds and hundredths, two digits each;
  // 372345 gives "01020345". Hours are not wrapped, so past 99 hours the text grows wider.
  auto stamp = [](int hundredths) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d%02d%02d%02d", hundredths / 360000, hundredths / 6000 % 60,
                  hundredths / 100 % 60, hundredths % 100);
    return std::string(text);
  };
  valdo::Model model;
  for (int c = 0; c < 8; ++c) valdo::AppendEntry(model, model.Codes, valdo::PadKey("C" + std::to_string(c)), "", valdo::MemoryCheck::None);
  // A four-line header of list markers with CRLF endings, which ReadSecondFileHeader reads past
  // before the records.
  std::string second = "#{VALDOMERICUS ver. 2.0.}#\r\n#{Fichero de transcipciones}#\r\n#{Fin Lista}#\r\n#{Fin Lista}#\r\n";
  for (int i = 0; i < records; ++i) {
    valdo::RecordValue value;
    // Record i falls within hundredths 10i to 10i+9; for i = 3 that is 30..39. Times therefore
    // rise strictly with i.
    const int time = i * 10 + roll(10);
    value.Time = stamp(time);
    value.Pairs[0].Code = valdo::PadKey("C" + std::to_string(roll(8)));
    value.Pairs[0].Subject = valdo::PadKey("S" + std::to_string(roll(3)));
    // One record in four also gets a second code and subject pair.
    if (roll(4) == 0) {
      value.Pairs[1].Code = valdo::PadKey("C" + std::to_string(roll(8)));
      value.Pairs[1].Subject = valdo::PadKey("S" + std::to_string(roll(3)));
    }
    valdo::InsertRecord(model, model.Transcript, value, valdo::MemoryCheck::None);
    // Four lines in five repeat the first judge's code; the rest draw a random code, which can
    // still match. Each line is shifted 0 to 29 hundredths later and keeps the first pair's
    // subject.
    const bool agrees = roll(5) != 0;
    second += stamp(time + roll(30)) + (agrees ? value.Pairs[0].Code.Str() : valdo::PadKey("C" + std::to_string(roll(8))).Str()) +
              "        " + value.Pairs[0].Subject.Str() + "        \r\n";
  }
  second += "#{Fin Lista}#\r\n";
  // The largest shift, 0.29 s, is below this interval.
  const double interval = 0.5;
  const valdo::BehaviourPair x{valdo::PadKey("C0"), valdo::PadKey("S0")};
  const valdo::BehaviourPair y{valdo::PadKey("C1"), valdo::PadKey("S0")};

  // The fast reliability time includes building the index and reading the header from memory.
  auto start = Clock::now();
  const valdo::StudyIndex index = valdo::BuildStudyIndex(model.Transcript);
  valdo::MemorySource source(second);
  valdo::LineReader reader(source);
  valdo::ReadSecondFileHeader(reader);
  const valdo::ReliabilityResult r = valdo::ComputeReliability(index, reader, interval);
  const double fastReliability = Since(start);
  start = Clock::now();
  const valdo::test::LiteralReliability lr = valdo::test::LiteralReliabilitySteps(model, second, interval);
  const double literalReliability = Since(start);

  start = Clock::now();
  // A new source and reader let kappa read the text from its start rather than from wherever the
  // reliability pass left the first reader.
  valdo::MemorySource kappaSource(second);
  valdo::LineReader kappaReader(kappaSource);
  valdo::ReadSecondFileHeader(kappaReader);
  const valdo::KappaResult k =
      valdo::ComputeKappa(model.Transcript, kappaReader, valdo::ToleranceHundredths(interval));
  const double fastKappa = Since(start);
  start = Clock::now();
  const valdo::test::LiteralKappa lk =
      valdo::test::LiteralKappaSteps(model, second, valdo::ToleranceHundredths(interval));
  const double literalKappa = Since(start);

  start = Clock::now();
  // A second index is built inside the phi timing, so the fast figure carries the index cost, as
  // the literal steps have no index.
  const valdo::StudyIndex phiIndex = valdo::BuildStudyIndex(model.Transcript);
  const valdo::OptimalIntervalResult o = valdo::OptimalInterval(phiIndex, model.Codes, x, y);
  const valdo::PhiCells cells = valdo::CountPhiCells(phiIndex, x, y, o.Interval);
  const double fastPhi = Since(start);
  start = Clock::now();
  const valdo::test::LiteralOptimal lo = valdo::test::LiteralOptimalInterval(model, x.Code.Str(), x.Subject.Str(), y.Code.Str(), y.Subject.Str());
  // lo.Best counts from 1, hence the minus one. The literal cells use the interval the literal
  // search chose, so the check on o.Interval below also compares the two searches.
  const valdo::test::LiteralPhiCells lc = valdo::test::LiteralPhiSteps(model, x.Code.Str(), x.Subject.Str(), y.Code.Str(), y.Subject.Str(), lo.I[lo.Best - 1]);
  const double literalPhi = Since(start);

  // Counts, the interval and the reliability must be exactly equal. Kappa may differ by 1e-9, and
  // Po and Pc by 1e-12, leaving room for rounding.
  const bool same = r.Agreements == lr.A && r.Disagreements == lr.D && r.Reliability == lr.R && std::fabs(k.Kappa - lk.Kappa) < 1e-9 &&
                    std::fabs(k.Pc - lk.Pc) < 1e-12 && std::fabs(k.Po - lk.Po) < 1e-12 && o.Interval == lo.I[lo.Best - 1] && cells.A == lc.A &&
                    cells.B == lc.B && cells.C == lc.C && cells.D == lc.D;
  std::printf("%d records: figures %s\n", records, same ? "identical" : "DIFFER");
  // The ratio is literal time over fast time; a fast time of 0 would print inf.
  std::printf("reliability  fast %8.4f s  literal %8.3f s  x%.0f\n", fastReliability, literalReliability,
              literalReliability / fastReliability);
  std::printf("kappa        fast %8.4f s  literal %8.3f s  x%.0f\n", fastKappa, literalKappa, literalKappa / fastKappa);
  std::printf("phi optimal  fast %8.4f s  literal %8.3f s  x%.0f  (interval %.2f, c %lld)\n", fastPhi, literalPhi,
              literalPhi / fastPhi, o.Interval, static_cast<long long>(cells.C));
  return same ? 0 : 1;
}

}  // namespace

// Dispatches on the first argument together with the exact argument count. Any other combination
// prints the usage and keeps result 2.
int main(int argc, char** argv) {
  const std::string kind = argc > 1 ? argv[1] : "";
  int result = 2;
  if ((kind == "fiabilidad" || kind == "kappa") && argc == 5) {
    result = TwoFiles(kind, argv[2], argv[3], std::strtod(argv[4], nullptr));
  } else if (kind == "phi" && (argc == 5 || argc == 6)) {
    result = Phi(argv[2], ParsePair(argv[3]), ParsePair(argv[4]), argc == 6 ? argv[5] : nullptr);
  } else if (kind == "literal" && argc == 3) {
    // atoi gives 0 for a non-number, so such an argument builds an empty study.
    result = Literal(std::atoi(argv[2]));
  } else {
    std::fprintf(stderr, "usage: %s fiabilidad|kappa FIRST SECOND SECONDS | phi STUDY X Y [SECONDS] | literal RECORDS\n", argv[0]);
  }
  // The peak memory is printed on every path, the usage error included. ru_maxrss is in kilobytes
  // on Linux, so dividing by 1024 gives megabytes.
  struct rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("peak resident memory %.1f MB\n", usage.ru_maxrss / 1024.0);
  std::fflush(stdout);
  // _Exit runs no destructors and no stdio cleanup, so output is flushed above and the model's
  // memory is left to the system.
  std::_Exit(result);
}
