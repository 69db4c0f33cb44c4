// valdo-generate-events: writes a synthetic table of events, laid out as
// valdo-informe transcripcion --csv writes a transcript.
//   valdo-generate-events OUTPUT [--events N] [--codes N] [--subjects N] [--seed N]
// Every third record holds two pairs; times ascend, four records a time.
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s OUTPUT [--events N] [--codes N] [--subjects N] [--seed N]\n", argv[0]);
    return 2;
  }
  unsigned long long events = 1000000;
  unsigned long long codes = 40;
  unsigned long long subjects = 12;
  unsigned long long seed = 1;
  for (int i = 2; i < argc; ++i) {
    const std::string option = argv[i];
    // Every option here takes a value, so a trailing option with nothing after it is rejected
    // before it is read.
    if (i + 1 >= argc) {
      std::fprintf(stderr, "%s needs a value\n", option.c_str());
      return 2;
    }
    const unsigned long long value = std::strtoull(argv[++i], nullptr, 10);
    if (option == "--events") events = value;
    else if (option == "--codes") codes = value;
    else if (option == "--subjects") subjects = value;
    else if (option == "--seed") seed = value;
    else {
      std::fprintf(stderr, "unknown option %s\n", option.c_str());
      return 2;
    }
  }
  std::FILE* out = std::fopen(argv[1], "wb");
  if (out == nullptr) {
    std::perror(argv[1]);
    return 1;
  }
  std::mt19937_64 random(seed);
  std::fputs("registro,tiempo,tiempo_s,par,codigo,sujeto,observacion\n", out);
  unsigned long long written = 0;
  // Records are numbered from 1, and the loop runs until events pairs are written; the inner
  // condition can stop halfway through a two-pair record, leaving it with one pair.
  for (unsigned long long record = 1; written < events; ++record) {
    // Four consecutive records share a time that rises 37 hundredths per group of four: records 1
    // to 3 get 0, records 4 to 7 get 37, records 8 to 11 get 74; the modulus wraps after 100
    // hours.
    const unsigned long long hundredths = (record / 4) * 37 % 36000000;
    // Splits hundredths into clock fields: 370000 gives h 1, m 61 % 60 = 1, s 3700 % 60 = 40 and c
    // 0, printed 01:01:40.00.
    const unsigned long long h = hundredths / 360000, m = hundredths / 6000 % 60, s = hundredths / 100 % 60,
                             c = hundredths % 100;
    const int pairs = record % 3 == 0 ? 2 : 1;
    for (int pair = 1; pair <= pairs && written < events; ++pair, ++written) {
      // Each pair draws its code and subject afresh, and tiempo_s repeats the same time as seconds
      // with two decimals.
      std::fprintf(out, "%llu,%02llu:%02llu:%02llu.%02llu,%llu.%02llu,%d,C%03llu,S%02llu,", record, h, m, s, c,
                   hundredths / 100, c, pair, random() % codes, random() % subjects);
      // Every fifth record's observation is quoted because it holds a comma, so readers of the
      // table must handle quoted fields; a two-pair record repeats it on both lines.
      if (record % 5 == 0) {
        std::fputs("\"observación, con coma\"\n", out);
      } else {
        std::fputs("observación de prueba del niño\n", out);
      }
    }
  }
  // A failing fclose, where buffered rows may not have reached the file, gives status 1.
  return std::fclose(out) == 0 ? 0 : 1;
}
