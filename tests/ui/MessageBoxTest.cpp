#include <gtest/gtest.h>

#include "platform/Keys.h"
#include "support/TestApp.h"
#include "ui/MessageBox.h"
#include "model/Messages.h"

namespace valdo {
namespace {

using test::TestApp;

TEST(Messages, CatalogueTextsAreCodePage437) {
  EXPECT_EQ(MessageText(354), "Fichero de ayuda VALDO.HLP no encontrado");
  EXPECT_EQ(MessageText(302), "No hay c\xA2" "digos introducidos");
  EXPECT_EQ(MessageText(-14), "N\xA3mero de fuente no v\xA0lido");
  EXPECT_EQ(MessageText(321, "ENSAYO.TRN"),
            "El fichero ENSAYO.TRN ha sido modificado. \xA8Quiere grabarlo? (S/N)");
}

TEST(Messages, UnknownNumbersGetTheCatchAllText) {
  const std::string catchAll = "Error general de proceso. Ll\xA0menos: soporte@example.org";
  for (int number : {0, 1, 313, 500, -6, 159})
    EXPECT_EQ(MessageText(number), catchAll) << number;
}

// A file operation's error that has no text (a name too long for the file
// system, for one) still tells its number.
TEST(Messages, FileErrorsWithoutATextShowTheirNumber) {
  for (int number : {36, 40, 157})
    EXPECT_EQ(MessageText(number), "Error de fichero n\xA3mero " + std::to_string(number)) << number;
  EXPECT_EQ(MessageText(158), "Sector no encontrado");
}

TEST(MessageBox, ShortTextCentresTheBoxOnColumn40) {
  // "Calculando a" is 12 characters: d = 33, frame from column 32 to 47.
  TestApp t;
  MessageBox(t.App, 372, false);
  EXPECT_EQ(t.At(32, 17, 1), "┌");
  EXPECT_EQ(t.At(47, 21, 1), "┘");
  EXPECT_EQ(t.At(34, 18, 12), "Calculando a");
  EXPECT_EQ(t.Attr(34, 18), Attribute(14, 4));
  EXPECT_EQ(t.Attr(32, 17), Attribute(15, 4));
  EXPECT_EQ(t.Attr(48, 18), Attribute(8, 0));
  EXPECT_EQ(t.Attr(33, 22), Attribute(8, 0));
  EXPECT_EQ(t.Attr(48, 22), Attribute(8, 0));
  EXPECT_EQ(t.Attr(49, 22), 7);
  EXPECT_EQ(t.Grid.Cursor, CursorShape::Hidden);
  EXPECT_EQ(t.Keyboard.Reads, 0);

  // Waiting, it adds the prompt, reads a key and takes the screen back.
  TestApp u;
  const ScreenSnapshot before = SaveScreen(u.App);
  u.Key('x');
  MessageBox(u.App, 372, true);
  EXPECT_EQ(u.Grid.Cells, before.Cells);
  EXPECT_TRUE(u.Keyboard.ScriptDone());
}

TEST(MessageBox, PromptStartsAtColumn33WhateverTheWidth) {
  TestApp t;
  EXPECT_THROW(MessageBox(t.App, 324, true), ScriptExhausted);  // "Seleccione un código", 20
  EXPECT_EQ(t.At(33, 20, 15), "Pulse Una Tecla") << t.Dump(16, 22);
  EXPECT_EQ(t.Attr(33, 20), Attribute(15, 4));
  // L = 20, d = 29: frame from 28 to 51.
  EXPECT_EQ(t.At(28, 17, 1), "┌");
  EXPECT_EQ(t.At(51, 17, 1), "┐");
}

TEST(MessageBox, ALongFileNameGivesWayInTheMiddleSoTheQuestionStaysWhole) {
  TestApp t;
  t.App.TranscriptionFileName = std::string(20, 'A') + std::string(20, 'Z') + ".TRN";
  MessageBox(t.App, 321, false);
  // L = 75, d = 2: frame 1 to 79, shadow to 80.
  EXPECT_EQ(t.At(1, 17, 1), "┌");
  EXPECT_EQ(t.At(79, 17, 1), "┐");
  EXPECT_EQ(t.Attr(80, 18), Attribute(8, 0));
  EXPECT_EQ(t.At(3, 18, 75), "El fichero AAAAAAAA...ZZZZZ.TRN ha sido modificado. ¿Quiere grabarlo? (S/N)");
}

TEST(Messages, TheFileNameOfMessage321IsShortenedOnlyWhenTheQuestionWouldNotFit) {
  const std::string question = " ha sido modificado. \xA8Quiere grabarlo? (S/N)";
  struct Case {
    std::string Name, Shown;
  } cases[] = {
      {"", ""},
      {std::string(20, 'n'), std::string(20, 'n')},  // exactly 75 characters
      {"abcdefghij" "klmnopqrstu", "abcdefgh...mnopqrstu"},
      {std::string(255, 'x') + "FIN.TRN", "xxxxxxxx...xxFIN.TRN"},
  };
  for (const Case& c : cases) {
    const std::string text = MessageText(321, c.Name);
    EXPECT_EQ(text, "El fichero " + c.Shown + question) << c.Name;
    EXPECT_LE(text.size(), MessageLimit) << c.Name;
  }
}

TEST(MessageBox, WaitingConsumesAWholeExtendedKey) {
  TestApp t;
  t.Extended(keys::F1);
  MessageBox(t.App, 2, true);
  EXPECT_TRUE(t.Keyboard.ScriptDone());
}

TEST(AskQuestion, ReadsUntilAnAcceptedAnswerAndRestores) {
  TestApp t;
  const ScreenSnapshot before = SaveScreen(t.App);
  // Del's second code is the code of "S": an extended key is never an answer.
  t.Key('x').Extended(keys::Del).Extended(keys::Up).Key(keys::Esc).Key('n');
  EXPECT_EQ(AskQuestion(t.App, 305, YesNo), 'n');
  EXPECT_EQ(t.Grid.Cells, before.Cells);

  t.Key('q').Key(keys::Esc);
  EXPECT_EQ(AskQuestion(t.App, 305, YesNoEsc), keys::Esc);
  t.Key('S');
  EXPECT_TRUE(IsYes(AskQuestion(t.App, 305, YesNoEsc)));
}

}  // namespace
}  // namespace valdo
