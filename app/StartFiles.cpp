/*
 * Turns the command-line names into one transcription name and one partition name, then opens them
 * and redraws what they change.
 */
#include "app/StartFiles.h"

#include <string_view>

#include "editing/ListPanels.h"
#include "files/FileCommands.h"
#include "platform/Directory.h"
#include "session/Application.h"
#include "session/StatusRows.h"

namespace valdo {

namespace {

bool IsPartitionName(std::string_view name) {
  // Only ASCII a to z are raised, so "estudio.prt" gives ".PRT" and matches.
  std::string extension = SplitPath(name).Extension;
  for (char& c : extension)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return extension == ".PRT";
}

std::string WithExtension(std::string name, std::string_view extension) {
  // "ESTUDIO" becomes "ESTUDIO.TRN", while "ESTUDIO.TXT" is kept as given.
  if (SplitPath(name).Extension.empty()) name += extension;
  return name;
}

}  // namespace

StartFiles StartFilesFromArguments(int argc, const char* const* argv) {
  StartFiles files;
  int first = 1;
  // With "valdo m b.prt a c", reading starts at b.prt: partitions get "b.prt", the transcription
  // gets "a.TRN", and c is dropped.
  if (argc > 1 && argv[1] != nullptr && (std::string_view(argv[1]) == "m" || std::string_view(argv[1]) == "M"))
    first = 2;
  for (int i = first; i < argc; ++i) {
    if (argv[i] == nullptr || *argv[i] == '\0') continue;
    const std::string_view name = argv[i];
    if (IsPartitionName(name)) {
      if (files.Partitions.empty()) files.Partitions = std::string(name);
    } else if (files.Transcription.empty()) {
      files.Transcription = WithExtension(std::string(name), ".TRN");
    }
  }
  return files;
}

void OpenStartFiles(Application& app, const StartFiles& files) {
  // With no names nothing is opened or redrawn; otherwise the transcription is opened before the
  // partitions.
  if (files.Transcription.empty() && files.Partitions.empty()) return;
  if (!files.Transcription.empty()) OpenTranscriptionFile(app, files.Transcription);
  if (!files.Partitions.empty()) OpenPartitionFile(app, files.Partitions);
  RefreshAllPanels(app);
  ShowObservationClock(app);
  ShowFileNames(app);
}

}  // namespace valdo
