/*
 * Runs the importer in-process with an argument vector and two string streams, inside a temporary
 * directory. Each test checks the exit status (0 for done, 1 for a failed import, 2 for a usage
 * error), the exact messages, the bytes of the written study and the directory listing. Entries is
 * the proof that a failing run leaves no output and no stray file behind.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "importer/ImportCommand.h"
#include "support/FileBytes.h"
#include "support/TempDir.h"

namespace valdo {
namespace {

// What one run leaves: the exit status and everything written to standard output and standard
// error.
struct Outcome {
  int Status;
  std::string Out;
  std::string Err;
};

class ImportCommandTest : public ::testing::Test {
 protected:
  std::string Path(const std::string& name) const { return Temp.Path(name); }
  void Put(const std::string& name, const std::string& bytes) const { test::WriteBytes(Path(name), bytes); }
  std::string Contents(const std::string& name) const { return test::ReadBytes(Path(name)); }
  // Names are sorted, so comparisons do not depend on the order in which the directory yields
  // them.
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(Temp.Root)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }
  // RunImporter writes to the two string streams instead of the process's streams, so tests can
  // compare the text exactly.
  Outcome Run(std::vector<std::string> arguments) const {
    std::ostringstream out, err;
    const int status = RunImporter(arguments, out, err);
    return {status, out.str(), err.str()};
  }

  // gtest builds a new fixture for every test, so each test works in its own TempDir.
  test::TempDir Temp{"valdo-importar"};
};

// A three-column header and two records. "A" is short enough to be its own key, while "Saludar"
// needs a generated one.
const std::string Events = "tiempo,codigo,sujeto\n1,A,S\n2,Saludar,S\n";

TEST_F(ImportCommandTest, WritesTheStudyAndSaysWhatItDid) {
  Put("ev.csv", Events);
  const Outcome outcome = Run({Path("ev.csv"), "-o", Path("E.TRN"), "--reloj", "00:00:09.50"});
  EXPECT_EQ(outcome.Status, 0) << outcome.Err;
  // Only the code whose key was generated from its name is listed, as its key, a tab and the name.
  EXPECT_EQ(outcome.Out, "codigo SALU\tSaludar\n");
  EXPECT_NE(outcome.Err.find("2 registros, 2 códigos, 1 sujetos"), std::string::npos) << outcome.Err;
  const std::string study = Contents("E.TRN");
  // The study ends with the --reloj clock as eight digits and CRLF: 00:00:09.50 becomes
  // "00000950\r\n", the last 10 bytes.
  EXPECT_EQ(study.substr(study.size() - 10), "00000950\r\n");
  // Only the input and the study remain, so no other file is left next to the output.
  EXPECT_EQ(Entries(), (std::vector<std::string>{"E.TRN", "ev.csv"}));
}

TEST_F(ImportCommandTest, RefusesToReplaceUnlessAsked) {
  Put("ev.csv", Events);
  Put("E.TRN", "mine");
  // Without --reemplazar, an existing output is refused with status 1 and its bytes stay
  // untouched.
  const Outcome refused = Run({Path("ev.csv"), "-o", Path("E.TRN")});
  EXPECT_EQ(refused.Status, 1);
  EXPECT_NE(refused.Err.find("ya existe"), std::string::npos) << refused.Err;
  EXPECT_EQ(Contents("E.TRN"), "mine");
  const Outcome replaced = Run({"--reemplazar", Path("ev.csv"), "-o", Path("E.TRN")});
  EXPECT_EQ(replaced.Status, 0) << replaced.Err;
  // The first 26 bytes are the study header, which shows the old contents were replaced.
  EXPECT_EQ(Contents("E.TRN").substr(0, 26), "#{VALDOMERICUS ver. 2.0.}#");
}

TEST_F(ImportCommandTest, NeverWritesThroughALinkOrOverWhatIsNotAFile) {
  Put("ev.csv", Events);
  Put("target.TRN", "kept");
  // ASSERT stops the test if the link cannot be made, since the loop below would then prove
  // nothing.
  ASSERT_EQ(symlink(Path("target.TRN").c_str(), Path("link.TRN").c_str()), 0);
  ASSERT_EQ(symlink(Path("nowhere.TRN").c_str(), Path("dangling.TRN").c_str()), 0);
  ASSERT_EQ(mkdir(Path("dir.TRN").c_str(), 0755), 0);
  ASSERT_EQ(mkfifo(Path("fifo.TRN").c_str(), 0644), 0);
  // The last name makes the input its own output; every name here must be refused even with
  // --reemplazar.
  for (const std::string name : {"link.TRN", "dangling.TRN", "dir.TRN", "fifo.TRN", "ev.csv"}) {
    const Outcome outcome = Run({"--reemplazar", Path("ev.csv"), "-o", Path(name)});
    EXPECT_EQ(outcome.Status, 1) << name;
    EXPECT_FALSE(outcome.Err.empty()) << name;
  }
  // The link's target and the input keep their bytes, and the listing shows that the dangling link
  // did not create "nowhere.TRN".
  EXPECT_EQ(Contents("target.TRN"), "kept");
  EXPECT_EQ(Contents("ev.csv"), Events);
  EXPECT_EQ(Entries(), (std::vector<std::string>{"dangling.TRN", "dir.TRN", "ev.csv", "fifo.TRN", "link.TRN",
                                                 "target.TRN"}));
}

TEST_F(ImportCommandTest, ALineThatCannotBeReadWritesNothing) {
  Put("ev.csv", "tiempo,codigo,sujeto\n1,A,S\n2,A,S\n3,A\n");
  const Outcome events = Run({Path("ev.csv"), "-o", Path("E.TRN")});
  EXPECT_EQ(events.Status, 1);
  EXPECT_EQ(events.Err, "valdo-importar: " + Path("ev.csv") + ": línea 4: 2 campos donde la cabecera tiene 3\n");
  Put("ev.csv", Events);
  // The events are fine this time; "DEMASIADO" breaks the four-character key limit of a catalogue,
  // and that alone must stop the import.
  Put("sujetos.csv", "clave,descripcion\nS,uno\nDEMASIADO,dos\n");
  const Outcome subjects = Run({Path("ev.csv"), "--sujetos", Path("sujetos.csv"), "-o", Path("E.TRN")});
  EXPECT_EQ(subjects.Status, 1);
  EXPECT_EQ(subjects.Err,
            "valdo-importar: " + Path("sujetos.csv") + ": línea 3: clave de más de 4 caracteres: DEMASIADO\n");
  const Outcome missing = Run({Path("no.csv"), "-o", Path("E.TRN")});
  EXPECT_EQ(missing.Status, 1);
  // None of the three failures left an E.TRN behind.
  EXPECT_EQ(Entries(), (std::vector<std::string>{"ev.csv", "sujetos.csv"}));
}

TEST_F(ImportCommandTest, NotesMissingKeysAndReplacedCharacters) {
  // € and ž have no place in code page 437, so they are replaced and counted as 2 characters; B is
  // used in the events but is missing from codigos.csv.
  Put("ev.csv", "tiempo,codigo,sujeto,observacion\n1,A,S,€ y ž\n2,B,T,\n");
  Put("codigos.csv", "clave,descripcion\nA,uno\n");
  const Outcome outcome = Run({Path("ev.csv"), "--codigos", Path("codigos.csv"), "-o", Path("E.TRN")});
  EXPECT_EQ(outcome.Status, 0) << outcome.Err;
  EXPECT_NE(outcome.Err.find("códigos que faltaban en su catálogo, añadidos sin descripción: B\n"), std::string::npos)
      << outcome.Err;
  EXPECT_NE(outcome.Err.find("2 caracteres"), std::string::npos) << outcome.Err;
  // Standard output stays empty, with no generated keys to list, because A and B are short enough
  // to be keys themselves.
  EXPECT_EQ(outcome.Out, "");
}

TEST_F(ImportCommandTest, UsageErrorsGiveStatus2) {
  Put("ev.csv", Events);
  // In order: no arguments, no -o, no input, -o without its file, a trailing --duracion, a clock
  // whose seconds reach 61, two inputs, and -o given twice.
  const std::vector<std::vector<std::string>> cases = {
      {},
      {Path("ev.csv")},
      {"-o", Path("E.TRN")},
      {Path("ev.csv"), "-o"},
      {Path("ev.csv"), "-o", Path("E.TRN"), "--duracion"},
      {Path("ev.csv"), "-o", Path("E.TRN"), "--reloj", "25:61"},
      {Path("ev.csv"), Path("ev.csv"), "-o", Path("E.TRN")},
      {Path("ev.csv"), "-o", Path("E.TRN"), "-o", Path("F.TRN")},
  };
  for (const std::vector<std::string>& arguments : cases) {
    const Outcome outcome = Run(arguments);
    EXPECT_EQ(outcome.Status, 2) << testing::PrintToString(arguments);
    EXPECT_FALSE(outcome.Err.empty());
  }
  // Not one of the usage errors wrote a file.
  EXPECT_EQ(Entries(), std::vector<std::string>{"ev.csv"});
}

TEST_F(ImportCommandTest, HelpNamesEveryOptionAndColumn) {
  // Help goes to standard output and ends with status 0.
  const Outcome outcome = Run({"--help"});
  EXPECT_EQ(outcome.Status, 0);
  // The words cover the options, the CSV column names, the mm:ss form, the code page and the
  // section on exit status.
  for (const char* word : {"-o ESTUDIO.TRN", "--codigos", "--sujetos", "--reloj", "--reemplazar", "tiempo_s",
                           "registro", "par", "observacion", "mm:ss", "código 437", "Estado de salida"}) {
    EXPECT_NE(outcome.Out.find(word), std::string::npos) << word;
  }
}

}  // namespace
}  // namespace valdo
