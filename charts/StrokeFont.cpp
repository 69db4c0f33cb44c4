/*
 * Loads the charts' stroke font from Hershey glyph text. ParseHersheyFont reads records in order
 * into the printable ASCII slots and measures the baseline and capital top from the X glyph. It
 * then composes the accented code page 437 letters from their base glyphs. LoadHersheyFont reads a
 * file into text for it, and FindChartFont finds the font file in search order.
 */
#include "charts/StrokeFont.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "model/MessageNumbers.h"

namespace valdo {

namespace {

constexpr int FirstPrintable = 32;
constexpr int PrintableCount = 95;

// Leading spaces are allowed, since the fields are right-aligned. Any other non-digit fails, a
// space after a digit included, and so does a field of spaces only.
bool ParseNumber(const std::string& field, int& value) {
  bool digits = false;
  value = 0;
  for (char c : field) {
    if (c == ' ' && !digits) continue;
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    digits = true;
    value = value * 10 + (c - '0');
  }
  return digits;
}

// One glyph record: 5 columns of number, 3 of vertex count, then the
// vertices as pairs of letters around 'R' (the first pair the left and
// right bounds, " R" lifting the pen).
bool ParseGlyph(const std::string& record, Glyph& glyph) {
  if (record.size() < 10) return false;
  int count = 0;
  if (!ParseNumber(record.substr(5, 3), count) || count < 1) return false;
  // Each vertex takes two characters after the 8-column header, and the count includes the pair of
  // bounds.
  if (record.size() < 8 + 2 * static_cast<std::size_t>(count)) return false;
  const char* data = record.data() + 8;
  glyph.Left = data[0] - 'R';
  glyph.Right = data[1] - 'R';
  if (glyph.Right < glyph.Left) return false;
  std::vector<GlyphPoint> stroke;
  // Starting at 1 skips the pair of bounds.
  for (int i = 1; i < count; ++i) {
    const char a = data[2 * i];
    const char b = data[2 * i + 1];
    // A pen lift ends the current polyline. An empty polyline is dropped.
    if (a == ' ' && b == 'R') {
      if (!stroke.empty()) glyph.Strokes.push_back(std::move(stroke));
      stroke.clear();
      continue;
    }
    // Coordinates are characters offset from 'R', so 'P' is -2 and 'T' is 2. Only printable
    // characters other than space are accepted.
    if (a < '!' || a > '~' || b < '!' || b > '~') return false;
    stroke.push_back({a - 'R', b - 'R'});
  }
  if (!stroke.empty()) glyph.Strokes.push_back(std::move(stroke));
  return true;
}

// The accent strokes, above a small letter or, raised, a capital.
Glyph WithAccent(const Glyph& base, char accent, bool capital) {
  Glyph glyph = base;
  // Capitals are taller, so their accent moves up 6 units (y grows downward).
  const int lift = capital ? -6 : 0;
  auto add = [&](std::vector<GlyphPoint> stroke) {
    for (GlyphPoint& p : stroke) p.Y += lift;
    glyph.Strokes.push_back(std::move(stroke));
  };
  switch (accent) {
    case '\'': add({{-1, -9}, {2, -12}}); break;
    case '~': add({{-3, -9}, {-1, -11}, {1, -9}, {3, -11}}); break;
    case ':':
      add({{-2, -10}, {-2, -9}});
      add({{2, -10}, {2, -9}});
      break;
    default: break;
  }
  return glyph;
}

}  // namespace

FontLoad ParseHersheyFont(const std::string& text) {
  FontLoad load;
  std::istringstream lines(text);
  std::string line;
  std::string record;
  int glyphs = 0;
  // A record longer than a line goes on in the next lines.
  while (glyphs < PrintableCount && std::getline(lines, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    record += line;
    // A blank fragment shorter than the header is thrown away. A short fragment with text in it
    // waits for the next line.
    if (record.size() < 8) {
      if (record.find_first_not_of(' ') == std::string::npos) record.clear();
      continue;
    }
    int count = 0;
    if (!ParseNumber(record.substr(5, 3), count)) return {MessageNumber::FontFileInvalid, {}};
    // A record whose vertices have not all arrived keeps gathering lines.
    if (record.size() < 8 + 2 * static_cast<std::size_t>(count)) continue;
    Glyph glyph;
    if (!ParseGlyph(record, glyph)) return {MessageNumber::FontFileInvalid, {}};
    // Glyphs fill bytes 32 to 126 in file order; the number columns of the records are not read.
    load.Font.Glyphs[FirstPrintable + glyphs] = std::move(glyph);
    ++glyphs;
    record.clear();
  }
  if (glyphs < PrintableCount) return {MessageNumber::FontFileInvalid, {}};

  StrokeFont& font = load.Font;
  const Glyph& x = font.Glyphs['X'];
  if (x.Strokes.empty()) return {MessageNumber::FontFileInvalid, {}};
  // Baseline is the largest y in the X glyph and CapTop the smallest, since y grows downward; e.g.
  // points from -12 to 9 give 9 and -12.
  font.Baseline = x.Strokes[0][0].Y;
  font.CapTop = x.Strokes[0][0].Y;
  for (const auto& stroke : x.Strokes)
    for (const GlyphPoint& p : stroke) {
      font.Baseline = std::max(font.Baseline, p.Y);
      font.CapTop = std::min(font.CapTop, p.Y);
    }
  // A flat X would give a text height of zero or less.
  if (font.Baseline <= font.CapTop) return {MessageNumber::FontFileInvalid, {}};

  struct Accented {
    unsigned char Byte;
    char Base;
    char Accent;
  };
  static constexpr Accented accented[] = {
      {0xA0, 'a', '\''}, {0x82, 'e', '\''}, {0xA1, 'i', '\''}, {0xA2, 'o', '\''}, {0xA3, 'u', '\''},
      {0x81, 'u', ':'},  {0xA4, 'n', '~'},  {0xA5, 'N', '~'},  {0x90, 'E', '\''},
  };
  for (const Accented& a : accented) {
    const bool capital = std::isupper(static_cast<unsigned char>(a.Base)) != 0;
    const Glyph& base = font.Glyphs[static_cast<unsigned char>(a.Base)];
    // The dotless body of i takes the accent in place of its dot.
    Glyph body = base;
    // The first stroke of i is taken as its dot. An i with a single stroke is kept whole.
    if (a.Base == 'i' && body.Strokes.size() > 1) body.Strokes.erase(body.Strokes.begin());
    font.Glyphs[a.Byte] = WithAccent(body, a.Accent, capital);
  }
  return load;
}

FontLoad LoadHersheyFont(const std::string& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return {MessageNumber::FontFileNotFound, {}};
  std::ifstream in(path, std::ios::binary);
  if (!in) return {MessageNumber::GraphicsIoError, {}};
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return {MessageNumber::GraphicsIoError, {}};
  return ParseHersheyFont(text.str());
}

std::string FindChartFont(const std::vector<std::string>& dataDirectories) {
  std::vector<std::string> directories = dataDirectories;
  directories.push_back(PackagedFontDirectory);
  for (const std::string& directory : directories) {
    // An empty directory gives the bare file name, which resolves against the current directory.
    const std::filesystem::path path = directory.empty() ? std::filesystem::path(ChartFontFileName)
                                                         : std::filesystem::path(directory) / ChartFontFileName;
    std::error_code error;
    // An error during the check counts as not found, and the search moves on.
    if (std::filesystem::is_regular_file(path, error)) return path.string();
  }
  return {};
}

}  // namespace valdo
