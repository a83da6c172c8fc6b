#pragma once
// The sheet import as a command: reads the committed base records and the sheets, runs the
// imports on fresh copies in memory, and replaces the output records only when all succeeded.
// Starting from the base records every time makes the same sheets give the same bytes.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace thornveil {

class ImportTool {
 public:
  static constexpr const char* DATABASE_FILE = "Game_Database.json";
  static constexpr const char* SETTINGS_FILE = "Game_Settings.json";
  static constexpr const char* MAP_FILE = "Map_Generator_Data.json";

  struct Options {
    std::filesystem::path sheets;  // folder of the sheet files
    std::filesystem::path base;    // folder of the committed base records
    std::filesystem::path out;     // folder the imported records are written to
    bool strict = false;           // every warning is an error
    std::string only;              // one import by name, with its row echo; empty for all
  };

  static std::string Usage();
  static std::optional<Options> ParseArguments(const std::vector<std::string>& args, std::string& error);
  // 0 when every import succeeded and the outputs were written; 1 otherwise, outputs untouched.
  static int Run(const Options& options);
};

}  // namespace thornveil
