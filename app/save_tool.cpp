// thornveil-save: checks and shows a saved game file, for players, tests and support.
//   thornveil-save validate FILE   exit 0 when the file reads as a save; otherwise names the
//                                  member and the problem and exits 1
//   thornveil-save dump FILE       the file as indented JSON
//   thornveil-save village DIR [LAST_ZONE [WORLD]] [--floor CURRENCY=AMOUNT]...
//                                  makes DIR a data folder of a player past the intro on WORLD
//                                  (0) with its zones up to LAST_ZONE (2) open, the worlds before
//                                  it visited: the save and the two consent marker files. Each
//                                  --floor leaves one pile of AMOUNT (1 or more) of CURRENCY
//                                  (Wood, Stone, Food, Marble...) uncollected on WORLD's ground.
//                                  Each --group CLASS:COUNT[:hero|:advanced|:SUBCLASS]... adds a
//                                  worker group "Worker Group #N" (N counting the groups from 0)
//                                  of COUNT saved workers and its stamina record; the records are
//                                  listed in hiring order, taking turns between the groups. Each
//                                  --unlock KEY marks a feature ready and unlocked (in the order
//                                  given), --vip-join marks the VIP invitation joined, each --storage
//                                  CURRENCY=AMOUNT stocks the storage and each --piles NAME=COUNT
//                                  sets a pile counter (wood, stone, meat, tomato, carrot, copper,
//                                  bean). --explored DISTANCE sets how far from the centre the
//                                  village has explored (the builders' reach grows with it). Each
//                                  --hurt N[:SECONDS] marks the Nth saved worker
//                                  (from 0, in hiring order) hurt with that heal time left, and
//                                  each --caster-buff N:TYPE=SECONDS gives it a saved caster buff
//                                  (BuffCasterSpeed, BuffCasterDamage). --reset-date YYYY/MM/DD
//                                  records that day's daily reset as done (a run on that date
//                                  heals nobody for a new day). Each --tired-group N leaves group N
//                                  (from 0) with no stamina and its workers tired, to be rested;
//                                  each --stamina-group N=S leaves it S stamina (tired at 0).
//                                  --built-farms N stands the N farm
//                                  sites nearest the centre built, as a village that raised them
//                                  saves them; --built-houses N likewise the N house sites nearest
//                                  the centre past the ones that stand built from the start, with
//                                  the nodes on their cleared ground gathered. Each --built-statue
//                                  CLASS stands the world's statue of that class built; each
//                                  --built-decoration ROW[:ready] the first decoration site of
//                                  that row, saved ready to collect with ":ready". --built-totem
//                                  stands the free-gem totem's site built (its first claim still
//                                  free); --hotspring-revealed shows the hotspring out of the fog,
//                                  not bought. --beans N and
//                                  --gems N set the account's beans and gems. The same every
//                                  time, for test fixtures.
//   thornveil-save shop FROM DIR [--god UID:AMOUNT/MAX:PERIOD[:GATHERED]]... [--buy SKU]...
//                                  copies the data folder FROM (its save and marker files) into
//                                  the new folder DIR, then gives the save each god power's stock
//                                  (AMOUNT of MAX energies, one back every PERIOD seconds, GATHERED
//                                  seconds of it already gathered), and for each --buy has the
//                                  sandbox store confirm a purchase of SKU: its ledger in DIR then
//                                  holds a paid transaction the game has not granted yet.
//   thornveil-save away DIR SECONDS
//                                  moves the leave stamps of DIR's saves SECONDS back from the
//                                  earlier of the stamp and now (from now when a save has none),
//                                  so the next start counts that much time away
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/assets/AssetFolder.hpp"
#include "engine/json/Json.hpp"
#include "engine/sdk/SandboxStore.hpp"
#include "engine/storage/Storage.hpp"
#include "game/data/EconomySheets.hpp"
#include "game/data/ImportLog.hpp"
#include "game/data/New_Building_Order.hpp"
#include "game/data/SheetFile.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Save_Time_Inventory.hpp"
#include "game/units/Worker_Group_Types.hpp"
#include "game/visitors/PinkBean.hpp"
#include "game/world/Map_Generator.hpp"
#include "game/world/ResourceDropController.hpp"
#include "game/world/World_File_Loader.hpp"

namespace {

constexpr const char* USAGE =
    "usage: thornveil-save validate FILE\n"
    "       thornveil-save dump FILE\n"
    "       thornveil-save village DIR [LAST_ZONE [WORLD]] [--floor CURRENCY=AMOUNT]...\n"
    "                      [--group CLASS:COUNT[:hero|:advanced|:SUBCLASS]...]... [--unlock KEY]...\n"
    "                      [--vip-join] [--storage CURRENCY=AMOUNT]... [--piles NAME=COUNT]... [--explored DISTANCE]\n"
    "                      [--hurt N[:SECONDS]]... [--tired-group N]... [--stamina-group N=S]...\n"
    "                      [--caster-buff N:TYPE=SECONDS]...\n"
    "                      [--reset-date YYYY/MM/DD] [--built-farms N] [--built-houses N]\n"
    "                      [--wiseman-timer UID=SECONDS]... [--built-statue CLASS]...\n"
    "                      [--built-decoration ROW[:ready]]... [--built-totem] [--hotspring-revealed]\n"
    "                      [--beans N] [--gems N] [--explorers N] [--museum-built] [--bean-at X,Z]...\n"
    "                      [--portal-revealed] [--group-in WORLD:CLASS:COUNT]...\n"
    "       thornveil-save shop FROM DIR [--god UID:AMOUNT/MAX:PERIOD[:GATHERED]]... [--buy SKU]...\n"
    "       thornveil-save away DIR SECONDS\n";

int Usage() {
  std::fprintf(stderr, "%s", USAGE);
  return 2;
}

using FloorPile = std::pair<thornveil::CurrencyType, int>;

// One saved worker group of the village.
struct GroupRequest {
  thornveil::worker_group::Classes classes = thornveil::worker_group::Classes::Woodcutter;
  thornveil::worker_group::SubClasses subClasses = thornveil::worker_group::SubClasses::None;
  int count = 1;
  bool isHero = false;
  bool isAdvanced = false;
};

// The rest of the village: its groups, unlocked features, storage and pile counters.
struct VillagePlan {
  std::vector<FloorPile> floor;
  std::vector<GroupRequest> groups;
  std::vector<std::string> unlocks;
  bool isVIPJoin = false;
  std::vector<FloorPile> storage;
  std::vector<std::pair<std::string, int>> piles;
  int explored = 0;  // 0: a new world's distance
  // Saved workers by their place in the list: hurt with a heal time, and caster buffs.
  std::vector<std::pair<int, float>> hurt;
  struct CasterBuff {
    int worker = 0;
    thornveil::WorkerBuffsInventory::BuffType type{};
    float seconds = 0.0f;
  };
  std::vector<CasterBuff> casterBuffs;
  // The local date of the last daily reset; empty leaves none recorded.
  std::string resetDate;
  int builtFarms = 0;
  int builtHouses = 0;
  std::vector<int> tiredGroups;                   // by their place in the group list
  std::vector<std::pair<int, int>> groupStamina;  // group by its place, stamina left
  // The world's wiseman countdowns by uid ("wiseman", "wisemanSpeedTimer", ...), seconds left.
  std::vector<std::pair<std::string, float>> wisemanTimers;
  // Statue sites stood built, by the class the world gives them.
  std::vector<thornveil::worker_group::Classes> builtStatues;
  // Decoration sites stood built, by their row, and whether each is saved ready to collect.
  std::vector<std::pair<std::string, bool>> builtDecorations;
  bool builtTotem = false;
  bool hotspringRevealed = false;
  bool portalRevealed = false;
  int beans = -1;  // -1: as a new save has
  int gems = -1;
  int explorers = 0;
  // The museum raised: its gate record complete and its build order given, as a built museum
  // leaves them.
  bool museumBuilt = false;
  // Pink beans lying on the map, by their place on the ground.
  std::vector<glm::vec2> beansAt;
  // Groups of an earlier world, visited before the one the village is saved in.
  std::vector<std::pair<int, GroupRequest>> earlierGroups;
};

// "-3.5,12": a place on the ground, within the map.
bool ParseGroundPoint(std::string_view text, glm::vec2& out) {
  const std::string copy(text);
  char tail = 0;
  if (std::sscanf(copy.c_str(), "%f,%f%c", &out.x, &out.y, &tail) != 2) return false;
  return std::isfinite(out.x) && std::isfinite(out.y) && std::abs(out.x) <= 112.0f && std::abs(out.y) <= 112.0f;
}

// "2026/01/15": a real calendar day.
bool ParseResetDate(std::string_view text, std::string& out) {
  int y = 0, m = 0, d = 0;
  char tail = 0;
  const std::string copy(text);
  if (copy.size() != 10 || std::sscanf(copy.c_str(), "%4d/%2d/%2d%c", &y, &m, &d, &tail) != 3) return false;
  static constexpr int DAYS[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  if (y < 1970 || m < 1 || m > 12 || d < 1 || d > DAYS[m - 1] || (m == 2 && d == 29 && !leap)) return false;
  out = copy;
  return true;
}

bool ParseSeconds(std::string_view text, float& out) {
  const std::string digits(text);
  char* end = nullptr;
  const double v = std::strtod(digits.c_str(), &end);
  if (digits.empty() || !end || *end || v < 0.0 || v > 1000000.0) return false;
  out = static_cast<float>(v);
  return true;
}

// "wisemanSpeedTimer=5": a wiseman countdown with 5 s left.
bool ParseWisemanTimer(std::string_view text, std::pair<std::string, float>& out) {
  const auto eq = text.find('=');
  if (eq == std::string_view::npos || eq == 0) return false;
  out.first = std::string(text.substr(0, eq));
  return ParseSeconds(text.substr(eq + 1), out.second);
}

// "3" or "3:120": the fourth saved worker, with 120 s of healing left.
bool ParseHurt(std::string_view text, std::pair<int, float>& out) {
  const auto colon = text.find(':');
  const std::string index(text.substr(0, colon));
  char* end = nullptr;
  const long v = std::strtol(index.c_str(), &end, 10);
  if (index.empty() || !end || *end || v < 0 || v > 10000) return false;
  out = {static_cast<int>(v), 0.0f};
  return colon == std::string_view::npos || ParseSeconds(text.substr(colon + 1), out.second);
}

// "2:BuffCasterSpeed=30".
bool ParseCasterBuff(std::string_view text, VillagePlan::CasterBuff& out) {
  const auto colon = text.find(':');
  const auto eq = text.find('=');
  if (colon == std::string_view::npos || eq == std::string_view::npos || eq < colon) return false;
  std::pair<int, float> index;
  if (!ParseHurt(text.substr(0, colon), index)) return false;
  out.worker = index.first;
  using B = thornveil::WorkerBuffsInventory::BuffType;
  const std::string_view type = text.substr(colon + 1, eq - colon - 1);
  if (type == "BuffCasterSpeed")
    out.type = B::BuffCasterSpeed;
  else if (type == "BuffCasterDamage")
    out.type = B::BuffCasterDamage;
  else
    return false;
  return out.type != thornveil::WorkerBuffsInventory::BuffType::None &&
         ParseSeconds(text.substr(eq + 1), out.seconds) && out.seconds > 0.0f;
}

bool ParseCount(std::string_view text, int max, int& out) {
  const std::string digits(text);
  char* end = nullptr;
  const long v = std::strtol(digits.c_str(), &end, 10);
  if (digits.empty() || !end || *end || v < 1 || v > max) return false;
  out = static_cast<int>(v);
  return true;
}

// "3=1": group 3 keeps 1 stamina; both whole numbers from 0.
bool ParseGroupStamina(std::string_view text, std::pair<int, int>& out) {
  const auto eq = text.find('=');
  if (eq == std::string_view::npos) return false;
  auto whole = [](std::string_view part, int max, int& v) {
    if (part.empty() || part.size() > 4) return false;
    v = 0;
    for (const char c : part) {
      if (c < '0' || c > '9') return false;
      v = v * 10 + (c - '0');
    }
    return v <= max;
  };
  return whole(text.substr(0, eq), 999, out.first) && whole(text.substr(eq + 1), 100, out.second);
}

// "Woodcutter:5", "Miner:2:advanced", "BuffCaster:1:Speed".
bool ParseGroup(std::string_view text, GroupRequest& out) {
  std::vector<std::string_view> parts;
  for (std::size_t at = 0;;) {
    const auto colon = text.find(':', at);
    parts.push_back(text.substr(at, colon == std::string_view::npos ? std::string_view::npos : colon - at));
    if (colon == std::string_view::npos) break;
    at = colon + 1;
  }
  if (parts.size() < 2 || !thornveil::engine::json::EnumFromName(parts[0], out.classes)) return false;
  if (!ParseCount(parts[1], 100, out.count)) return false;
  for (std::size_t i = 2; i < parts.size(); ++i) {
    if (parts[i] == "hero") {
      out.isHero = true;
    } else if (parts[i] == "advanced") {
      out.isAdvanced = true;
    } else if (!thornveil::engine::json::EnumFromName(parts[i], out.subClasses)) {
      return false;
    }
  }
  return true;
}

// "wood=3": a pile counter by its saved name.
bool SetPileCount(thornveil::Save_Piles& piles, const std::string& name, int count) {
  int* fields[] = {&piles.tomato, &piles.carrot, &piles.meat, &piles.stone, &piles.wood, &piles.copper, &piles.bean};
  const char* names[] = {"tomato", "carrot", "meat", "stone", "wood", "copper", "bean"};
  for (std::size_t i = 0; i < std::size(names); ++i)
    if (name == names[i]) {
      *fields[i] = count;
      return true;
    }
  return false;
}

// "Wood=7": a currency by its saved name and an amount of 1 or more.
bool ParseFloorPile(std::string_view text, FloorPile& out) {
  const auto eq = text.find('=');
  if (eq == std::string_view::npos) return false;
  if (!thornveil::engine::json::EnumFromName(text.substr(0, eq), out.first)) return false;
  const std::string amount(text.substr(eq + 1));
  char* end = nullptr;
  const long v = std::strtol(amount.c_str(), &end, 10);
  if (amount.empty() || !end || *end || v < 1 || v > 1000000) return false;
  out.second = static_cast<int>(v);
  return true;
}

// The museum's gate record, keyed as its request process keys it.
constexpr const char* MUSEUM_GATE_UID = "museum";

// A saved group's stamina boxes, within the 0 to 9 a group holds.
constexpr int STAMINA_OF_A_SAVED_GROUP = 6;

// No clock reading goes in: the folder is byte for byte the same on every run.
int Village(const std::filesystem::path& folder, int lastEnabledZone, int world, const VillagePlan& plan) {
  const auto& floor = plan.floor;
  using thornveil::Save;
  Save save;
  save.isInitialize = true;
  save.cutSceneWatched = {0};
  for (int w = 0; w <= world; ++w) save.InitializeWorldData(w, 0);
  save.currentWorld = world;
  save.GetWorldData(world)->lastEnabledZone = lastEnabledZone;
  // Piles a step apart along the x axis, keyed as the game keys a pile on the ground.
  for (std::size_t i = 0; i < floor.size(); ++i) {
    char uid[thornveil::ResourceDropController::Data::UID_CAPACITY];
    const std::size_t n =
        thornveil::ResourceDropController::Data::FormatUID({static_cast<float>(i + 1), 0.0f, 0.0f}, uid);
    save.GetWorldData(world)->floorDropHelper.AddFloorDropData(std::string_view(uid, n), floor[i].first,
                                                               floor[i].second);
  }
  thornveil::Save::Data& data = *save.GetWorldData(world);
  // Workers in hiring order: each group in turn takes its next worker, so the records of one
  // group are not side by side, as in a village that hired over time.
  std::vector<int> left;
  for (const auto& g : plan.groups) left.push_back(g.count);
  for (bool any = true; any;) {
    any = false;
    for (std::size_t i = 0; i < plan.groups.size(); ++i) {
      if (left[i] == 0) continue;
      --left[i];
      any = true;
      const GroupRequest& g = plan.groups[i];
      const std::string name = "Worker Group #" + std::to_string(i);
      data.save_Workers.AddWorker(g.classes, std::to_string(data.save_Workers.GetWorkerCountForNewWorkerUID()), name,
                                  false, "", g.isAdvanced, g.isHero, g.subClasses);
    }
  }
  auto& workers = data.save_Workers.datas;
  for (const auto& [index, seconds] : plan.hurt) {
    if (index >= static_cast<int>(workers.size())) {
      std::fprintf(stderr, "--hurt %d: the village has %zu workers\n", index, workers.size());
      return 1;
    }
    workers[static_cast<std::size_t>(index)].isHurt = true;
    workers[static_cast<std::size_t>(index)].healTimer = seconds;
  }
  for (const auto& buff : plan.casterBuffs) {
    if (buff.worker >= static_cast<int>(workers.size())) {
      std::fprintf(stderr, "--caster-buff %d: the village has %zu workers\n", buff.worker, workers.size());
      return 1;
    }
    workers[static_cast<std::size_t>(buff.worker)].workerBuffsInventory.datas.push_back({buff.type, buff.seconds});
  }
  for (std::size_t i = 0; i < plan.groups.size(); ++i)
    data.stamina_Inventory.AddData("Worker Group #" + std::to_string(i), STAMINA_OF_A_SAVED_GROUP);
  // A tired group has spent its stamina: it asks for rest, and its workers are saved tired.
  for (const auto& [group, stamina] : plan.groupStamina) {
    if (group >= static_cast<int>(plan.groups.size())) {
      std::fprintf(stderr, "--stamina-group %d: the village has %zu groups\n", group, plan.groups.size());
      return 1;
    }
    const std::string name = "Worker Group #" + std::to_string(group);
    data.stamina_Inventory.GetData(name)->stamina = stamina;
    if (stamina == 0)
      for (auto& w : workers)
        if (w.workerGroupName == name) w.isTire = true;
  }
  for (const int group : plan.tiredGroups) {
    if (group >= static_cast<int>(plan.groups.size())) {
      std::fprintf(stderr, "--tired-group %d: the village has %zu groups\n", group, plan.groups.size());
      return 1;
    }
    const std::string name = "Worker Group #" + std::to_string(group);
    data.stamina_Inventory.GetData(name)->stamina = 0;
    for (auto& w : workers)
      if (w.workerGroupName == name) w.isTire = true;
  }
  // The open zones were walked through: their markers' reveals are on record, so they show
  // through the fog from the first frame.
  thornveil::World_File map;
  std::string error;
  if (!thornveil::World_File_Loader::Load(thornveil::World_File_Loader::PathFor(world), nullptr, map, error)) {
    std::fprintf(stderr, "world %d: %s\n", world, error.c_str());
    return 1;
  }
  for (int z = 0; z <= lastEnabledZone && z < static_cast<int>(map.zones.size()); ++z)
    for (const auto& marker : map.zones[static_cast<std::size_t>(z)].markers) {
      data.fog_Of_War_Inventory.datas.Set(thornveil::Map_Generator::MarkerUID(marker), false);
      data.farestDistance = std::max(data.farestDistance, glm::length(marker.position));
    }
  // A raised building keeps its record with its finished pile, which names what it cost: the build
  // order's row of the site's place among its kind's sites, nearest the centre first, as the game
  // prices them.
  thornveil::New_Building_Order order;
  if (plan.builtFarms > 0 || plan.builtHouses > 0) {
    const auto sheet = thornveil::engine::Storage::Read(thornveil::engine::AssetFolder::Default() / "sheets" /
                                                        ("new_building_order_" + std::to_string(world + 1) + ".csv"));
    thornveil::ImportLog log;
    if (sheet)
      thornveil::EconomySheets::NewBuildingOrder(thornveil::SheetFile::FromBytes("new_building_order", *sheet),
                                                 world + 1, order, log);
  }
  auto sitesByDistance = [&](const std::string& kind) {
    std::vector<const thornveil::World_File::Site*> sites;
    for (const auto& site : map.sites)
      if (site.kind == kind) sites.push_back(&site);
    std::stable_sort(sites.begin(), sites.end(),
                     [](const auto* a, const auto* b) { return glm::length(a->position) < glm::length(b->position); });
    return sites;
  };
  auto builtRecord = [&](const std::string& uid, const std::string& kind, const thornveil::World_File::Site* site) {
    const auto sites = sitesByDistance(kind);
    const auto at = std::find(sites.begin(), sites.end(), site);
    const int index = static_cast<int>(at - sites.begin());
    const float cost = kind == "farm" ? order.GetFarmData(index).cost : order.GetHouseData(index).cost;
    data.building_Inventory.AddData(uid);
    data.building_Inventory.GetData(uid)->pileInventory.maxCost = std::max(1, static_cast<int>(cost));
  };
  // Built farms, nearest the centre first as the build order takes them: the site's row dead (its
  // plots come back unworked on load) and the site listed as set up, so loading it sets up nothing.
  if (plan.builtFarms > 0) {
    std::vector<const thornveil::World_File::Site*> farms;
    for (const auto& site : map.sites)
      if (site.kind == "farm") farms.push_back(&site);
    std::stable_sort(farms.begin(), farms.end(),
                     [](const auto* a, const auto* b) { return glm::length(a->position) < glm::length(b->position); });
    if (plan.builtFarms > static_cast<int>(farms.size())) {
      std::fprintf(stderr, "--built-farms %d: world %d has %zu farm sites\n", plan.builtFarms, world, farms.size());
      return 1;
    }
    constexpr float BUILT_DAMAGE = 9999.0f;
    for (int i = 0; i < plan.builtFarms; ++i) {
      const std::string uid = thornveil::World_File_Loader::NodeUID(
          thornveil::World_File_Loader::SiteClass("farm"), thornveil::Object_Resources_Data::BuildingsType::Farm,
          farms[static_cast<std::size_t>(i)]->position);
      data.save_Damaged_Resources.StoreDamagedResources(uid, BUILT_DAMAGE, 0.0f, true);
      data.save_Damaged_Resources.MarkAsDead(uid);
      data.invisible_Built_Inventory.builtObjects.push_back(uid);
      builtRecord(uid, "farm", farms[static_cast<std::size_t>(i)]);
    }
  }
  // Built houses, nearest the centre first past the free ones (those stand built anyway): the
  // site's row dead, and the hand-placed nodes of its cleared ground gathered, as the builders
  // leave them before raising it.
  if (plan.builtHouses > 0) {
    std::vector<const thornveil::World_File::Site*> houses;
    for (const auto& site : map.sites)
      if (site.kind == "house" && !site.freeBuilding) houses.push_back(&site);
    std::stable_sort(houses.begin(), houses.end(),
                     [](const auto* a, const auto* b) { return glm::length(a->position) < glm::length(b->position); });
    if (plan.builtHouses > static_cast<int>(houses.size())) {
      std::fprintf(stderr, "--built-houses %d: world %d has %zu house sites to build\n", plan.builtHouses, world,
                   houses.size());
      return 1;
    }
    constexpr float BUILT_DAMAGE = 9999.0f;
    auto dead = [&](const std::string& uid) {
      data.save_Damaged_Resources.StoreDamagedResources(uid, BUILT_DAMAGE, 0.0f, true);
      data.save_Damaged_Resources.MarkAsDead(uid);
    };
    for (int i = 0; i < plan.builtHouses; ++i) {
      const auto& house = *houses[static_cast<std::size_t>(i)];
      const std::string uid = house.oldUid.empty()
                                  ? thornveil::World_File_Loader::NodeUID(
                                        thornveil::World_File_Loader::SiteClass("house"),
                                        thornveil::Object_Resources_Data::BuildingsType::Building, house.position)
                                  : house.oldUid;
      dead(uid);
      builtRecord(uid, "house", &house);
      for (const auto& node : map.nodes) {
        const glm::vec3 d = node.position - house.position;
        if (house.cleanRange <= 0.0f || glm::length(glm::vec2(d.x, d.z)) > house.cleanRange) continue;
        // A hand-placed node is a tree, bush or rock: its row type adds nothing to its uid.
        dead(node.oldUid.empty()
                 ? thornveil::World_File_Loader::NodeUID(
                       node.workerClass, thornveil::Object_Resources_Data::BuildingsType::Wood, node.position)
                 : node.oldUid);
      }
    }
  }
  // Built statues and decorations: the site's row dead, as the builders leave it. A ready
  // decoration carries its production row at 0, a producing one none (it starts a full time).
  auto deadSite = [&](const std::string& uid) {
    constexpr float BUILT_DAMAGE = 9999.0f;
    data.save_Damaged_Resources.StoreDamagedResources(uid, BUILT_DAMAGE, 0.0f, true);
    data.save_Damaged_Resources.MarkAsDead(uid);
    // The builders walked there: the site is revealed for good, its ground out of the fog.
    data.fog_Of_War_Inventory.datas.Set(uid, false);
  };
  for (const auto cls : plan.builtStatues) {
    const thornveil::World_File::Site* found = nullptr;
    for (const auto& site : map.sites)
      if (site.kind == "statue" && site.statue.workerClass == cls && !found) found = &site;
    if (!found) {
      std::fprintf(stderr, "--built-statue %s: world %d has no statue of that class\n",
                   std::string(thornveil::engine::json::EnumToName(cls)).c_str(), world);
      return 1;
    }
    deadSite(found->oldUid.empty() ? thornveil::World_File_Loader::NodeUID(
                                         thornveil::World_File_Loader::SiteClass("statue"),
                                         thornveil::Object_Resources_Data::BuildingsType::Statue, found->position)
                                   : found->oldUid);
    data.statueInventory.AddStatue(found->statue.id);
  }
  for (const auto& [row, ready] : plan.builtDecorations) {
    const thornveil::World_File::Site* found = nullptr;
    for (const auto& site : map.sites)
      if (site.kind == "decoration" && site.row == row && !site.freeGem && !found) found = &site;
    if (!found) {
      std::fprintf(stderr, "--built-decoration %s: world %d has no such decoration site\n", row.c_str(), world);
      return 1;
    }
    const std::string uid = found->oldUid.empty()
                                ? thornveil::World_File_Loader::NodeUID(
                                      thornveil::World_File_Loader::SiteClass("decoration"),
                                      thornveil::Object_Resources_Data::BuildingsType::Decoration, found->position)
                                : found->oldUid;
    deadSite(uid);
    if (ready) data.decorationBonusInventory.Add(uid, 0.0f);
  }
  auto siteUid = [](const thornveil::World_File::Site& site, thornveil::Object_Resources_Data::BuildingsType type) {
    return site.oldUid.empty() ? thornveil::World_File_Loader::NodeUID(
                                     thornveil::World_File_Loader::SiteClass(site.kind), type, site.position)
                               : site.oldUid;
  };
  if (plan.builtTotem) {
    const thornveil::World_File::Site* found = nullptr;
    for (const auto& site : map.sites)
      if (site.kind == "decoration" && site.freeGem && !found) found = &site;
    if (!found) {
      std::fprintf(stderr, "--built-totem: world %d has no free-gem totem site\n", world);
      return 1;
    }
    deadSite(siteUid(*found, thornveil::Object_Resources_Data::BuildingsType::Decoration));
  }
  if (plan.hotspringRevealed) {
    const thornveil::World_File::Site* found = nullptr;
    for (const auto& site : map.sites)
      if (site.kind == "hotspring" && !found) found = &site;
    if (!found) {
      std::fprintf(stderr, "--hotspring-revealed: world %d has no hotspring\n", world);
      return 1;
    }
    // The reveal the stamina unlock ran: the fog's own record of it and the once-per-save flag.
    data.fog_Of_War_Inventory.datas.Set(siteUid(*found, thornveil::Object_Resources_Data::BuildingsType::Building),
                                        false);
    save.isHotspringReveal = true;
  }
  if (plan.portalRevealed) {
    const thornveil::World_File::Site* found = nullptr;
    for (const auto& site : map.sites)
      if (site.kind == "portal" && site.portal.IsLaidOut() && !found) found = &site;
    if (!found) {
      std::fprintf(stderr, "--portal-revealed: world %d has no portal\n", world);
      return 1;
    }
    // Uncovered by a walk that went by: the fog keeps its node's reveal on record.
    data.fog_Of_War_Inventory.datas.Set(siteUid(*found, thornveil::Object_Resources_Data::BuildingsType::Building),
                                        false);
  }
  if (plan.beans >= 0) save.bean = plan.beans;
  if (plan.gems >= 0) save.gem = plan.gems;
  // Every world up to this one was opened, as a new game opens the first and each warp the next.
  for (int w = 0; w <= world; ++w) {
    save.portal_Inventory.AddData(w);
    save.portal_Inventory.Unlock(w);
    // A warp was chosen on the world map, which marks every open world looked at.
    save.portal_Inventory.GetData(w)->isSeen = world > 0;
  }
  if (plan.explorers > 0) {
    // Hired in this world; the migration that hands the count to every world has run.
    save.explorerCount = plan.explorers;
    save.isExplorerMigrated = true;
    for (int i = 0; i < plan.explorers; ++i)
      data.explorerWorkers.AddWorker(thornveil::worker_group::Classes::Explorer,
                                     std::to_string(data.explorerWorkers.GetWorkerCountForNewWorkerUID()), "", false,
                                     "", false, false, thornveil::worker_group::SubClasses::None);
  }
  if (plan.museumBuilt) {
    thornveil::RequestProcessData processes;
    thornveil::ImportLog log;
    if (const auto sheet = thornveil::engine::Storage::Read(thornveil::engine::AssetFolder::Default() / "sheets" /
                                                            "request_process.csv"))
      thornveil::EconomySheets::RequestProcess(thornveil::SheetFile::FromBytes("request_process", *sheet), processes,
                                               log, false);
    const auto* gate = processes.GetData(thornveil::RequestProcessData::Type::Museum);
    if (!gate) {
      std::fprintf(stderr, "--museum-built: request_process.csv has no museum row\n");
      return 1;
    }
    data.requestProcessInventory.datas.push_back({MUSEUM_GATE_UID, gate->amount, true});
    data.museum_Inventory.isOrderToBuild = true;
  }
  for (const glm::vec2& at : plan.beansAt) {
    const glm::vec3 position{at.x, 0.0f, at.y};
    const std::string uid = thornveil::PinkBean::UIDOf(position);
    data.pinkBeanSpawnInventory.Add(uid, position);
    // Lying where the village has been, it was seen: the fog keeps its node's reveal on record.
    data.fog_Of_War_Inventory.datas.Set(
        thornveil::World_File_Loader::NodeUID(thornveil::worker_group::Classes::Explorer,
                                              thornveil::Object_Resources_Data::BuildingsType::Wood, position),
        false);
  }
  for (const auto& [w, g] : plan.earlierGroups) {
    if (w >= world) {
      std::fprintf(stderr, "--group-in %d: only worlds before %d were visited\n", w, world);
      return 1;
    }
    thornveil::Save::Data& earlier = *save.GetWorldData(w);
    const std::string name = "Worker Group #" + std::to_string(earlier.stamina_Inventory.datas.size());
    for (int i = 0; i < g.count; ++i)
      earlier.save_Workers.AddWorker(g.classes, std::to_string(earlier.save_Workers.GetWorkerCountForNewWorkerUID()),
                                     name, false, "", g.isAdvanced, g.isHero, g.subClasses);
    earlier.stamina_Inventory.AddData(name, STAMINA_OF_A_SAVED_GROUP);
  }
  // An unlocked key is ready as well: the game walks the ready list to find what to announce.
  for (const auto& key : plan.unlocks) {
    save.readyToUnlockedFeatures.push_back(key);
    save.unlockedFeatures.push_back(key);
  }
  save.isVIPJoin = plan.isVIPJoin;
  for (const auto& [currency, amount] : plan.storage) data.inventory.StorageStore(amount, currency);
  for (const auto& [name, count] : plan.piles) SetPileCount(data.save_Piles, name, count);
  if (plan.explored > 0) data.farestDistance = static_cast<float>(plan.explored);
  for (const auto& [uid, seconds] : plan.wisemanTimers)
    data.wiseman_Inventory.AddTimeOut(uid, seconds, true, false, false);
  if (!plan.resetDate.empty()) {
    save.save_Time_Inventory.dtOnDailyReset = plan.resetDate;
    save.save_Time_Inventory.day = std::atoi(plan.resetDate.c_str() + 8);
  }
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  const std::string text = save.ToJSON();
  struct File {
    const char* name;
    std::string_view text;
  } files[] = {{Save::MAIN_SAVE_SLOT_PATH_A, text}, {Save::TERM_OF_USE_PATH, "1"}, {Save::ATT_PATH, "1"}};
  for (const auto& f : files) {
    auto path = folder.string() + f.name;
    if (!thornveil::engine::Storage::Write(path, f.text)) {
      std::fprintf(stderr, "%s: cannot write the file\n", path.c_str());
      return 1;
    }
  }
  std::printf("%s: ok\n", folder.string().c_str());
  return 0;
}

// "GOD_RAINFALL:1/3:900" or "GOD_RAINFALL:1/3:900:300".
bool ParseGod(std::string_view text, thornveil::GodModeInventory::Data& out) {
  const auto colon = text.find(':');
  if (colon == 0 || colon == std::string_view::npos) return false;
  out = {};
  out.uid = std::string(text.substr(0, colon));
  const std::string rest(text.substr(colon + 1));
  float period = 0.0f, gathered = 0.0f;
  int amount = 0, max = 0, used = 0;
  const int n = std::sscanf(rest.c_str(), "%d/%d:%f%n:%f%n", &amount, &max, &period, &used, &gathered, &used);
  if (n < 3 || static_cast<std::size_t>(used) != rest.size()) return false;
  if (max < 1 || max > 100 || amount < 0 || amount > max || !(period > 0.0f) || period > 1000000.0f ||
      !(gathered >= 0.0f) || gathered >= period)
    return false;
  out.amount = amount;
  out.amountMax = max;
  out.cooldownMax = period;
  out.cooldown = gathered;
  return true;
}

struct ShopPlan {
  std::vector<thornveil::GodModeInventory::Data> gods;
  std::vector<std::string> buys;
};

int Shop(const std::filesystem::path& from, const std::filesystem::path& folder, const ShopPlan& plan) {
  using thornveil::Save;
  namespace fs = std::filesystem;
  std::error_code ec;
  if (fs::exists(folder, ec)) {
    std::fprintf(stderr, "%s: the folder exists already\n", folder.string().c_str());
    return 1;
  }
  const std::string savePath = from.string() + Save::MAIN_SAVE_SLOT_PATH_A;
  const auto text = thornveil::engine::Storage::Read(savePath);
  std::string error;
  std::optional<Save> save = text ? Save::CreateFromJSON(*text, true, &error) : std::nullopt;
  if (!save) {
    std::fprintf(stderr, "%s: %s\n", savePath.c_str(), text ? error.c_str() : "cannot read the file");
    return 1;
  }
  for (const auto& god : plan.gods) {
    std::erase_if(save->godModeInventory.datas, [&](const auto& d) { return d.uid == god.uid; });
    save->godModeInventory.datas.push_back(god);
  }
  fs::create_directories(folder, ec);
  const std::string saved = save->ToJSON();
  struct File {
    const char* name;
    std::string_view text;
  } files[] = {{Save::MAIN_SAVE_SLOT_PATH_A, saved}, {Save::TERM_OF_USE_PATH, "1"}, {Save::ATT_PATH, "1"}};
  for (const auto& f : files) {
    const auto path = folder.string() + f.name;
    if (!thornveil::engine::Storage::Write(path, f.text)) {
      std::fprintf(stderr, "%s: cannot write the file\n", path.c_str());
      return 1;
    }
  }
  // The store's own purchase path writes the ledger; without an engine its answers come at once.
  using thornveil::engine::SandboxStore;
  if (!plan.buys.empty()) {
    if (!thornveil::engine::Storage::SetDataFolder(folder)) {
      std::fprintf(stderr, "%s: cannot use the folder\n", folder.string().c_str());
      return 1;
    }
    std::vector<thornveil::engine::StoreProduct> products;
    for (const auto& sku : plan.buys) products.push_back({sku, sku, ""});
    SandboxStore::Initialize(std::move(products), nullptr);
    for (const auto& sku : plan.buys) {
      bool confirmed = false;
      const bool opened = SandboxStore::Purchase(sku, [&](const thornveil::engine::StorePurchaseResult& result) {
        confirmed = result.answer == thornveil::engine::StoreAnswer::Confirm;
        if (!confirmed) std::fprintf(stderr, "--buy %s: %s\n", sku.c_str(), result.error.c_str());
      });
      if (!opened || !SandboxStore::Answer(thornveil::engine::StoreAnswer::Confirm) || !confirmed) return 1;
    }
  }
  std::printf("%s: ok\n", folder.string().c_str());
  return 0;
}

// Moves the leave stamps back in each main save slot of the folder; the other slot, when absent,
// stays absent.
int Away(const std::filesystem::path& folder, long seconds) {
  using thornveil::Save;
  using thornveil::Save_Time_Inventory;
  const thornveil::engine::WallTime now = std::chrono::system_clock::now();
  int moved = 0;
  for (const char* slot : {Save::MAIN_SAVE_SLOT_PATH_A, Save::MAIN_SAVE_SLOT_PATH_B}) {
    const std::string path = folder.string() + slot;
    if (!std::filesystem::exists(path)) continue;
    auto text = thornveil::engine::Storage::Read(path);
    std::string error;
    std::optional<Save> save = text ? Save::CreateFromJSON(*text, true, &error) : std::nullopt;
    if (!save) {
      std::fprintf(stderr, "%s: %s\n", path.c_str(), text ? error.c_str() : "cannot read the file");
      return 1;
    }
    auto back = [&](const std::string& stamp) {
      thornveil::engine::WallTime from = Save_Time_Inventory::ParseUtc(stamp).value_or(now);
      if (from > now) from = now;
      return Save_Time_Inventory::FormatUtc(from - std::chrono::seconds(seconds));
    };
    save->save_Time_Inventory.dtOnUnfocusGame = back(save->save_Time_Inventory.dtOnUnfocusGame);
    for (Save::Data& data : save->datas) data.SetDateTimeOnUnfocusGame(back(data.dtOnUnfocusGame));
    if (!thornveil::engine::Storage::Write(path, save->ToJSON())) {
      std::fprintf(stderr, "%s: cannot write the file\n", path.c_str());
      return 1;
    }
    ++moved;
  }
  if (moved == 0) {
    std::fprintf(stderr, "%s: no save in the folder\n", folder.string().c_str());
    return 1;
  }
  std::printf("%s: ok\n", folder.string().c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
    std::printf("%s", USAGE);
    return 0;
  }
  if (argc >= 3 && std::string(argv[1]) == "village") {
    auto number = [](const char* text, long max, int& out) {
      char* end = nullptr;
      long v = std::strtol(text, &end, 10);
      if (!end || *end || v < 0 || v > max) return false;
      out = static_cast<int>(v);
      return true;
    };
    std::vector<const char*> positional;
    VillagePlan plan;
    for (int i = 3; i < argc; ++i) {
      const std::string_view option(argv[i]);
      const bool hasValue = i + 1 < argc;
      if (option == "--floor" || option == "--storage") {
        FloorPile pile;
        if (!hasValue || !ParseFloorPile(argv[i + 1], pile)) return Usage();
        (option == "--floor" ? plan.floor : plan.storage).push_back(pile);
        ++i;
      } else if (option == "--group") {
        GroupRequest group;
        if (!hasValue || !ParseGroup(argv[i + 1], group)) return Usage();
        plan.groups.push_back(group);
        ++i;
      } else if (option == "--hurt") {
        std::pair<int, float> hurt;
        if (!hasValue || !ParseHurt(argv[i + 1], hurt)) return Usage();
        plan.hurt.push_back(hurt);
        ++i;
      } else if (option == "--caster-buff") {
        VillagePlan::CasterBuff buff;
        if (!hasValue || !ParseCasterBuff(argv[i + 1], buff)) return Usage();
        plan.casterBuffs.push_back(buff);
        ++i;
      } else if (option == "--reset-date") {
        if (!hasValue || !ParseResetDate(argv[i + 1], plan.resetDate)) return Usage();
        ++i;
      } else if (option == "--unlock") {
        if (!hasValue || !*argv[i + 1]) return Usage();
        plan.unlocks.emplace_back(argv[++i]);
      } else if (option == "--explored") {
        if (!hasValue || !ParseCount(argv[i + 1], 1000, plan.explored)) return Usage();
        ++i;
      } else if (option == "--built-farms") {
        if (!hasValue || !ParseCount(argv[i + 1], 100, plan.builtFarms)) return Usage();
        ++i;
      } else if (option == "--built-houses") {
        if (!hasValue || !ParseCount(argv[i + 1], 100, plan.builtHouses)) return Usage();
        ++i;
      } else if (option == "--tired-group") {
        std::pair<int, float> group;
        if (!hasValue || !ParseHurt(argv[i + 1], group) ||
            std::string_view(argv[i + 1]).find(':') != std::string_view::npos)
          return Usage();
        plan.tiredGroups.push_back(group.first);
        ++i;
      } else if (option == "--stamina-group") {
        std::pair<int, int> entry;
        if (!hasValue || !ParseGroupStamina(argv[i + 1], entry)) return Usage();
        plan.groupStamina.push_back(entry);
        ++i;
      } else if (option == "--wiseman-timer") {
        std::pair<std::string, float> timer;
        if (!hasValue || !ParseWisemanTimer(argv[i + 1], timer)) return Usage();
        plan.wisemanTimers.push_back(timer);
        ++i;
      } else if (option == "--built-statue") {
        thornveil::worker_group::Classes c{};
        if (!hasValue || !thornveil::engine::json::EnumFromName(argv[i + 1], c)) return Usage();
        plan.builtStatues.push_back(c);
        ++i;
      } else if (option == "--built-decoration") {
        if (!hasValue || !*argv[i + 1]) return Usage();
        std::string row(argv[++i]);
        const bool ready = row.size() > 6 && row.ends_with(":ready");
        if (ready) row.resize(row.size() - 6);
        plan.builtDecorations.emplace_back(row, ready);
      } else if (option == "--built-totem") {
        plan.builtTotem = true;
      } else if (option == "--hotspring-revealed") {
        plan.hotspringRevealed = true;
      } else if (option == "--beans" || option == "--gems") {
        if (!hasValue || !ParseCount(argv[i + 1], 1000000, option == "--beans" ? plan.beans : plan.gems))
          return Usage();
        ++i;
      } else if (option == "--explorers") {
        if (!hasValue || !ParseCount(argv[i + 1], 9, plan.explorers)) return Usage();
        ++i;
      } else if (option == "--portal-revealed") {
        plan.portalRevealed = true;
      } else if (option == "--museum-built") {
        plan.museumBuilt = true;
      } else if (option == "--bean-at") {
        glm::vec2 at{};
        if (!hasValue || !ParseGroundPoint(argv[i + 1], at)) return Usage();
        plan.beansAt.push_back(at);
        ++i;
      } else if (option == "--group-in") {
        // "0:Woodcutter:3": a group of an earlier world.
        if (!hasValue) return Usage();
        const std::string_view text(argv[i + 1]);
        const auto colon = text.find(':');
        int w = 0;
        GroupRequest group;
        if (colon != 1 || text[0] < '0' || text[0] > '2' || !ParseGroup(text.substr(2), group)) return Usage();
        w = text[0] - '0';
        plan.earlierGroups.emplace_back(w, group);
        ++i;
      } else if (option == "--vip-join") {
        plan.isVIPJoin = true;
      } else if (option == "--piles") {
        if (!hasValue) return Usage();
        const std::string_view text(argv[i + 1]);
        const auto eq = text.find('=');
        int count = 0;
        thornveil::Save_Piles probe;
        if (eq == std::string_view::npos || !ParseCount(text.substr(eq + 1), 1000000, count) ||
            !SetPileCount(probe, std::string(text.substr(0, eq)), count))
          return Usage();
        plan.piles.emplace_back(std::string(text.substr(0, eq)), count);
        ++i;
      } else {
        positional.push_back(argv[i]);
      }
    }
    if (positional.size() > 2) return Usage();
    int lastZone = 2, world = 0;
    if (positional.size() >= 1 && !number(positional[0], 1000, lastZone)) return Usage();
    if (positional.size() == 2 && !number(positional[1], 2, world)) return Usage();
    return Village(argv[2], lastZone, world, plan);
  }
  if (argc >= 4 && std::string(argv[1]) == "shop") {
    ShopPlan plan;
    for (int i = 4; i < argc; ++i) {
      const std::string_view option(argv[i]);
      const bool hasValue = i + 1 < argc;
      if (option == "--god") {
        thornveil::GodModeInventory::Data god;
        if (!hasValue || !ParseGod(argv[i + 1], god)) return Usage();
        plan.gods.push_back(god);
        ++i;
      } else if (option == "--buy") {
        if (!hasValue || !*argv[i + 1]) return Usage();
        plan.buys.emplace_back(argv[++i]);
      } else {
        return Usage();
      }
    }
    return Shop(argv[2], argv[3], plan);
  }
  if (argc == 4 && std::string(argv[1]) == "away") {
    char* end = nullptr;
    const long seconds = std::strtol(argv[3], &end, 10);
    // Up to a year: further back no clock stamp stays a date the game reads the same way.
    constexpr long MAX_AWAY_SECONDS = 366L * 24 * 3600;
    if (!end || *end || *argv[3] == 0 || seconds < 0 || seconds > MAX_AWAY_SECONDS) return Usage();
    return Away(argv[2], seconds);
  }
  if (argc != 3) return Usage();
  std::string command = argv[1];
  std::string file = argv[2];
  if (command != "validate" && command != "dump") return Usage();

  auto text = thornveil::engine::Storage::Read(file);
  if (!text) {
    std::fprintf(stderr, "%s: cannot read the file\n", file.c_str());
    return 1;
  }
  if (command == "validate") {
    std::string error;
    if (!thornveil::Save::CreateFromJSON(*text, true, &error)) {
      std::fprintf(stderr, "%s: %s\n", file.c_str(), error.c_str());
      return 1;
    }
    std::printf("%s: ok\n", file.c_str());
    return 0;
  }
  bool ok = false;
  std::string pretty = thornveil::engine::json::Pretty(*text, ok);
  if (!ok) {
    std::fprintf(stderr, "%s: not valid JSON\n", file.c_str());
    return 1;
  }
  std::printf("%s\n", pretty.c_str());
  return 0;
}
