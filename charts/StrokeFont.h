#pragma once
// The stroked font of the charts: a Hershey font file (.jhf) of the packaged
// Hershey fonts, glyphs for the printable ASCII characters in order, plus
// the accented letters of code page 437 that Spanish texts use, composed
// from their base letter and an accent stroke.
#include <array>
#include <string>
#include <vector>

namespace valdo {

// The file the charts write with, and where the packaged fonts live (looked
// in after the program's own data directories).
inline constexpr const char* ChartFontFileName = "futural.jhf";
inline constexpr const char* PackagedFontDirectory = "/usr/share/hershey-fonts";

struct GlyphPoint {
  int X = 0;
  int Y = 0;
};

struct Glyph {
  int Left = 0;   // the advance is Right - Left
  int Right = 0;
  std::vector<std::vector<GlyphPoint>> Strokes;  // polylines, y down
};

struct StrokeFont {
  std::array<Glyph, 256> Glyphs;  // by code page 437 byte; empty where none
  int Baseline = 0;  // y of the baseline in glyph units
  int CapTop = 0;    // y of the top of a capital
};

// The graphics result of loading a font: 0, or the number of its message
// (MessageNumber::FontFileNotFound, GraphicsIoError or FontFileInvalid).
struct FontLoad {
  int Result = 0;
  StrokeFont Font;
};

// Parses the text of a .jhf file; Result FontFileInvalid when it is not one.
FontLoad ParseHersheyFont(const std::string& text);
// Reads and parses the file at path.
FontLoad LoadHersheyFont(const std::string& path);

// The first existing file named ChartFontFileName in the directories (""
// is the current directory) and then in PackagedFontDirectory; "" if none.
std::string FindChartFont(const std::vector<std::string>& dataDirectories);

}  // namespace valdo
