#include "game/scenes/Scenario.hpp"

#include <cmath>

#include "engine/assets/AssetFolder.hpp"
#include "engine/storage/Storage.hpp"

namespace thornveil {

namespace {

bool Finite(glm::vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// The JSON path of the first field that cannot be played, or empty.
std::string Check(const Scenario& s, std::string& message) {
  if (s.world.empty()) {
    message = "names no world file";
    return "$.world";
  }
  if (!(s.gameSpeed > 0.0f) || !std::isfinite(s.gameSpeed)) {
    message = "the game speed must be above 0";
    return "$.gameSpeed";
  }
  for (std::size_t i = 0; i < s.units.size(); ++i) {
    const Scenario::Unit& u = s.units[i];
    const std::string at = "$.units[" + std::to_string(i) + "]";
    if (u.unitTemplate != "worker" && u.unitTemplate != "visitor") {
      message = "the template must be \"worker\" or \"visitor\", not \"" + u.unitTemplate + "\"";
      return at + ".template";
    }
    if (!Finite(u.position)) {
      message = "the position must be a point";
      return at + ".position";
    }
    if (!(u.moveSpeed > 0.0f) || !std::isfinite(u.moveSpeed)) {
      message = "the speed must be above 0";
      return at + ".moveSpeed";
    }
    for (std::size_t m = 0; m < u.moves.size(); ++m) {
      const Scenario::Move& move = u.moves[m];
      const std::string mat = at + ".moves[" + std::to_string(m) + "]";
      if (!Finite(move.target)) {
        message = "the target must be a point";
        return mat + ".target";
      }
      if (!(move.stopDistance >= 0.0f) || !std::isfinite(move.stopDistance)) {
        message = "the stop distance must be 0 or more";
        return mat + ".stopDistance";
      }
      if (!(move.time >= 0.0f) || !std::isfinite(move.time)) {
        message = "the time must be 0 or more seconds";
        return mat + ".time";
      }
    }
  }
  return {};
}

}  // namespace

bool Scenario::Load(const std::filesystem::path& file, Scenario& out, std::string& error) {
  auto text = engine::Storage::Read(file);
  if (!text) {
    error = file.string() + ": cannot read the file";
    return false;
  }
  Scenario read;
  auto result = engine::json::FromJson(*text, read);
  if (!result) {
    error = file.string() + ": " + result.path + ": " + result.message;
    return false;
  }
  std::string message;
  if (std::string path = Check(read, message); !path.empty()) {
    error = file.string() + ": " + path + ": " + message;
    return false;
  }
  read.folder = file.parent_path();
  if (!std::filesystem::is_regular_file(read.WorldPath())) {
    error = file.string() + ": $.world: no world file at " + read.WorldPath().string();
    return false;
  }
  if (!read.save.empty() && !std::filesystem::is_directory(read.SavePath())) {
    error = file.string() + ": $.save: no save folder at " + read.SavePath().string();
    return false;
  }
  out = std::move(read);
  return true;
}

std::filesystem::path Scenario::WorldPath() const {
  std::filesystem::path own = folder / world;
  if (std::filesystem::is_regular_file(own)) return own;
  return engine::AssetFolder::Default() / "worlds" / world;
}

std::filesystem::path Scenario::SavePath() const { return folder / save; }

}  // namespace thornveil
