/*
 * Loads a sheet in stages, each relying on the one before: decode the bytes, check the structure,
 * then split the text into header and rows.
 */
#include "game/data/SheetFile.hpp"

#include "game/data/SheetError.hpp"
#include "game/data/SheetText.hpp"

namespace thornveil {

// Parses without checking the structure; FromBytes does that first.
SheetFile::SheetFile(std::string name, std::string_view text) : name_(std::move(name)) {
  auto sheet = CSVReader::ReadSheet(text);
  header_ = std::move(sheet.header);
  rows_ = std::move(sheet.rows);
}

SheetFile SheetFile::FromBytes(std::string name, std::string_view bytes) {
  std::string text, error;
  if (!SheetText::Decode(bytes, text, error)) throw SheetError(name, 0, "", error, "");
  if (auto fault = CSVReader::FindStructureFault(text))
    throw SheetError(name, fault->line, "", fault->problem, fault->text);
  // The name is moved only here, since both throws above still need it.
  return SheetFile(std::move(name), text);
}

// Exact, case-sensitive match against the header, whatever cells a given row has.
bool SheetFile::HasColumn(std::string_view column) const {
  for (auto& h : header_)
    if (h == column) return true;
  return false;
}

}  // namespace thornveil
