/*
 * Writes a synthetic transcription file line by line, each line ending in CR LF. It writes a
 * version header, the code catalogue, the subject catalogue with its groups, the records and a
 * closing clock line. Every random choice comes from one splitmix64 generator seeded from the
 * options.
 */
#include "bench/StudyGenerator.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace valdo::bench {

namespace {

// splitmix64: small, fast, and the same on every machine and library.
struct Random {
  std::uint64_t State;
  std::uint64_t Next() {
    std::uint64_t z = (State += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // Gives 0 for an n of 0 rather than dividing by zero; otherwise it gives a value from 0 to n -
  // 1.
  std::uint64_t Below(std::uint64_t n) { return n == 0 ? 0 : Next() % n; }
};

// A letter followed by three base-36 digits of index, so keys repeat after 46656. For example,
// Key('C', 37) gives "C011".
std::string Key(char first, int index) {
  const char* digits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  std::string key(1, first);
  key += digits[(index / 36 / 36) % 36];
  key += digits[(index / 36) % 36];
  key += digits[index % 36];
  return key;
}

// hhmmsscc of a count of hundredths (hours wrap at 100).
std::string Stamp(std::uint64_t hundredths) {
  // Eight digits plus the terminating NUL. For example, 366107 hundredths gives "01010107".
  char text[9];
  std::snprintf(text, sizeof text, "%02u%02u%02u%02u", static_cast<unsigned>(hundredths / 360000 % 100),
                static_cast<unsigned>(hundredths / 6000 % 60), static_cast<unsigned>(hundredths / 100 % 60),
                static_cast<unsigned>(hundredths % 100));
  return text;
}

}  // namespace

bool GenerateStudy(const StudyOptions& options, const std::string& path) {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wb"), std::fclose);
  if (!file) return false;
  std::vector<char> buffer(1 << 20);
  std::setvbuf(file.get(), buffer.data(), _IOFBF, buffer.size());
  Random random{options.Seed};
  auto line = [&](const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), file.get());
    std::fwrite("\r\n", 1, 2, file.get());
  };

  line(options.Version == 1 ? "#{VALDOMERICUS ver. 1.0.}#" : "#{VALDOMERICUS ver. 2.0.}#");
  line("#{Fichero de transcipciones}#");
  // Raised to at least 1 so that Below and the modulo below never get zero.
  int codes = std::max(options.Codes, 1);
  int subjects = std::max(options.Subjects, 1);
  for (int i = 0; i < codes; ++i) line(Key('C', i) + "Conducta sintetica numero " + std::to_string(i));
  line("#{Fin Lista}#");
  for (int i = 0; i < subjects; ++i) line(Key('S', i) + "Sujeto sintetico " + std::to_string(i));
  if (options.Groups <= 1) {
    line("*G00" + Key('S', 0) + " " + Key('S', subjects > 1 ? 1 : 0));
  } else {
    for (int g = 0; g < options.Groups; ++g) {
      // Two decimal digits, so group keys wrap after *G99. Group g holds subjects 3g to 3g+2,
      // taken modulo the subject count, so with 12 subjects group 5 is S003 S004 S005.
      std::string key = "*G" + std::to_string(g / 10 % 10) + std::to_string(g % 10);
      line(key + Key('S', g * 3 % subjects) + " " + Key('S', (g * 3 + 1) % subjects) + " " +
           Key('S', (g * 3 + 2) % subjects));
    }
  }
  line("#{Fin Lista}#");

  std::uint64_t perTime = std::max<std::uint64_t>(options.RecordsPerTime, 1);
  std::vector<std::uint32_t> times(options.Records);
  // Records share a stamp in runs of perTime, 7 hundredths apart: with 4 per time, records 0 to 3
  // get 0 and records 4 to 7 get 7.
  for (std::uint64_t i = 0; i < options.Records; ++i) times[i] = static_cast<std::uint32_t>(i / perTime * 7);
  if (options.Shuffled) {
    // A Fisher-Yates shuffle of the stamps, drawn from the same generator before any record
    // content is drawn.
    for (std::uint64_t i = options.Records; i > 1; --i) std::swap(times[i - 1], times[random.Below(i)]);
  }
  std::string record;
  for (std::uint64_t i = 0; i < options.Records; ++i) {
    record = Stamp(times[i]);
    std::string code1 = Key('C', static_cast<int>(random.Below(codes)));
    std::string subject1 = Key('S', static_cast<int>(random.Below(subjects)));
    if (options.Version == 1) {
      record += code1 + subject1;
    } else {
      // About one record in four gets a second code and a second subject; the third pair is always
      // blank.
      bool second = random.Below(4) == 0;
      std::string blank(4, ' ');
      record += code1 + (second ? Key('C', static_cast<int>(random.Below(codes))) : blank) + blank;
      record += subject1 + (second ? Key('S', static_cast<int>(random.Below(subjects))) : blank) + blank;
    }
    for (int k = 0; k < options.ObservationLength; ++k) {
      // Every sixth character is a space; the rest are random lowercase letters.
      record += k % 6 == 5 ? ' ' : static_cast<char>('a' + random.Below(26));
    }
    line(record);
  }
  line("#{Fin Lista}#");
  line("01020304");
  return std::fflush(file.get()) == 0 && !std::ferror(file.get());
}

}  // namespace valdo::bench
