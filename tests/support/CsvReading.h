#pragma once
// A strict reader of the CSV that valdo writes, written apart from the
// writer so that the tests read the text as a script would: fields split at
// commas, a quoted field may hold commas, doubled quotes and line ends, and
// every record (the last one too) ends in one LF. Anything else (a stray
// quote, a CR outside quotes, a missing final LF, rows of unequal length)
// fails the read with the position of the fault.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace valdo::test {

struct CsvRead {
  std::vector<std::vector<std::string>> Records;  // the header first
  std::string Fault;                              // empty when the text is well formed
};

inline CsvRead ReadCsv(std::string_view text) {
  CsvRead read;
  auto fail = [&](std::size_t at, const std::string& what) {
    read.Fault = what + " at byte " + std::to_string(at);
    return read;
  };
  if (text.empty() || text.back() != '\n') return fail(text.size(), "no final LF");
  std::vector<std::string> record;
  std::string field;
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '"') {
      ++i;
      for (;;) {
        if (i >= text.size()) return fail(i, "unclosed quote");
        if (text[i] == '"') {
          if (i + 1 < text.size() && text[i + 1] == '"') {
            field.push_back('"');
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        field.push_back(text[i++]);
      }
      if (text[i] != ',' && text[i] != '\n') return fail(i, "text after a closing quote");
    }
    while (text[i] != ',' && text[i] != '\n') {
      if (text[i] == '"') return fail(i, "quote inside an unquoted field");
      if (text[i] == '\r') return fail(i, "CR outside quotes");
      field.push_back(text[i++]);
    }
    record.push_back(std::move(field));
    field.clear();
    if (text[i++] == '\n') {
      if (!read.Records.empty() && record.size() != read.Records.front().size()) {
        return fail(i, "record of " + std::to_string(record.size()) + " fields");
      }
      read.Records.push_back(std::move(record));
      record.clear();
    }
  }
  return read;
}

// The column of a header name, or none.
inline std::optional<std::size_t> CsvColumn(const CsvRead& read, std::string_view name) {
  if (read.Records.empty()) return std::nullopt;
  for (std::size_t i = 0; i < read.Records.front().size(); ++i)
    if (read.Records.front()[i] == name) return i;
  return std::nullopt;
}

}  // namespace valdo::test
