#pragma once
// Reading the words of a command line, shared by the game and the edit-time tools.
#include <cstddef>
#include <string>
#include <vector>

namespace thornveil::engine {

// Takes the word after the option at args[i] into out and steps i onto it; false, with error
// naming the option, when the line ends first.
inline bool TakeOptionValue(const std::vector<std::string>& args, std::size_t& i, std::string& out,
                            std::string& error) {
  if (i + 1 >= args.size()) {
    error = args[i] + " needs a value";
    return false;
  }
  out = args[++i];
  return true;
}

}  // namespace thornveil::engine
