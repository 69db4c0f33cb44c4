/*
 * Checks how KeysForNames turns a list of names into four-character keys. Names of four characters
 * or fewer stay as they are, padded with blanks. Longer names take their first four letters in
 * upper case, and digits break ties. With the groups flag a leading star is kept. Keys() turns the
 * returned cells into strings through Str() so the tests can compare whole vectors.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "importer/GeneratedKeys.h"
#include "platform/CodePage.h"

namespace valdo {
namespace {

// The groups flag defaults to false, which is how codes are keyed; only the star case passes true.
std::vector<std::string> Keys(const std::vector<std::string>& names, bool groups = false) {
  std::vector<std::string> keys;
  for (const KeyCell& key : KeysForNames(names, groups)) keys.push_back(key.Str());
  return keys;
}

// Name is used only to label a failing case in the test output.
struct KeysCase {
  std::string Name;
  std::vector<std::string> Names;
  bool Groups;
  std::vector<std::string> Expected;
};

TEST(GeneratedKeysTest, ShortNamesAreKeysAndLongOnesTakeTheirFirstLetters) {
  const KeysCase cases[] = {
      {"short names stay", {"A", "ab", "Juan"}, false, {"A   ", "ab  ", "Juan"}},
      {"upper-case letters", {"Saludar"}, false, {"SALU"}},
      {"blanks and signs skipped", {"a-b c.de"}, false, {"ABCD"}},
      {"digits break ties", {"Saludar", "Saludo", "Saluda"}, false, {"SALU", "SAL1", "SAL2"}},
      {"a short name keeps its key even when it comes later", {"Saludar", "SALU"}, false, {"SAL1", "SALU"}},
      {"few letters", {"a b - - -"}, false, {"AB  "}},
      {"no letter at all", {"------"}, false, {"X   "}},
      {"accents", {"ñandú corre"_cp, "árbol alto"_cp}, false, {"ÑAND"_cp, "ARBO"}},
      {"a group keeps its star", {"*Grupo rojo", "*Grupo azul"}, true, {"*GRU", "*GR1"}},
      {"a star means nothing for codes", {"*Grupo rojo"}, false, {"GRUP"}},
  };
  for (const KeysCase& c : cases) {
    EXPECT_EQ(Keys(c.Names, c.Groups), c.Expected) << c.Name;
  }
}

// Names that differ only after their 4th character, many more than one
// digit can tell apart, and short names in the way.
TEST(GeneratedKeysTest, DifferentNamesNeverShareAKey) {
  // These short names are already in the forms that digit tie-breaking could produce, so keys
  // generated for the long names must step around them.
  std::vector<std::string> names = {"SAL1", "SA10", "S100"};
  for (int i = 0; i < 1200; ++i) names.push_back("Saludo " + std::to_string(i));
  const std::vector<std::string> keys = Keys(names);
  // A set drops duplicates, so equal sizes mean no two of the 1203 keys are equal.
  EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()).size(), names.size());
  for (const std::string& key : keys) EXPECT_EQ(key.size(), 4u);
  EXPECT_EQ(keys[0], "SAL1");
  // The first long name still gets the plain "SALU", because no short name holds it, while "SAL1"
  // keeps its own spelling.
  EXPECT_EQ(keys[3], "SALU");
}

}  // namespace
}  // namespace valdo
