#pragma once
// thornveil-mapgen as a command: reads the zone table, the database and a layout or world file,
// runs the designer's commands in the order given on one world, and replaces the world file
// (durably) only when every command succeeded, so a broken world never ships and a good one is
// never lost. Usage() is the command line.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace thornveil {

class Map_Generator_Tool {
 public:
  struct Setting {
    std::string name;
    float value = 0.0f;
  };
  struct Options {
    std::vector<std::string> commands;         // in run order
    std::vector<std::filesystem::path> files;  // further world files to check
    std::filesystem::path data;                // imported design data folder
    std::filesystem::path layout;              // start from this layout
    std::filesystem::path world;               // the world file read (without a layout) and written
    std::optional<long long> seed;
    std::optional<int> map;
    std::optional<int> zones;
    std::vector<Setting> settings;
    bool populate = true;
    bool strict = false;
    int uidVersion = 1;
  };

  static std::string Usage();
  static std::optional<Options> ParseArguments(const std::vector<std::string>& args, std::string& error);
  // 0 when every command and check passed (and the world file was written when a command changed
  // it); 1 otherwise, with the world file untouched.
  static int Run(const Options& options);
  // Gap tests the last Run made (the benchmark reports them).
  static long long LastGapTests();
};

}  // namespace thornveil
