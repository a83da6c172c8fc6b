#pragma once
// Splits the text of one design sheet into rows keyed by the header's column names. Only the
// rows of "_start" … "_stop" blocks are data; the reader knows nothing of any table.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace thornveil {

class CSVReader {
 public:
  using Cells = std::map<std::string, std::string, std::less<>>;

  struct Row {
    int line = 0;         // 1-based line of the sheet text, so import errors can point at it
    bool marker = false;  // its first cell is the start or the stop marker
    Cells cells;

    bool Has(std::string_view column) const { return cells.find(column) != cells.end(); }
    // The cell, or nullptr when this row has no such column.
    const std::string* Find(std::string_view column) const {
      auto it = cells.find(column);
      return it == cells.end() ? nullptr : &it->second;
    }
  };

  struct Sheet {
    std::vector<std::string> header;
    std::vector<Row> rows;
  };

  // Comma outside double quotes: the quotes after it, up to the end of the line, are even.
  static constexpr std::string_view SPLIT_RE = R"(,(?=(?:[^"]*"[^"]*")*(?![^"]*")))";
  // CR LF, LF CR, LF, CR, tried in that order.
  static constexpr std::string_view LINE_SPLIT_RE = R"(\r\n|\n\r|\n|\r)";
  static constexpr std::string_view START_READING = "_start";
  static constexpr std::string_view STOP_READING = "_stop";

  // A fault in the shape of a sheet that would make rows vanish silently: no rows at all, no
  // "_start" marker, a block without its "_stop", a quote never closed on its line. line is
  // where the problem starts (0 for the whole sheet); text is that line's start.
  struct StructureFault {
    int line = 0;
    std::string problem;
    std::string text;
  };
  static std::optional<StructureFault> FindStructureFault(std::string_view text);

  static std::vector<Row> Read(std::string_view text);
  // Read, keeping the header (importers test whether a column exists at all).
  static Sheet ReadSheet(std::string_view text);
  static std::string UnquoteString(std::string_view text);
  static std::string CleanCell(std::string_view cell);
};

}  // namespace thornveil
