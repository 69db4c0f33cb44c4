#pragma once
// Small studies for the analysis tests: catalogues and records from short
// literal lists.
#include <initializer_list>
#include <string>
#include <string_view>

#include "model/Model.h"

namespace valdo::test {

struct Entry {
  std::string Key;
  std::string Description;
};

// A record's pairs as (code, subject) keys, padded like every stored record.
struct Pairs {
  std::string Code1, Subject1, Code2 = "", Subject2 = "", Code3 = "", Subject3 = "";
};

inline void AddCodes(Model& m, std::initializer_list<Entry> entries) {
  for (const Entry& e : entries) AppendEntry(m, m.Codes, e.Key, e.Description, MemoryCheck::None);
}

inline void AddSubjects(Model& m, std::initializer_list<Entry> entries) {
  for (const Entry& e : entries) AppendEntry(m, m.Subjects, e.Key, e.Description, MemoryCheck::None);
}

inline void AddRecord(Model& m, const Pairs& p, std::string_view time = "00000000") {
  RecordValue value;
  value.Time = TimeStamp(time);
  value.Pairs[0].Code = p.Code1, value.Pairs[0].Subject = p.Subject1;
  value.Pairs[1].Code = p.Code2, value.Pairs[1].Subject = p.Subject2;
  value.Pairs[2].Code = p.Code3, value.Pairs[2].Subject = p.Subject3;
  InsertRecord(m, m.Transcript, value, MemoryCheck::None);
}

}  // namespace valdo::test
