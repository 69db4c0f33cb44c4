#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "model/MessageNumbers.h"
#include "model/Messages.h"
#include "platform/CodePage.h"
#include "platform/Directory.h"
#include "platform/FileIo.h"

namespace valdo {
namespace {

// Every name reaches its own text through MessageText, never one of the
// fallbacks, and the text fits the message box whole: a question cut at the
// limit would lose its answer keys.
TEST(MessageNumbers, EveryNamedNumberHasItsTextAndItFitsTheBox) {
  const std::string catchAll = MessageText(0);
  const std::string fileName = "ENSAYO.TRN";
  for (const NumberedMessage& row : MessageTable) {
    SCOPED_TRACE(std::string(row.Name));
    std::string expected = Cp437FromUtf8(row.Utf8Text);
    if (const std::size_t place = expected.find("{}"); place != std::string::npos)
      expected.replace(place, 2, fileName);
    const std::string text = MessageText(row.Number, fileName);
    EXPECT_EQ(text, expected);
    EXPECT_NE(text, catchAll);
    EXPECT_NE(text, "Error de fichero n\xA3mero " + std::to_string(row.Number));
    EXPECT_LE(text.size(), MessageLimit);
  }
}

// The file layer maps the system's errors to these numbers below the table;
// the names must say what the system said.
TEST(MessageNumbers, FileErrorNamesAgreeWithTheSystemErrorsTheyStandFor) {
  struct Case {
    int Errno;
    bool Writing;
    int Message;
  };
  const Case cases[] = {
      {ENOENT, false, MessageNumber::FileNotFound},      {ENOTDIR, false, MessageNumber::PathNotFound},
      {EMFILE, false, MessageNumber::TooManyOpenFiles},  {EACCES, true, MessageNumber::FileAccessDenied},
      {EINVAL, false, MessageNumber::FileAccessCodeInvalid}, {EIO, false, MessageNumber::DiskReadError},
      {EIO, true, MessageNumber::DiskWriteError},        {ENOSPC, true, MessageNumber::DiskWriteError},
      {EROFS, true, MessageNumber::DiskWriteProtected},  {ENOMEM, false, MessageNumber::OtherSystemError},
      {EFBIG, true, MessageNumber::DiskWriteError},
  };
  for (const Case& c : cases) EXPECT_EQ(FileErrorNumber(SystemError{c.Errno}, c.Writing), c.Message) << c.Errno;
  // The numbers the platform gives without the table at hand.
  EXPECT_EQ(OtherSystemErrorNumber, MessageNumber::OtherSystemError);
  EXPECT_EQ(OutputIsInputNumber, MessageNumber::OutputIsInput);
}

}  // namespace
}  // namespace valdo
