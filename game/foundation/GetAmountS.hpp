#pragma once
// Plural endings of English texts; other languages write their plurals in the term itself.
#include <string>

namespace thornveil {

class GetAmountS {
 public:
  static std::string GetS();
  static std::string GetES();
};

}  // namespace thornveil
