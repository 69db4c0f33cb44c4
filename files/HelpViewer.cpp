#include "files/HelpViewer.h"

#include <fstream>
#include <vector>

#include "model/MessageNumbers.h"
#include "session/Application.h"
#include "platform/Keys.h"
#include "ui/MessageBox.h"

namespace valdo {

namespace {

constexpr std::size_t MaxHelpLine = 255;

// The file's lines: CR LF or LF ends a line, a final line without an end
// counts, any other byte is kept; lines are cut at 255 characters.
std::vector<std::string> ReadLines(std::ifstream& file) {
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(file, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() > MaxHelpLine) line.resize(MaxHelpLine);
    lines.push_back(line);
  }
  return lines;
}

bool StartsTopic(const std::string& line) { return line.compare(0, 2, ">>") == 0; }

}  // namespace

std::string HelpKeyLine(char letter, int menu, int item) {
  return ">>" + std::string(1, letter) + ":" + std::to_string(menu) + ":" + std::to_string(item) +
         "<<";
}

void ShowHelp(Application& app, char letter, int menu, int item) {
  const std::string path = FindDataFile(app, HelpFileName);
  std::ifstream file;
  if (!path.empty()) file.open(path, std::ios::binary);
  if (!file.is_open()) {
    MessageBox(app, MessageNumber::HelpFileMissing, true);
    return;
  }
  const std::vector<std::string> lines = ReadLines(file);
  file.close();

  const std::string key = HelpKeyLine(letter, menu, item);
  std::size_t at = 0;
  while (at < lines.size() && lines[at] != key) ++at;
  if (at == lines.size()) {
    MessageBox(app, MessageNumber::NoHelpForTopic, true);
    return;
  }

  const ColourScheme& c = app.Colours;
  const ScreenSnapshot saved = SaveScreen(app);
  DrawBox(app, 10, 3, 70, 23, c.HelpFrameFore, c.HelpBack);
  PutText(app, 12, 3, " AYUDA de VALDOMERICUS ", c.HelpFrameFore, c.HelpBack);

  // The topic's first line is its heading. A topic that runs to the end of
  // the file ends without a line break, so its last line stays visible.
  SetTextColours(app, c.HelpHeadFore, c.HelpBack);
  for (std::size_t line = at + 1; line < lines.size() && !StartsTopic(lines[line]); ++line) {
    if (line + 1 == lines.size())
      WriteText(app, lines[line]);
    else
      WriteLine(app, lines[line]);
    SetTextColours(app, c.HelpTextFore, c.HelpBack);
  }

  PutText(app, 52, 23, " Pulse Una Tecla ", c.HelpHeadFore, c.HelpBack);
  DrawShadow(app, 11, 4, 71, 24);
  if (ReadKey(app) == keys::Extended) ReadKey(app);
  RestoreScreen(app, saved);
}

}  // namespace valdo
