#pragma once
// The key-value preference store: int, float and string values with defaults, kept as one
// JSON file in the data folder and written atomically on Save.
#include <filesystem>
#include <string>
#include <string_view>

namespace thornveil::engine {

class Prefs {
 public:
  static constexpr const char* FILE_NAME = "prefs.json";
  static constexpr const char* UNREADABLE_MARK = ".unreadable-";

  // Loads the store from a folder's file (missing or unreadable gives an empty store). Removes
  // what cut-off writes left, and renames a file that does not read as preferences aside
  // ("prefs.json.unreadable-<UTC stamp>") before anything replaces it.
  static void Open(const std::filesystem::path& folder);
  static void Close();  // forgets everything without saving (tests)

  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0.0f);
  static std::string GetString(std::string_view key, std::string_view fallback = {});
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  // Writes the file if anything changed since the last save. False if the write failed.
  static bool Save();
  static bool IsDirty();
};

}  // namespace thornveil::engine
