#pragma once
// One design sheet as the importers see it: its file name (for error messages), its header and
// the rows of its blocks.
#include <string>
#include <string_view>
#include <vector>

#include "game/data/CSVReader.hpp"

namespace thornveil {

class SheetFile {
 public:
  SheetFile() = default;
  SheetFile(std::string name, std::string_view text);
  // Decodes the file's bytes first; throws SheetError when they are not UTF-8 or the sheet's
  // shape would lose rows (see CSVReader::FindStructureFault).
  static SheetFile FromBytes(std::string name, std::string_view bytes);

  const std::string& Name() const { return name_; }
  const std::vector<std::string>& Header() const { return header_; }
  const std::vector<CSVReader::Row>& Rows() const { return rows_; }
  bool HasColumn(std::string_view column) const;

 private:
  std::string name_;
  std::vector<std::string> header_;
  std::vector<CSVReader::Row> rows_;
};

}  // namespace thornveil
