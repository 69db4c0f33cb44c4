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

}  // namespace
}  // namespace valdo
