// valdo-informe and the names it is given: files opened by their own bytes,
// pictures never written over what is read, messages whole in UTF-8.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "formats/TranscriptionFile.h"
#include "informe/Informe.h"
#include "platform/CodePage.h"
#include "support/FileBytes.h"
#include "support/InformeRun.h"
#include "support/TempDir.h"

namespace valdo {
namespace {

namespace fs = std::filesystem;

using test::Informe;
using test::Outcome;

// Each test runs inside its own temporary directory, made the current directory, so the relative
// study names in the arguments resolve there. TearDown restores the earlier directory so that
// later tests start where they expect.
struct InformeNamesTest : ::testing::Test {
  void SetUp() override {
    Previous = fs::current_path();
    fs::current_path(Temp.Root);
  }
  void TearDown() override { fs::current_path(Previous); }

  // A study whose only code is key.
  static void WriteStudy(const std::string& systemName, const std::string& key) {
    Model model;
    AppendEntry(model, model.Codes, key, "codigo " + key, MemoryCheck::None);
    AppendEntry(model, model.Subjects, "ANA ", "Ana", MemoryCheck::None);
    std::string bytes;
    TextSink out(bytes);
    WriteTranscriptionTo(out, model);
    test::WriteBytes(systemName, bytes);
  }

  test::TempDir Temp{"valdo-informe-names"};
  fs::path Previous;
};

// "ł" has no code page 437 form: dropping it would open another study.
TEST_F(InformeNamesTest, AFileIsOpenedByTheBytesGiven) {
  // The two study names differ only in their last letter. If the tool dropped or replaced that
  // letter, it would open the second study and print "codigo OTRO" instead.
  WriteStudy("estudio_\xC5\x82.TRN", "LLL ");
  WriteStudy("estudio_.TRN", "OTRO");
  const Outcome right = Informe({"codigos", "estudio_\xC5\x82.TRN"});
  EXPECT_EQ(right.Status, 0) << right.Err;
  EXPECT_NE(right.Out.find("codigo LLL"), std::string::npos) << right.Out;
  EXPECT_EQ(right.Out.find("codigo OTRO"), std::string::npos) << right.Out;

  // Once the file is gone, the run must fail with status 1. The message shows the letter as '?',
  // and nothing is written to standard output.
  fs::remove("estudio_\xC5\x82.TRN");
  const Outcome missing = Informe({"codigos", "estudio_\xC5\x82.TRN"});
  EXPECT_EQ(missing.Status, 1);
  EXPECT_EQ(missing.Err, "valdo-informe: estudio_?.TRN: Fichero no encontrado\n");
  EXPECT_EQ(missing.Out, "");
}

// Letters that code page 437 lacks (Ó) reach the terminal whole.
TEST_F(InformeNamesTest, MessagesSayWhatIsWrongInWholeWords) {
  WriteStudy("J.TRN", "A   ");
  const struct {
    std::vector<std::string> Arguments;
    std::string Message;
  } cases[] = {
      {{"phi", "J.TRN", "--par", "A:ANA"}, "phi toma --par CÓDIGO:SUJETO dos veces (X, luego Y)"},
      {{"phi", "J.TRN", "--par", "A:", "--par", "A:ANA"},
       "phi necesita código y sujeto en cada --par (ningún lado vacío)"},
      {{"phi", "J.TRN", "--par", "A:ANA", "--par", ":ANA"},
       "phi necesita código y sujeto en cada --par (ningún lado vacío)"},
      {{"diferencias", "J.TRN"}, "hacen falta dos --par CÓDIGO:SUJETO"},
  };
  for (const auto& c : cases) {
    const Outcome out = Informe(c.Arguments);
    // These problems are in the command line itself, so each one ends with status 2.
    EXPECT_EQ(out.Status, 2) << c.Message;
    EXPECT_EQ(out.Err, "valdo-informe: " + c.Message + "\n");
  }
}

TEST_F(InformeNamesTest, APictureNeverReplacesWhatIsRead) {
  WriteStudy("H.TRN", "SAL ");
  const std::string study = test::ReadBytes("H.TRN");
  // A symbolic link to the study and a FIFO, both named as pictures. They let the loop below check
  // that a --png target is refused when it is the study itself, another spelling of its path, or a
  // link to it. A FIFO target is refused as access denied.
  fs::create_symlink("H.TRN", "enlace.png");
  ASSERT_EQ(mkfifo("tubo.png", 0644), 0);
  const struct {
    std::string Target;
    std::string Message;
  } cases[] = {
      {"H.TRN", "El fichero de salida es uno de los ficheros en uso"},
      {"./H.TRN", "El fichero de salida es uno de los ficheros en uso"},
      {"enlace.png", "El fichero de salida es uno de los ficheros en uso"},
      {"tubo.png", "Acceso a fichero denegado"},
  };
  for (const auto& c : cases) {
    const Outcome out = Informe({"grafico-barras-sujeto", "H.TRN", "--png", c.Target});
    EXPECT_EQ(out.Status, 1) << c.Target;
    EXPECT_EQ(out.Err, "valdo-informe: " + c.Target + ": " + c.Message + "\n");
    // After every refusal, the study still holds exactly the bytes it had before.
    EXPECT_EQ(test::ReadBytes("H.TRN"), study) << c.Target;
  }
  // The link and the FIFO themselves are left in place, not replaced by a written picture.
  EXPECT_TRUE(fs::is_symlink("enlace.png"));
  EXPECT_TRUE(fs::is_fifo("tubo.png"));
}

}  // namespace
}  // namespace valdo
