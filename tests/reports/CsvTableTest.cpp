#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "model/TimeStamp.h"
#include "platform/CodePage.h"
#include "reports/CsvTable.h"
#include "support/CsvReading.h"

namespace valdo {

namespace {

double ReadBack(const std::string& text) {
  double value = std::numeric_limits<double>::quiet_NaN();
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  EXPECT_EQ(result.ptr, text.data() + text.size()) << text;
  return value;
}

}  // namespace

// Every finite double reads back exactly from its field, in the shortest
// form (so the figures a window rounds keep all their digits), and a field
// never depends on the locale's decimal comma.
TEST(CsvTableTest, NumbersReadBackExactlyInTheirShortestForm) {
  struct Case {
    double Value;
    std::string Text;
  } cases[] = {
      {0.1, "0.1"},
      {2.0 / 3.0, "0.6666666666666666"},
      {TimeToSeconds("01020304"), "3723.04"},
      {-0.5, "-0.5"},
      {7.0, "7"},
      {1e21, "1e+21"},
      {5e-324, "5e-324"},
      {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
  };
  for (const Case& c : cases) {
    const std::string text = CsvNumber(c.Value);
    EXPECT_EQ(text, c.Text);
    EXPECT_EQ(ReadBack(text), c.Value) << text;
    // One digit fewer no longer reads back: the form is the shortest.
    const std::size_t mantissaEnd = std::min(text.find('e'), text.size());
    std::string shorter = text;
    if (mantissaEnd > 1 && text.find('.') != std::string::npos) {
      shorter.erase(mantissaEnd - 1, 1);
      EXPECT_NE(ReadBack(shorter), c.Value) << shorter;
    }
  }
  // No figure at all: an empty field, which R and pandas read as missing.
  for (double missing : {std::nan(""), std::numeric_limits<double>::infinity()}) EXPECT_EQ(CsvNumber(missing), "");
  EXPECT_EQ(CsvWhole(-1234567890123), "-1234567890123");
}

// Keys lose only their trailing blanks; texts held in code page 437 become
// UTF-8 with tab, CR and LF kept as the controls they are.
TEST(CsvTableTest, KeysAndTextsBecomeUtf8) {
  struct Case {
    std::string Cp437;
    std::string Key;
    std::string Text;
  } cases[] = {
      {"AB  ", "AB", "AB  "},
      {"    ", "", "    "},
      {"", "", ""},
      {" A B", " A B", " A B"},
      {"NI\xA5O", "NIÑO", "NIÑO"},
      {"a\tb\r\nc\nd", "a\tb\r\nc\nd", "a\tb\r\nc\nd"},
      {"\x10\x07", "►•", "►•"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CsvKey(c.Cp437), c.Key) << c.Cp437;
    EXPECT_EQ(CsvText(c.Cp437), c.Text) << c.Cp437;
    EXPECT_EQ(Cp437FromUtf8(CsvText(c.Cp437)), c.Cp437);
  }
  EXPECT_EQ(CsvClock("01020304"), "01:02:03.04");
  EXPECT_EQ(CsvSeconds("01020304"), CsvNumber(TimeToSeconds("01020304")));
  // Seconds are the shortest text of the stamp's double, whatever the stamp.
  for (int hundredths = 0; hundredths < 36000000; hundredths += 997) {
    const TimeStamp stamp = ComposeTimeStamp(hundredths / 360000, hundredths / 6000 % 60, hundredths / 100 % 60,
                                             hundredths % 100);
    ASSERT_EQ(CsvSeconds(stamp.View()), CsvNumber(TimeToSeconds(stamp.View()))) << stamp.View();
  }
  for (const std::string stamp : {"99999999", "00000001", "00000010", "00000100", "", "1"})
    EXPECT_EQ(CsvSeconds(stamp), CsvNumber(TimeToSeconds(stamp))) << stamp;
  // A short or damaged stamp: both fields from the same components.
  EXPECT_EQ(CsvClock("0102"), "01:02:00.00");
  EXPECT_EQ(CsvClock("01x20304"), "01:00:03.04");
  EXPECT_EQ(CsvSeconds("01x20304"), CsvNumber(TimeToSeconds("01000304")));
}

// Quotes only where a field holds a comma, a quote or a line end; the
// quotes inside are doubled. Blanks alone never quote.
TEST(CsvTableTest, QuotesOnlyTheFieldsThatNeedIt) {
  struct Case {
    std::string Field;
    std::string Written;
  } cases[] = {
      {"plain", "plain"},         {"", ""},
      {" blancos ", " blancos "}, {"a,b", "\"a,b\""},
      {"di \"hola\"", "\"di \"\"hola\"\"\""},
      {"\"", "\"\"\"\""},
      {"uno\ndos", "\"uno\ndos\""}, {"uno\r\ndos", "\"uno\r\ndos\""},
      {"fin\r", "\"fin\r\""},
  };
  for (const Case& c : cases) {
    std::string out;
    AppendCsvRow(out, {c.Field, "x"});
    EXPECT_EQ(out, c.Written + ",x\n") << c.Field;
  }
}

// Whatever the fields hold, a CSV reader gets the same table back, and the
// text handed out in pieces is the same text.
TEST(CsvTableTest, ReadsBackThroughACsvReader) {
  CsvTable table{{"clave", "observacion", "numero"}, {}};
  const std::vector<std::string> awkward = {
      "",  ",", "\"", "\"\"", "a,\"b\",c", "línea uno\nlínea dos", "con\r\nCRLF", "\n", " ",
      "¿qué? ñandú, pingüino", "fin\r",
  };
  for (std::size_t i = 0; i < 5000; ++i) {
    const std::string& text = awkward[i % awkward.size()];
    table.Rows.push_back({CsvKey("K" + std::to_string(i % 97) + "  "), text, CsvNumber(i / 7.0)});
  }
  const std::string document = CsvDocument(table);
  const test::CsvRead read = test::ReadCsv(document);
  ASSERT_EQ(read.Fault, "");
  ASSERT_EQ(read.Records.size(), table.Rows.size() + 1);
  EXPECT_EQ(read.Records.front(), table.Columns);
  for (std::size_t i = 0; i < table.Rows.size(); ++i) {
    ASSERT_EQ(read.Records[i + 1], table.Rows[i]) << "row " << i;
    EXPECT_EQ(ReadBack(read.Records[i + 1][2]), i / 7.0);
  }

  std::string pieces;
  std::size_t calls = 0;
  ASSERT_TRUE(WriteCsv(table, [&](std::string_view piece) {
    ++calls;
    pieces.append(piece);
    return true;
  }));
  EXPECT_EQ(pieces, document);
  EXPECT_GT(calls, 1u);
  // A failing write stops the writing at once.
  calls = 0;
  EXPECT_FALSE(WriteCsv(table, [&](std::string_view) { return ++calls, false; }));
  EXPECT_EQ(calls, 1u);
}

// The reader of these tests refuses what a CSV script would misread, so a
// passing read means something.
TEST(CsvTableTest, TheTestReaderRefusesMalformedText) {
  for (const std::string text : {"a,b", "a,\"b\n", "a,b\"c\n", "a,\"b\"c\n", "a\r\n", "a,b\nc\n"}) {
    EXPECT_NE(test::ReadCsv(text).Fault, "") << text;
  }
  EXPECT_EQ(test::ReadCsv("a,\"b\"\"\n\",c\n").Records,
            (std::vector<std::vector<std::string>>{{"a", "b\"\n", "c"}}));
}

}  // namespace valdo
