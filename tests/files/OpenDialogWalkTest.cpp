// The open dialog against a plain model of its steps: random walks over a
// small directory tree (masks retyped, Tab, Shift+Tab, Enter, Esc, moves in
// both lists, directories entered from the list and from the mask) must end
// with the same file, the same current directory and the same stored mask.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "files/FileDialogs.h"
#include "files/StudyFixture.h"
#include "platform/Directory.h"

namespace valdo {
namespace {

namespace fs = std::filesystem;
using test::EditorApp;

enum class Focus { Mask, Files, Directories };

// Walks the dialog's steps as they read: the mask field stores what was
// typed, enters its directory part (a failure shows its number and, unless
// the field ended with Esc, returns to the field with the mask as typed),
// adds ".TRN" when there is no extension, and leads to the file list or,
// on Tab with an empty file list, to the directory list; the file list ends
// the dialog with Enter or Esc and leads on with Tab; the directory list
// enters directories until Tab or Esc, which return to the mask field.
// Queues the keys it decides on into the application's script.
class DialogModel {
 public:
  DialogModel(std::mt19937& random, EditorApp& t, const fs::path& root) : Random(random), T(t), Root(root) {}

  void Run(const std::string& mask) {
    Mask = mask;
    const PathParts start = SplitPath(Mask);
    Typed = start.Name + start.Extension;
    Files = ListFiles(Typed);
    Directories = BuildDirectoryList();
    Focus focus = Focus::Mask;
    for (;;) {
      if (focus == Focus::Mask) {
        if (!MaskField(focus)) return;
      } else if (focus == Focus::Files) {
        if (!FileList(focus)) return;
      } else {
        DirectoryList();
        focus = Focus::Mask;
      }
    }
  }

  std::string Mask;
  std::optional<std::string> Result;

 private:
  int Draw(int bound) { return static_cast<int>(Random() % static_cast<unsigned>(bound)); }
  bool Tired() { return ++Moves > 60; }

  bool Inside(const std::string& directory) const {
    const fs::path target = fs::weakly_canonical(fs::current_path() / directory);
    const std::string text = target.string(), root = Root.string();
    return text.compare(0, root.size(), root) == 0;
  }

  // The field starts with the cursor on the first character and leaves it
  // after the last one typed: Del clears the first text, Backspace the next.
  void Retype(std::string& work, bool& typed, const std::string& text) {
    for (std::size_t i = 0; i < work.size(); ++i) {
      if (typed) {
        T.Key(keys::Backspace);
      } else {
        T.Keyboard.TypeExtended(keys::Del);
      }
    }
    T.Text(text);
    work = text;
    typed = true;
  }

  // False when the dialog ends.
  bool MaskField(Focus& focus) {
    static const char* const masks[] = {"*.trn", "*",        "*.xyz",    "sub1/*.trn", "deep/*.trn",
                                        "../*.trn", "nodir/x", "*.*", "?.trn",     "sub2/"};
    std::string work = Mask;
    bool typed = false;
    while (Draw(3) == 0) Retype(work, typed, masks[Draw(10)]);
    if (!Inside(SplitPath(work).Directory)) Retype(work, typed, "*.trn");
    static const int endings[] = {keys::Tab, keys::Tab, keys::ShiftTab, keys::Enter, keys::Enter, keys::Esc};
    const int key = Tired() ? keys::Esc : endings[Draw(6)];
    if (key == keys::ShiftTab) {
      T.Keyboard.TypeExtended(key);
    } else {
      T.Key(key);
    }
    const PathParts parts = SplitPath(work);
    if (!parts.Directory.empty()) {
      if (ChangeDirectory(parts.Directory) != 0) {
        T.Key('x');  // the message waits for a key
        if (key != keys::Esc) {
          Mask = work;
          return true;
        }
      } else {
        Directories = BuildDirectoryList();
      }
    }
    Mask = parts.Extension.empty() ? work + ".TRN" : work;
    if (key == keys::Esc) return false;
    Typed = parts.Name + parts.Extension;
    if (key == keys::Tab && Files.empty()) {
      focus = Focus::Directories;
      return true;
    }
    Files = ListFiles(Typed);
    if (!Files.empty()) focus = Focus::Files;
    return true;
  }

  bool FileList(Focus& focus) {
    std::size_t current = 0;
    for (;;) {
      const int choice = Tired() ? 4 : Draw(8);
      if (choice < 3) {
        T.Down();
        if (current + 1 < Files.size()) ++current;
      } else if (choice == 3) {
        T.Up();
        if (current > 0) --current;
      } else if (choice == 4) {
        T.Esc();
        return false;
      } else if (choice == 5) {
        T.Enter();
        Result = Files[current];
        return false;
      } else {
        T.Tab();
        focus = Focus::Directories;
        return true;
      }
    }
  }

  void DirectoryList() {
    while (!Directories.empty()) {
      std::size_t current = 0;
      bool entered = false;
      while (!entered) {
        const std::string name = Directories[current].substr(1, Directories[current].size() - 2);
        const int choice = Tired() ? 4 : Draw(7);
        if (choice < 2) {
          T.Down();
          if (current + 1 < Directories.size()) ++current;
        } else if (choice == 2) {
          T.Up();
          if (current > 0) --current;
        } else if (choice == 3) {
          T.Tab();
          return;
        } else if (choice == 4) {
          T.Esc();
          return;
        } else if (Inside(name)) {
          T.Enter();
          ASSERT_EQ(ChangeDirectory(name), 0);
          Directories = BuildDirectoryList();
          Files = ListFiles(Typed);
          entered = true;
        }
      }
    }
  }

  std::mt19937& Random;
  EditorApp& T;
  fs::path Root;
  std::string Typed;
  std::vector<std::string> Files, Directories;
  int Moves = 0;
};

class OpenDialogWalk : public test::StudyTest {};

TEST_F(OpenDialogWalk, EndsAsTheStepsSay) {
  for (const char* name : {"a.trn", "B.TRN", "c.txt", "notas", "sub1/x.trn", "sub1/y.prt", "sub1/deep/z.trn",
                           "sub1/deep/w.TRN"}) {
    fs::create_directories(fs::path(name).parent_path().empty() ? "." : fs::path(name).parent_path());
    Touch(name);
  }
  fs::create_directory("sub2");
  std::mt19937 random(11);
  for (int round = 0; round < 300; ++round) {
    const std::string startMask = round % 4 == 0 ? "sub1/*.trn" : "*.TRN";
    EditorApp t;
    DialogModel model(random, t, Root);
    model.Run(startMask);
    const fs::path expectedDirectory = fs::current_path();
    fs::current_path(Root);

    std::string mask = startMask;
    std::optional<std::string> chosen;
    ASSERT_NO_THROW(chosen = RunOpenDialog(t.App, OpenKind::OpenTranscription, mask)) << "round " << round;
    EXPECT_TRUE(t.ScriptDone()) << "round " << round;
    EXPECT_EQ(chosen, model.Result) << "round " << round;
    EXPECT_EQ(fs::current_path(), expectedDirectory) << "round " << round;
    EXPECT_EQ(mask, model.Mask) << "round " << round;
    fs::current_path(Root);
    if (HasFailure()) break;
  }
}

}  // namespace
}  // namespace valdo
