/*
 * Reads tuning JSON into a fresh record and replaces the current one only after the whole parse
 * succeeds.
 */
#include "game/data/Game_Settings.hpp"

#include "game/data/DataFile.hpp"

namespace thornveil {

bool Game_Settings::LoadFromText(std::string_view text, std::string_view origin, std::string& error) {
  // Parsing into *this would leave a half-filled record when a later field fails.
  Game_Settings tmp;
  auto r = engine::json::FromJson(text, tmp);
  if (!r) {
    error = DataFile::Message(origin, r.path, r.message);
    return false;
  }
  *this = std::move(tmp);
  return true;
}

bool Game_Settings::LoadFromFile(const std::filesystem::path& file, std::string& error) {
  std::string text;
  if (!DataFile::Read(file, text, error)) return false;
  return LoadFromText(text, file.string(), error);
}

}  // namespace thornveil
