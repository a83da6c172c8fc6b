#pragma once
// Builds a world scene's map from its world file: the walkable mesh (before any zone), the
// controller with its zones of markers, the hand-placed nodes and sites, the dungeons, the idle
// area and spot sets, the tinted ground and the fog grid. Scenes and scene tests build through it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Object.hpp"
#include "engine/core/RunValue.hpp"
#include "game/world/ColliderType.hpp"
#include "game/world/World_File.hpp"

namespace thornveil {

class Game_Database;
class Object_Resources;
class RenderTextureToTexture2D;
class World_Controller;

class World_Scene_Builder {
 public:
  struct Built {
    World_Controller* controller = nullptr;
    engine::GameObject* map = nullptr;  // parent of the ground, spots and nav surface
    std::vector<engine::GameObject*> zones;
    bool mapLoaded = false;  // false: the scene runs without a map (the fault is logged)
    glm::vec3 thronePosition{0.0f};
    // The fog tiles, row by row; empty for a world without fog.
    std::vector<RenderTextureToTexture2D*> fogTiles;
    // The file's beasts section; no rings when the map did not load.
    World_File::BeastSpawn beastSpawn;
  };
  // The layer the fog tiles' cameras draw: the fog holes.
  static constexpr const char* FOG_HOLE_LAYER = "FogHole";
  // The explored clearing around the throne, in throne radii: it reaches the first zone's nearest
  // trees, bushes and rocks.
  static constexpr float THRONE_CLEARING_SCALE = 12.0f;
  // How far around the museum the fog objects show once a worker reaches it.
  static constexpr float MUSEUM_REVEAL_RADIUS = 10.0f;
  // The far-away backdrop's picture at scale 1, in units (it is twice as wide as it is deep).
  static constexpr glm::vec2 FAR_AWAY_SIZE{2.0f, 1.0f};
  // The fog draws over everything of the world.
  static constexpr int FOG_SORTING_ORDER = 1000;

  // Hands a hand-placed node's or a site's fog flags and hole size to its fog object.
  static void UseFogFlags(Object_Resources& node, const World_File::FogFlags& flags);
  // The collider kind of a site of the world file ("house", "museum", ...); None for others.
  static ColliderType::Type ColliderTypeOf(const std::string& kind);
  // The saved uid of a world's dungeon of that number: the records of every world share one list.
  static std::string DungeonUID(int world, int id);
  // A world file that every world scene builds in place of its own (a scenario run's).
  static inline engine::RunValue<std::string> worldFileOverride;
  // Reads world<world>.json and builds it. A file that fails to read or check leaves the scene
  // with a controller and no map, logging the fault; nothing of the save changes.
  static Built BuildFromFile(int world, const Game_Database* database);
  // Where the last map built puts the throne, for the scene that adds the throne after it.
  static glm::vec3 LastThronePosition() { return lastThrone_; }
  static Built BuildFromFile(const std::string& file, const Game_Database* database);
  // Builds a record already read and checked.
  static Built Build(const World_File& world, const Game_Database* database);
  // What the next build of this world can have done beforehand, a slice per call (true once
  // done): the world file read and checked and its walkable mesh baked, which the build then
  // takes instead of doing them itself (a build of another file drops it). Nothing of the game
  // changes until the build.
  static std::function<bool()> Prepare(int world, const Game_Database* database);

  // The world whose map a scene shows: the intro and the first village are world 0.
  static int WorldOfScene(int sceneIndex);

 private:
  static inline glm::vec3 lastThrone_{0.0f};
  struct Prepared;
  static Built Build(const World_File& world, const Game_Database* database, Prepared* prepared);
  static std::string FileOf(int world);
  static inline engine::RunValue<std::shared_ptr<Prepared>> prepared_;
};

}  // namespace thornveil
