// The real valdo in a pseudo-terminal: codes, subjects and records typed in,
// one record captured against the running clock, and the saved file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "e2e/PtyScreen.h"
#include "support/FileBytes.h"
#include "support/TempDir.h"

namespace valdo {

namespace {

using e2e::PtyScreen;
namespace send = e2e::send;
namespace fs = std::filesystem;

// Del is the terminal's Delete key sequence; SaveAs sends twelve of them to clear the name field.
const std::string Up(send::Up), Down(send::Down), Left(send::Left), Right(send::Right), Enter(send::Enter), Esc(send::Esc),
    Tab("\t"), Del("\x1b[3~");

// Each test starts valdo with no study open and the About box passed, in its own temporary
// directory.
struct EditingTest : ::testing::Test {
  void SetUp() override {
    // Dir is the program's directory, so the files it saves and lists are the temporary ones.
    ASSERT_TRUE(Pty.Start(VALDO_BINARY_DIR "/valdo", {}, {"VALDO_FREE_MEMORY=654321", "VALDO_PRINTER=/dev/null"},
                          Dir.string()));
    ASSERT_TRUE(Pty.WaitForText("VALDOMERICUS  v2.0")) << Pty.ScreenText();
    // A space dismisses the About box, and the wait for its banner to vanish keeps the first test
    // key from landing on it.
    Pty.SendKeys({" "});
    ASSERT_TRUE(Pty.WaitUntilGone("VALDOMERICUS  v2.0")) << Pty.ScreenText();
  }

  void Keys(const std::vector<std::string>& keys) { Pty.SendKeys(keys); }
  // The text is sent in one piece, and the test then waits for the screen to settle before the
  // next key.
  void Type(const std::string& text) {
    Pty.Send(text);
    Pty.WaitStable(100);
  }
  // An ASSERT inside a helper returns only from the helper, so the calling test goes on. On
  // failure it shows what stands at that spot, as wide as the text expected, and the whole screen.
  void Expect(int column, int row, const std::string& text) {
    ASSERT_TRUE(Pty.WaitForTextAt(column, row, text))
        << "at " << column << "," << row << ": \"" << Pty.Text(column, row, static_cast<int>(text.size()))
        << "\"\n"
        << Pty.ScreenText();
  }
  // The file is read as raw bytes, so the CR LF line ends and code page bytes are compared
  // exactly.
  std::string File(const std::string& name) { return test::ReadBytes(Dir / name); }
  // From the sub-menu of the codes (at item Nuevo), one new entry.
  void NewEntry(const std::string& key, const std::string& description) {
    // Enter on Nuevo opens the entry, Enter after the key moves to the description, and the last
    // Enter stores it.
    Keys({Enter});
    Type(key);
    Keys({Enter});
    Type(description);
    Keys({Enter});
  }
  // From the pull-down of " Ficheros ": Grabar como.., the name typed over
  // the one shown.
  void SaveAs(const std::string& name) {
    // This checks that the Ficheros pull-down is open with Abrir.. first before the three Downs
    // reach Grabar como...
    Expect(5, 3, " Abrir..        ");
    Keys({Down, Down, Down, Enter});
    Expect(33, 7, " Grabar Como ");
    Keys(std::vector<std::string>(12, Del));
    Type(name);
    Keys({Enter});
    // The test reads the file only after the dialog has closed.
    ASSERT_TRUE(Pty.WaitUntilGone(" Grabar Como ")) << Pty.ScreenText();
  }

  // Removed once the program running in it has gone.
  test::TempDir Temp{"valdo-e2e-editing"};
  const fs::path& Dir = Temp.Root;
  PtyScreen Pty;
};

// The observation clock's value as the record line and the clock line hold it.
std::string StampOf(const std::string& shown) {
  std::string digits;
  for (char c : shown)
    if (c >= '0' && c <= '9') digits.push_back(c);
  return digits;
}

}  // namespace

TEST_F(EditingTest, CataloguesARecordByHandOneCapturedLiveAndTheSavedFile) {
  Keys({Right, Enter, Enter});  // " Ventanas ", " Codigos       ► "
  Expect(16, 5, " Nuevo     ");
  NewEntry("A", "alfa");
  Expect(3, 5, "A   │alfa");
  NewEntry("B", "beta");
  Expect(3, 6, "B   │beta");
  Keys({Esc, Down, Enter});  // " Sujetos       ► "
  Expect(16, 6, " Nuevo     ");
  NewEntry("S1", "uno");
  Expect(3, 20, "S1  │uno");

  Keys({Esc, Down, Enter});  // " Transcripción ► "
  Expect(16, 7, " Empezar       ");
  Keys({Down, Down, Down, Down, Enter});  // " Añadir        "
  Expect(44, 6, " Transcripción Nuevo ");
  // The four two-digit fields are hours, minutes, seconds and hundredths, which gives the
  // 00:01:02.03 checked below.
  Type("00");
  Keys({Enter});
  Type("01");
  Keys({Enter});
  Type("02");
  Keys({Enter});
  Type("03");
  Keys({Enter});
  Type("A   ");
  Keys({Enter});
  // B goes in the field after A, and the saved line holds it as "A   B       S1".
  Type("B   ");
  Keys({Enter, Enter});
  Type("S1  ");
  Keys({Enter, Enter, Enter});
  Type("hola");
  Keys({Enter});
  Expect(34, 5, "00:01:02.03│A   │S1  │hola");

  Keys({Up, Up, Up, Up, Enter});  // " Empezar       "
  Expect(16, 18, "TIEMPO EN MARCHA  <ESC> Abandona  <otra> Detiene");
  // The clock runs on row 1 while the message is shown.
  ASSERT_TRUE(Pty.WaitFor([&] { return StampOf(Pty.Text(60, 1, 11)) >= "00000030"; })) << Pty.ScreenText();
  // Any key other than Esc stops the clock and opens the real-time record dialog, which shows the
  // stopped time on row 9.
  Keys({Enter});
  Expect(37, 6, " Transcripciones en tiempo real ");
  const std::string captured = StampOf(Pty.Text(50, 9, 11));
  ASSERT_EQ(captured.size(), 8u) << Pty.ScreenText();
  EXPECT_GE(captured, "00000030");
  EXPECT_LT(captured, "00010000");
  Keys({Enter, Enter, Enter, Enter, Tab});  // the codes picker, on A
  Expect(40, 6, " Actual Código :");
  Keys({Enter, Enter, Enter});
  Type("S1  ");
  Keys({Enter, Enter, Enter});
  Type("en vivo");
  Keys({Enter});
  // Once the record is stored, the program asks to restart the time; a space restarts it and Esc
  // then leaves.
  Expect(15, 18, "Atención !! Para volver a poner el tiempo en marcha");
  Keys({" "});
  Expect(16, 18, "TIEMPO EN MARCHA");
  Keys({Esc});
  ASSERT_TRUE(Pty.WaitUntilGone("TIEMPO EN MARCHA")) << Pty.ScreenText();
  const std::string clock = StampOf(Pty.Text(60, 1, 11));
  // The clock after leaving is no earlier than the captured stamp, and it is saved as the file's
  // last line.
  EXPECT_GE(clock, captured);

  Expect(16, 7, " Empezar       ");
  Keys({Esc});
  Expect(15, 5, " Transcripción ► ");
  Keys({Left});  // the pull-down of " Ficheros "
  SaveAs("ESTUDIO.TRN");

  // The live record, stamped under one minute, comes before the hand-typed 00:01:02.03 one.
  const std::string expected =
      "#{VALDOMERICUS ver. 2.0.}#\r\n"
      "#{Fichero de transcipciones}#\r\n"
      "A   alfa\r\n"
      "B   beta\r\n"
      "#{Fin Lista}#\r\n"
      "S1  uno\r\n"
      "#{Fin Lista}#\r\n" +
      captured + "A           S1          en vivo\r\n" +
      "00010203A   B       S1          hola\r\n"
      "#{Fin Lista}#\r\n" +
      clock + "\r\n";
  EXPECT_EQ(File("ESTUDIO.TRN"), expected) << Pty.ScreenText();
}

TEST_F(EditingTest, AnObservationOf231CharactersSurvivesSaveAndReopen) {
  Keys({Right, Enter, Enter});
  NewEntry("A", "alfa");
  Keys({Esc, Down, Enter});
  NewEntry("S1", "uno");
  Keys({Esc, Down, Enter, Down, Down, Down, Down, Enter});  // " Añadir        "
  Expect(44, 6, " Transcripción Nuevo ");
  // The four time fields are left empty, which gives 00:00:00.00.
  Keys({Enter, Enter, Enter, Enter});
  Type("A   ");
  Keys({Enter, Enter, Enter});
  Type("S1  ");
  Keys({Enter, Enter, Enter});
  std::string observation;
  // The observation is cut to 231 bytes, and each UTF-8 ñ counts as two of them.
  for (int i = 0; observation.size() < 231; ++i) observation += "Niño " + std::to_string(i) + " ";
  observation.resize(231);
  Type(observation);
  Keys({Enter});
  // Only the start of the observation fits on the row.
  Expect(34, 5, "00:00:00.00│A   │S1  │Niño 0 Niño 1 Niño 2 Niñ");
  Keys({Esc, Left});
  SaveAs("LARGA.TRN");

  const std::string saved = File("LARGA.TRN");
  const std::string line = "00000000A           S1          " + observation + "\r\n";
  std::string cp437Line = line;
  // Each two-byte UTF-8 ñ becomes the single code page 437 byte 0xA4, as the file on disk holds
  // it.
  for (std::size_t at; (at = cp437Line.find("ñ")) != std::string::npos;) cp437Line.replace(at, 2, "\xA4");
  EXPECT_NE(saved.find(cp437Line), std::string::npos) << saved;

  Keys({Enter});                      // the bar at rest: Ficheros on Grabar como..
  Expect(5, 3, " Abrir..        ");
  Keys({Up, Up, Up, Enter});          // Abrir..: the mask, then the file list
  Expect(22, 8, "Máscara de archivos");
  Keys({Enter});
  Expect(23, 11, "LARGA.TRN");
  Keys({Enter});
  ASSERT_TRUE(Pty.WaitUntilGone("Máscara de archivos")) << Pty.ScreenText();
  EXPECT_NE(Pty.RowText(2).find("LARGA.TRN"), std::string::npos) << Pty.ScreenText();
  Expect(34, 5, "00:00:00.00│A   │S1  │Niño 0 Niño 1 Niño 2 Niñ");
  Keys({Enter});  // Ficheros on Abrir..
  SaveAs("COPIA.TRN");
  // Saving the reopened study byte for byte the same shows the long observation was read back
  // unchanged.
  EXPECT_EQ(File("COPIA.TRN"), saved);
}

}  // namespace valdo
