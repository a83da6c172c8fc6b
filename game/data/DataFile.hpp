#pragma once
// Reading of the read-only data files and the one form of their fault messages:
// "<file>: <JSON path>: <what is wrong>".
#include <filesystem>
#include <string>
#include <string_view>

namespace thornveil {

class DataFile {
 public:
  static bool Read(const std::filesystem::path& file, std::string& text, std::string& error);
  static std::string Message(std::string_view file, std::string_view path, std::string_view what);
};

}  // namespace thornveil
