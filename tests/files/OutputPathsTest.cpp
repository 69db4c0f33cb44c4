// Every file the program creates, against the names a hostile file system
// can put in its way: the studies being read must come out byte for byte as
// they went in, and the output must land where it is said to land.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>

#include "charts/PngFile.h"
#include "files/FileCommands.h"
#include "files/RescueFiles.h"
#include "files/StudyFixture.h"
#include "platform/Directory.h"
#include "platform/FileIo.h"

namespace valdo {
namespace {

namespace fs = std::filesystem;
using test::EditorApp;

// Chooses which writer a case drives: WritePng with the case's target, or RescueUnsavedWork, which
// picks its own name.
enum class Output { Picture, Rescue };

// One arrangement on disk. Prepare builds it once both studies exist, then the chosen writer runs,
// and the checks compare Error, Landed and Kept with what is left on disk.
struct Case {
  const char* What;
  Output Kind;
  std::function<void()> Prepare;  // in the working directory, after the studies
  const char* Target;             // the picture's name; a rescue picks its own
  bool WriteFails;                // the file size limit stops the picture's bytes
  int Error;                      // the picture's result; a rescue always lands
  const char* Landed;             // where the output is afterwards ("" when refused)
  std::map<std::string, std::string> Kept;  // other names and the bytes they keep
};

// A file size limit that lets nothing bigger than a few bytes through, while
// it lives.
struct SmallFileLimit {
  // Only the soft limit drops to 16 bytes; the hard limit stays as saved, so the destructor can
  // raise the soft limit back.
  SmallFileLimit() {
    getrlimit(RLIMIT_FSIZE, &Saved);
    rlimit small = Saved;
    small.rlim_cur = 16;
    setrlimit(RLIMIT_FSIZE, &small);
  }
  // Runs when the optional in the picture branch goes out of scope, so only the WritePng call sees
  // the small limit.
  ~SmallFileLimit() { setrlimit(RLIMIT_FSIZE, &Saved); }
  rlimit Saved{};
};

class OutputPaths : public test::StudyTest {};

TEST_F(OutputPaths, StudiesComeOutWholeWhateverTheOutputNameIs) {
  TreatFileSizeLimitAsError();
  // A superuser is not held by owner permissions, so the read-only folder case cannot apply and is
  // skipped below.
  const bool superuser = geteuid() == 0;
  const std::vector<Case> cases = {
      {"picture named as the study", Output::Picture, [] {}, "datos/ESTUDIO.TRN", false, OutputIsInputNumber, "", {}},
      {"picture through a link to the study", Output::Picture,
       [] { fs::create_symlink("ESTUDIO.TRN", "datos/G.PNG"); }, "datos/G.PNG", false, OutputIsInputNumber, "", {}},
      {"picture over a file when the write fails", Output::Picture,
       [] { test::WriteBytes("datos/G.PNG", "old picture"); }, "datos/G.PNG", true, 101, "", {{"datos/G.PNG", "old picture"}}},
      {"picture to a FIFO", Output::Picture, [] { mkfifo("datos/G.PNG", 0644); }, "datos/G.PNG", false, 5, "", {}},
      {"picture to a directory", Output::Picture, [] { fs::create_directory("datos/G.PNG"); }, "datos/G.PNG", false, 5, "", {}},
      {"picture through a link to another study", Output::Picture,
       [] { fs::create_symlink("OTRO.TRN", "datos/G.PNG"); }, "datos/G.PNG", false, 0, "datos/G.PNG", {}},
      {"picture through a dangling link", Output::Picture, [] { fs::create_symlink("NUEVO.TRN", "datos/G.PNG"); }, "datos/G.PNG", false, 0,
       "datos/G.PNG", {}},
      {"rescue name held by an earlier rescue", Output::Rescue,
       [] { test::WriteBytes("datos/ESTUDIO-rescate.TRN", "earlier"); }, "", false, 0, "datos/ESTUDIO-rescate-2.TRN",
       {{"datos/ESTUDIO-rescate.TRN", "earlier"}}},
      {"rescue names held up to -3", Output::Rescue,
       [] {
         test::WriteBytes("datos/ESTUDIO-rescate.TRN", "one");
         test::WriteBytes("datos/ESTUDIO-rescate-2.TRN", "two");
       },
       "", false, 0, "datos/ESTUDIO-rescate-3.TRN", {{"datos/ESTUDIO-rescate.TRN", "one"}, {"datos/ESTUDIO-rescate-2.TRN", "two"}}},
      {"rescue name a link to another study", Output::Rescue,
       [] { fs::create_symlink("OTRO.TRN", "datos/ESTUDIO-rescate.TRN"); }, "", false, 0, "datos/ESTUDIO-rescate-2.TRN", {}},
      {"rescue name a dangling link", Output::Rescue,
       [] { fs::create_symlink("NUEVO.TRN", "datos/ESTUDIO-rescate.TRN"); }, "", false, 0, "datos/ESTUDIO-rescate-2.TRN", {}},
      {"rescue name a directory", Output::Rescue, [] { fs::create_directory("datos/ESTUDIO-rescate.TRN"); }, "", false, 0,
       "datos/ESTUDIO-rescate-2.TRN", {}},
      {"folder of the study gone", Output::Rescue, [] { fs::rename("datos", "movido"); }, "", false, 0,
       "refugio/ESTUDIO-rescate.TRN", {}},
      {"folder of the study not writable", Output::Rescue,
       [] { fs::permissions("datos", fs::perms::owner_read | fs::perms::owner_exec); }, "", false, 0,
       "refugio/ESTUDIO-rescate.TRN", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    if (superuser && std::string(c.What).find("not writable") != std::string::npos) continue;
    // Each case starts from a fresh datos holding both studies and an empty refugio; movido is
    // removed because the folder-gone case renames datos to it.
    fs::remove_all("datos");
    fs::remove_all("movido");
    fs::remove_all("refugio");
    fs::create_directory("datos");
    fs::create_directory("refugio");
    WriteStudy("datos/ESTUDIO.TRN");
    WriteStudy("datos/OTRO.TRN", "OTRO");
    // The study bytes are taken before any output runs, and the end checks require both studies to
    // be unchanged byte for byte.
    const std::string study = Bytes("datos/ESTUDIO.TRN");
    const std::string other = Bytes("datos/OTRO.TRN");
    EditorApp t;
    ASSERT_TRUE(OpenTranscriptionFile(t.App, "datos/ESTUDIO.TRN"));
    // Leaves unsaved work in the open transcription, which the rescue branch later looks for in
    // the file it wrote.
    t.Code("MIO ", "sin grabar");
    c.Prepare();
    // After the rename case the studies live in movido, so every later check reads from this
    // folder.
    const std::string folder = fs::exists("movido") ? "movido" : "datos";

    if (c.Kind == Output::Picture) {
      // The only input is the open study's absolute path; the cases whose target names or links to
      // it expect OutputIsInputNumber and no landed file.
      const std::vector<std::string> inputs = {AbsolutePath("datos/ESTUDIO.TRN")};
      std::optional<SmallFileLimit> limit;
      if (c.WriteFails) limit.emplace();
      EXPECT_EQ(WritePng(Canvas{}, c.Target, inputs), c.Error);
    } else {
      // The start directory is the working directory and refugio is offered as a further place;
      // the last two cases expect the rescue to land there when datos is gone or read-only.
      const RescueOutcome outcome = RescueUnsavedWork(t.App, AbsolutePath("."), {AbsolutePath("refugio")});
      EXPECT_TRUE(outcome.Failed.empty());
      // Exactly one rescue file is written, and it is at the case's Landed path.
      EXPECT_EQ(outcome.Written, std::vector<std::string>{AbsolutePath(c.Landed)});
      Model rescued;
      ASSERT_EQ(ReadTranscription(c.Landed, rescued), 0);
      EXPECT_NE(FindEntry(rescued.Codes, "MIO "), nullptr);
    }
    // Gives the owner full permissions again, which the read-only case took away, so the checks
    // can read the folder and the next case's remove_all can delete it.
    fs::permissions(folder, fs::perms::owner_all);

    EXPECT_EQ(Bytes(folder + "/ESTUDIO.TRN"), study);
    EXPECT_EQ(Bytes(folder + "/OTRO.TRN"), other);
    // No case may create a file at the target of the dangling link.
    EXPECT_FALSE(fs::exists(fs::symlink_status(folder + "/NUEVO.TRN")));
    for (const auto& [name, bytes] : c.Kept) EXPECT_EQ(Bytes(name), bytes) << name;
    // Landed is empty for refused pictures. Otherwise the name itself must be a regular file, so a
    // link that stood there has been replaced rather than written through.
    if (*c.Landed != '\0') {
      EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(c.Landed))) << c.Landed;
    }
    // Only pictures that were written successfully compare their bytes with those an empty canvas
    // encodes to.
    if (c.Kind == Output::Picture && c.Error == 0) {
      EXPECT_EQ(Bytes(c.Landed), PngBytes(Canvas{}));
    }
    // Nothing half-written stays behind.
    for (const auto& entry : fs::directory_iterator(folder))
      EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
  }
}

}  // namespace
}  // namespace valdo
