#include <gtest/gtest.h>

#include <string>

#include "platform/CodePage.h"
#include "support/FileBytes.h"
#include "support/InformeRun.h"
#include "support/Lines.h"
#include "support/TempDir.h"

namespace valdo {
namespace {

using test::Informe;
using test::Lines;

// The same study saved as UTF-8 and as code page 437 gives the same report;
// only the UTF-8 one is noted on standard error.
TEST(Utf8InformeTest, ConvertsSilentlyAndNotesItOnStandardError) {
  test::TempDir temp("valdo-informe-utf8");
  const std::string utf8 = Lines({"#{VALDOMERICUS ver. 2.0.}#", "#{Fichero de transcipciones}#", "AÑO Cumple años",
                                  "NIÑOJuega con el niño", "#{Fin Lista}#", "#{Fin Lista}#", "#{Fin Lista}#",
                                  "00000000"});
  test::WriteBytes(temp.Path("utf8.trn"), utf8);
  test::WriteBytes(temp.Path("cp437.trn"), Cp437FromUtf8(utf8));
  const test::Outcome fromUtf8 = Informe({"codigos", temp.Path("utf8.trn")});
  const test::Outcome fromCp437 = Informe({"codigos", temp.Path("cp437.trn")});
  ASSERT_EQ(fromUtf8.Status, 0) << fromUtf8.Err;
  ASSERT_EQ(fromCp437.Status, 0) << fromCp437.Err;
  EXPECT_NE(fromUtf8.Out.find("Juega con el niño"), std::string::npos) << fromUtf8.Out;
  EXPECT_EQ(fromUtf8.Out.substr(fromUtf8.Out.find("AÑO")), fromCp437.Out.substr(fromCp437.Out.find("AÑO")));
  EXPECT_EQ(fromUtf8.Err, "valdo-informe: " + temp.Path("utf8.trn") + ": fichero en UTF-8, convertido a código 437\n");
  EXPECT_EQ(fromCp437.Err, "");
}

// The second judge's file is read line by line by the analyses themselves: a
// UTF-8 one, with a multi-byte key that would shift every later field if its
// bytes were counted, agrees with the first file as its twin does.
TEST(Utf8InformeTest, SecondJudgesFileInUtf8AgreesAsItsTwin) {
  test::TempDir temp("valdo-informe-utf8");
  const std::string utf8 = Lines({"#{VALDOMERICUS ver. 2.0.}#", "#{Fichero de transcipciones}#", "AÑO Cumple años",
                                  "B   Otro", "#{Fin Lista}#", "NIÑONiño", "#{Fin Lista}#",
                                  "00000100AÑO         NIÑO        uno", "00000500B           NIÑO        dos",
                                  "#{Fin Lista}#", "00000600"});
  test::WriteBytes(temp.Path("first.trn"), Cp437FromUtf8(utf8));
  test::WriteBytes(temp.Path("utf8.trn"), utf8);
  test::WriteBytes(temp.Path("cp437.trn"), Cp437FromUtf8(utf8));
  for (const char* report : {"fiabilidad", "kappa"}) {
    const test::Outcome fromUtf8 = Informe({report, temp.Path("first.trn"), temp.Path("utf8.trn"), "--intervalo", "1"});
    const test::Outcome fromCp437 = Informe({report, temp.Path("first.trn"), temp.Path("cp437.trn"), "--intervalo", "1"});
    ASSERT_EQ(fromUtf8.Status, 0) << fromUtf8.Err;
    ASSERT_EQ(fromCp437.Status, 0) << fromCp437.Err;
    // The reports differ only in the second file's name.
    std::string out = fromUtf8.Out;
    for (std::size_t at; (at = out.find("utf8.trn")) != std::string::npos;) out.replace(at, 8, "cp437.trn");
    EXPECT_EQ(out, fromCp437.Out) << report;
  }
}

}  // namespace
}  // namespace valdo
