/*
 * Tests the delimited-text reader the importer uses. Rows strips a byte-order mark, lets
 * SeparatorOf choose the separator from the text, and collects each row with the line it starts
 * on. The tables check how rows and fields are split, how quoting is handled and which line an
 * ImportError names.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "importer/DelimitedText.h"
#include "importer/ImportError.h"

namespace valdo {
namespace {

struct Row {
  std::size_t Line;
  std::vector<std::string> Fields;
  friend bool operator==(const Row&, const Row&) = default;
};

std::vector<Row> Rows(std::string_view text) {
  text = WithoutByteOrderMark(text);
  DelimitedReader reader(text, SeparatorOf(text));
  std::vector<Row> rows;
  std::vector<std::string> fields;
  while (reader.Next(fields)) rows.push_back({reader.RowLine(), fields});
  return rows;
}

// Lets gtest print a Row as its line and bracketed fields when a comparison fails.
void PrintTo(const Row& row, std::ostream* out) {
  *out << row.Line << ":";
  for (const std::string& field : row.Fields) *out << " [" << field << "]";
}

struct TableCase {
  std::string Name;
  std::string Text;
  std::vector<Row> Expected;
};

TEST(DelimitedTextTest, SplitsRowsAndFields) {
  const TableCase cases[] = {
      {"plain", "a,b\nc,d\n", {{1, {"a", "b"}}, {2, {"c", "d"}}}},
      {"CR LF and no last line end", "a,b\r\nc,d", {{1, {"a", "b"}}, {2, {"c", "d"}}}},
      {"tabs tell a TSV", "a\tb,c\n1\t2,3\n", {{1, {"a", "b,c"}}, {2, {"1", "2,3"}}}},
      {"empty fields", ",\n,x,\n", {{1, {"", ""}}, {2, {"", "x", ""}}}},
      {"blank lines skipped, lines still counted", "a\n\n\r\nb\n", {{1, {"a"}}, {4, {"b"}}}},
      {"quotes hold separators and doubled quotes", "\"a,b\",\"di \"\"no\"\"\"\n", {{1, {"a,b", "di \"no\""}}}},
      {"a quoted line end stays in the field", "\"x\r\ny\",z\nw,v\n", {{1, {"x\r\ny", "z"}}, {3, {"w", "v"}}}},
      {"an empty quoted field", "\"\",a\n", {{1, {"", "a"}}}},
      {"a lone CR inside a field", "a\rb,c\n", {{1, {"a\rb", "c"}}}},
      {"byte-order mark", "\xEF\xBB\xBFtiempo,codigo\n", {{1, {"tiempo", "codigo"}}}},
      {"quote inside an unquoted field", "a\"b,c\n", {{1, {"a\"b", "c"}}}},
  };
  for (const TableCase& c : cases) {
    EXPECT_EQ(Rows(c.Text), c.Expected) << c.Name;
  }
}

TEST(DelimitedTextTest, RefusesBadQuotingAtItsLine) {
  const std::pair<std::string, std::size_t> cases[] = {
      {"a,b\n\"open,\nmore\n", 2},
      {"a\n\"x\"y,z\n", 2},
      {"a\n\"x\ny\"z\n", 3},
  };
  for (const auto& [text, line] : cases) {
    try {
      Rows(text);
      ADD_FAILURE() << "accepted: " << text;
    } catch (const ImportError& error) {
      EXPECT_EQ(error.Line, line) << text;
      EXPECT_FALSE(error.Reason.empty());
    }
  }
}

}  // namespace
}  // namespace valdo
