/*
 * Builds the message once, while the exception is constructed, and keeps its parts as fields so
 * that a handler can use them without parsing the text.
 */
#include "game/data/SheetError.hpp"

namespace thornveil {

// The base class is initialized first, so Format reads the parameters before the members move them
// away.
SheetError::SheetError(std::string file_, int line_, std::string column_, std::string problem_, std::string cell_)
    : std::runtime_error(Format(file_, line_, column_, problem_, cell_)),
      file(std::move(file_)),
      line(line_),
      column(std::move(column_)),
      problem(std::move(problem_)),
      cell(std::move(cell_)) {}

std::string SheetError::Format(const std::string& file, int line, const std::string& column, const std::string& problem,
                               const std::string& cell) {
  std::string out = file;
  if (line > 0) out += ":" + std::to_string(line);
  out += ": ";
  if (!column.empty()) out += "column \"" + column + "\": ";
  out += problem;
  if (line > 0) out += ", cell '" + cell + "'";
  return out;
}

}  // namespace thornveil
