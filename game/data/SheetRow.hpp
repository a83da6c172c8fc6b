#pragma once
// Reads the cells of one sheet row by column name and kind. A missing column or a cell that is
// not of its kind throws a SheetError naming the file, line and column.
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "engine/json/Json.hpp"
#include "game/data/CSVReader.hpp"
#include "game/data/ImportLog.hpp"
#include "game/data/SheetFile.hpp"

namespace thornveil {

class SheetRow {
 public:
  SheetRow(const SheetFile& sheet, const CSVReader::Row& row, ImportLog& log) : sheet_(sheet), row_(row), log_(log) {}

  int Line() const { return row_.line; }
  bool IsMarker() const { return row_.marker; }
  // The column is in the sheet's header (and so in the row unless the line is short).
  bool HasColumn(std::string_view column) const { return sheet_.HasColumn(column); }
  // The cell, or nullptr when the row has none under that column.
  const std::string* Find(std::string_view column) const { return row_.Find(column); }

  const std::string& Text(std::string_view column) const;
  bool IsEmpty(std::string_view column) const { return Text(column).empty(); }
  int Whole(std::string_view column) const;
  float WholeAsFloat(std::string_view column) const;
  float Decimal(std::string_view column) const;
  float Percent(std::string_view column) const;
  bool Boolean(std::string_view column) const;
  float Duration(std::string_view column) const;

  // Kinds applied to a piece of a cell (list cells); faults name the column and the whole cell.
  int WholeOf(std::string_view column, std::string_view piece) const;
  float DecimalOf(std::string_view column, std::string_view piece) const;
  float PercentOf(std::string_view column, std::string_view piece) const;
  bool BooleanOf(std::string_view column, std::string_view piece) const;

  // The exact name of one of the enumeration's values; anything else, empty included, is an error.
  template <class E>
  E Enum(std::string_view column) const {
    return EnumOf<E>(column, Text(column));
  }
  // As Enum, but an empty cell gives emptyValue.
  template <class E>
  E EnumOr(std::string_view column, E emptyValue) const {
    const auto& cell = Text(column);
    return cell.empty() ? emptyValue : EnumOf<E>(column, cell);
  }
  template <class E>
  E EnumOf(std::string_view column, std::string_view piece) const {
    E value{};
    if (!engine::json::EnumFromName(piece, value)) Fail(column, "unknown name '" + std::string(piece) + "'");
    return value;
  }
  // A name from a table of texts (aliases included); anything else is an error.
  template <class E>
  E Lookup(std::string_view column, std::initializer_list<std::pair<std::string_view, E>> table) const {
    const auto& cell = Text(column);
    for (auto& [name, value] : table)
      if (name == cell) return value;
    Fail(column, "unknown name");
  }

  // Writes the listed cells to the log, one line each; columns the row lacks are left out.
  void Echo(std::initializer_list<std::string_view> columns) const;

  [[noreturn]] void Fail(std::string_view column, const std::string& problem) const;
  void Warn(std::string_view column, const std::string& problem) const;
  ImportLog& Log() const { return log_; }
  const SheetFile& Sheet() const { return sheet_; }

 private:
  std::string CellFor(std::string_view column) const;
  void Check(std::string_view column, const std::string& problem) const {
    if (!problem.empty()) Fail(column, problem);
  }

  const SheetFile& sheet_;
  const CSVReader::Row& row_;
  ImportLog& log_;
};

}  // namespace thornveil
