/*
 * Feeds small literal sheets to CSVReader and compares the parsed rows, which pins down how
 * blocks, line breaks, quotes and header names are treated. One parameterised test walks a table
 * of texts, and two plain tests cover the removal of enclosing quotes and the header that
 * ReadSheet returns. In the table, rows outside a _start to _stop block are dropped while both
 * marker rows are kept. Nothing is shared between cases, so a new rule needs just a new table
 * entry.
 */
#include "game/data/CSVReader.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace thornveil {
namespace {

using Cells = CSVReader::Cells;

struct ReadCase {
  const char* name;
  std::string text;
  std::vector<Cells> rows;
  // Line numbers start at 1 with the header and count each break in the text, skipped rows
  // included: in OutsideRowsIgnoredMarkersKept the header is 1, the row before the block 2 and
  // _start 3. A filled list needs one number per expected row, as it is read with the row's index.
  std::vector<int> lines;  // checked when not empty
};

class CSVReaderRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(CSVReaderRead, GivesTheBlockRows) {
  const auto& c = GetParam();
  auto rows = CSVReader::Read(c.text);
  // Fatal, because the loop below indexes the expected rows with the parsed count.
  ASSERT_EQ(rows.size(), c.rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].cells, c.rows[i]) << "row " << i;
    if (!c.lines.empty()) {
      EXPECT_EQ(rows[i].line, c.lines[i]) << "row " << i;
    }
  }
}

// A row holds just the columns its line has: an empty line gives k as an empty string and no v.
// Cells past the header's width are dropped.
const ReadCase READ_CASES[] = {
    {"EmptyText", "", {}, {}},
    {"NoLineBreak", "_start,a", {}, {}},
    {"HeaderOnly", "k,v\n", {}, {}},
    {"NoStartRow", "k,v\nx,1\n_stop,2\n", {}, {}},
    {"OutsideRowsIgnoredMarkersKept",
     "k,v\nbefore,0\n_start,1\nmid,2\n_stop,3\nafter,4",
     {{{"k", "_start"}, {"v", "1"}}, {{"k", "mid"}, {"v", "2"}}, {{"k", "_stop"}, {"v", "3"}}},
     {3, 4, 5}},
    {"TwoBlocks",
     "k,v\n_start,1\n_stop,2\nskip,3\n_start,4\n_stop,5",
     {{{"k", "_start"}, {"v", "1"}},
      {{"k", "_stop"}, {"v", "2"}},
      {{"k", "_start"}, {"v", "4"}},
      {{"k", "_stop"}, {"v", "5"}}},
     {2, 3, 5, 6}},
    {"StopOutsideSkippedStartInsideContinues",
     "k,v\n_stop,0\n_start,1\n_start,2\n_stop,3",
     {{{"k", "_start"}, {"v", "1"}}, {{"k", "_start"}, {"v", "2"}}, {{"k", "_stop"}, {"v", "3"}}},
     {}},
    {"EmptyLineInsideBlock",
     "k,v\n_start,1\n\n_stop,2\n\n",
     {{{"k", "_start"}, {"v", "1"}}, {{"k", ""}}, {{"k", "_stop"}, {"v", "2"}}},
     {2, 3, 4}},
    {"TrailingBreakWithOpenBlock", "k,v\n_start,1\n", {{{"k", "_start"}, {"v", "1"}}, {{"k", ""}}}, {2, 3}},
    {"CrLfAndLfCrAreOneBreak",
     "k,v\r\n_start,1\n\r_stop,2\r\n",
     {{{"k", "_start"}, {"v", "1"}}, {{"k", "_stop"}, {"v", "2"}}},
     {2, 3}},
    {"LoneCrBreaks",
     "k,v\r_start,1\r\r_stop,2",
     {{{"k", "_start"}, {"v", "1"}}, {{"k", ""}}, {{"k", "_stop"}, {"v", "2"}}},
     {2, 3, 4}},
    {"CrCrIsTwoBreaks",
     "k,v\r\r_start,1\r_stop,2",
     {{{"k", "_start"}, {"v", "1"}}, {{"k", "_stop"}, {"v", "2"}}},
     {3, 4}},
    {"QuotedCommaStaysOneCell",
     "k,v,w\n_start,\"a,b\",c\n_stop,,",
     {{{"k", "_start"}, {"v", "a,b"}, {"w", "c"}}, {{"k", "_stop"}, {"v", ""}, {"w", ""}}},
     {}},
    {"DoubledQuoteInsideQuotedCell",
     "k,v\n_start,\"say \"\"hi\"\", ok\"\n_stop,x",
     {{{"k", "_start"}, {"v", "say \"hi\", ok"}}, {{"k", "_stop"}, {"v", "x"}}},
     {}},
    {"TwoQuotesGiveOneQuote",
     "k,v\n_start,\"\"\n_stop,x",
     {{{"k", "_start"}, {"v", "\""}}, {{"k", "_stop"}, {"v", "x"}}},
     {}},
    {"BackslashRemoved",
     "k,v\n_start,a\\b\n_stop,\\\\",
     {{{"k", "_start"}, {"v", "ab"}}, {{"k", "_stop"}, {"v", ""}}},
     {}},
    {"NoTrimming", "k,v\n_start, a \n_stop,x", {{{"k", "_start"}, {"v", " a "}}, {{"k", "_stop"}, {"v", "x"}}}, {}},
    // One quote in the line: its comma has an odd count after it, so the line is one cell.
    {"LineBreakEndsQuotedCell",
     "k,v\n_start,1\nx,\"a\nb\"\n_stop,x",
     {{{"k", "_start"}, {"v", "1"}}, {{"k", "x,\"a"}}, {{"k", "b\""}}, {{"k", "_stop"}, {"v", "x"}}},
     {2, 3, 4, 5}},
    {"QuotedStartMarkerOpensNothing", "k,v\n\"_start\",1\n_stop,2", {}, {}},
    {"QuotedHeaderKeepsItsQuotes",
     "\"k\",v\n_start,1\n_stop,2",
     {{{"\"k\"", "_start"}, {"v", "1"}}, {{"\"k\"", "_stop"}, {"v", "2"}}},
     {}},
    {"SameNameRightMostWins",
     "k,v,v\n_start,1,2\n_stop,3,4",
     {{{"k", "_start"}, {"v", "2"}}, {{"k", "_stop"}, {"v", "4"}}},
     {}},
    {"ShortLineAndExtraCells",
     "k,v,w\n_start,1\n_stop,2,3,4,5",
     {{{"k", "_start"}, {"v", "1"}}, {{"k", "_stop"}, {"v", "2"}, {"w", "3"}}},
     {}},
    // The comma before the lone quote has one quote after it (odd), the one after it none (even).
    {"OddQuotesMakeLaterCommasSeparators",
     "a,b,c\n_start,1,2\nw,x\"y,z\n_stop,1,2",
     {{{"a", "_start"}, {"b", "1"}, {"c", "2"}},
      {{"a", "w,x\"y"}, {"b", "z"}},
      {{"a", "_stop"}, {"b", "1"}, {"c", "2"}}},
     {}},
    {"QuotedStartMarkerWithOddQuoteElsewhere", "a,b\n_start,\"x\n_stop,1", {}, {}},
    {"HeaderCellsNotCleaned",
     "k\\,v\n_start,1\n_stop,2",
     {{{"k\\", "_start"}, {"v", "1"}}, {{"k\\", "_stop"}, {"v", "2"}}},
     {}},
};

// GoogleTest needs unique names made of letters, digits and underscores, so the case names hold no
// spaces.
INSTANTIATE_TEST_SUITE_P(Cases, CSVReaderRead, ::testing::ValuesIn(READ_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// Both ends must be quotes and be two separate characters, so a lone quote stays. Two quotes give
// an empty string here, while the same cell read through Read gives one quote.
TEST(CSVReader, UnquoteStringRemovesOneEnclosingPair) {
  EXPECT_EQ(CSVReader::UnquoteString(""), "");
  EXPECT_EQ(CSVReader::UnquoteString("\""), "\"");
  EXPECT_EQ(CSVReader::UnquoteString("\"\""), "");
  EXPECT_EQ(CSVReader::UnquoteString("\"\"a\"\""), "\"a\"");
  EXPECT_EQ(CSVReader::UnquoteString("\"a"), "\"a");
}

TEST(CSVReader, SheetKeepsTheHeader) {
  // Neither spaces nor quotes are stripped from header names, so a look-up by name must use the
  // exact header text.
  auto sheet = CSVReader::ReadSheet("Key, Value ,\"Q\"\n_start,1,2\n_stop,3,4");
  EXPECT_EQ(sheet.header, (std::vector<std::string>{"Key", " Value ", "\"Q\""}));
  EXPECT_EQ(sheet.rows.size(), 2u);
}

}  // namespace
}  // namespace thornveil
