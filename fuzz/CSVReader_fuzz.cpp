// Feeds arbitrary bytes through the sheet decoding, the reader and the cell kinds, and checks
// what every caller relies on: rows in file order, keys only from the header, blocks that open
// with the start marker.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/data/CSVReader.hpp"
#include "game/data/SheetText.hpp"
#include "game/data/SheetValue.hpp"

using namespace thornveil;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::string text, error;
  if (!SheetText::Decode(bytes, text, error)) {
    if (error.empty()) std::abort();
    return 0;
  }
  auto sheet = CSVReader::ReadSheet(text);
  std::size_t lineCount = 1;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n' || text[i] == '\r') {
      if (i + 1 < text.size() && (text[i + 1] == '\n' || text[i + 1] == '\r') && text[i + 1] != text[i]) ++i;
      ++lineCount;
    }
  }
  if (sheet.rows.size() + (lineCount >= 2 ? 1 : 0) > lineCount) std::abort();
  int previous = 1;
  for (auto& row : sheet.rows) {
    if (row.line <= previous || static_cast<std::size_t>(row.line) > lineCount) std::abort();
    previous = row.line;
    for (auto& [column, cell] : row.cells) {
      bool known = false;
      for (auto& h : sheet.header) known = known || h == column;
      if (!known || cell.find('\\') != std::string::npos) std::abort();
      int whole;
      float number;
      bool flag;
      SheetValue::Whole(cell, whole);
      SheetValue::Decimal(cell, number);
      SheetValue::Percent(cell, number);
      SheetValue::Duration(cell, number);
      SheetValue::Boolean(cell, flag);
      SheetText::CodePoints(cell);
    }
  }
  std::size_t sameAsFirst = 0;
  for (auto& h : sheet.header) sameAsFirst += !sheet.header.empty() && h == sheet.header.front();
  if (!sheet.rows.empty() && sameAsFirst == 1) {
    auto first = sheet.rows.front().Find(sheet.header.front());
    // The opening row's first cell is exactly the start marker (it needs no clean-up), unless a
    // later column of the same name replaced it.
    if (first == nullptr || *first != CSVReader::START_READING) std::abort();
  }
  return 0;
}
