/*
 * Builds the application over the platform services and finds shipped data files. The model's
 * memory accounting shares the UI's gauge and MessageFileName points at TranscriptionFileName.
 * FindDataFile returns the first readable regular file along DataDirectories, or an empty string.
 */
#include "session/Application.h"

#include <filesystem>
#include <fstream>

namespace valdo {

Application::Application(ScreenGrid& grid, Console& console, Clock& clock, MemoryGauge& memory)
    : UiContext(grid, console, memory), Timer(clock), DataDirectories{"", VALDO_DATA_DIR, VALDO_SOURCE_DATA_DIR} {
  Model.Memory.Gauge = &memory;
  MessageFileName = &TranscriptionFileName;
}

std::string FindDataFile(const Application& app, const std::string& name) {
  for (const std::string& directory : app.DataDirectories) {
    std::filesystem::path path = directory.empty() ? std::filesystem::path(name)
                                                   : std::filesystem::path(directory) / name;
    std::error_code error;
    // One that cannot be read gives way to the next, as a missing one does.
    if (std::filesystem::is_regular_file(path, error) && std::ifstream(path, std::ios::binary).is_open())
      return path.string();
  }
  return {};
}

}  // namespace valdo
