// cnv1to2 against a literal rendering of its steps (console texts, reading
// line by line, the insertion walk, the output layout) on random version-1
// files, many of them damaged.
#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <cstdio>
#include <algorithm>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "converter/Converter.h"
#include "platform/Memory.h"
#include "support/FileBytes.h"
#include "support/LiteralReading.h"
#include "support/TempDir.h"

namespace valdo {
namespace {

using test::Cut;
using test::LineReader;
using test::ListEnd;
using test::PartitionKind;
using test::PieceValue;
using test::Signature;
using test::TranscriptionKind;
using test::Version1Signature;


// Resize either pads with blanks or cuts, so the result is always exactly width characters long.
std::string Pad(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

// A catalogue line, split into its four-character key and the description that follows it.
struct Entry {
  std::string Key, Description;
};

// Mirrors how a code or subject list is read: lines of up to 255 characters, until the list-end
// marker or the end of the input.
void ReadCatalog(LineReader& in, std::vector<Entry>& list) {
  std::string line = in.Read(255);
  while (line != ListEnd && !in.Eof()) {
    std::string key = line.substr(0, 4);
    std::replace(key.begin(), key.end(), '\0', '0');  // a stored NUL in a key reads as "0"
    bool known = false;
    for (const Entry& e : list) known = known || e.Key == key;
    // A key already in the list is dropped, so the first description wins; the description starts
    // at offset 4.
    if (!known) list.push_back({key, Cut(line, 4, 100)});
    line = in.Read(255);
  }
}

struct Outcome {
  std::string Console;
  bool Written = false;
  std::string Output;
};

// The converter's steps, one by one, with plenty of memory.
Outcome ConvertLiterally(const std::string& input) {
  Outcome o;
  o.Console = "Utilidad de conversion de ficheros de VALDOMERICUS v1.x a VALDOMERICUS v2.x\n" + Signature + "\n\n";
  o.Console += "Leyendo fichero origen";
  LineReader in(input);
  // The two header lines are read with a limit of 90 characters, and later list lines with 255.
  std::string first = in.Read(90);
  std::string second = in.Read(90);
  // Any other header ends the run with the message alone: Written stays false and no output is
  // expected.
  if (first != Version1Signature || second != TranscriptionKind) {
    o.Console += "\nEl fichero origen no fue generado con VALDOMERICUS v1.x\n";
    return o;
  }
  std::vector<Entry> codes, subjects;
  o.Console += "  Codigos.";
  ReadCatalog(in, codes);
  o.Console += "  Sujetos.";
  ReadCatalog(in, subjects);
  o.Console += " Transcripcion.";
  std::vector<std::pair<std::string, std::string>> records;  // Time, the rest of the line
  std::string line = in.Read(255);
  while (line != ListEnd && !in.Eof()) {
    // A record splits into time (0–8), code (8–12), subject (12–16) and the observation from 16
    // on. Code and subject are padded to four characters, each is followed by eight blanks, and
    // the observation is cut to 231 characters.
    std::string time = Cut(line, 0, 8);
    std::string rest = Pad(Cut(line, 8, 4), 4) + "        " + Pad(Cut(line, 12, 4), 4) + "        " +
                       Cut(line, 16, std::string::npos).substr(0, 231);
    // The insertion walk skips only records whose time sorts strictly before this one, so a record
    // goes in front of earlier ones with the same time; times 10000000, 09000000, 10000000 end up
    // as 09000000, the third line, then the first.
    std::size_t at = 0;
    while (at < records.size() && records[at].first < time) ++at;
    records.insert(records.begin() + static_cast<std::ptrdiff_t>(at), {time, rest});
    line = in.Read(255);
  }
  // The clock is read only when input is left after the records; otherwise it stays at all zeros.
  std::string clock = "00000000";
  if (!in.Eof()) clock = in.Read(90);
  o.Console += "\nEscribiendo fichero destino";
  o.Written = true;
  // The output uses CRLF line endings, whatever endings the input had.
  o.Output = Signature + "\r\n" + TranscriptionKind + "\r\n";
  o.Console += " Codigos.";
  for (const Entry& e : codes) o.Output += e.Key + e.Description + "\r\n";
  o.Output += ListEnd + "\r\n";
  o.Console += " Sujetos.";
  for (const Entry& e : subjects) o.Output += e.Key + e.Description + "\r\n";
  o.Output += ListEnd + "\r\n";
  o.Console += " Transcripcion.";
  // A time shorter than 8 characters is written padded with blanks.
  for (const auto& [time, rest] : records) o.Output += Pad(time, 8) + rest + "\r\n";
  o.Output += ListEnd + "\r\n";
  // The clock is written as four two-character pieces, each turned into a number by PieceValue and
  // zero-padded to two digits; 01020304 comes back as 01020304.
  for (std::size_t i = 0; i < 4; ++i) {
    int value = PieceValue(Cut(clock, 2 * i, 2));
    o.Output += (value < 10 ? "0" : "") + std::to_string(value);
  }
  o.Output += "\r\n";
  return o;
}

// Builds random version-1 files from a fixed seed. Most are well formed, but some have a wrong
// header, short or overlong lines, odd bytes, missing list ends, bare LF endings or a cut-off end.
class Maker {
 public:
  explicit Maker(unsigned seed) : Random(seed) {}
  // Uniform in [0, n - 1]; n must be at least 1.
  std::size_t Below(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(Random); }
  bool Chance(int percent) { return Below(100) < static_cast<std::size_t>(percent); }
  std::string Bytes(std::size_t length) {
    // Fifteen bytes come from the literal, and a NUL is appended separately, giving a 16-byte
    // alphabet.
    static const std::string alphabet = std::string("ab Z09#*{}\x82\xa4\xff\t\r", 15) + std::string(1, '\0');
    std::string text;
    for (std::size_t i = 0; i < length; ++i) text += alphabet[Below(alphabet.size())];
    return text;
  }
  std::string Short(std::size_t limit) { return Bytes(Below(limit + 1)); }
  std::string Key() {
    static const std::vector<std::string> keys = {"A   ", "B   ", "AB  ", "*G  ", "S1  ", "A", "ab", "    "};
    return keys[Below(keys.size())];
  }
  std::string Time() {
    // The times include a repeat, a seven-character time, an empty one and one with a letter, so
    // the sorting meets ties, padding and odd values.
    static const std::vector<std::string> times = {"10000000", "09000000", "10000000", "0000010", "", "1a000000"};
    return Chance(80) ? times[Below(times.size())] : Bytes(8);
  }
  std::string File() {
    std::vector<std::string> lines;
    lines.push_back(Chance(95) ? Version1Signature : Signature);
    lines.push_back(Chance(95) ? TranscriptionKind : PartitionKind);
    for (int section = 0; section < 3; ++section) {
      // Sections 0 and 1 are catalogues of up to 9 lines; section 2 holds up to 29 records.
      for (std::size_t i = 0, n = Below(section == 2 ? 30 : 10); i < n; ++i) {
        if (section < 2) {
          lines.push_back(Chance(10) ? Short(4) : Key() + Short(Chance(10) ? 300 : 20));
        } else {
          // A record is a padded time and two keys cut to four characters. Fifteen percent are cut
          // at a random length; the rest get an observation that is sometimes longer than 231
          // characters.
          std::string line = Pad(Time(), 8) + Key().substr(0, 4) + Key().substr(0, 4);
          lines.push_back(Chance(15) ? line.substr(0, Below(line.size() + 1)) : line + Short(Chance(10) ? 400 : 30));
        }
      }
      // One list in ten has no end marker, so the lines of the next section are read into the
      // wrong list.
      if (Chance(90)) lines.push_back(ListEnd);
    }
    static const std::vector<std::string> clocks = {"01020304", "9305", "1a 5x706", ""};
    if (Chance(60)) lines.push_back(Chance(70) ? clocks[Below(clocks.size())] : Short(10));
    std::string bytes;
    for (const std::string& line : lines) bytes += line + (Chance(10) ? "\n" : "\r\n");
    // May drop the last one or two bytes, cutting off the final line ending.
    if (Chance(15) && !bytes.empty()) bytes.resize(bytes.size() - 1 - Below(2));
    // May cut the file at any point, down to nothing.
    if (Chance(10)) bytes.resize(Below(bytes.size() + 1));
    return bytes;
  }
  std::mt19937 Random;
};

TEST(ConverterOracle, ConsoleAndOutputMatchTheLiteralStepsOnRandomFiles) {
  const test::TempDir dir("valdo-cnv-oracle");
  const std::string input = dir.Path("in.TRN"), output = dir.Path("out.TRN");
  Maker make(41);
  // 800 rounds from seed 41; the round number in each message lets a failure be reproduced.
  for (int round = 0; round < 800; ++round) {
    std::string bytes = make.File();
    test::WriteBytes(input, bytes);
    std::remove(output.c_str());
    // A 1 GiB gauge keeps free memory far above any floor, matching the plentiful memory the
    // oracle assumes.
    FixedMemoryGauge memory(1u << 30);
    std::ostringstream console;
    const int status = RunConverter({input, output}, console, memory);
    Outcome expected = ConvertLiterally(bytes);
    // The status is 0 when output was written and ConverterFileStatus otherwise; a header that is
    // not version 1 is the only failure the oracle models.
    ASSERT_EQ(status, expected.Written ? 0 : ConverterFileStatus) << "round " << round;
    ASSERT_EQ(console.str(), expected.Console) << "round " << round;
    // The output file must exist exactly when the oracle wrote one.
    ASSERT_EQ(access(output.c_str(), F_OK) == 0, expected.Written) << "round " << round;
    if (expected.Written) {
      ASSERT_EQ(test::ReadBytes(output), expected.Output) << "round " << round;
    }
  }
}

}  // namespace
}  // namespace valdo
