/*
 * Tests the directory helpers: wildcard matching of names against masks, splitting a path into
 * directory, name and extension, listing subdirectories and matching regular files, changing
 * directory with numbered errors, and mapping system errors to the program's file error numbers.
 * The fixture makes a fresh temporary directory current for each fixture test and restores the
 * previous one, so listings see only what the test created. A recursive reference matcher checks
 * MaskMatches on thousands of random masks and names. Names cross between the file system's UTF-8
 * and code page 437.
 */
#include "platform/Directory.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <random>
#include <string_view>

#include "platform/CodePage.h"
#include "support/TempDir.h"

namespace valdo {
namespace {

namespace fs = std::filesystem;

// A fresh temporary directory made current for the test; the previous
// current directory comes back afterwards.
class DirectoryTest : public ::testing::Test {
 protected:
  // The old current directory is saved before the switch so TearDown can return to it.
  void SetUp() override {
    Previous = fs::current_path();
    fs::current_path(Root);
  }
  void TearDown() override { fs::current_path(Previous); }
  // Writes one byte, so each touched name is a regular, non-empty file.
  static void Touch(const fs::path& p) { std::ofstream(p) << "x"; }

  // Removed only after TearDown has left it.
  test::TempDir Temp{"valdo-dir"};
  // Root refers into Temp, so it must stay declared after Temp, which is then built first.
  const fs::path& Root = Temp.Root;
  fs::path Previous;
};

// Matching ignores case, "*.*" also takes a name with no dot, and an empty mask matches only an
// empty name. The last case piles up stars against a long name and must still come out false.
TEST(MaskMatchesTest, WildcardsAndCase) {
  struct Case {
    const char* Mask;
    const char* Name;
    bool Matches;
  };
  const Case cases[] = {
      {"*.TRN", "ensayo.trn", true},   {"*.TRN", "ENSAYO.TRN", true},
      {"*.TRN", "ensayo.trn.bak", false}, {"*.TRN", "ensayo.prt", false},
      {"?.TRN", "a.trn", true},        {"?.TRN", "ab.trn", false},
      {"*", "cualquiera", true},       {"*.*", "sinextension", true},
      {"*.*", "con.ext", true},        {"a*b*c", "aXXbYYc", true},
      {"a*b*c", "aXXbYY", false},      {"", "", true},
      {"", "x", false},                {"ni\xa4o*", "NI\xa5O.TRN", true},
      {"*a*a*a*a*a*b", "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MaskMatches(c.Mask, c.Name), c.Matches) << c.Mask << " / " << c.Name;
  }
}

// The matcher against the plain recursive reading of the wildcards on random
// masks and names (letters that fold, "?", "*", dots).
bool FoldsTo(unsigned char a, unsigned char b) {
  // ASCII lower case moves up by 32. Each byte in the first table becomes the byte at the same
  // index in the second table. Any other byte is left as it is.
  auto fold = [](unsigned char c) -> unsigned char {
    if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 32);
    const unsigned char lower[] = {135, 129, 130, 132, 134, 145, 148, 164};
    const unsigned char upper[] = {128, 154, 144, 142, 143, 146, 153, 165};
    for (int i = 0; i < 8; ++i)
      if (c == lower[i]) return upper[i];
    return c;
  };
  return fold(a) == fold(b);
}

// A star first tries matching nothing, then eats one name byte and keeps itself. For example, mask
// "a*" against "ab": the 'a' matches, "*" against "b" fails empty, so the star eats 'b' and "*"
// against "" succeeds.
bool Literal(std::string_view mask, std::string_view name) {
  if (mask.empty()) return name.empty();
  if (mask[0] == '*') return Literal(mask.substr(1), name) || (!name.empty() && Literal(mask, name.substr(1)));
  if (name.empty()) return false;
  return (mask[0] == '?' || FoldsTo(static_cast<unsigned char>(mask[0]), static_cast<unsigned char>(name[0]))) &&
         Literal(mask.substr(1), name.substr(1));
}

TEST(MaskMatchesTest, AgreesWithTheRecursiveReading) {
  // The fixed seed makes every run draw the same 20000 cases, so a failure can be reproduced.
  std::mt19937 random(17);
  const std::string maskLetters = "aAb.*?\x87\x80\xa4";
  const std::string nameLetters = "aAbB.\x87\x80\xa5";
  auto text = [&](const std::string& letters, std::size_t most) {
    std::string t(random() % (most + 1), ' ');
    for (char& c : t) c = letters[random() % letters.size()];
    return t;
  };
  for (int i = 0; i < 20000; ++i) {
    const std::string mask = text(maskLetters, 7), name = text(nameLetters, 8);
    bool expected = Literal(mask, name);
    // The reference lacks the rule that "*.*" matches a dotless name, so a failing mask ending in
    // ".*" is retried without those two bytes when the name has no dot. For example, "a.*" against
    // "a" retries as "a" against "a", which is true.
    if (!expected && mask.size() >= 2 && mask.compare(mask.size() - 2, 2, ".*") == 0 &&
        name.find('.') == std::string::npos)
      expected = Literal(std::string_view(mask).substr(0, mask.size() - 2), name);
    ASSERT_EQ(MaskMatches(mask, name), expected) << "mask " << mask << " name " << name;
  }
}

// The directory keeps its trailing slash, and the extension starts at the last dot of the final
// part only. A dot in a directory name, as in "dir.d/nombre", gives no extension.
TEST(SplitPathTest, Parts) {
  struct Case {
    const char* Path;
    const char* Directory;
    const char* Name;
    const char* Extension;
  };
  const Case cases[] = {
      {"*.TRN", "", "*", ".TRN"},
      {"/tmp/obs/ENSAYO.TRN", "/tmp/obs/", "ENSAYO", ".TRN"},
      {"sub/*", "sub/", "*", ""},
      {"datos.2024.trn", "", "datos.2024", ".trn"},
      {"dir.d/nombre", "dir.d/", "nombre", ""},
      {"", "", "", ""},
  };
  for (const Case& c : cases) {
    PathParts p = SplitPath(c.Path);
    EXPECT_EQ(p.Directory, c.Directory) << c.Path;
    EXPECT_EQ(p.Name, c.Name) << c.Path;
    EXPECT_EQ(p.Extension, c.Extension) << c.Path;
  }
}

// "." and ".." come first and hidden entries are left out. A link to a directory counts, the
// regular file does not, and "-guion" sorts before the letters.
TEST_F(DirectoryTest, ListsDirectoriesOnlyDotsFirstHiddenLeftOut) {
  fs::create_directory("zeta");
  fs::create_directory("alfa");
  fs::create_directory(".oculto");
  fs::create_directory("-guion");
  Touch("fichero.trn");
  fs::create_directory_symlink("alfa", "enlace");
  std::vector<std::string> expected = {".", "..", "-guion", "alfa", "enlace", "zeta"};
  EXPECT_EQ(ListDirectories(), expected);
}

// The sort is by bytes, so "C.Trn" comes before "a.trn". The hidden file, a directory named like a
// match, and the FIFO are all left out.
TEST_F(DirectoryTest, ListsMatchingRegularFilesSorted) {
  Touch("b.TRN");
  Touch("a.trn");
  Touch("C.Trn");
  Touch(".oculto.trn");
  Touch("otro.prt");
  fs::create_directory("carpeta.trn");
  ASSERT_EQ(mkfifo("tubo.trn", 0600), 0);
  std::vector<std::string> expected = {"C.Trn", "a.trn", "b.TRN"};
  EXPECT_EQ(ListFiles("*.TRN"), expected);
  EXPECT_TRUE(ListFiles("*.XYZ").empty());
}

// A name with a character that code page 437 lacks is left out of the listing. The listed name is
// in code page 437, and PathExists and ChangeDirectory accept it back in that form.
TEST_F(DirectoryTest, NamesAreCodePage437BothWays) {
  Touch("Niño.trn");
  Touch("\xe4\xb8\xad.trn");  // a character code page 437 lacks
  std::vector<std::string> files = ListFiles("*.trn");
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(files[0], "Niño.trn"_cp);
  EXPECT_TRUE(PathExists(files[0]));
  fs::create_directory("Año");
  EXPECT_EQ(ChangeDirectory("Año"_cp), 0);
  EXPECT_EQ(CurrentDirectory(), Cp437FromUtf8((Root / "Año").string()));
}

// A missing path, a regular file and an empty name all give 3. A trailing slash is accepted.
TEST_F(DirectoryTest, ChangeDirectoryReportsErrorNumbers) {
  Touch("fichero");
  EXPECT_EQ(ChangeDirectory("noexiste"), 3);
  EXPECT_EQ(ChangeDirectory("fichero"), 3);
  EXPECT_EQ(ChangeDirectory(""), 3);
  fs::create_directory("sub");
  EXPECT_EQ(ChangeDirectory("sub/"), 0);
  EXPECT_EQ(ChangeDirectory(".."), 0);
  EXPECT_EQ(fs::current_path(), Root);
}

// The 1500 odd-numbered files end in ".trn". The 502 directories are the 500 made plus "." and
// "..".
TEST_F(DirectoryTest, ThousandsOfEntries) {
  for (int i = 0; i < 3000; ++i) Touch("f" + std::to_string(i) + (i % 2 ? ".trn" : ".prt"));
  for (int i = 0; i < 500; ++i) fs::create_directory("d" + std::to_string(i));
  EXPECT_EQ(ListFiles("*.TRN").size(), 1500u);
  EXPECT_EQ(ListDirectories().size(), 502u);
}

// The second argument marks a write: it turns EIO from 100 into 101.
TEST(FileErrorNumberTest, Mapping) {
  EXPECT_EQ(FileErrorNumber(SystemError{ENOENT}), 2);
  EXPECT_EQ(FileErrorNumber(SystemError{ENOTDIR}), 3);
  EXPECT_EQ(FileErrorNumber(SystemError{EMFILE}), 4);
  EXPECT_EQ(FileErrorNumber(SystemError{EISDIR}), 5);
  EXPECT_EQ(FileErrorNumber(SystemError{EINVAL}), 12);
  EXPECT_EQ(FileErrorNumber(SystemError{EIO}), 100);
  EXPECT_EQ(FileErrorNumber(SystemError{EIO}, true), 101);
  EXPECT_EQ(FileErrorNumber(SystemError{ENOSPC}), 101);
  EXPECT_EQ(FileErrorNumber(SystemError{EROFS}), 150);
  // Other errors never fall into the message numbers by their own value
  // (ENOMEM is 12, a file access code message).
  for (int other : {ENAMETOOLONG, ENOMEM, ELOOP, EDQUOT, 0})
    EXPECT_EQ(FileErrorNumber(SystemError{other}), OtherSystemErrorNumber) << other;
}

}  // namespace
}  // namespace valdo
