#pragma once
// Keeping unsaved work when the session ends without the user (the terminal
// hung up or went away, or the program was told to end): the transcription
// and the partitions are written to rescue files beside the files in use,
// never over those files, never through a link and never over an earlier
// rescue.
#include <string>
#include <vector>

namespace valdo {

struct Application;

// The rescue file of a name in use: NOMBRE-rescate plus the extension given,
// in the directory of the file in use; for noName (nothing saved yet) in
// startDirectory.
std::string RescueName(const std::string& nameInUse, const std::string& noName, const std::string& extension,
                       const std::string& startDirectory);

// The rescue name in another directory, and its later forms when the name is
// taken: attempt 1 is NOMBRE-rescate.EXT, attempt n > 1 NOMBRE-rescate-n.EXT.
std::string RescueCandidate(const std::string& directory, const std::string& nameInUse, const std::string& extension,
                            int attempt);

// What a rescue wrote (the names, code page 437) and what it could not write
// anywhere (the first name tried and the error number there).
struct RescueOutcome {
  std::vector<std::string> Written;
  std::vector<std::pair<std::string, int>> Failed;
};

// Writes each part of the work that is unsaved (TranscriptionModified,
// PartitionsModified) to a free rescue name beside its file (or in
// startDirectory); when that directory takes no file, in each of
// fallbackDirectories in turn (code page 437, such as $HOME and /tmp).
// Nothing for work without changes.
RescueOutcome RescueUnsavedWork(const Application& app, const std::string& startDirectory,
                                const std::vector<std::string>& fallbackDirectories = {});

// The exit status after an end request: 128 + the signal when nothing was
// lost, RescueFailedStatus when some unsaved work could not be written.
inline constexpr int RescueFailedStatus = 3;
int EndingStatus(const RescueOutcome& outcome, int signal);

}  // namespace valdo
