#pragma once
// Small studies and second-judge files for the two-observer analyses.
#include <random>
#include <string>
#include <vector>

#include "model/Model.h"

namespace valdo::test {

struct Pair {
  std::string Code;
  std::string Subject;
};

inline void AddRecord(Model& model, const std::string& time, std::vector<Pair> pairs) {
  pairs.resize(3, Pair{"", ""});
  RecordValue value;
  value.Time = time;
  for (std::size_t i = 0; i < 3; ++i) value.Pairs[i] = {PadKey(pairs[i].Code), PadKey(pairs[i].Subject)};
  InsertRecord(model, model.Transcript, value, MemoryCheck::None);
}

// A second judge's file: header, one code and one subject section, the
// record lines given (each whole), and the end marker unless told otherwise.
inline std::string SecondFile(const std::vector<std::string>& recordLines, bool endMarker = true) {
  std::string bytes = "#{VALDOMERICUS ver. 2.0.}#\r\n#{Fichero de transcipciones}#\r\n";
  bytes += "A   Uno\r\nB   Dos\r\n#{Fin Lista}#\r\nS1  Ana\r\n#{Fin Lista}#\r\n";
  for (const std::string& line : recordLines) bytes += line + "\r\n";
  if (endMarker) bytes += "#{Fin Lista}#\r\n00001000\r\n";
  return bytes;
}

// A record line: time, the three codes, the three subjects.
inline std::string RecordLine(const std::string& time, std::vector<Pair> pairs) {
  pairs.resize(3, Pair{"", ""});
  std::string line = time;
  for (const Pair& p : pairs) line += PadKey(p.Code).Str();
  for (const Pair& p : pairs) line += PadKey(p.Subject).Str();
  return line + "obs";
}

// Random studies: few keys, so that pairs repeat, blank pairs, keys in
// several pairs of a record, equal times and times whose seconds do not
// follow their text order (seconds 60 to 99).
class StudyDice {
 public:
  explicit StudyDice(unsigned seed) : Engine(seed) {}

  int Roll(int below) { return std::uniform_int_distribution<int>(0, below - 1)(Engine); }

  std::string Time(bool wild) {
    const int minutes = Roll(2);
    const int seconds = wild && Roll(4) == 0 ? 60 + Roll(40) : Roll(60);
    const int hundredths = Roll(3) == 0 ? 0 : Roll(100);
    char text[16];
    std::snprintf(text, sizeof text, "00%02d%02d%02d", minutes, seconds, hundredths);
    return text;
  }

  Pair RandomPair() {
    static const char* codes[] = {"A", "B", "C", "    "};
    static const char* subjects[] = {"S1", "S2", "    "};
    return {codes[Roll(Roll(8) == 0 ? 4 : 3)], subjects[Roll(Roll(8) == 0 ? 3 : 2)]};
  }

  std::vector<Pair> RecordPairs() {
    std::vector<Pair> pairs{RandomPair()};
    if (Roll(3) == 0) pairs.push_back(Roll(2) ? pairs[0] : RandomPair());
    if (Roll(5) == 0) pairs.push_back(RandomPair());
    return pairs;
  }

  void Study(Model& model, int records, bool wild) {
    for (const char* key : {"A", "B", "C", "D"}) AppendEntry(model, model.Codes, PadKey(key), "", MemoryCheck::None);
    for (const char* key : {"S1", "S2"}) AppendEntry(model, model.Subjects, PadKey(key), "", MemoryCheck::None);
    for (int i = 0; i < records; ++i) AddRecord(model, Time(wild), RecordPairs());
  }

  std::string SecondJudge(int records, bool wild) {
    std::vector<std::string> lines;
    for (int i = 0; i < records; ++i) {
      std::string line = RecordLine(Time(wild), RecordPairs());
      if (Roll(20) == 0) line = line.substr(0, Roll(24));  // a short line
      lines.push_back(line);
    }
    return SecondFile(lines, Roll(6) != 0);
  }

 private:
  std::mt19937 Engine;
};

}  // namespace valdo::test
