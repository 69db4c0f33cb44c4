#include "files/RescueFiles.h"

#include "session/Application.h"
#include "formats/PartitionFile.h"
#include "formats/TranscriptionFile.h"
#include "platform/Directory.h"

namespace valdo {

namespace {

constexpr const char* NoTranscriptionName = "NoName.TRN";
constexpr const char* NoPartitionName = "NoName.PRT";

void Keep(RescueOutcome& outcome, const std::string& name, int result) {
  if (result == 0) {
    outcome.Written.push_back(name);
  } else {
    outcome.Failed.emplace_back(name, result);
  }
}

}  // namespace

std::string RescueName(const std::string& nameInUse, const std::string& noName, const std::string& extension,
                       const std::string& startDirectory) {
  const bool unnamed = nameInUse == noName;
  std::string directory = unnamed ? startDirectory : SplitPath(AbsolutePath(nameInUse)).Directory;
  if (!directory.empty() && directory.back() != '/') directory += '/';
  return directory + SplitPath(nameInUse).Name + "-rescate" + extension;
}

RescueOutcome RescueUnsavedWork(const Application& app, const std::string& startDirectory) {
  RescueOutcome outcome;
  if (app.Model.TranscriptionModified) {
    const std::string name = RescueName(app.TranscriptionFileName, NoTranscriptionName, ".TRN", startDirectory);
    Keep(outcome, name, WriteTranscription(name, app.Model));
  }
  if (app.Model.PartitionsModified) {
    const std::string name = RescueName(app.PartitionFileName, NoPartitionName, ".PRT", startDirectory);
    Keep(outcome, name, WritePartitions(name, app.Model));
  }
  return outcome;
}

}  // namespace valdo
