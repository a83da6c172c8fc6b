#pragma once
// A fault found in a design sheet, located by file, line and column, with the offending cell.
#include <stdexcept>
#include <string>

namespace thornveil {

class SheetError : public std::runtime_error {
 public:
  SheetError(std::string file, int line, std::string column, std::string problem, std::string cell);
  // file:line: column "X": problem, cell 'text'
  static std::string Format(const std::string& file, int line, const std::string& column, const std::string& problem,
                            const std::string& cell);

  std::string file;
  int line = 0;
  std::string column;
  std::string problem;
  std::string cell;
};

}  // namespace thornveil
