#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "model/Model.h"
#include "platform/CodePage.h"
#include "platform/Printer.h"
#include "reports/CatalogueListing.h"
#include "reports/PageWriter.h"
#include "reports/WordWrap.h"
#include "support/Lines.h"

namespace valdo {

namespace {

const std::string Rule(79, '\xCD');

std::vector<std::string> Header(const std::string& title, const std::string& subtitle, int page,
                                const std::string& file = "ESTUDIO.TRN") {
  std::vector<std::string> lines = {Rule, "      VALDOMERICUS. Versión 2 - valdo"_cp,
                                    "      Fichero actualmente en uso: " + file, title,
                                    "      Página nº "_cp + std::to_string(page)};
  if (!subtitle.empty()) lines.push_back(subtitle);
  lines.push_back(Rule);
  return lines;
}

std::vector<std::string> NewPage(const std::string& title, const std::string& subtitle, int page) {
  std::vector<std::string> lines = {"\x0C"};
  for (std::string& line : Header(title, subtitle, page)) lines.push_back(std::move(line));
  return lines;
}

void Append(std::vector<std::string>& to, const std::vector<std::string>& lines) {
  to.insert(to.end(), lines.begin(), lines.end());
}

// Lines with numbers "L1", "L2", ..., for page-break tests.
std::string Numbered(int n) { return "L" + std::to_string(n); }

}  // namespace

TEST(PageWriterTest, HeaderHasSixLinesSevenWithSubtitleAndMoreForTitleLineEnds) {
  ReportDocument doc;
  doc.Title = "      Uno";
  EXPECT_EQ(RenderReport(doc, "ESTUDIO.TRN"), test::Lines(Header("      Uno", "", 1)));

  doc.Subtitle = "Cod   Descripción"_cp;
  EXPECT_EQ(RenderReport(doc, "ESTUDIO.TRN"), test::Lines(Header("      Uno", doc.Subtitle, 1)));

  // A title of three lines prints as given: nine header lines in all.
  doc.Title = "      Uno\r\n      Dos\r\n      Tres";
  const std::string bytes = RenderReport(doc, "ESTUDIO.TRN");
  EXPECT_EQ(bytes, test::Lines(Header(doc.Title, doc.Subtitle, 1)));
  std::size_t lineEnds = 0;
  for (std::size_t at = bytes.find("\r\n"); at != std::string::npos; at = bytes.find("\r\n", at + 2)) ++lineEnds;
  EXPECT_EQ(lineEnds, 9u);
}

TEST(PageWriterTest, FileInUseIsPrintedAsHeld) {
  ReportDocument doc;
  doc.Title = "T";
  const std::string name = "/home/obs/Año 1/ESTUDIO.TRN"_cp;
  EXPECT_EQ(RenderReport(doc, name), test::Lines(Header("T", "", 1, name)));
}

// Check after each line: the line that brings the counter past 57 is
// followed at once by a new page, even at the very end.
TEST(PageWriterTest, CheckAfterStartsNewPageAtOnceEvenAtTheEnd) {
  for (int count : {49, 50, 51, 100}) {
    ReportDocument doc;
    doc.Title = "      Primera";
    doc.LaterTitle = "      Siguientes";
    doc.Subtitle = "Sub";
    doc.LineCounterStart = 8;
    for (int i = 1; i <= count; ++i) {
      AddLine(doc, Numbered(i));
      AddPageCheck(doc);
    }
    std::vector<std::string> expected = Header("      Primera", "Sub", 1);
    int page = 1;
    for (int i = 1; i <= count; ++i) {
      expected.push_back(Numbered(i));
      if (i % 50 == 0) Append(expected, NewPage("      Siguientes", "Sub", ++page));
    }
    EXPECT_EQ(RenderReport(doc, "ESTUDIO.TRN"), test::Lines(expected)) << count << " lines";
  }
}

// Check before each entry: a full page is ended only when more follows; the
// counts of an entry are the lines plus one.
TEST(PageWriterTest, CheckBeforeEndsAPageOnlyWhenMoreFollows) {
  ReportDocument doc;
  doc.Title = "T";
  doc.LineCounterStart = 8;
  // Entries of two lines count three: counter 8, 11, ..., 56, 59 after 17.
  for (int i = 1; i <= 17; ++i) {
    AddPageCheck(doc);
    AddLine(doc, Numbered(2 * i - 1));
    AddLine(doc, Numbered(2 * i));
    AddCount(doc, 1);
  }
  std::vector<std::string> expected = Header("T", "", 1);
  for (int i = 1; i <= 34; ++i) expected.push_back(Numbered(i));
  EXPECT_EQ(RenderReport(doc, "ESTUDIO.TRN"), test::Lines(expected));

  AddPageCheck(doc);
  AddLine(doc, "next");
  Append(expected, NewPage("T", "", 2));
  expected.push_back("next");
  EXPECT_EQ(RenderReport(doc, "ESTUDIO.TRN"), test::Lines(expected));
}

TEST(PageWriterTest, LinesThatDoNotCountNeverBreakAPage) {
  ReportDocument doc;
  doc.Title = "T";
  doc.LineCounterStart = 57;
  AddLine(doc, "a", 0);
  AddPageCheck(doc);
  AddLine(doc, "b");
  AddPageCheck(doc);
  std::vector<std::string> expected = Header("T", "", 1);
  expected.push_back("a");
  expected.push_back("b");
  Append(expected, NewPage("T", "", 2));
  EXPECT_EQ(RenderReport(doc, "ESTUDIO.TRN"), test::Lines(expected));
}

TEST(PageWriterTest, PageNumbersTakeTheDigitsTheyNeed) {
  ReportDocument doc;
  doc.Title = "T";
  doc.LineCounterStart = 58;
  for (int i = 0; i < 12; ++i) {
    AddPageCheck(doc);
    AddCount(doc, 50);
  }
  const std::string bytes = RenderReport(doc, "X");
  EXPECT_NE(bytes.find("\r\n      P\xA0gina n\xA7 1\r\n"), std::string::npos);
  EXPECT_NE(bytes.find("\r\n      P\xA0gina n\xA7 12\r\n"), std::string::npos);
  EXPECT_NE(bytes.find("\r\n      P\xA0gina n\xA7 13\r\n"), std::string::npos);
  EXPECT_EQ(bytes.find("\r\n      P\xA0gina n\xA7 14\r\n"), std::string::npos);
}

TEST(PageWriterTest, AfterAFailedWriteNothingMoreIsSent) {
  ReportDocument doc;
  doc.Title = "T";
  for (int i = 0; i < 20000; ++i) {
    AddLine(doc, std::string(70, 'x'));
    AddPageCheck(doc);
  }
  struct FailOnce : Printer {
    bool Write(std::string_view) override { return ++Writes > 1 ? true : false; }
    bool EndReport() override { return true; }
    int Writes = 0;
  } printer;
  EXPECT_FALSE(WriteReport(doc, "X", printer));
  EXPECT_EQ(printer.Writes, 1);

  MemoryPrinter memory;
  EXPECT_TRUE(WriteReport(doc, "X", memory));
  EXPECT_EQ(memory.Bytes, RenderReport(doc, "X"));
}

// A stop asked for while a long report goes out comes between pages: what
// went out is whole pages, and they are counted.
TEST(PageWriterTest, AStopBetweenPagesSaysHowManyWentOut) {
  ReportDocument doc;
  doc.Title = "T";
  for (int i = 0; i < 2000; ++i) {
    AddLine(doc, Numbered(i));
    AddPageCheck(doc);
  }
  const ReportDelivery whole = SendReport(doc, "X", *std::make_unique<MemoryPrinter>());
  EXPECT_TRUE(whole.Complete);
  const std::string all = RenderReport(doc, "X");
  EXPECT_EQ(whole.PagesSent, std::count(all.begin(), all.end(), '\x0C') + 1);
  for (int stopAt : {1, 2, 7}) {
    MemoryPrinter printer;
    int asked = 0;
    printer.KeepGoing = [&] { return ++asked < stopAt; };
    const ReportDelivery part = SendReport(doc, "X", printer);
    EXPECT_FALSE(part.Complete) << stopAt;
    EXPECT_EQ(part.PagesSent, stopAt - 1) << stopAt;
    // Exactly the pages counted, each ended by its form feed.
    EXPECT_EQ(std::count(printer.Bytes.begin(), printer.Bytes.end(), '\x0C'), stopAt - 1) << stopAt;
    EXPECT_EQ(printer.Bytes, all.substr(0, printer.Bytes.size())) << stopAt;
  }
}

TEST(WordWrapTest, WordCharacters) {
  for (unsigned char c : std::string("09AZaz") + "\x80\xA4\xA5\xA6\xA7"_cp) EXPECT_TRUE(IsWrapWordCharacter(c)) << int(c);
  for (int c : std::initializer_list<int>{' ', '.', '-', '/', '@', '[', '`', '{', 0, 12, 127, 168, 179, 205, 225, 255})
    EXPECT_FALSE(IsWrapWordCharacter(static_cast<unsigned char>(c))) << c;
}

TEST(WordWrapTest, Cases) {
  const std::string seventy(70, 'a');
  struct Case {
    std::string Text;
    std::size_t Width;
    std::size_t Expected;
  } cases[] = {
      {"", 70, 0},
      {"corto", 70, 5},
      // No separator in the first 70: hard cut at 70.
      {seventy, 70, 70},
      {seventy + "bbb", 70, 70},
      // A blank at 69 and a word character at 70: the break keeps the blank.
      {std::string(68, 'a') + " b" + "cc", 70, 69},
      // Exactly 70 characters ending in a word: the last word moves on.
      {std::string(60, 'a') + " " + std::string(9, 'b'), 70, 61},
      // A separator exactly at the width stays on the first piece.
      {std::string(69, 'a') + "." + "b", 70, 70},
      // Accented letters are part of words; box drawing separates.
      {"ab \xA4\xA4\xA4", 5, 3},
      {"ab\xC4\xA4\xA4\xA4", 5, 3},
      {"  ", 1, 1},
  };
  for (const Case& c : cases) EXPECT_EQ(FindWrapPoint(c.Text, c.Width), c.Expected) << c.Text << " / " << c.Width;
}

struct CatalogueListingTest : ::testing::Test {
  Model TheModel;
  void Add(const std::string& key, const std::string& description) {
    ASSERT_NE(AppendEntry(TheModel, TheModel.Codes, key, description, MemoryCheck::None), nullptr);
  }
  std::string Render() {
    ReportDocument doc;
    doc.Title = "      Listado de Códigos"_cp;
    doc.Subtitle = "Cod   Descripción"_cp;
    PrintCatalogueList(doc, First(TheModel.Codes));
    return RenderReport(doc, "ESTUDIO.TRN");
  }
  std::vector<std::string> Top() { return Header("      Listado de Códigos"_cp, "Cod   Descripción"_cp, 1); }
};

TEST_F(CatalogueListingTest, DescriptionsWrapAtSeventyFromColumnSeven) {
  Add("HARD", std::string(75, 'x'));
  Add("BLNK", std::string(68, 'a') + " bc" + " fin");
  Add("EXAC", std::string(60, 'a') + " " + std::string(9, 'b'));
  Add("VACI", "");
  Add("   L", "lead  blanks kept");
  std::vector<std::string> expected = Top();
  Append(expected, {"HARD  " + std::string(70, 'x'), "      xxxxx",
                    "BLNK  " + std::string(68, 'a') + " ", "      bc fin",
                    "EXAC  " + std::string(60, 'a') + " ", "      bbbbbbbbb",
                    "VACI  ", "   L  lead  blanks kept"});
  EXPECT_EQ(Render(), test::Lines(expected));
}

TEST_F(CatalogueListingTest, FiftyLinesPerPageAndAFullLastPageEndsWithAnEmptyPage) {
  // 49 one-line entries and one of two lines: the 51st line goes to page 2.
  for (int i = 0; i < 49; ++i) Add("C" + std::to_string(100 + i), "d");
  Add("LAST", std::string(70, 'y') + " z");
  std::vector<std::string> expected = Top();
  for (int i = 0; i < 49; ++i) expected.push_back("C" + std::to_string(100 + i) + "  d");
  expected.push_back("LAST  " + std::string(70, 'y'));
  Append(expected, NewPage("      Listado de Códigos"_cp, "Cod   Descripción"_cp, 2));
  expected.push_back("       z");
  EXPECT_EQ(Render(), test::Lines(expected));

  // Exactly 50 lines: the counter reaches 58 and the listing ends with a form
  // feed and a header with no body lines.
  TheModel = Model();
  for (int i = 0; i < 50; ++i) Add("C" + std::to_string(100 + i), "d");
  expected = Top();
  for (int i = 0; i < 50; ++i) expected.push_back("C" + std::to_string(100 + i) + "  d");
  Append(expected, NewPage("      Listado de Códigos"_cp, "Cod   Descripción"_cp, 2));
  EXPECT_EQ(Render(), test::Lines(expected));
}

}  // namespace valdo
