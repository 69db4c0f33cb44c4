/*
 * Tests cnv1to2, which turns version-1 transcription files into version-2 ones, first through
 * RunConverter with a fixed memory gauge and then as the built program run by a shell. The fixture
 * writes inputs to a temporary directory, converts in.TRN to out.TRN and keeps the exit status in
 * Status. Each check then compares the console text, the status and the output bytes. The cases
 * cover a whole study, edge cases of short or odd input, every failure message, low memory, output
 * onto the input, a read error and exit statuses under a file size limit.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "converter/Converter.h"
#include "converter/Version1File.h"
#include "platform/Memory.h"
#include "support/FailingSource.h"
#include "support/FileBytes.h"
#include "support/Lines.h"
#include "support/TempDir.h"

namespace valdo {
namespace {

using test::FailingSource;
using test::Lines;

// The banner printed before anything else; it ends with the version-2 signature and a blank line.
const std::string Banner =
    "Utilidad de conversion de ficheros de VALDOMERICUS v1.x a VALDOMERICUS v2.x\n"
    "#{VALDOMERICUS ver. 2.0.}#\n\n";
// The console text of a complete successful run, with no final newline.
const std::string Success =
    "Leyendo fichero origen  Codigos.  Sujetos. Transcripcion.\n"
    "Escribiendo fichero destino Codigos. Sujetos. Transcripcion.";
// The two header lines; only the version number differs between them.
const std::string V1Header = Lines({"#{VALDOMERICUS ver. 1.0.}#", "#{Fichero de transcipciones}#"});
const std::string V2Header = Lines({"#{VALDOMERICUS ver. 2.0.}#", "#{Fichero de transcipciones}#"});

// A version-2 record line with one pair.
std::string V2Record(std::string time, std::string code, std::string subject, std::string observation = "") {
  // Code and subject are padded to four characters and each is followed by eight blanks, the
  // layout the converter writes.
  code.resize(4, ' ');
  subject.resize(4, ' ');
  return time + code + std::string(8, ' ') + subject + std::string(8, ' ') + observation;
}

class ConverterTest : public ::testing::Test {
 protected:
  std::string Path(const std::string& name) const { return Temp.Path(name); }
  void Put(const std::string& name, const std::string& bytes) const { test::WriteBytes(Path(name), bytes); }
  bool Exists(const std::string& name) const { return access(Path(name).c_str(), F_OK) == 0; }
  std::string Contents(const std::string& name) const { return test::ReadBytes(Path(name)); }

  // Runs the converter on a version-1 text; returns the console text.
  std::string Convert(const std::string& input, std::uint64_t freeBytes = 1u << 30) {
    Put("in.TRN", input);
    // Any earlier out.TRN is removed, so a failed run cannot leave old output that looks freshly
    // written.
    std::remove(Path("out.TRN").c_str());
    return Run({Path("in.TRN"), Path("out.TRN")}, freeBytes);
  }
  // The console text; the exit status is kept in Status.
  std::string Run(const std::vector<std::string>& arguments, std::uint64_t freeBytes = 1u << 30) {
    // The gauge reports freeBytes as free memory; the default of 1 GiB is far above the floor.
    FixedMemoryGauge memory(freeBytes);
    std::ostringstream console;
    Status = RunConverter(arguments, console, memory);
    return console.str();
  }

  // Holds -1 until a run sets it.
  int Status = -1;

  test::TempDir Temp{"valdo-cnv"};
};

TEST_F(ConverterTest, ConvertsAWholeStudy) {
  // The records arrive out of time order, and two of them share 10000000.
  std::string input = V1Header + Lines({"A   Saluda", "B   Mira", "#{Fin Lista}#", "S1  Nino", "*G  S1  ",
                                        "#{Fin Lista}#", "10000000A   S1  primero", "09000000B   S1  segundo",
                                        "10000000A   *G  tercero", "#{Fin Lista}#", "01020304"});
  EXPECT_EQ(Convert(input), Banner + Success);
  EXPECT_EQ(Status, 0);
  // The output is sorted by time; of the two records at 10000000, the one read later comes first.
  EXPECT_EQ(Contents("out.TRN"),
            V2Header + Lines({"A   Saluda", "B   Mira", "#{Fin Lista}#", "S1  Nino", "*G  S1  ", "#{Fin Lista}#",
                              V2Record("09000000", "B", "S1", "segundo"), V2Record("10000000", "A", "*G", "tercero"),
                              V2Record("10000000", "A", "S1", "primero"), "#{Fin Lista}#", "01020304"}));
}

TEST_F(ConverterTest, EdgeCasesOfTheInput) {
  struct Case {
    const char* What;
    std::vector<std::string> Body;  // after the version-1 header
    std::vector<std::string> Output;  // after the version-2 header
  };
  const std::string longObservation(300, 'o');
  // Each case pairs a version-1 body with its expected version-2 lines. A missing clock becomes
  // 00000000, the clock 9305 becomes 93050000, a repeated code keeps its first description, and a
  // short catalogue line is copied as it is. A 12-character record gets a blank subject, and an
  // observation is cut to 231 characters. When the records run to the end of the file, the last
  // line is lost and no clock is read.
  const std::vector<Case> cases = {
      {"no clock line", {"#{Fin Lista}#", "#{Fin Lista}#", "#{Fin Lista}#"},
       {"#{Fin Lista}#", "#{Fin Lista}#", "#{Fin Lista}#", "00000000"}},
      {"clock of four digits", {"#{Fin Lista}#", "#{Fin Lista}#", "#{Fin Lista}#", "9305"},
       {"#{Fin Lista}#", "#{Fin Lista}#", "#{Fin Lista}#", "93050000"}},
      {"repeated code keeps the first", {"AB  one", "AB  two", "#{Fin Lista}#", "#{Fin Lista}#", "#{Fin Lista}#"},
       {"AB  one", "#{Fin Lista}#", "#{Fin Lista}#", "#{Fin Lista}#", "00000000"}},
      {"short code line", {"AB", "#{Fin Lista}#", "#{Fin Lista}#", "#{Fin Lista}#"},
       {"AB", "#{Fin Lista}#", "#{Fin Lista}#", "#{Fin Lista}#", "00000000"}},
      {"record of 12 characters", {"#{Fin Lista}#", "#{Fin Lista}#", "00000100A   ", "#{Fin Lista}#"},
       {"#{Fin Lista}#", "#{Fin Lista}#", V2Record("00000100", "A", ""), "#{Fin Lista}#", "00000000"}},
      {"observation cut to 231", {"#{Fin Lista}#", "#{Fin Lista}#", "00000100A   S   " + longObservation,
                                  "#{Fin Lista}#"},
       {"#{Fin Lista}#", "#{Fin Lista}#", V2Record("00000100", "A", "S", longObservation.substr(0, 231)),
        "#{Fin Lista}#", "00000000"}},
      {"records to the end of the file lose the last line",
       {"#{Fin Lista}#", "#{Fin Lista}#", "00000100A   S", "00000200A   S"},
       {"#{Fin Lista}#", "#{Fin Lista}#", V2Record("00000100", "A", "S"), "#{Fin Lista}#", "00000000"}},
  };
  for (const Case& c : cases) {
    // The console reports full success in every case; the odd input only shapes the output.
    EXPECT_EQ(Convert(V1Header + Lines(c.Body)), Banner + Success) << c.What;
    EXPECT_EQ(Contents("out.TRN"), V2Header + Lines(c.Output)) << c.What;
  }
}

TEST_F(ConverterTest, EveryFailureRow) {
  const std::string usage =
      Banner + "Numero inadecuado de argumentos\n La sintaxis es:  cnv1to2 fichero_entrada fichero_salida \n";
  Put("in.TRN", V1Header + Lines({"#{Fin Lista}#", "#{Fin Lista}#", "#{Fin Lista}#"}));
  // Zero, one and three arguments all print the usage text, give the usage status and create no
  // output.
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{}, {Path("in.TRN")}, {Path("in.TRN"), Path("out.TRN"), "x"}}) {
    EXPECT_EQ(Run(arguments), usage) << arguments.size();
    EXPECT_EQ(Status, ConverterUsageStatus) << arguments.size();
  }
  EXPECT_FALSE(Exists("out.TRN"));

  // A missing input stops right after the reading message, before any output is opened.
  EXPECT_EQ(Run({Path("missing.TRN"), Path("out.TRN")}),
            Banner + "Leyendo fichero origen\nError de apertura de fichero original\n");
  EXPECT_EQ(Status, ConverterFileStatus);
  EXPECT_FALSE(Exists("out.TRN"));

  const std::string notV1 = Banner + "Leyendo fichero origen\nEl fichero origen no fue generado con VALDOMERICUS v1.x\n";
  // A version-2 file, an empty file and a file holding only the first version-1 line are all
  // rejected as not version 1.
  for (const std::string& input : {V2Header + Lines({"#{Fin Lista}#"}), std::string(),
                                   Lines({"#{VALDOMERICUS ver. 1.0.}#"})}) {
    EXPECT_EQ(Convert(input), notV1) << input;
    EXPECT_EQ(Status, ConverterFileStatus) << input;
  }
  EXPECT_FALSE(Exists("out.TRN"));

  Put("in.TRN", V1Header + Lines({"#{Fin Lista}#", "#{Fin Lista}#", "#{Fin Lista}#"}));
  // An output that cannot be a file is refused at opening: a missing
  // directory, no name at all, a FIFO or a device (which stay as they were).
  ASSERT_EQ(mkfifo(Path("fifo").c_str(), 0644), 0);
  ASSERT_EQ(symlink("/dev/null", Path("device").c_str()), 0);
  // Reading finishes first, and the open error follows the writing message with nothing in
  // between.
  for (const std::string& output : {Path("no/such/out.TRN"), std::string(), Path("fifo"), Path("device")}) {
    EXPECT_EQ(Run({Path("in.TRN"), output}),
              Banner + "Leyendo fichero origen  Codigos.  Sujetos. Transcripcion.\n"
                       "Escribiendo fichero destinoError abriendo el fichero destino\n")
        << output;
    EXPECT_EQ(Status, ConverterFileStatus) << output;
  }
  // After the failed runs the FIFO is still a FIFO and the link is still a link, so neither was
  // replaced.
  struct stat info;
  ASSERT_EQ(stat(Path("fifo").c_str(), &info), 0);
  EXPECT_TRUE(S_ISFIFO(info.st_mode));
  ASSERT_EQ(lstat(Path("device").c_str(), &info), 0);
  EXPECT_TRUE(S_ISLNK(info.st_mode));
}

TEST_F(ConverterTest, MemoryBelowTheFloorLeavesRecordsOutAndGoesOn) {
  // With 4100 bytes free the catalogue entries are kept but the record is left out. The warning
  // follows the reading steps with no line break before it and a blank line after it, and writing
  // still goes on, clock included.
  std::string input = V1Header + Lines({"A   a", "#{Fin Lista}#", "S   s", "#{Fin Lista}#", "00000100A   S",
                                        "#{Fin Lista}#", "00000200"});
  // At exactly the floor catalogue lines still fit; records need more.
  EXPECT_EQ(Convert(input, 4100),
            Banner + "Leyendo fichero origen  Codigos.  Sujetos. Transcripcion."
                     "No hay memoria suficiente para trabajar con tranquilidad\n\n"
                     "Escribiendo fichero destino Codigos. Sujetos. Transcripcion.");
  // The transcription list is empty but still closed by its end marker, and the clock 00000200 is
  // kept.
  EXPECT_EQ(Contents("out.TRN"), V2Header + Lines({"A   a", "#{Fin Lista}#", "S   s", "#{Fin Lista}#",
                                                   "#{Fin Lista}#", "00000200"}));
}

TEST_F(ConverterTest, OutputOverTheInputIsSafe) {
  Put("same.TRN", V1Header + Lines({"A   a", "#{Fin Lista}#", "#{Fin Lista}#", "00000100A   S", "#{Fin Lista}#"}));
  // Converting a file onto itself gives the same output as converting it to a new file.
  EXPECT_EQ(Run({Path("same.TRN"), Path("same.TRN")}), Banner + Success);
  EXPECT_EQ(Contents("same.TRN"), V2Header + Lines({"A   a", "#{Fin Lista}#", "#{Fin Lista}#",
                                                    V2Record("00000100", "A", "S"), "#{Fin Lista}#", "00000000"}));
}

TEST(Version1Reading, ReadErrorIsReportedNotTakenForTheEnd) {
  // The record is never followed by a list end; the reading must be recognised as version 1 and
  // must report error 100 instead of ending quietly.
  FailingSource source(V1Header + Lines({"A   a", "#{Fin Lista}#", "#{Fin Lista}#", "00000100A   S"}));
  Model model;
  // A stream with no buffer throws away the console text.
  std::ostream silent(nullptr);
  Version1Reading reading = ReadVersion1(source, model, silent);
  EXPECT_TRUE(reading.Recognised);
  EXPECT_EQ(reading.Error, 100);
}

// The program's exit status, as a script sees it: a full disk among the
// failures.
TEST_F(ConverterTest, ProgramExitStatusTellsFailureFromSuccess) {
  Put("in.TRN", V1Header + Lines({"#{Fin Lista}#", "#{Fin Lista}#", "#{Fin Lista}#"}));
  struct Case {
    std::string Arguments;
    int Status;
  };
  // Arguments are single-quoted for the shell, and each is paired with the exit status expected
  // for it.
  std::vector<Case> cases = {
      {"", ConverterUsageStatus},
      {"'" + Path("in.TRN") + "'", ConverterUsageStatus},
      {"'" + Path("missing.TRN") + "' '" + Path("out.TRN") + "'", ConverterFileStatus},
      {"'" + Path("in.TRN") + "' '" + Path("no/such/out.TRN") + "'", ConverterFileStatus},
      {"'" + Path("in.TRN") + "' '" + Path("out.TRN") + "'", 0},
  };
  // A file size limit of 1 KiB stands for a full disk: the output of a
  // study of 200 codes does not fit.
  std::vector<std::string> codes;
  // The keys are C0 to C199, padded to four characters (C7 plus two blanks) and followed by
  // "code".
  for (int i = 0; i < 200; ++i) codes.push_back("C" + std::to_string(i) + std::string(4 - std::to_string(i).size() - 1, ' ') + "code");
  codes.insert(codes.end(), {"#{Fin Lista}#", "#{Fin Lista}#", "#{Fin Lista}#"});
  Put("big.TRN", V1Header + Lines(codes));
  cases.push_back({"'" + Path("big.TRN") + "' '" + Path("full.TRN") + "'", ConverterFileStatus});
  // VALDO_BINARY_DIR names the build directory that holds the program.
  const std::string program = std::string(VALDO_BINARY_DIR) + "/cnv1to2";
  for (const Case& c : cases) {
    // ulimit -f 1 caps the size of files the program may write, so the 200-code output cannot be
    // finished; console output is thrown away and only the exit status counts.
    const std::string command = "ulimit -f 1; '" + program + "' " + c.Arguments + " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    // A run ended by a signal fails here, including one ended by the signal for going over the
    // file size limit.
    ASSERT_TRUE(WIFEXITED(status)) << c.Arguments;
    EXPECT_EQ(WEXITSTATUS(status), c.Status) << c.Arguments;
  }
  // The run that fails on the full disk leaves no partial full.TRN behind.
  EXPECT_FALSE(Exists("full.TRN"));
}

}  // namespace
}  // namespace valdo
