#pragma once
// What the fuzz targets that link the game share: the input as text, a scratch folder of this
// process for loaders that read a file, the shipped design data, and a quiet log.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>

namespace thornveil {
class Game_Database;
}

namespace thornveil::fuzz {

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// An empty folder of this process under the temporary folder, removed at exit; parallel runs
// never share one.
const std::filesystem::path& Scratch();
// Removes everything inside the folder (files set aside by the last input among them).
void EmptyFolder(const std::filesystem::path& folder);
// Writes the bytes as the file (false when it cannot).
bool WriteFile(const std::filesystem::path& file, std::string_view bytes);
// The log keeps no sinks: a fuzzed input's warnings are expected and would drown the fuzzer's own.
void Quiet();
// The design data the game loads: the shipped sheets imported strictly over the base records
// (assets/records), as the build's design_data step does with thornveil-import, written once into a
// folder of this process (Game_Database.json, Game_Settings.json, Map_Generator_Data.json). Aborts
// when the shipped data does not import.
const std::filesystem::path& DesignData();
// DesignData()'s database, loaded once as the game loads it.
const Game_Database& ShippedDatabase();

}  // namespace thornveil::fuzz
