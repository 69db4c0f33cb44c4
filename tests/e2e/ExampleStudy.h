#pragma once
// The start of most end-to-end runs: valdo started in a directory that holds
// a copy of the example playground study, the About box passed and the study
// opened through Ficheros, Abrir.
#include <filesystem>
#include <string>
#include <vector>

#include "e2e/PtyScreen.h"

namespace valdo::e2e {

// Copies examples/RECREO.TRN into `directory`; ASSERTs fail the caller (wrap
// the call in ASSERT_NO_FATAL_FAILURE).
void StartWithExampleStudy(PtyScreen& pty, const std::filesystem::path& directory,
                           const std::vector<std::string>& env = {});

}  // namespace valdo::e2e
