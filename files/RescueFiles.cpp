/*
 * Writes modified transcription and partition data to new rescue files and derives the process's
 * ending status from the outcome. RescueUnsavedWork serializes each modified part into memory.
 * Rescue then tries the home directory of the name in use, followed by each nonempty fallback,
 * taking names from RescueCandidate until one can be created. Each modified part ends up in either
 * Written or Failed of the RescueOutcome, which EndingStatus reads.
 */
#include "files/RescueFiles.h"

#include "formats/PartitionFile.h"
#include "formats/TextSink.h"
#include "formats/TranscriptionFile.h"
#include "platform/Directory.h"
#include "platform/FileIo.h"
#include "session/Application.h"

namespace valdo {

namespace {

// These are the names in use while nothing has been named; such work is rescued into the start
// directory.
constexpr const char* NoTranscriptionName = "NoName.TRN";
constexpr const char* NoPartitionName = "NoName.PRT";

// Enough free names for any directory a person keeps; past them the
// directory counts as full.
constexpr int MostAttempts = 999;

// The first directory that takes the file: a name already held in any form
// is passed over for the next one, any other failure moves on to the next
// directory.
void Rescue(RescueOutcome& outcome, const std::vector<std::string>& directories, const std::string& nameInUse,
            const std::string& extension, const std::string& bytes) {
  // Only the first failure is kept. Every directory ends in a success or a failure, so this always
  // holds the first directory's name and error.
  std::pair<std::string, int> firstFailure;
  for (const std::string& directory : directories) {
    for (int attempt = 1; attempt <= MostAttempts; ++attempt) {
      const std::string name = RescueCandidate(directory, nameInUse, extension, attempt);
      const NewFileResult result = CreateNewFile(SystemPath(name), bytes);
      if (result.Error == 0) {
        outcome.Written.push_back(name);
        return;
      }
      // A taken name moves on to the next attempt. At attempt 999, or on any other error, the
      // directory is given up.
      if (result.Taken && attempt < MostAttempts) continue;
      if (firstFailure.first.empty()) firstFailure = {name, result.Error};
      break;
    }
  }
  // Reached only when no directory took the file.
  outcome.Failed.push_back(firstFailure);
}

std::vector<std::string> Directories(const std::string& first, const std::vector<std::string>& fallbacks) {
  // The first directory is kept as given; empty fallbacks are dropped.
  std::vector<std::string> directories{first};
  for (const std::string& directory : fallbacks)
    if (!directory.empty()) directories.push_back(directory);
  return directories;
}

std::string HomeDirectory(const std::string& nameInUse, const std::string& noName, const std::string& startDirectory) {
  // Returns the start directory for the placeholder name, and otherwise the directory of the name
  // made absolute.
  return nameInUse == noName ? startDirectory : SplitPath(AbsolutePath(nameInUse)).Directory;
}

}  // namespace

std::string RescueCandidate(const std::string& directory, const std::string& nameInUse, const std::string& extension,
                            int attempt) {
  std::string path = directory;
  // With directory "/home/a", name "DATOS.TRN" and extension ".TRN", attempt 1 gives
  // "/home/a/DATOS-rescate.TRN" and attempt 2 gives "/home/a/DATOS-rescate-2.TRN". An empty
  // directory gets no slash, which leaves a relative name.
  if (!path.empty() && path.back() != '/') path += '/';
  path += SplitPath(nameInUse).Name + "-rescate";
  if (attempt > 1) path += "-" + std::to_string(attempt);
  return path + extension;
}

std::string RescueName(const std::string& nameInUse, const std::string& noName, const std::string& extension,
                       const std::string& startDirectory) {
  // Returns the name the first attempt would use in the home directory, without trying to create
  // it.
  return RescueCandidate(HomeDirectory(nameInUse, noName, startDirectory), nameInUse, extension, 1);
}

RescueOutcome RescueUnsavedWork(const Application& app, const std::string& startDirectory,
                                const std::vector<std::string>& fallbackDirectories) {
  RescueOutcome outcome;
  // The transcription is rescued before the partitions, so it comes first in Written or Failed
  // when both are modified.
  if (app.Model.TranscriptionModified) {
    std::string bytes;
    TextSink out(bytes);
    WriteTranscriptionTo(out, app.Model);
    const std::string& name = app.TranscriptionFileName;
    Rescue(outcome, Directories(HomeDirectory(name, NoTranscriptionName, startDirectory), fallbackDirectories), name,
           ".TRN", bytes);
  }
  if (app.Model.PartitionsModified) {
    std::string bytes;
    TextSink out(bytes);
    WritePartitionsTo(out, app.Model);
    const std::string& name = app.PartitionFileName;
    Rescue(outcome, Directories(HomeDirectory(name, NoPartitionName, startDirectory), fallbackDirectories), name,
           ".PRT", bytes);
  }
  return outcome;
}

int EndingStatus(const RescueOutcome& outcome, int signal) {
  // With nothing failed, the status is 128 plus the signal, such as 143 for signal 15; this
  // includes the case where no work was modified. Any failure gives RescueFailedStatus.
  return outcome.Failed.empty() ? 128 + signal : RescueFailedStatus;
}

}  // namespace valdo
