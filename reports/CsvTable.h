#pragma once
// Results as tidy tables for R, pandas and spreadsheets: a header of column
// names and rows of fields, written as UTF-8 comma-separated text with LF
// line ends. A field is quoted (its quotes doubled) only when it holds a
// comma, a quote or a line end, so a reader that splits plain lines still
// reads the common rows.
//
// Fields are UTF-8 text made with the helpers below, so that every table
// writes numbers, keys, times and texts the same way.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace valdo {

using CsvRow = std::vector<std::string>;

struct CsvTable {
  CsvRow Columns;             // lower case, no accents, words joined by "_"
  std::vector<CsvRow> Rows;   // each as long as Columns
};

// A number as the shortest text that reads back to the same double (a point
// for the decimals, never the report's rounding); infinities and NaN give
// an empty field, which R and pandas read as missing.
std::string CsvNumber(double value);
std::string CsvWhole(std::int64_t value);

// A code or subject key (code page 437) without its trailing blanks.
std::string CsvKey(std::string_view key);

// A text held in code page 437 as UTF-8: tab, CR and LF stay themselves,
// every other byte becomes the character its glyph shows.
std::string CsvText(std::string_view cp437);

// The two fields of a time stamp: hh:mm:ss.cc and seconds as a number, both
// from its components (a missing or non-numeric piece counts 0).
std::string CsvClock(std::string_view time);
std::string CsvSeconds(std::string_view time);

// One row (header or data) with its LF, appended.
void AppendCsvRow(std::string& out, const CsvRow& fields);
// One field, quoted as it needs, appended (no separator).
void AppendCsvField(std::string& out, std::string_view field);
// CsvText appended.
void AppendCsvText(std::string& out, std::string_view cp437);

// The whole table, header first.
std::string CsvDocument(const CsvTable& table);

// The table handed to write in pieces of bounded size (a large table never
// becomes one string); false as soon as write gives false.
bool WriteCsv(const CsvTable& table, const std::function<bool(std::string_view)>& write);

// Rows written as they come, for a table too large to hold whole: the same
// text as WriteCsv of a table with these rows, in pieces of bounded size.
// After a write fails, further rows are dropped and Finish gives false.
class CsvWriter {
 public:
  explicit CsvWriter(std::function<bool(std::string_view)> write);
  void Row(const CsvRow& fields);
  // Rows already encoded with the functions above, LFs included.
  void Text(std::string_view rows);
  bool Finish();

 private:
  void Flush();

  std::function<bool(std::string_view)> Write;
  std::string Buffer;
  bool Failed = false;
};

}  // namespace valdo
