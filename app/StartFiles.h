#pragma once
// The study named on the command line: `valdo [m] ESTUDIO.TRN [ESTUDIO.PRT]`
// opens its files once the About box is gone, as Abrir would.
#include <string>

namespace valdo {

struct Application;

// The names given after the optional "m" (or "M"), each with the extension
// of its kind when it has none; empty for none. A name ending in ".PRT" (in
// any case) is the partition file, any other the transcription; a second
// name of a kind already given is not read.
struct StartFiles {
  std::string Transcription;
  std::string Partitions;
  bool operator==(const StartFiles&) const = default;
};
StartFiles StartFilesFromArguments(int argc, const char* const* argv);

// Opens the files with the messages of Abrir when one cannot be read, then
// redraws the panels, the clock and the file names.
void OpenStartFiles(Application& app, const StartFiles& files);

}  // namespace valdo
