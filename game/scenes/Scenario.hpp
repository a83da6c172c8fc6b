#pragma once
// A scenario file: a world, the save to start it from, the units placed on it with their buffs
// and timed moves, and the game speed. The runner plays one to watch units walk without orders.
// thornveil:record
#include <filesystem>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/json/Json.hpp"

namespace thornveil {

class Scenario {
 public:
  struct Move {
    glm::vec3 target{0.0f};
    float stopDistance = 0.1f;
    float time = 0.0f;  // game seconds after the units are placed
    template <class V>
    void Fields(V& v) {
      v.Field("target", target).Field("stopDistance", stopDistance).Field("time", time);
    }
  };
  struct Buff {
    float movementSpeedBuff = 0.0f;
    float timer = 0.0f;
    bool isStun = false;
    template <class V>
    void Fields(V& v) {
      v.Field("movementSpeedBuff", movementSpeedBuff).Field("timer", timer).Field("isStun", isStun);
    }
  };
  struct Unit {
    std::string name;
    std::string unitTemplate = "worker";  // "worker" or "visitor"
    int classes = 0;
    int subClasses = 0;
    int tier = 0;
    glm::vec3 position{0.0f};
    float moveSpeed = 2.0f;
    std::vector<Buff> buffs;
    std::vector<Move> moves;
    template <class V>
    void Fields(V& v) {
      v.Field("name", name).Field("template", unitTemplate).Field("class", classes).Field("subClass", subClasses);
      v.Field("tier", tier).Field("position", position).Field("moveSpeed", moveSpeed).Field("buffs", buffs);
      v.Field("moves", moves);
    }
  };

  // A world file: in assets/worlds/ by its name, or a path (relative to the scenario file).
  std::string world;
  // A save folder to start from (its files are copied into the run's data folder); may be empty.
  std::string save;
  float gameSpeed = 1.0f;
  std::vector<Unit> units;

  template <class V>
  void Fields(V& v) {
    v.Field("world", world).Field("save", save).Field("gameSpeed", gameSpeed).Field("units", units);
  }

  // Reads and checks a scenario; on a fault error names the file and the JSON path.
  static bool Load(const std::filesystem::path& file, Scenario& out, std::string& error);
  // The world file and save folder with the scenario's own folder resolved.
  std::filesystem::path WorldPath() const;
  std::filesystem::path SavePath() const;

  std::filesystem::path folder;  // the scenario file's folder, set by Load
};

}  // namespace thornveil
