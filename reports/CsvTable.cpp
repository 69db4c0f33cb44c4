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
  return field.find_first_of(",\"\r\n") != std::string_view::npos;
}

void AppendField(std::string& out, std::string_view field) {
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

}  // namespace

std::string CsvNumber(double value) {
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
  return CsvText(key.substr(0, end == std::string_view::npos ? 0 : end + 1));
}

std::string CsvText(std::string_view cp437) {
  std::string out;
  out.reserve(cp437.size());
  for (char c : cp437) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte >= 32 && byte < 127) || c == '\t' || c == '\r' || c == '\n') {
      out.push_back(c);
    } else {
      AppendUtf8(out, UnicodeOfCp437(byte));
    }
  }
  return out;
}

// From the stamp's components, as its seconds are, so that the two fields
// of a short or damaged stamp still agree.
std::string CsvClock(std::string_view time) { return DisplayForm(ComponentsOf(time)); }

std::string CsvSeconds(std::string_view time) { return CsvNumber(TimeToSeconds(time)); }

void AppendCsvRow(std::string& out, const CsvRow& fields) {
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) out.push_back(',');
    AppendField(out, fields[i]);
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
  std::string buffer;
  buffer.reserve(WriteChunk * 2);
  AppendCsvRow(buffer, table.Columns);
  for (const CsvRow& row : table.Rows) {
    AppendCsvRow(buffer, row);
    if (buffer.size() >= WriteChunk) {
      if (!write(buffer)) return false;
      buffer.clear();
    }
  }
  return buffer.empty() || write(buffer);
}

}  // namespace valdo
