// valdo-informe's time tables: each one the bytes that the print key of the
// time table sends after the same choices in the pickers (an empty side of
// --par is Esc in that picker), and the pairs each report needs.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/TimeStudy.h"
#include "analysis/windows/TimeCommands.h"
#include "editing/EditingFixture.h"
#include "files/FileCommands.h"
#include "formats/TranscriptionFile.h"
#include "informe/Informe.h"
#include "platform/Printer.h"
#include "support/TempDir.h"

namespace valdo {
namespace {

namespace fs = std::filesystem;

// The pickers take 'P' as the move-down key, and the scripts below use it that way.
constexpr int Down = 'P';

struct TimeInformeTest : ::testing::Test {
  void SetUp() override {
    Previous = fs::current_path();
    fs::current_path(Temp.Root);
    Model study;
    for (const char* key : {"A   ", "B   "}) AppendEntry(study, study.Codes, key, "", MemoryCheck::None);
    for (const char* key : {"S1  ", "S2  "}) AppendEntry(study, study.Subjects, key, "", MemoryCheck::None);
    // Each event gives a time stamp followed by code and subject pairs. The sixth carries two
    // pairs, A with S1 and B with S2.
    test::AddEvents(study, {{"00000100", "A", "S1"},
                            {"00000200", "A", "S1"},
                            {"00000500", "B", "S1"},
                            {"00000550", "A", "S2"},
                            {"00000600", "B", "S2"},
                            {"00000900", "A", "S1", "B", "S2"},
                            {"00001525", "B", "S1"}});
    ASSERT_EQ(WriteTranscription("ESTUDIO.TRN", study), 0);
  }
  void TearDown() override { fs::current_path(Previous); }

  int Informe(const std::vector<std::string>& arguments, std::string& out, std::string& err) {
    std::ostringstream o, e;
    // The report runs in-process on string streams, so its output and messages are checked without
    // a child process.
    const int status = RunInforme(arguments, o, e);
    out = o.str();
    err = e.str();
    return status;
  }

  test::TempDir Temp{"valdo-informe-tiempos"};
  fs::path Previous;
};

TEST_F(TimeInformeTest, EachTableIsWhatTheWindowPrints) {
  test::EditorApp t;
  // One open app serves every case, so each case's script must end with the time window closed for
  // the next one to start cleanly.
  ASSERT_TRUE(OpenTranscriptionFile(t.App, fs::canonical(Temp.Root).string() + "/ESTUDIO.TRN"));
  struct Case {
    std::vector<std::string> Arguments;
    TimeAnalysisKind Kind;
    std::function<void(test::EditorApp&)> Pick;
  } cases[] = {
      {{"tiempos", "--par", "A:S1"}, TimeAnalysisKind::OneCode, [](test::EditorApp& a) { a.Enter().Enter(); }},
      {{"tiempos", "--par", ":"}, TimeAnalysisKind::OneCode, [](test::EditorApp& a) { a.Esc().Esc(); }},
      {{"diferencias", "--par", "A:S1", "--par", "B:"},
       TimeAnalysisKind::TwoCodes,
       [](test::EditorApp& a) { a.Enter().Enter().Key(Down).Enter().Esc(); }},
      {{"diferencias-orden", "--par", "A:S1", "--par", "B:"},
       TimeAnalysisKind::OrderedTwoCodes,
       [](test::EditorApp& a) { a.Enter().Enter().Key(Down).Enter().Esc(); }},
      {{"patrones", "--par", ":S2"}, TimeAnalysisKind::Patterns,
       [](test::EditorApp& a) { a.Esc().Key(Down).Enter(); }},
      {{"patrones", "--par", "B:S1"}, TimeAnalysisKind::Patterns,
       [](test::EditorApp& a) { a.Key(Down).Enter().Enter(); }},
  };
  for (Case& c : cases) {
    MemoryPrinter printer;
    t.App.PrinterChannel = &printer;
    c.Pick(t);
    // The print key and Esc are queued after the picker keys. RunTimeAnalysis then consumes the
    // whole script: it picks, prints the table and closes.
    t.Keyboard.TypeExtended(keys::Print);
    t.Esc();
    RunTimeAnalysis(t.App, c.Kind);
    ASSERT_TRUE(t.ScriptDone()) << c.Arguments[0];
    ASSERT_FALSE(printer.Bytes.empty()) << c.Arguments[0];

    std::vector<std::string> raw = c.Arguments;
    raw.push_back("ESTUDIO.TRN");
    // --cp437 makes the report's bytes directly comparable to what the printer received.
    raw.push_back("--cp437");
    std::string out, err;
    EXPECT_EQ(Informe(raw, out, err), 0) << err;
    EXPECT_EQ(out, printer.Bytes) << c.Arguments[0] << " " << c.Arguments[2];
  }
}

TEST_F(TimeInformeTest, EachTableTakesItsPairs) {
  // Each table needs its own number of pairs: tiempos needs one, diferencias and diferencias-orden
  // need two, patrones accepts no second pair, and a code absent from the study, Z, is refused.
  // Each refusal must give status 2, no output and a message.
  const std::vector<std::string> refused[] = {
      {"tiempos", "ESTUDIO.TRN"},
      {"patrones", "--par", "A:S1", "--par", "B:", "ESTUDIO.TRN"},
      {"diferencias", "--par", "A:S1", "ESTUDIO.TRN"},
      {"diferencias-orden", "ESTUDIO.TRN"},
      {"tiempos", "--par", "Z:", "ESTUDIO.TRN"},
  };
  for (const std::vector<std::string>& arguments : refused) {
    std::string out, err;
    EXPECT_EQ(Informe(arguments, out, err), 2) << arguments[0];
    EXPECT_EQ(out, "");
    EXPECT_NE(err, "");
  }
}

}  // namespace
}  // namespace valdo
