/*
 * Checks valdo-informe's list reports and its command line. The fixture writes a list study to
 * ESTUDIO.TRN and ESTUDIO.PRT inside a temporary current directory, and TearDown checks that both
 * files are byte for byte unchanged. The first test drives the editor's Print key into a
 * MemoryPrinter and compares those bytes with the tool's --cp437 output and with their UTF-8
 * conversion. The other tests cover usage errors (status 2), unreadable files (status 1), the
 * --help text, option parsing through a private InformeRow table given to RunInformeTable, and the
 * built program run through popen.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "reports/printing/ListReportCommands.h"
#include "editing/EditingFixture.h"
#include "editing/ListPanels.h"
#include "editing/Pickers.h"
#include "files/FileCommands.h"
#include "formats/PartitionFile.h"
#include "formats/TranscriptionFile.h"
#include "informe/Informe.h"
#include "platform/Printer.h"
#include "reports/ListStudy.h"
#include "reports/Utf8Report.h"
#include "support/FileBytes.h"
#include "support/InformeRun.h"
#include "support/TempDir.h"

namespace valdo {

namespace {

namespace fs = std::filesystem;

using test::Informe;
using test::Outcome;

// The study in a temporary directory that is the current directory.
struct InformeTest : ::testing::Test {
  // The current directory changes before the study is written, so both files land in Temp.Root.
  void SetUp() override {
    Previous = fs::current_path();
    fs::current_path(Temp.Root);
    const Model study = test::ListStudy();
    ASSERT_EQ(WriteTranscription("ESTUDIO.TRN", study), 0);
    ASSERT_EQ(WritePartitions("ESTUDIO.PRT", study), 0);
    // These bytes are the reference that TearDown compares against after every test.
    TrnBytes = test::ReadBytes("ESTUDIO.TRN");
    PrtBytes = test::ReadBytes("ESTUDIO.PRT");
  }
  void TearDown() override {
    // Nothing ever writes to a study file.
    EXPECT_EQ(test::ReadBytes(Temp.Root / "ESTUDIO.TRN"), TrnBytes);
    EXPECT_EQ(test::ReadBytes(Temp.Root / "ESTUDIO.PRT"), PrtBytes);
    fs::current_path(Previous);
  }
  test::TempDir Temp{"valdo-informe"};
  fs::path Previous;
  std::string TrnBytes, PrtBytes;
};

}  // namespace

// Each report gives the bytes that Alt+P in its window sends to the printer
// after the same files were opened (the names held as absolute paths).
TEST_F(InformeTest, EachReportIsWhatTheWindowPrints) {
  test::EditorApp t;
  // The list windows print through these functions, which the editor fixture does not set on its
  // own.
  t.App.ListReports = {.CodeList = PrintCodeList,
                       .SubjectList = PrintSubjectList,
                       .TranscriptionSheet = PrintTranscriptionSheet,
                       .PartitionList = PrintPartitionList};
  // The canonical root spells the same study in different ways, and each spelling must give the
  // window's bytes: a plain relative name, "./ESTUDIO.TRN", and an absolute path that climbs out
  // of the temporary directory and back in.
  const std::string root = fs::canonical(Temp.Root).string();
  ASSERT_TRUE(OpenTranscriptionFile(t.App, root + "/ESTUDIO.TRN"));
  ASSERT_TRUE(OpenPartitionFile(t.App, root + "/ESTUDIO.PRT"));

  struct Case {
    std::vector<std::string> Arguments;
    std::function<void(Application&)> Pick;
  } cases[] = {
      {{"codigos", "ESTUDIO.TRN"},
       [](Application& app) { PickCatalogEntry(app, First(app.Model.Codes), CodePanel, CatalogKind::Codes); }},
      {{"sujetos", "./ESTUDIO.TRN"},
       [](Application& app) {
         PickCatalogEntry(app, First(app.Model.Subjects), SubjectPanel, CatalogKind::Subjects);
       }},
      {{"transcripcion", root + "/../" + fs::path(root).filename().string() + "/ESTUDIO.TRN"},
       [](Application& app) { PickRecord(app, First(app.Model.Transcript), TranscriptPanel); }},
      {{"particiones", "ESTUDIO.TRN", "ESTUDIO.PRT"},
       [](Application& app) { PickPartition(app, First(app.Model.Partitions), TranscriptPanel); }},
  };
  // Each case gets a fresh printer. The Print key and Esc are queued before Pick opens the window,
  // so the window prints its report and then closes when it reads the keyboard.
  for (Case& c : cases) {
    MemoryPrinter printer;
    t.App.PrinterChannel = &printer;
    t.Keyboard.TypeExtended(keys::Print);
    t.Esc();
    c.Pick(t.App);
    // An empty printout would make the comparisons below pass for nothing.
    ASSERT_FALSE(printer.Bytes.empty()) << c.Arguments[0];

    std::vector<std::string> raw = c.Arguments;
    // With --cp437 the tool must give the printer's raw bytes. Without it, the output must be
    // Utf8Report of those same bytes, with nothing on standard error.
    raw.push_back("--cp437");
    const Outcome cp437 = Informe(raw);
    EXPECT_EQ(cp437.Status, 0) << cp437.Err;
    EXPECT_EQ(cp437.Out, printer.Bytes) << c.Arguments[0];
    const Outcome utf8 = Informe(c.Arguments);
    EXPECT_EQ(utf8.Status, 0) << utf8.Err;
    EXPECT_EQ(utf8.Out, Utf8Report(printer.Bytes)) << c.Arguments[0];
    EXPECT_EQ(utf8.Err, "");
  }
}

// Every usage error must put its exact message on standard error and leave standard output empty.
// A wrong count of files shows the expected command form, and an option given after the files is
// still checked against the report.
TEST_F(InformeTest, UsageErrorsEndWithStatusTwo) {
  struct Case {
    std::vector<std::string> Arguments;
    std::string Message;
  } cases[] = {
      {{}, "valdo-informe: falta el INFORME (valdo-informe --help)\n"},
      {{"frecuencia", "ESTUDIO.TRN"}, "valdo-informe: informe desconocido: frecuencia (valdo-informe --help)\n"},
      {{"codigos"}, "valdo-informe: faltan ficheros: valdo-informe codigos ESTUDIO.TRN\n"},
      {{"particiones", "ESTUDIO.TRN"},
       "valdo-informe: faltan ficheros: valdo-informe particiones ESTUDIO.TRN ESTUDIO.PRT\n"},
      {{"codigos", "ESTUDIO.TRN", "ESTUDIO.PRT"}, "valdo-informe: sobran ficheros: valdo-informe codigos ESTUDIO.TRN\n"},
      {{"codigos", "--sujeto", "ANA", "ESTUDIO.TRN"}, "valdo-informe: el informe codigos no admite la opción --sujeto\n"},
      {{"codigos", "--intervalo", "x", "ESTUDIO.TRN"},
       "valdo-informe: el informe codigos no admite la opción --intervalo\n"},
      {{"codigos", "--color", "ESTUDIO.TRN"}, "valdo-informe: opción desconocida: --color (valdo-informe --help)\n"},
      {{"codigos", "ESTUDIO.TRN", "--codigo"}, "valdo-informe: el informe codigos no admite la opción --codigo\n"},
  };
  for (const Case& c : cases) {
    const Outcome run = Informe(c.Arguments);
    EXPECT_EQ(run.Status, 2) << c.Message;
    EXPECT_EQ(run.Err, c.Message);
    EXPECT_EQ(run.Out, "");
  }
}

TEST_F(InformeTest, FilesThatCannotBeReadEndWithStatusOne) {
  // A file without the transcription header, and a directory named like a study, give the other
  // two failure messages.
  test::WriteBytes(Temp.Root / "OTRO.TRN", "no es un estudio\r\n");
  fs::create_directory(Temp.Root / "CARPETA.TRN");
  struct Case {
    std::vector<std::string> Arguments;
    std::string Message;
  } cases[] = {
      {{"codigos", "FALTA.TRN"}, "valdo-informe: FALTA.TRN: Fichero no encontrado\n"},
      {{"codigos", "OTRO.TRN"},
       "valdo-informe: OTRO.TRN: El fichero no contiene una transcripción hecha por este programa\n"},
      {{"sujetos", "CARPETA.TRN"}, "valdo-informe: CARPETA.TRN: Acceso a fichero denegado\n"},
      {{"particiones", "ESTUDIO.TRN", "FALTA.PRT"}, "valdo-informe: FALTA.PRT: Fichero no encontrado\n"},
  };
  for (const Case& c : cases) {
    const Outcome run = Informe(c.Arguments);
    // Files that are missing, foreign, or unreadable end with status 1, not the usage status 2.
    EXPECT_EQ(run.Status, 1) << c.Message;
    EXPECT_EQ(run.Err, c.Message);
    EXPECT_EQ(run.Out, "");
  }
}

TEST_F(InformeTest, HelpListsEveryReportWithItsFiles) {
  const Outcome run = Informe({"--help"});
  EXPECT_EQ(run.Status, 0);
  // The help must show every row of InformeTable, with its name followed by the study file and
  // with its help text.
  for (const InformeRow& row : InformeTable()) {
    EXPECT_NE(run.Out.find("  " + std::string(row.Name) + " ESTUDIO.TRN"), std::string::npos) << row.Name;
    EXPECT_NE(run.Out.find(std::string(row.Help)), std::string::npos) << row.Name;
  }
  // The one report that takes two files must show both of them.
  EXPECT_NE(run.Out.find("particiones ESTUDIO.TRN ESTUDIO.PRT"), std::string::npos);
  // --help placed after a report and its file still prints only the same help text.
  EXPECT_EQ(Informe({"codigos", "ESTUDIO.TRN", "--help"}).Out, run.Out);
}

// The shared options, through a row that takes them all and prints what it
// was given.
TEST_F(InformeTest, OptionsAreCheckedAgainstTheStudy) {
  // A one-row table, "eco", accepts every shared option and two transcription files. Its report
  // echoes the parsed choices, so the parsing can be seen apart from any real report.
  const std::vector<InformeRow> table = {
      {"eco", {InformeFile::Transcription, InformeFile::SecondTranscription},
       OptionSubject | OptionTwoCodes | OptionPairs | OptionInterval, "todas las opciones",
       [](InformeInput& in) {
         ReportDocument doc;
         doc.Title = "eco";
         const InformeChoices& c = in.Choices;
         AddLine(doc, "sujeto=" + c.Subject.value_or("-"));
         for (const std::string& code : c.Codes) AddLine(doc, "codigo=" + code);
         for (const InformePair& pair : c.Pairs) AddLine(doc, "par=" + pair.Code + ":" + pair.Subject);
         AddLine(doc, "intervalo=" + (c.Interval ? std::to_string(*c.Interval) : std::string("-")));
         AddLine(doc, "segundo=" + in.Files.at(1));
         return doc;
       }},
  };
  // Runs the private table in process and packs the status and both streams into an Outcome, just
  // like test::Informe.
  auto run = [&](const std::vector<std::string>& arguments) {
    std::ostringstream out, err;
    const int status = RunInformeTable(table, arguments, out, err);
    return Outcome{status, out.str(), err.str()};
  };
  const std::string root = fs::canonical(Temp.Root).string();
  // Keys as the pickers take them: padded to 4 ("SAL" is "SAL ").
  const Outcome good = run({"eco", "ESTUDIO.TRN", "--sujeto", "ANA", "--codigo", "SAL", "--codigo", "HARD", "--par",
                            ":LUIS", "--par", "ACEN:", "--intervalo", "2.5", "OTRO.TRN"});
  EXPECT_EQ(good.Status, 0) << good.Err;
  // Subject and code keys come back padded to four characters. Pairs with one empty side pass
  // through as given. The interval is printed by std::to_string with six decimals, and the second
  // file appears as an absolute path under the root. Every report line ends in CRLF.
  EXPECT_NE(good.Out.find("sujeto=ANA \r\ncodigo=SAL \r\ncodigo=HARD\r\npar=:LUIS\r\npar=ACEN:\r\n"
                          "intervalo=2.500000\r\nsegundo=" + root + "/OTRO.TRN\r\n"),
            std::string::npos)
      << good.Out;

  // These cases cover keys longer than four characters, and interval text that is not plain
  // decimal with at most two decimals. They also cover intervals above 359999.99 seconds, an
  // option given more times than allowed (once for --sujeto and --intervalo, twice for --codigo
  // and --par), a pair without a colon, and an option with no value.
  struct Case {
    std::vector<std::string> Extra;
    std::string Message;
  } cases[] = {
      {{"--sujeto", "NADA"}, "sujeto desconocido: NADA"},
      {{"--codigo", "ZZZ"}, "código desconocido: ZZZ"},
      {{"--par", "SAL:NADA"}, "sujeto desconocido: NADA"},
      // A longer key would be cut into another key, not refused.
      {{"--sujeto", "ANAIS"}, "clave no válida: ANAIS (hasta 4 caracteres)"},
      {{"--codigo", "SALTA"}, "clave no válida: SALTA (hasta 4 caracteres)"},
      {{"--par", "SAL:ANAIS"}, "clave no válida: ANAIS (hasta 4 caracteres)"},
      {{"--codigo", "S\xC5\x82"}, "clave no válida: S\xC5\x82 (hasta 4 caracteres)"},
      {{"--intervalo", "0x10"}, "número no válido: 0x10"},
      {{"--intervalo", "1.005"}, "número no válido: 1.005"},
      {{"--intervalo", "1."}, "número no válido: 1."},
      {{"--intervalo", "+3"}, "número no válido: +3"},
      {{"--intervalo", "1e13"}, "número no válido: 1e13"},
      {{"--intervalo", "360000"}, "intervalo demasiado largo: 360000 (como mucho 359999.99 segundos, 99:59:59.99)"},
      {{"--intervalo", "10000000000000"},
       "intervalo demasiado largo: 10000000000000 (como mucho 359999.99 segundos, 99:59:59.99)"},
      {{"--intervalo", "optimo", "--intervalo", "2"}, "--intervalo se da una sola vez"},
      {{"--intervalo", "2", "--intervalo", "2"}, "--intervalo se da una sola vez"},
      {{"--par", "ZZZ:"}, "código desconocido: ZZZ"},
      {{"--par", "SAL"}, "par no válido: SAL (CÓDIGO:SUJETO)"},
      {{"--intervalo", "dos"}, "número no válido: dos"},
      {{"--intervalo", "-1"}, "número no válido: -1"},
      {{"--intervalo", "1e999"}, "número no válido: 1e999"},
      {{"--intervalo", ""}, "número no válido: "},
      {{"--codigo", "SAL", "--codigo", "SAL", "--codigo", "SAL"}, "demasiadas veces --codigo"},
      {{"--par", ":", "--par", ":", "--par", ":"}, "demasiadas veces --par"},
      {{"--sujeto", "ANA", "--sujeto", "ANA"}, "--sujeto se da una sola vez"},
      {{"--sujeto"}, "falta el valor de --sujeto"},
  };
  for (const Case& c : cases) {
    // The bad options follow both files, so options placed after the files are parsed as well.
    std::vector<std::string> arguments = {"eco", "ESTUDIO.TRN", "OTRO.TRN"};
    arguments.insert(arguments.end(), c.Extra.begin(), c.Extra.end());
    const Outcome bad = run(arguments);
    EXPECT_EQ(bad.Status, 2) << c.Message;
    EXPECT_EQ(bad.Err, "valdo-informe: " + c.Message + "\n");
    EXPECT_EQ(bad.Out, "");
  }
}

// The program itself: the bytes reach standard output unchanged with
// --cp437, and a usage error gives status 2 with nothing on standard output.
TEST_F(InformeTest, ProgramWritesToStandardOutput) {
  // The program built next to the tests, run as a separate process through the shell.
  const std::string program = std::string(VALDO_BINARY_DIR) + "/valdo-informe";
  auto shell = [&](const std::string& command) {
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    char buffer[4096];
    // Reads the pipe until fread returns 0, at end of output.
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
    const int status = pclose(pipe);
    // WEXITSTATUS takes the program's exit code out of the wait status that pclose returns.
    return std::make_pair(WEXITSTATUS(status), output);
  };
  // The path is quoted for the shell, and standard error is discarded so that only standard output
  // is compared.
  const auto [status, bytes] = shell("'" + program + "' transcripcion --cp437 ESTUDIO.TRN 2>/dev/null");
  EXPECT_EQ(status, 0);
  EXPECT_EQ(bytes, Informe({"transcripcion", "ESTUDIO.TRN", "--cp437"}).Out);
  // An unknown report name is a usage error, and the program must print nothing on standard
  // output.
  const auto [usage, nothing] = shell("'" + program + "' nada ESTUDIO.TRN 2>/dev/null");
  EXPECT_EQ(usage, 2);
  EXPECT_EQ(nothing, "");
}

}  // namespace valdo
