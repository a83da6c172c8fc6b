/*
 * Reads typed cells in two steps: Text fetches the cell or throws, then a SheetValue parser
 * returns a problem text that Check turns into a SheetError. An empty problem means success, so a
 * value is returned only when parsing worked. The row keeps references to its sheet, row and log,
 * which must outlive it.
 */
#include "game/data/SheetRow.hpp"

#include "game/data/SheetError.hpp"
#include "game/data/SheetValue.hpp"

namespace thornveil {

// Gives an empty string for a missing cell instead of failing, because Fail calls this while
// reporting that very cell.
std::string SheetRow::CellFor(std::string_view column) const {
  auto cell = row_.Find(column);
  return cell ? *cell : std::string();
}

void SheetRow::Fail(std::string_view column, const std::string& problem) const {
  throw SheetError(sheet_.Name(), row_.line, std::string(column), problem, CellFor(column));
}

void SheetRow::Warn(std::string_view column, const std::string& problem) const {
  log_.Warn(sheet_.Name(), row_.line, std::string(column), problem, CellFor(column));
}

void SheetRow::Echo(std::initializer_list<std::string_view> columns) const {
  // Goes in the order the caller lists the columns, not in sheet order.
  for (auto column : columns)
    if (auto cell = row_.Find(column)) log_.Line(*cell);
}

const std::string& SheetRow::Text(std::string_view column) const {
  auto cell = row_.Find(column);
  // Tells a short line from a column absent in the header. Fail never returns, so the dereference
  // below is reached only with a cell.
  if (!cell) Fail(column, sheet_.HasColumn(column) ? "the line has no cell in this column" : "missing column");
  return *cell;
}

// The whole cell is passed as the piece, so single values and list elements share one parser and
// one error path.
int SheetRow::Whole(std::string_view column) const { return WholeOf(column, Text(column)); }
float SheetRow::Decimal(std::string_view column) const { return DecimalOf(column, Text(column)); }
float SheetRow::Percent(std::string_view column) const { return PercentOf(column, Text(column)); }
bool SheetRow::Boolean(std::string_view column) const { return BooleanOf(column, Text(column)); }

float SheetRow::WholeAsFloat(std::string_view column) const {
  float v = 0;
  Check(column, SheetValue::WholeAsFloat(Text(column), v));
  return v;
}

float SheetRow::Duration(std::string_view column) const {
  float v = 0;
  Check(column, SheetValue::Duration(Text(column), v));
  return v;
}

// Parses only the piece, but an error shows the full cell: a bad "x" in "1;x;3" is reported with
// "1;x;3".
int SheetRow::WholeOf(std::string_view column, std::string_view piece) const {
  int v = 0;
  Check(column, SheetValue::Whole(piece, v));
  return v;
}

float SheetRow::DecimalOf(std::string_view column, std::string_view piece) const {
  float v = 0;
  Check(column, SheetValue::Decimal(piece, v));
  return v;
}

float SheetRow::PercentOf(std::string_view column, std::string_view piece) const {
  float v = 0;
  Check(column, SheetValue::Percent(piece, v));
  return v;
}

bool SheetRow::BooleanOf(std::string_view column, std::string_view piece) const {
  bool v = false;
  Check(column, SheetValue::Boolean(piece, v));
  return v;
}

}  // namespace thornveil
