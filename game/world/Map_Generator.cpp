/*
 * Fills a world file from the generator's table and then scatters the result. Generate lays out
 * the sites' extras, makes the zone folders, turns each zone row into marker counts and adds that
 * many markers, still without positions of their own. RandomizeResourcesPosition comes after it:
 * for each zone it builds three lattices, cuts them to the zone's ring and draws points for the
 * markers, then checks that uids are unique. Problems go through Refuse, which sets failed, or
 * LogError, which only counts the line.
 */
#include "game/world/Map_Generator.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <limits>
#include <unordered_map>

#include "engine/core/Random.hpp"
#include "engine/log/Log.hpp"
#include "game/data/Rounding.hpp"
#include "game/world/World_File_Loader.hpp"

namespace thornveil {

namespace {

// Kinds are plain indices 0 to 3, and this order is shared with KIND_CURRENCY, Range and the rows
// in ZoneData::Count. Change all of them together.
constexpr const char* KIND_NAMES[Map_Generator::KINDS] = {"Tree", "Fruit", "Stone", "Marble"};
constexpr CurrencyType KIND_CURRENCY[Map_Generator::KINDS] = {CurrencyType::Wood, CurrencyType::Food,
                                                              CurrencyType::Stone, CurrencyType::Marble};

std::string Str(int v) { return std::to_string(v); }

// %g drops trailing zeros, so a gap of 1.6 is logged as "1.6" and not "1.600000".
std::string Str(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
  return buf;
}

// One kind's level range and share from a zone row; the column names go along so that an error can
// point at the cell to correct.
struct KindRange {
  int min, max, ratio;
  const char* minColumn;
  const char* maxColumn;
};

KindRange Range(const Map_Generator_Data::Map::Data& row, int kind) {
  switch (kind) {
    case 0:
      return {row.minResourceLvTree, row.maxResourceLvTree, row.treeRatio, "minResourceLvTree", "maxResourceLvTree"};
    case 1:
      return {row.minResourceLvFruit, row.maxResourceLvFruit, row.fruitsRatio, "minResourceLvFruit",
              "maxResourceLvFruit"};
    case 2:
      return {row.minResourceLvStone, row.maxResourceLvStone, row.stoneRatio, "minResourceLvStone",
              "maxResourceLvStone"};
    default:
      return {row.minResourceLvMarble, row.maxResourceLvMarble, row.marbleRatio, "minResourceLvMarble",
              "maxResourceLvMarble"};
  }
}

// Converting a float outside int's range is undefined, so large values are clamped and NaN becomes
// 0. The upper test uses >= because 2147483647 has no exact float and rounds up to 2147483648.
int CeilToInt(float v) {
  float c = std::ceil(v);
  if (std::isnan(c)) return 0;
  if (c >= 2147483647.0f) return std::numeric_limits<int>::max();
  if (c <= -2147483648.0f) return std::numeric_limits<int>::min();
  return static_cast<int>(c);
}

// Height counts too, despite the name. Lattice points lie at y 0, so a special location set above
// the ground measures farther away than it looks on the map.
float GroundDistance(const glm::vec3& a, const glm::vec3& b) {
  float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// Which lattice a marker needs: bushes the finest, large trees the widest.
int SpaceOf(const World_File::Marker& m) {
  // The result is 1-based and must agree with the list each pass in RandomizeSpecificZone draws
  // from, since the choice between thinned and full lattice rests on these counts.
  if (m.currency == CurrencyType::Food) return 1;
  if (m.currency == CurrencyType::Wood && m.level >= 3) return 3;
  return 2;
}

}  // namespace

// Maps a kind and a level to its named field, so loops can run over all twenty counts. Neither
// index is checked: kind must be 0 to 3 and level 1 to 5.
int& Map_Generator::ZoneData::Count(int kind, int level) {
  int* rows[KINDS][5] = {
      {&TreeLv1, &TreeLv2, &TreeLv3, &TreeLv4, &TreeLv5},
      {&FruitsLv1, &FruitsLv2, &FruitsLv3, &FruitsLv4, &FruitsLv5},
      {&StoneLv1, &StoneLv2, &StoneLv3, &StoneLv4, &StoneLv5},
      {&MarbleLv1, &MarbleLv2, &MarbleLv3, &MarbleLv4, &MarbleLv5},
  };
  return *rows[kind][level - 1];
}

std::vector<glm::vec3>& Map_Generator::ZoneData::Grid(int k) {
  return k == 1 ? GridsSpacing1 : k == 2 ? GridsSpacing2 : GridsSpacing3;
}

void Map_Generator::LogInfo(const std::string& line) { engine::Log::Info(line); }

// Counts the line without setting failed; use Refuse for a problem that must fail the run.
void Map_Generator::LogError(const std::string& line) {
  ++errorLines;
  engine::Log::Error(line);
}

void Map_Generator::Refuse(const std::string& line) {
  failed = true;
  LogError(line);
}

// mapNumber is used as an index into maps, not matched against the mapNumber stored in a row. Each
// call with a bad index refuses again, so callers simply stop on null.
const Map_Generator_Data::Map* Map_Generator::MapData() {
  if (mapNumber < 0 || static_cast<std::size_t>(mapNumber) >= _mapGeneratorData.maps.size()) {
    Refuse("mapNumber " + Str(mapNumber) + " is outside maps (" + Str(static_cast<int>(_mapGeneratorData.maps.size())) +
           " maps)");
    return nullptr;
  }
  return &_mapGeneratorData.maps[static_cast<std::size_t>(mapNumber)];
}

void Map_Generator::ResetVariables() {
  gridGapLv1 = 1.6f;
  gridGapLv2 = 2.6f;
  gridGapLv3 = 3.4f;
  previousZoneAdditionalRadius = 1.8f;
  bushVsOtherMinGap = 2.4f;
  bushLargeVsOtherMinGap = 2.8f;
  stoneAndCopperVsOtherMinGap = 3.2f;
  treeLv1AndLv2VsOtherMinGap = 4.2f;
  specialLocationMinGap = 5.0f;
}

// ---------------------------------------------------------------- generate

void Map_Generator::Generate() {
  const auto* map = MapData();
  if (!map || !world) return;
  // Sites are laid out before the table is checked, so they are filled in even when the table is
  // refused. Folders must exist before Spawn, which looks them up by name.
  LayOutHouseQueues();
  LayOutSpecialSites();
  GenerateZoneFolder();
  if (!CalculateZoneData()) return;
  for (int zone = 0; zone < static_cast<int>(map->datas.size()); ++zone) Spawn(zone);
}

void Map_Generator::LayOutHouseQueues() {
  if (!world) return;
  // Sites without a queue get an empty one, so a second run leaves nothing stale behind.
  for (auto& site : world->sites) site.queue = HasHouseQueue(site) ? HouseQueueOf(site) : World_File::HouseQueue{};
}

void Map_Generator::LayOutSpecialSites() {
  if (!world) return;
  int statues = 0;
  for (auto& site : world->sites) {
    // The index advances only on statues, in site order, so moving a statue within the list
    // changes its id and its trade.
    site.statue = site.kind == "statue" ? StatueLookOf(statues++) : World_File::StatueLook{};
    site.bonus = IsBonusDecoration(site, decorationList) ? BonusLookOf(site, *decorationList) : World_File::BonusLook{};
  }
}

// Trades repeat after six: index 6 is a woodcutter again, but keeps its own id 6. The look carries
// the image keys of all six trades, whichever one it starts with.
World_File::StatueLook Map_Generator::StatueLookOf(int statueIndex) {
  using C = worker_group::Classes;
  // Woodcutters are the village's first and largest trade, so its first statue is theirs.
  static constexpr C ORDER[] = {C::Woodcutter, C::Miner, C::Harvester, C::Builder, C::Farmer, C::Hunter};
  World_File::StatueLook look;
  look.id = statueIndex;
  look.workerClass = ORDER[static_cast<std::size_t>(statueIndex) % std::size(ORDER)];
  // For "miner" this gives sites/statue_miner_off, sites/statue_miner_on and
  // sites/statue_miner_low, in that order.
  auto keys = [](const char* name) {
    const std::string base = std::string("sites/statue_") + name;
    return std::vector<std::string>{base + "_off", base + "_on", base + "_low"};
  };
  look.miner = keys("miner");
  look.woodcutter = keys("woodcutter");
  look.harvester = keys("harvester");
  look.builder = keys("builder");
  look.farmer = keys("farmer");
  look.hunter = keys("hunter");
  return look;
}

// A null list gives false, which is what lets LayOutSpecialSites dereference decorationList after
// this test.
bool Map_Generator::IsBonusDecoration(const World_File::Site& site, const Decoration_List* list) {
  return site.kind == "decoration" && !site.freeGem && list && Decoration_Drop::Find(*list, site.row);
}

World_File::BonusLook Map_Generator::BonusLookOf(const World_File::Site& site, const Decoration_List& list) {
  World_File::BonusLook look;
  const Decoration_List::Data* row = Decoration_Drop::Find(list, site.row);
  if (!row) return look;
  std::string base = "sites/";
  // The cast matters: tolower is undefined for a negative char. A row "Shrine" gives keys from
  // sites/shrine_stage_0 upwards.
  for (char c : site.row) base += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (int i = 0; i < BONUS_STAGES; ++i) look.stages.push_back(base + "_stage_" + std::to_string(i));
  look.currency = Decoration_Drop::Currency(row->dropType);
  // The bean shrine keeps a flame once it starts filling.
  look.hasFire = look.currency == CurrencyType::Bean;
  return look;
}

// Derives the queue from the site's position and size alone, with the front towards negative z. A
// site 4 deep at z 10 has its ring at z 8 and its door at z 7.4.
World_File::HouseQueue Map_Generator::HouseQueueOf(const World_File::Site& site) {
  constexpr float DOOR_GAP = 0.6f;
  constexpr float BED_STEP = 0.4f;
  World_File::HouseQueue q;
  const float front = site.size.z * 0.5f;
  q.door = site.position + glm::vec3(0.0f, 0.0f, -(front + DOOR_GAP));
  q.ring = site.position + glm::vec3(0.0f, 0.0f, -front);
  // Scales the ring with the longer ground side: a side of 6 gives 2, and sides of 3 or less stay
  // at 1.
  q.offsetMultiplier = std::max(1.0f, std::max(site.size.x, site.size.z) / 3.0f);
  for (int i = 0; i < World_File::HouseQueue::SPOT_COUNT; ++i)
    q.spots.push_back(q.ring + World_File::HouseQueue::RingPoint(i, q.offsetMultiplier));
  const int beds = site.kind == "hotspring" ? HOTSPRING_BEDS : HOUSE_BEDS;
  // Centres the row of beds on the site: four beds would stand at x offsets -0.6, -0.2, 0.2 and
  // 0.6, level with the top of the site.
  const float first = -0.5f * BED_STEP * static_cast<float>(beds - 1);
  for (int i = 0; i < beds; ++i)
    q.beds.push_back(site.position + glm::vec3(first + BED_STEP * static_cast<float>(i), site.size.y, 0.0f));
  // Over the back edge of the roof, so the countdown leaves the house and its door in view.
  q.timer = site.position + glm::vec3(0.0f, site.size.y + 1.0f, site.size.z * 0.5f);
  return q;
}

void Map_Generator::GenerateZoneFolder() {
  const auto* map = MapData();
  if (!map || !world) return;
  // Adds only the folders that are missing, so existing ones keep their markers and the step can
  // be repeated.
  for (int i = 0; i < static_cast<int>(map->datas.size()); ++i)
    if (!GetZoneFolder(i)) {
      World_File::Zone folder;
      folder.name = "zone_" + Str(i);
      world->zones.push_back(std::move(folder));
    }
}

bool Map_Generator::CalculateZoneData() {
  const auto* map = MapData();
  if (!map) return false;
  // Rows without a matching ZoneData, or the reverse, are neither checked nor counted.
  std::size_t zones = std::min(zoneDatas.size(), map->datas.size());
  // A row with an empty level range or no share at all has no count: refuse the whole table
  // before any zone is counted, rather than divide by zero or less.
  bool ok = true;
  // The loop goes on after a bad row, so one run names every faulty cell.
  for (std::size_t i = 0; i < zones; ++i) {
    const auto& row = map->datas[i];
    std::string where = "World " + Str(mapNumber) + " (map " + Str(map->mapNumber) + "), zone row " +
                        Str(static_cast<int>(i)) + " (sector " + Str(row.sector) + "): ";
    for (int kind = 0; kind < KINDS; ++kind) {
      auto r = Range(row, kind);
      if (r.max < r.min) {
        Refuse(where + r.maxColumn + " " + Str(r.max) + " is below " + r.minColumn + " " + Str(r.min));
        ok = false;
      }
    }
    if (row.treeRatio + row.fruitsRatio + row.stoneRatio + row.marbleRatio == 0) {
      Refuse(where + "the ratios of \"Tree : Fruits : Stone : Copper\" add up to 0");
      ok = false;
    }
  }
  if (!ok) return false;
  for (std::size_t i = 0; i < zones; ++i) {
    const auto& row = map->datas[i];
    float sumRatio = static_cast<float>(row.treeRatio + row.fruitsRatio + row.stoneRatio + row.marbleRatio);
    for (int kind = 0; kind < KINDS; ++kind) {
      auto r = Range(row, kind);
      // Splits the zone's nodes evenly over the kind's levels, then by its share, and rounds up.
      // With 100 nodes, tree levels 1 to 3 and a ratio of 2 out of 5, each level gets 13.33, hence
      // 14; that makes 42 trees rather than 40, so a zone may exceed numberOfNodes.
      int perLevel =
          CeilToInt(row.numberOfNodes / static_cast<float>(r.max - r.min + 1) / sumRatio * static_cast<float>(r.ratio));
      for (int level = 1; level <= 5; ++level)
        zoneDatas[i].Count(kind, level) = IsLevelAvailable(static_cast<int>(i), level, kind) ? perLevel : 0;
    }
  }
  return true;
}

// Turns one zone's counts into markers. They are added by kind and then by level, and that order
// later decides who draws first within a placement pass.
void Map_Generator::Spawn(int zone) {
  auto* folder = GetZoneFolder(zone);
  if (!folder) {
    LogError("Zone " + Str(zone) + " folder is null");
    return;
  }
  // Existing markers are never added to or replaced; the zone is left as it is.
  if (!folder->markers.empty()) {
    LogError("Please remove all resources in zone " + Str(zone) + " before generate");
    return;
  }
  if (populateEmptyFolders && zone < static_cast<int>(zoneDatas.size())) {
    int currentSpawn = 0;
    const auto& counts = zoneDatas[static_cast<std::size_t>(zone)];
    for (int kind = 0; kind < KINDS; ++kind)
      for (int level = 1; level <= 5; ++level) {
        int count = counts.Count(kind, level);
        if (count <= 0) continue;
        std::string row = markerRow ? markerRow(kind, level) : std::string();
        if (row.empty()) {
          // Stops this zone at once; markers added for earlier kinds and levels stay in the
          // folder, and failed tells the caller.
          Refuse("Zone " + Str(zone) + " >> no marker template for " + KIND_NAMES[kind] + " level " + Str(level));
          return;
        }
        World_File::Marker marker;
        marker.currency = KIND_CURRENCY[kind];
        marker.level = level;
        marker.row = row;
        for (int n = 0; n < count; ++n) currentSpawn = SpawnMapMarker(marker, *folder, currentSpawn);
      }
  }
  // True for the last zone alone: with five zone entries, zone 4. The flag is written for the
  // others as well, so it has to follow the spawning.
  SetZoneCannotAttack(zone, static_cast<int>(zoneDatas.size()) == zone + 1);
  LogInfo("Zone: " + Str(zone) + ", Resources Amount: " + Str(static_cast<int>(folder->markers.size())));
}

// The marker is copied with the template's position, so all copies coincide until
// RandomizeSpecificZone moves them.
int Map_Generator::SpawnMapMarker(const World_File::Marker& mapMarker, World_File::Zone& parentTo, int currentSpawn) {
  parentTo.markers.push_back(mapMarker);
  return currentSpawn + 1;
}

void Map_Generator::SetZoneCannotAttack(int zone, bool isCannotAttack) {
  auto* folder = GetZoneFolder(zone);
  if (!folder) {
    LogError("Zone " + Str(zone) + " folder is null");
    return;
  }
  for (auto& m : folder->markers) m.cannotAttack = isCannotAttack;
}

// Finds a folder by name, not by its place in the list, so reordering zones does no harm. With two
// folders of one name the first is used.
World_File::Zone* Map_Generator::GetZoneFolder(int zone) {
  if (!world) return nullptr;
  std::string name = "zone_" + Str(zone);
  for (auto& z : world->zones)
    if (z.name == name) return &z;
  return nullptr;
}

// Both ends of the range count, so a row with equal minimum and maximum allows exactly one level.
bool Map_Generator::IsLevelAvailable(int zone, int level, int type) {
  const auto* map = MapData();
  if (!map || zone < 0 || static_cast<std::size_t>(zone) >= map->datas.size()) return false;
  auto r = Range(map->datas[static_cast<std::size_t>(zone)], type);
  return r.min <= level && level <= r.max;
}

// ---------------------------------------------------------------- lattices

bool Map_Generator::CheckGap(const char* name, float gap) {
  // A gap of 0 or less never advances, and one of 0.5 or less advances y by 0: refuse both.
  if (!(gap > 0.0f)) {
    // The test is written as a negation so that NaN is refused too.
    Refuse(std::string(name) + " is " + Str(gap) + ": a grid gap must be above 0");
    return false;
  }
  // Half-even rounding takes 0.5 down to 0, which is refused, while 0.6 becomes 1 and passes.
  if (Rounding::HalfEven(gap) <= 0) {
    Refuse(std::string(name) + " is " + Str(gap) + ": its y step rounds to 0, a grid gap must be above 0.5");
    return false;
  }
  return true;
}

// The fraction is cut off here, so a scaled radius of 12.7 becomes 12; an unknown zone gives 0.
int Map_Generator::OuterRadius(int zone) {
  const auto* map = MapData();
  if (!map || zone < 0 || static_cast<std::size_t>(zone) >= map->datas.size()) return 0;
  return Rounding::Truncate(map->datas[static_cast<std::size_t>(zone)].radius * RADIUS);
}

// The ring starts a little beyond the previous zone's edge: a scaled radius of 20 and the default
// 1.8 give 21.8. Zone 0 has no predecessor and starts at 1.8 from the centre.
float Map_Generator::InnerRadius(int zone) {
  const auto* map = MapData();
  if (!map) return 0.0f;
  float previous = 0.0f;
  if (zone > 0 && static_cast<std::size_t>(zone) <= map->datas.size())
    previous = map->datas[static_cast<std::size_t>(zone - 1)].radius * RADIUS;
  return previous + previousZoneAdditionalRadius;
}

bool Map_Generator::CalculateGrid(int zone) {
  const auto* map = MapData();
  if (!map) return false;
  if (zone < 0 || static_cast<std::size_t>(zone) >= map->datas.size() ||
      static_cast<std::size_t>(zone) >= zoneDatas.size()) {
    Refuse("Zone " + Str(zone) + " has no zone row");
    return false;
  }
  const char* names[3] = {"gridGapLv1", "gridGapLv2", "gridGapLv3"};
  float gaps[3] = {gridGapLv1, gridGapLv2, gridGapLv3};
  // All gaps are checked before any grid is cleared, so a refusal keeps the old lattices and the
  // loops below are sure to advance.
  for (int k = 0; k < 3; ++k)
    if (!CheckGap(names[k], gaps[k])) return false;
  int radius = OuterRadius(zone);
  float R = static_cast<float>(radius);
  auto& data = zoneDatas[static_cast<std::size_t>(zone)];
  for (int k = 0; k < 3; ++k) {
    auto& grid = data.Grid(k + 1);
    grid.clear();
    float xStep = gaps[k];
    float yStep = static_cast<float>(Rounding::HalfEven(gaps[k]));
    // Covers the whole square from -R to R; the ring is cut out later. With R 10 and a gap of 1.6
    // there are 13 columns of 11 points, 143 in all. The inner y is the world's z.
    for (float x = -R; x <= R; x += xStep)
      for (float y = -R; y <= R; y += yStep) grid.emplace_back(x, 0.0f, y);
  }
  return true;
}

// ---------------------------------------------------------------- placement

std::unordered_set<std::string> Map_Generator::TakenUids(int exceptZone) const {
  // The zone about to be placed is left out because its markers are going to move; their present
  // uids must not block the new points.
  std::unordered_set<std::string> taken(handPlacedUids.begin(), handPlacedUids.end());
  std::string except = "zone_" + Str(exceptZone);
  for (const auto& z : world->zones) {
    if (z.name == except) continue;
    for (const auto& m : z.markers) taken.insert(MarkerUID(m));
  }
  return taken;
}

bool Map_Generator::RandomizeSpecificZone(int zone) {
  if (!world) return false;
  auto* folder = GetZoneFolder(zone);
  if (!folder) {
    LogError("Zone " + Str(zone) + " folder is null");
    return true;
  }
  const std::vector<glm::vec3> _specialLocationPositions = world->specialLocations;
  if (!CalculateGrid(zone)) return false;
  LogInfo("RandomizeSpecificZone >> zone: " + Str(zone));

  auto& data = zoneDatas[static_cast<std::size_t>(zone)];
  std::vector<glm::vec3> full[3], half[3];
  for (int k = 0; k < 3; ++k) {
    full[k] = data.Grid(k + 1);
    // Keeps every second point, before the ring is cut so that the pattern stays regular. A column
    // with an odd number of points makes the gaps alternate from column to column, like a
    // chessboard; an even number makes them line up in rows.
    for (std::size_t i = 0; i < full[k].size(); i += 2) half[k].push_back(full[k][i]);
  }

  float R = static_cast<float>(OuterRadius(zone));
  float G = InnerRadius(zone);
  // Leaves a ring with both edges included. For R 30 and G 21.8, a point at distance 20 goes and
  // one at 25 stays.
  auto outside = [&](const glm::vec3& p) {
    float d2 = p.x * p.x + p.z * p.z;
    return d2 > R * R || std::sqrt(d2) < G;
  };
  for (int k = 0; k < 3; ++k) {
    std::erase_if(full[k], outside);
    std::erase_if(half[k], outside);
  }

  int space[3] = {0, 0, 0};
  for (const auto& m : folder->markers) ++space[SpaceOf(m) - 1];
  LogInfo("space1ObjectCount: " + Str(space[0]));
  LogInfo("space2ObjectCount: " + Str(space[1]));
  LogInfo("space3ObjectCount: " + Str(space[2]));
  for (int k = 0; k < 3; ++k)
    LogInfo("gridSpacing" + Str(k + 1) + "ToSpawnPositions: " + Str(static_cast<int>(half[k].size())));

  std::vector<glm::vec3> lists[3];
  for (int k = 0; k < 3; ++k) {
    // The thinned lattice is preferred for its wider spacing. It is enough when it has at least
    // one point per marker, though points that fail the gap tests are not foreseen here.
    if (static_cast<int>(half[k].size()) < space[k]) {
      ++gapWarnings;
      LogError("Zone: " + Str(zone) + " >> Use full size grid spacing " + Str(k + 1) +
               " instead, Be aware! This going to be bad object alignment.");
      lists[k] = full[k];
      LogInfo("gridSpacing" + Str(k + 1) + "ToSpawnPositions: " + Str(static_cast<int>(lists[k].size())));
    } else {
      lists[k] = half[k];
    }
  }

  // Seeded with hand-placed nodes and the other zones, then extended with each marker placed
  // below.
  auto taken = TakenUids(zone);
  std::vector<glm::vec3> largeTrees, smallObjects;
  std::vector<bool> placed(folder->markers.size(), false);

  const std::string specialError = "(Special Locations) Please lower min gap for variable: specialLocationMinGap";
  auto specialTest = [&](const glm::vec3& p) {
    for (const auto& s : _specialLocationPositions)
      if (GroundDistance(p, s) < specialLocationMinGap) return false;
    return true;
  };
  // Each earlier object is tested twice, where it stands and shifted by _additionalCheck; a point
  // must keep the gap from both. A distance equal to the gap passes.
  auto clearOf = [&](const glm::vec3& p, const std::vector<glm::vec3>& objects, float gap) {
    for (const auto& o : objects)
      if (GroundDistance(p, o) < gap || GroundDistance(p, o + _additionalCheck) < gap) return false;
    return true;
  };

  // One pass: every marker of the pass, in child order, takes a drawn point of the list that
  // passes the test, or the last one drawn once the search is spent.
  auto pass = [&](int list, auto inPass, auto test, const char* emptyError, std::vector<glm::vec3>* remember) {
    // A reference, because used points are erased for good: small trees and rocks share list 2, so
    // a rock cannot land on a small tree's point.
    auto& points = lists[list - 1];
    for (std::size_t i = 0; i < folder->markers.size(); ++i) {
      auto& marker = folder->markers[i];
      if (!inPass(marker)) continue;
      if (points.empty()) {
        LogError(emptyError);
        return;
      }
      // Limits the redraws to the size of the list: 50 points allow 51 tests. Draws may repeat a
      // point, so a spent search does not prove that none would fit.
      const std::size_t searchSize = points.size();
      std::string error;
      auto tryPoint = [&](const glm::vec3& p) {
        ++gapTests;
        error = test(marker, p);
        if (!error.empty()) return false;
        // The uid depends on the position, so it is worked out on a copy standing at the candidate
        // point.
        World_File::Marker probe = marker;
        probe.position = p;
        if (taken.count(MarkerUID(probe))) {
          error = "Zone: " + Str(zone) + " >> uid " + MarkerUID(probe) + " is already taken";
          return false;
        }
        return true;
      };
      // The index is used unchecked and relies on Range excluding its upper bound.
      std::size_t index = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(points.size())));
      std::size_t draws = 0;
      while (!tryPoint(points[index])) {
        // The last point drawn is then used although it failed. A gap that is too small is only
        // counted as a warning; a uid clash kept this way is refused later by SetUIDToMapMarker.
        if (draws >= searchSize) {
          ++gapWarnings;
          LogError(error);
          break;
        }
        index = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(points.size())));
        ++draws;
      }
      marker.position = points[index];
      points.erase(points.begin() + static_cast<std::ptrdiff_t>(index));
      taken.insert(MarkerUID(marker));
      placed[i] = true;
      if (remember) remember->push_back(marker.position);
    }
  };

  auto isLargeTree = [](const World_File::Marker& m) { return m.currency == CurrencyType::Wood && m.level >= 3; };
  auto isSmallTree = [](const World_File::Marker& m) { return m.currency == CurrencyType::Wood && m.level < 3; };
  auto isRock = [](const World_File::Marker& m) {
    return m.currency == CurrencyType::Stone || m.currency == CurrencyType::Marble;
  };
  auto isBush = [](const World_File::Marker& m) { return m.currency == CurrencyType::Food; };

  // The order of the passes matters: each tests only against what earlier ones remembered. Large
  // trees go first, with just the special locations to avoid, and bushes go last because they must
  // clear everything else.
  pass(
      3, isLargeTree,
      [&](const World_File::Marker&, const glm::vec3& p) { return specialTest(p) ? std::string() : specialError; },
      "Error not have enought grid Lv.3", &largeTrees);
  pass(
      2, isSmallTree,
      [&](const World_File::Marker&, const glm::vec3& p) -> std::string {
        if (!specialTest(p)) return specialError;
        if (!clearOf(p, largeTrees, treeLv1AndLv2VsOtherMinGap))
          return "Please lower min gap for variable: treeLv1AndLv2VsOtherMinGap";
        return {};
      },
      "Error not have enought grid Lv.2", &smallObjects);
  // Rocks are tested against large trees but not against small ones; only the spacing of the
  // shared lattice separates those.
  pass(
      2, isRock,
      [&](const World_File::Marker&, const glm::vec3& p) -> std::string {
        if (!specialTest(p)) return specialError;
        if (!clearOf(p, largeTrees, stoneAndCopperVsOtherMinGap))
          return "Please lower min gap for variable: stoneAndCopperVsOtherMinGap";
        return {};
      },
      "Error not have enought grid Lv.2", &smallObjects);
  // From level 4 a bush uses the larger gap, 2.8 instead of 2.4 by default. Nothing is remembered,
  // so bushes are kept apart from each other by their lattice alone.
  pass(
      1, isBush,
      [&](const World_File::Marker& m, const glm::vec3& p) -> std::string {
        if (!specialTest(p)) return specialError;
        bool large = m.level >= 4;
        float gap = large ? bushLargeVsOtherMinGap : bushVsOtherMinGap;
        if (!clearOf(p, smallObjects, gap) || !clearOf(p, largeTrees, gap))
          return large ? "Please lower min gap for variable: bushLargeVsOtherMinGap"
                       : "Please lower min gap for variable: bushVsOtherMinGap";
        return {};
      },
      "Error not have enought grid Lv.1", nullptr);

  // Markers a pass found no point for would stay stacked where they were made: name them and
  // fail rather than write them.
  bool allPlaced = true;
  // A marker is left unplaced only when its pass ran out of points; a spent search still places
  // it.
  for (std::size_t i = 0; i < placed.size(); ++i) {
    if (placed[i]) continue;
    const auto& m = folder->markers[i];
    Refuse("Zone: " + Str(zone) + " >> marker " + Str(static_cast<int>(i)) + " (" +
           std::string(engine::json::EnumToName(m.currency)) + " level " + Str(m.level) + ", " + m.row +
           ") found no point: the zone's ring is too small for its markers");
    allPlaced = false;
  }
  return allPlaced;
}

void Map_Generator::RandomizeResourcesPosition() {
  const auto* map = MapData();
  if (!map || !world) return;
  // A refused gap refuses every zone alike: one line is enough.
  if (!CheckGap("gridGapLv1", gridGapLv1) || !CheckGap("gridGapLv2", gridGapLv2) || !CheckGap("gridGapLv3", gridGapLv3))
    return;
  // A zone that fails does not stop the rest; its refusal stays recorded in failed. The uid check
  // has to come last, since uids follow from the final positions.
  for (int zone = 0; zone < static_cast<int>(map->datas.size()); ++zone) RandomizeSpecificZone(zone);
  SetUIDToMapMarker();
}

// Writes nothing to the markers: it recomputes each uid and checks that no two are alike,
// hand-placed nodes included.
bool Map_Generator::SetUIDToMapMarker() {
  if (!world) return false;
  std::unordered_map<std::string, std::string> owners;
  for (const auto& uid : handPlacedUids) owners.emplace(uid, "a node placed by hand");
  bool unique = true;
  for (const auto& z : world->zones)
    for (std::size_t i = 0; i < z.markers.size(); ++i) {
      std::string uid = MarkerUID(z.markers[i]);
      std::string who = z.name + " marker " + Str(static_cast<int>(i));
      // emplace keeps the first owner, so the message names both sides of the clash.
      auto [it, added] = owners.emplace(uid, who);
      if (!added) {
        Refuse("Duplicate uid " + uid + ": " + who + " and " + it->second);
        unique = false;
      }
    }
  LogInfo("Set UID to all map marker");
  return unique;
}

// Level and row play no part, so two markers of one currency at the same position share a uid.
// Work it out again after moving a marker.
std::string Map_Generator::MarkerUID(const World_File::Marker& marker) {
  return World_File_Loader::NodeUID(World_File_Loader::ClassesOf(marker.currency),
                                    Object_Resources_Data::BuildingsType::Wood, marker.position);
}

}  // namespace thornveil
