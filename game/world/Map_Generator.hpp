#pragma once
// The edit-time map generator: makes one folder per zone of a world, works out from the zone
// table how many markers of each kind and level a zone holds, scatters them over three lattices
// inside the zone's ring so that they keep their gaps, and stamps their uids. It works on a world
// file record (the zones are its folders) and is run by thornveil-mapgen, never by the game.
#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

#include <glm/vec3.hpp>

#include "game/data/Decoration_Drop.hpp"
#include "game/world/Map_Generator_Data.hpp"
#include "game/world/World_File.hpp"

namespace thornveil {

class Map_Generator {
 public:
  static constexpr float RADIUS = 18.0f;  // world units per zone-radius unit
  static constexpr int KINDS = 4;         // 0 tree, 1 fruit, 2 stone, 3 marble

  // The working record of one zone: how many markers of each kind and level it should hold,
  // and its three candidate lattices.
  struct ZoneData {
    int TreeLv1 = 0, TreeLv2 = 0, TreeLv3 = 0, TreeLv4 = 0, TreeLv5 = 0;
    int FruitsLv1 = 0, FruitsLv2 = 0, FruitsLv3 = 0, FruitsLv4 = 0, FruitsLv5 = 0;
    int StoneLv1 = 0, StoneLv2 = 0, StoneLv3 = 0, StoneLv4 = 0, StoneLv5 = 0;
    int MarbleLv1 = 0, MarbleLv2 = 0, MarbleLv3 = 0, MarbleLv4 = 0, MarbleLv5 = 0;
    // Ground points (x, 0, z): the lattice's (x, y) lies on the ground with z = y.
    std::vector<glm::vec3> GridsSpacing1, GridsSpacing2, GridsSpacing3;

    // The count of kind (0 tree .. 3 marble) at level 1..5.
    int& Count(int kind, int level);
    int Count(int kind, int level) const { return const_cast<ZoneData*>(this)->Count(kind, level); }
    std::vector<glm::vec3>& Grid(int k);  // k 1..3
  };

  // ---- settings (the values at creation; ResetVariables gives the tuned ones)
  float gridGapLv1 = 1.6f;
  float gridGapLv2 = 2.6f;
  float gridGapLv3 = 3.2f;
  float previousZoneAdditionalRadius = 1.8f;
  float bushVsOtherMinGap = 2.4f;
  float bushLargeVsOtherMinGap = 2.4f;
  float stoneAndCopperVsOtherMinGap = 3.2f;
  float treeLv1AndLv2VsOtherMinGap = 4.2f;
  float specialLocationMinGap = 2.4f;
  // The second point of a placed object a later marker keeps clear of: 3 along z on the ground.
  glm::vec3 _additionalCheck{0.0f, 0.0f, 3.0f};

  // ---- inputs
  Map_Generator_Data _mapGeneratorData;
  int mapNumber = 0;  // list index into maps
  std::vector<ZoneData> zoneDatas;
  World_File* world = nullptr;  // the scene the folders and markers live in
  // The data row uid of a marker template of a kind (0..3) and level (1..5); empty: none.
  std::function<std::string(int kind, int level)> markerRow;
  // Uids of the nodes and sites placed by hand: a marker never takes one of them.
  std::vector<std::string> handPlacedUids;
  // Generate creates each empty folder's markers from its counts (else it only marks them).
  bool populateEmptyFolders = true;
  // What each bonus decoration produces; without it no decoration gets a bonus look.
  const Decoration_List* decorationList = nullptr;

  // ---- what a run did
  long long gapTests = 0;  // candidate tests made by the placement passes
  int errorLines = 0;      // error lines logged (the designer's warnings included)
  int gapWarnings = 0;     // spent searches and full-grid fallbacks
  bool failed = false;     // a refusal, a pass out of points or a duplicate uid

  // ---- the designer's commands
  // Also lays out the healing queue of every house and the hotspring (LayOutHouseQueues).
  void Generate();
  void RandomizeResourcesPosition();
  void ResetVariables();
  void DeleteAll() {}
  // False when two markers or nodes of the world share a uid.
  bool SetUIDToMapMarker();

  // ---- inner steps
  // The zone table of mapNumber; null (and a refusal) when mapNumber is outside maps.
  const Map_Generator_Data::Map* MapData();
  void GenerateZoneFolder();
  bool CalculateZoneData();
  void Spawn(int zone);
  int SpawnMapMarker(const World_File::Marker& mapMarker, World_File::Zone& parentTo, int currentSpawn);
  void SetZoneCannotAttack(int zone, bool isCannotAttack);
  World_File::Zone* GetZoneFolder(int zone);
  bool IsLevelAvailable(int zone, int level, int type);
  bool CalculateGrid(int zone);
  bool RandomizeSpecificZone(int zone);

  // The inner edge of a zone's ring: the previous zone's radius in world units plus the margin.
  float InnerRadius(int zone);
  // The outer edge: the zone's radius in world units, truncated toward zero.
  int OuterRadius(int zone);

  // Every house and the hotspring gets its queue from its footprint; the rest get none.
  void LayOutHouseQueues();
  // The queue a house or hotspring site of this footprint carries: the door spot before its front
  // (-z) edge, the ring from the middle of that edge spread with the larger side, the countdown
  // bubble over the back of the roof and a row of bed markers on it, 7 for a house (base 3 and two upgrades
  // of 2), 6 for the hotspring.
  static World_File::HouseQueue HouseQueueOf(const World_File::Site& site);
  static constexpr int HOUSE_BEDS = 7;
  static constexpr int HOTSPRING_BEDS = 6;
  static bool HasHouseQueue(const World_File::Site& site) { return site.kind == "house" || site.kind == "hotspring"; }

  // Statues take the classes in turn, each with the sprite keys of every class; decorations with
  // a produce row (the totem aside) get their stage sprites and currency; the rest get neither.
  void LayOutSpecialSites();
  static constexpr int BONUS_STAGES = 3;
  static World_File::StatueLook StatueLookOf(int statueIndex);
  static bool IsBonusDecoration(const World_File::Site& site, const Decoration_List* list);
  static World_File::BonusLook BonusLookOf(const World_File::Site& site, const Decoration_List& list);

  // "RES_" + worker class + "_" + x + "_" + y + "_" + z of the truncated position.
  static std::string MarkerUID(const World_File::Marker& marker);

 private:
  void LogInfo(const std::string& line);
  void LogError(const std::string& line);
  void Refuse(const std::string& line);
  bool CheckGap(const char* name, float gap);
  std::unordered_set<std::string> TakenUids(int exceptZone) const;
};

}  // namespace thornveil
