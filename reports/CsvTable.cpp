/*
 * Builds comma-separated UTF-8 text from rows of string fields. The field helpers turn numbers,
 * keys, times and code page 437 texts into strings. AppendCsvRow joins those strings and quotes
 * them where needed. CsvWriter gathers rows in Buffer and hands it to the write callback whenever
 * it reaches 64 KiB, and passes on the remainder in Finish.
 */
#include "reports/CsvTable.h"

#include <charconv>
#include <cmath>

#include "model/TimeStamp.h"
#include "platform/CodePage.h"

namespace valdo {

namespace {

// Enough for the longest shortest form of a double ("-2.2250738585072014e-308").
constexpr std::size_t NumberRoom = 32;
constexpr std::size_t WriteChunk = 1 << 16;

bool NeedsQuotes(std::string_view field) {
  for (char c : field)
    if (c == ',' || c == '"' || c == '\r' || c == '\n') return true;
  return false;
}

bool IsPlain(unsigned char byte) { return (byte >= 32 && byte < 127) || byte == '\t' || byte == '\r' || byte == '\n'; }

}  // namespace

// A quote inside the field is doubled within the quotes: a"b becomes "a""b".
void AppendCsvField(std::string& out, std::string_view field) {
  if (!NeedsQuotes(field)) {
    out.append(field);
    return;
  }
  out.push_back('"');
  for (char c : field) {
    if (c == '"') out.push_back('"');
    out.push_back(c);
  }
  out.push_back('"');
}

std::string CsvNumber(double value) {
  // NaN and infinities give an empty field rather than the inf or nan text that to_chars would
  // write.
  if (!std::isfinite(value)) return {};
  char text[NumberRoom];
  const std::to_chars_result result = std::to_chars(text, text + sizeof text, value);
  return std::string(text, result.ptr);
}

std::string CsvWhole(std::int64_t value) {
  char text[NumberRoom];
  const std::to_chars_result result = std::to_chars(text, text + sizeof text, value);
  return std::string(text, result.ptr);
}

std::string CsvKey(std::string_view key) {
  const std::size_t end = key.find_last_not_of(' ');
  // A key of blanks only gives npos, so the field is empty.
  return CsvText(key.substr(0, end == std::string_view::npos ? 0 : end + 1));
}

std::string CsvText(std::string_view cp437) {
  std::string out;
  AppendCsvText(out, cp437);
  return out;
}

void AppendCsvText(std::string& out, std::string_view cp437) {
  std::size_t plain = 0;
  while (plain < cp437.size() && IsPlain(static_cast<unsigned char>(cp437[plain]))) ++plain;
  out.append(cp437.substr(0, plain));
  if (plain == cp437.size()) return;
  for (char c : cp437.substr(plain)) {
    const auto byte = static_cast<unsigned char>(c);
    if (IsPlain(byte)) {
      out.push_back(c);
    } else {
      AppendUtf8(out, UnicodeOfCp437(byte));
    }
  }
}

// From the stamp's components, as its seconds are, so that the two fields
// of a short or damaged stamp still agree.
std::string CsvClock(std::string_view time) {
  bool digits = time.size() == TimeStampLength;
  for (std::size_t i = 0; digits && i < time.size(); ++i) digits = time[i] >= '0' && time[i] <= '9';
  // The common stamp of eight digits is its own components.
  if (digits) {
    std::string clock = "00:00:00.00";
    for (std::size_t i = 0; i < 4; ++i) {
      clock[i * 3] = time[i * 2];
      clock[i * 3 + 1] = time[i * 2 + 1];
    }
    return clock;
  }
  return DisplayForm(ComponentsOf(time));
}

std::string CsvSeconds(std::string_view time) {
  // Whole hundredths: the shortest text of n / 100 is n's own digits with
  // the point put back (no two such texts share a double), so the common
  // stamp needs no conversion of a double.
  const std::int64_t hundredths = TimeToHundredths(time);
  // 12345 hundredths give "123.45", 12340 give "123.4" and 12300 give "123"; a trailing zero in
  // the decimals is dropped, as in the shortest text of the double.
  std::string text = CsvWhole(hundredths / 100);
  const int rest = static_cast<int>(hundredths % 100);
  if (rest != 0) {
    text.push_back('.');
    text.push_back(static_cast<char>('0' + rest / 10));
    if (rest % 10 != 0) text.push_back(static_cast<char>('0' + rest % 10));
  }
  return text;
}

void AppendCsvRow(std::string& out, const CsvRow& fields) {
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) out.push_back(',');
    AppendCsvField(out, fields[i]);
  }
  out.push_back('\n');
}

std::string CsvDocument(const CsvTable& table) {
  std::string out;
  AppendCsvRow(out, table.Columns);
  for (const CsvRow& row : table.Rows) AppendCsvRow(out, row);
  return out;
}

bool WriteCsv(const CsvTable& table, const std::function<bool(std::string_view)>& write) {
  CsvWriter writer(write);
  writer.Row(table.Columns);
  for (const CsvRow& row : table.Rows) writer.Row(row);
  return writer.Finish();
}

CsvWriter::CsvWriter(std::function<bool(std::string_view)> write) : Write(std::move(write)) {
  Buffer.reserve(WriteChunk * 2);
}

void CsvWriter::Row(const CsvRow& fields) {
  if (Failed) return;
  AppendCsvRow(Buffer, fields);
  Flush();
}

void CsvWriter::Text(std::string_view rows) {
  if (Failed) return;
  Buffer.append(rows);
  Flush();
}

void CsvWriter::Flush() {
  if (Buffer.size() < WriteChunk) return;
  // A failed write still clears the buffer; Failed then makes Row and Text drop every later row.
  Failed = !Write(Buffer);
  Buffer.clear();
}

bool CsvWriter::Finish() {
  // Writes what is left below a chunk, once; an empty remainder makes no call.
  if (!Failed && !Buffer.empty()) Failed = !Write(Buffer);
  Buffer.clear();
  return !Failed;
}

}  // namespace valdo
