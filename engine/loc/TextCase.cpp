#include "engine/loc/TextCase.hpp"

namespace thornveil::engine {

std::string TextCase::ToUpper(std::string_view utf8) {
  std::string out(utf8);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

}  // namespace thornveil::engine
