#pragma once
// Where the sheet imports report: their log lines, and the warnings that --strict turns into
// errors.
#include <string>
#include <string_view>
#include <vector>

namespace thornveil {

class ImportLog {
 public:
  explicit ImportLog(bool strict = false) : strict_(strict) {}
  bool IsStrict() const { return strict_; }
  void SetStrict(bool strict) { strict_ = strict; }

  void Line(std::string_view text);
  // Logged and kept; under strict it is thrown as a SheetError instead.
  void Warn(const std::string& file, int line, const std::string& column, const std::string& problem,
            const std::string& cell);
  const std::vector<std::string>& Warnings() const { return warnings_; }

 private:
  bool strict_;
  std::vector<std::string> warnings_;
};

}  // namespace thornveil
