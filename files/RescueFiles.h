#pragma once
// Keeping unsaved work when the session ends without the user (the terminal
// hung up or went away, or the program was told to end): the transcription
// and the partitions are written to rescue files beside the files in use,
// never over those files.
#include <string>
#include <vector>

namespace valdo {

struct Application;

// The rescue file of a name in use: NOMBRE-rescate plus the extension given,
// in the directory of the file in use; for noName (nothing saved yet) in
// startDirectory.
std::string RescueName(const std::string& nameInUse, const std::string& noName, const std::string& extension,
                       const std::string& startDirectory);

// What a rescue wrote (the names, code page 437) and what it could not write
// (the name and the error number).
struct RescueOutcome {
  std::vector<std::string> Written;
  std::vector<std::pair<std::string, int>> Failed;
};

// Writes each part of the work that is unsaved (TranscriptionModified,
// PartitionsModified) to its rescue file, through the safe save. Nothing for
// work without changes.
RescueOutcome RescueUnsavedWork(const Application& app, const std::string& startDirectory);

}  // namespace valdo
