#pragma once
// Reads a world's map file (assets/worlds/worldN.json) into its record and checks what the
// JSON reader cannot: rows the design data knows, currencies and levels of markers, site kinds,
// polygons, dungeon order and uids unique across the world (two nodes with one uid would share
// a saved row). A fault names the file and the JSON path; the caller starts without the map.
#include <filesystem>
#include <string>
#include <string_view>

#include <glm/vec3.hpp>

#include "game/data/CurrencyType.hpp"
#include "game/data/Object_Resources_Data.hpp"
#include "game/units/Worker_Group_Types.hpp"
#include "game/world/World_File.hpp"

namespace thornveil {

class Game_Database;

class World_File_Loader {
 public:
  // world<N>.json in the data folder's worlds/, else in the asset folder's.
  static std::filesystem::path PathFor(int world);

  // Reads and checks the file. On a fault out is left as it was and error reads
  // "<file>: <JSON path>: <what>". Without a database the rows are not checked.
  static bool Load(const std::filesystem::path& file, const Game_Database* database, World_File& out,
                   std::string& error);
  // The same over a file's text; origin stands for the file in the error.
  static bool LoadText(std::string_view text, const std::string& origin, const Game_Database* database, World_File& out,
                       std::string& error);
  // The checks alone, over a record already read; path is the JSON path of the first fault.
  static bool Validate(const World_File& world, const Game_Database* database, std::string& path, std::string& message);

  // The data row of a uid among the node and site rows of the database; null when unknown.
  static const Object_Resources_Data* FindRow(const Game_Database& database, const std::string& uid);

  // The uid a node of this class, row kind and position bears: "RES_" class ["_B" farm, "_S"
  // statue] "_" x "_" y "_" z with each component truncated toward zero.
  static std::string NodeUID(worker_group::Classes classes, Object_Resources_Data::BuildingsType type,
                             const glm::vec3& position);
  // The worker class whose node a marker of this currency becomes (Builder for others).
  static worker_group::Classes ClassesOf(CurrencyType currency);
  // The class that works a site: explorers raise their camp, builders every other site.
  static worker_group::Classes SiteClass(const std::string& kind);
  // Whether a site names one of the kinds the scene builds.
  static bool IsSiteKind(const std::string& kind);
};

}  // namespace thornveil
