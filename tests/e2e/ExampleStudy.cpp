/*
 * Brings valdo to the point where the example study is open: it copies RECREO.TRN into the
 * directory, starts the program there, dismisses the About box and opens the file from the Abrir..
 * list. Each step waits for screen text before the next keys go out, so no key reaches a screen
 * that is not yet drawn.
 */
#include "e2e/ExampleStudy.h"

#include <gtest/gtest.h>

namespace valdo::e2e {

void StartWithExampleStudy(PtyScreen& pty, const std::filesystem::path& directory,
                           const std::vector<std::string>& env) {
  namespace fs = std::filesystem;
  // std::filesystem::copy_file throws if RECREO.TRN is already in the directory, so each run needs
  // a fresh directory.
  fs::copy_file(fs::path(VALDO_SOURCE_DIR) / "examples" / "RECREO.TRN", directory / "RECREO.TRN");
  // VALDO_PRINTER=/dev/null is always passed, and the caller's variables follow it.
  std::vector<std::string> all = {"VALDO_PRINTER=/dev/null"};
  all.insert(all.end(), env.begin(), env.end());
  ASSERT_TRUE(pty.Start(VALDO_BINARY_DIR "/valdo", {}, all, directory.string()));
  ASSERT_TRUE(pty.WaitForText("VALDOMERICUS  v2.0")) << pty.ScreenText();
  pty.SendKeys({" "});
  ASSERT_TRUE(pty.WaitUntilGone("VALDOMERICUS  v2.0")) << pty.ScreenText();
  pty.SendKeys({std::string(send::Enter), std::string(send::Enter)});  // " Ficheros ", " Abrir.. "
  ASSERT_TRUE(pty.WaitForTextAt(23, 11, "RECREO.TRN")) << pty.ScreenText();
  // Tab moves into the file list, and Enter opens RECREO.TRN from it.
  pty.SendKeys({"\t", std::string(send::Enter)});
  // The two trailing spaces tie the wait to the list's padded entry.
  ASSERT_TRUE(pty.WaitUntilGone("RECREO.TRN  ")) << pty.ScreenText();
}

}  // namespace valdo::e2e
