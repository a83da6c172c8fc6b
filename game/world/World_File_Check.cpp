/*
 * Holds one loaded world against the game database and the zone table, and gathers what breaks a
 * rule as a list of faults, each naming the rule, the offender and the detail.
 * World_File_Check::Check runs the rules in turn: uids, fog, marker rings, data rows and looks,
 * clearing ranges and build order inline, then the helpers for queues, special sites, portals,
 * beasts, backdrop and walkable ground. The helpers append to the same vector, so a broken rule
 * does not stop the rules after it. The world and the database are only read. CheckWalkable comes
 * last and works in phases on a navigation mesh of its own, whose obstacles change between the
 * phases.
 */
#include "game/world/World_File_Check.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <unordered_map>

#include "engine/nav/NavMesh.hpp"
#include "game/data/Decoration_Drop.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Object_Resources_Data.hpp"
#include "game/data/Rounding.hpp"
#include "game/world/CalculateDistance.hpp"
#include "game/world/Map_Generator.hpp"
#include "game/world/RenderTextureToTexture2D.hpp"
#include "game/world/World_File_Loader.hpp"

namespace thornveil {

namespace {

using Classes = worker_group::Classes;
// Measured from the origin in x and z. Several fault texts below write 112 out as plain text, so a
// change here has to be carried into them as well.
constexpr float MAP_RADIUS = 112.0f;
constexpr int LOOKS_OF_GATHERING_NODE = 4;  // three stages and the stump
// Where the gem totem's merchant stands, across and in front of the totem (his spawner's offset).
constexpr float MERCHANT_STAND_OFFSET = 3.0f;

std::string Str(int v) { return std::to_string(v); }

// %g keeps six significant digits and drops trailing zeros, so (1.5, 0, -4) prints just like that.
// Two points that differ by less than that print alike even though a comparison tells them apart.
std::string Str(const glm::vec3& p) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "(%g, %g, %g)", static_cast<double>(p.x), static_cast<double>(p.y),
                static_cast<double>(p.z));
  return buf;
}

// Leaves the height out, so rings, the order of sites by distance and the clearing of nodes for a
// house depend on the ground position alone. The height of a marker is judged by a test of its
// own.
float FlatDistance(const glm::vec3& p) { return std::sqrt(p.x * p.x + p.z * p.z); }

// Counts the height too, unlike FlatDistance; the clearing range rule in Check measures with this
// one.
float Distance(const glm::vec3& a, const glm::vec3& b) {
  glm::vec3 d = a - b;
  return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

// "zone_7" -> 7; -1 for any other name.
int ZoneIndex(const std::string& name) {
  // A bare "zone_" has no digits and would otherwise come out as zone 0.
  if (name.rfind("zone_", 0) != 0 || name.size() == 5) return -1;
  int n = 0;
  for (std::size_t i = 5; i < name.size(); ++i) {
    // The bound is tested before the multiplication, so n is at most 100000 there and the result
    // at most 1000009, which an int holds. A number that would grow past that gives -1 instead of
    // overflowing.
    if (name[i] < '0' || name[i] > '9' || n > 100000) return -1;
    n = n * 10 + (name[i] - '0');
  }
  return n;
}

// The index counts within the zone and starts again at 0 in the next one, so the zone's name is
// needed to find the marker again.
std::string MarkerName(const World_File::Zone& zone, std::size_t i, const World_File::Marker& m) {
  return zone.name + " marker " + Str(static_cast<int>(i)) + " (" + Map_Generator::MarkerUID(m) + ")";
}

std::string SiteName(std::size_t i, const World_File::Site& s) {
  return "site " + Str(static_cast<int>(i)) + " (" + s.kind + (s.row.empty() ? "" : " " + s.row) + ")";
}

std::string NodeName(std::size_t i, const World_File::Node& n) {
  return "node " + Str(static_cast<int>(i)) + " (" + n.row + ")";
}

// Only these three classes are held to the count of looks; LooksIn has no table for another class,
// so its caller asks here first.
bool IsGathering(Classes c) { return c == Classes::Woodcutter || c == Classes::Harvester || c == Classes::Miner; }

// The looks a node of that class and pack shows in a world: the base packs in world 0, the
// world's skin after it.
int LooksIn(const Game_Database& db, Classes c, bool isMarble, int pack, int world) {
  // Marble is the starting choice and is kept for a marble miner; the branches below replace it
  // for the others. A class that gathers nothing would be read as marble too.
  const std::vector<Game_Database::SpirtePack>* base = &db.marbleSpirtePacks;
  const std::vector<Game_Database::SkinData>* skins = &db.marbleSkinDatas;
  if (c == Classes::Woodcutter) {
    base = &db.treeSpirtePacks;
    skins = &db.treeSkinDatas;
  } else if (c == Classes::Harvester) {
    base = &db.bushSpirtePacks;
    skins = &db.bushSkinDatas;
  } else if (c == Classes::Miner && !isMarble) {
    base = &db.rockSpirtePacks;
    skins = &db.rockSkinDatas;
  }
  const std::vector<Game_Database::SpirtePack>* packs = base;
  if (world > 0) {
    // World 0 has no skin entry, so world 1 reads skins[0] and world 3 needs at least three skins.
    // A world beyond the list counts as having 0 looks, which the caller reports as too few.
    if (static_cast<std::size_t>(world) > skins->size()) return 0;
    packs = &(*skins)[static_cast<std::size_t>(world - 1)].spirtePacks;
  }
  // A pack number outside the list also counts as 0 looks, so a bad pack ends as a fault and not
  // as a read past the end.
  if (pack < 0 || static_cast<std::size_t>(pack) >= packs->size()) return 0;
  return static_cast<int>((*packs)[static_cast<std::size_t>(pack)].spritesAA.size());
}

const Object_Resources_Data* FindRow(const Game_Database& db, const std::string& uid) {
  return World_File_Loader::FindRow(db, uid);
}

// The museum and the hiring boards are places, not nodes: no row, no uid.
bool HasNode(const World_File::Site& s) { return s.kind != "museum" && s.kind != "hiringBoard"; }

// Class and building type are fixed, so among plots only the position tells one uid from another;
// two plots given the same position collide. HandPlacedUids and the duplicate test both go through
// here and so agree on the uid.
std::string PlotUID(const World_File::Plot& p) {
  return World_File_Loader::NodeUID(Classes::Farmer, Object_Resources_Data::BuildingsType::Farm, p.position);
}

// Compares addresses, not contents: the row has to be the element inside marbleDatas itself. A
// copy of a marble row would be taken for plain rock.
bool InMarbleList(const Game_Database& db, const Object_Resources_Data* row) {
  for (const auto& r : db.marbleDatas)
    if (&r == row) return true;
  return false;
}

// Five rings inside the map, each a real band, ring 1 by the village; every beast a hunting
// request may name has its body loaded first, and every listed beast exists.
void CheckBeastSpawn(const World_File& world, const Game_Database& db, std::vector<World_File_Check::Fault>& faults) {
  const World_File::BeastSpawn& b = world.beastSpawn;
  const std::string rule = "beast spawn";
  // A wrong count is reported but does not end the check: the rings that are there are still
  // judged one by one.
  if (static_cast<int>(b.rings.size()) != World_File::BEAST_RING_COUNT)
    faults.push_back(
        {rule, "world " + Str(world.world),
         "has " + Str(static_cast<int>(b.rings.size())) + " beast rings, not " + Str(World_File::BEAST_RING_COUNT)});
  for (std::size_t i = 0; i < b.rings.size(); ++i) {
    const World_File::BeastRing& r = b.rings[i];
    const std::string who = "beast ring " + Str(static_cast<int>(i) + 1);
    char detail[160];
    // Written as negated comparisons because a NaN fails each comparison: !(r.minRange >= 0) is
    // true for it, while r.minRange < 0 would let it through.
    if (!(r.minRange >= 0.0f) || !(r.maxRange <= MAP_RADIUS)) {
      std::snprintf(detail, sizeof detail, "%.2f .. %.2f leaves the map's disc of 112", static_cast<double>(r.minRange),
                    static_cast<double>(r.maxRange));
      faults.push_back({rule, who, detail});
    }
    // Equal radii are a fault too: a ring from 40 to 40 has no width to spawn in.
    if (!(r.minRange < r.maxRange)) {
      std::snprintf(detail, sizeof detail, "inner radius %.2f is not below outer %.2f", static_cast<double>(r.minRange),
                    static_cast<double>(r.maxRange));
      faults.push_back({rule, who, detail});
    }
    if (r.initialAmount < 0 || r.initialAmount > World_File::MAX_RING_AMOUNT)
      faults.push_back({rule, who,
                        "initial amount " + Str(r.initialAmount) + " is outside 0.." + Str(World_File::MAX_RING_AMOUNT)});
  }
  // Only the first ring is held to this limit, and the list may be empty here since a wrong ring
  // count did not end the check.
  if (!b.rings.empty() && b.rings[0].minRange > World_File::BEAST_RING1_MAX_INNER) {
    char detail[160];
    std::snprintf(detail, sizeof detail, "starts %.2f from the centre, beyond %.0f: too far from the village",
                  static_cast<double>(b.rings[0].minRange), static_cast<double>(World_File::BEAST_RING1_MAX_INNER));
    faults.push_back({rule, "beast ring 1", detail});
  }
  if (b.parent.empty()) faults.push_back({rule, "world " + Str(world.world), "the beasts have no parent name"});
  for (const std::string& uid : b.beasts)
    if (!db.GetBeastDataByUID(uid)) faults.push_back({rule, "beast " + uid, "has no beast record"});
  // An empty name is an unused slot and is passed over. Nothing is merged: a beast that two
  // requests name and the list lacks is reported twice, each time with the request's level.
  for (const auto& row : db.BeastSpawnList().datas)
    for (const std::string* uid : {&row.huntedMob1, &row.huntedMob2, &row.huntedMob3, &row.huntedMob4, &row.huntedMob5,
                                   &row.huntedMob6, &row.huntedMob7})
      if (!uid->empty() && std::find(b.beasts.begin(), b.beasts.end(), *uid) == b.beasts.end())
        faults.push_back({rule, "beast " + *uid,
                          "a hunting request of level " + Str(row.lv) + " names it but its body is not loaded first"});
}

// Every house and the hotspring carries the queue the generator lays out from its footprint: its
// door, ring, spread and 24 spots as the ring makes them, and a bed marker for each bed of the
// largest count; no other site carries one. Where on the ground they fall is the walkable rule.
void CheckHouseQueues(const World_File& world, std::vector<World_File_Check::Fault>& faults) {
  const std::string rule = "house queue";
  constexpr float SAME = 1e-3f;
  // Each axis has its own tolerance, so a shift of 0.0009 on all three passes and one of 0.002 on
  // a single axis does not. The slack is there because floats that went through a file or another
  // calculation need not match bit for bit.
  auto near = [&](const glm::vec3& a, const glm::vec3& b) {
    return std::abs(a.x - b.x) <= SAME && std::abs(a.y - b.y) <= SAME && std::abs(a.z - b.z) <= SAME;
  };
  for (std::size_t i = 0; i < world.sites.size(); ++i) {
    const auto& s = world.sites[i];
    const auto& q = s.queue;
    // Beds are tested apart from IsLaidOut, so bed markers left on a site without a queue are
    // found even when the rest of the queue is empty.
    if (!Map_Generator::HasHouseQueue(s)) {
      if (q.IsLaidOut() || !q.beds.empty()) faults.push_back({rule, SiteName(i, s), "carries a queue it never uses"});
      continue;
    }
    // With nothing laid out, the comparisons below would only repeat the same fault in other
    // words, so the site is left here.
    if (!q.IsLaidOut()) {
      faults.push_back({rule, SiteName(i, s), "has no queue: run thornveil-mapgen generate"});
      continue;
    }
    // The expected queue is worked out from the site as it is now. A stored queue that no longer
    // fits its site therefore shows up as a difference.
    const World_File::HouseQueue want = Map_Generator::HouseQueueOf(s);
    if (!near(q.door, want.door) || !near(q.ring, want.ring) ||
        std::abs(q.offsetMultiplier - want.offsetMultiplier) > SAME)
      faults.push_back({rule, SiteName(i, s), "its door or ring is not the one its footprint gives"});
    // The counts are compared first because the loop in the other branch indexes both lists with
    // the same k.
    if (q.spots.size() != want.spots.size()) {
      faults.push_back({rule, SiteName(i, s),
                        "has " + Str(static_cast<int>(q.spots.size())) + " waiting spots, not " +
                            Str(static_cast<int>(want.spots.size()))});
    } else {
      for (std::size_t k = 0; k < q.spots.size(); ++k)
        if (!near(q.spots[k], want.spots[k])) {
          faults.push_back({rule, SiteName(i, s) + " queue spot " + Str(static_cast<int>(k)),
                            Str(q.spots[k]) + " is not the ring's " + Str(want.spots[k])});
          // Only the first differing spot is named, so a queue that is shifted as a whole gives
          // one fault and not one for each spot.
          break;
        }
    }
    // Only the number of bed markers is compared here, not where they are.
    if (q.beds.size() != want.beds.size())
      faults.push_back({rule, SiteName(i, s),
                        "has " + Str(static_cast<int>(q.beds.size())) + " bed markers, not " +
                            Str(static_cast<int>(want.beds.size()))});
  }
}

// Statues carry their class and a sprite list per class (off, on, running out); bonus
// decorations their stage sprites and the currency of their decoration_list row; no other site
// carries either, and the totem's decoration makes its gems by its own means.
void CheckSpecialSites(const World_File& world, const Game_Database& db, std::vector<World_File_Check::Fault>& faults) {
  const std::string rule = "special sites";
  for (std::size_t i = 0; i < world.sites.size(); ++i) {
    const auto& s = world.sites[i];
    if (s.kind == "statue") {
      const auto& l = s.statue;
      const int c = static_cast<int>(l.workerClass);
      // The range test leans on the order of the enum: the classes a statue may serve have to lie
      // between Miner and Hunter, both included. Adding or moving a class in the enum changes what
      // passes.
      if (c < static_cast<int>(worker_group::Classes::Miner) || c > static_cast<int>(worker_group::Classes::Hunter))
        faults.push_back({rule, SiteName(i, s), "its statue is for no gathering class"});
      // All six lists are needed whatever the statue's own class is. An empty sprite name counts
      // as missing, just like a list that is not three long.
      for (const auto* list : {&l.miner, &l.woodcutter, &l.harvester, &l.builder, &l.farmer, &l.hunter})
        if (list->size() != 3 ||
            std::any_of(list->begin(), list->end(), [](const std::string& k) { return k.empty(); })) {
          faults.push_back(
              {rule, SiteName(i, s), "needs three statue sprites for every class: run thornveil-mapgen generate"});
          // One fault covers the site, since the same command fills all of its lists.
          break;
        }
    } else if (s.statue.IsLaidOut()) {
      faults.push_back({rule, SiteName(i, s), "carries a statue look but is no statue"});
    }
    const Decoration_List::Data* row = Decoration_Drop::Find(db.decoration_List, s.row);
    // A decoration counts as a bonus one only if it gives no free gem and its row is in the
    // decoration list. The totem and a decoration without such a row fall into the branch below,
    // where carrying a bonus look is the fault.
    const bool bonus = s.kind == "decoration" && !s.freeGem && row;
    if (!bonus) {
      if (s.bonus.IsLaidOut()) faults.push_back({rule, SiteName(i, s), "carries a bonus look but makes nothing"});
      continue;
    }
    // The currency is compared only once the sprites are in place, so a site that was never
    // generated gets one fault and not two.
    if (!s.bonus.IsLaidOut() ||
        std::any_of(s.bonus.stages.begin(), s.bonus.stages.end(), [](const std::string& k) { return k.empty(); }))
      faults.push_back({rule, SiteName(i, s), "has no stage sprites: run thornveil-mapgen generate"});
    else if (s.bonus.currency != Decoration_Drop::Currency(row->dropType))
      faults.push_back(
          {rule, SiteName(i, s), "makes another currency than its decoration_list row's " + row->dropType});
  }
}

// Every world has one way out: a portal to another world that has a map, through a row of the
// database's portals, with both its looks; its node is an explorer's to pay for, never work a
// group would be offered.
void CheckPortals(const World_File& world, const Game_Database& db, std::vector<World_File_Check::Fault>& faults) {
  const std::string rule = "portal";
  int portals = 0;
  for (std::size_t i = 0; i < world.sites.size(); ++i) {
    const auto& s = world.sites[i];
    if (s.kind != "portal") {
      if (s.portal.IsLaidOut()) faults.push_back({rule, SiteName(i, s), "leads to another world but is no portal"});
      continue;
    }
    ++portals;
    const Object_Resources_Data* row = FindRow(db, s.row);
    // A row that is not found is passed over here, as the data row rule in Check reports it. Only
    // a row with state data can have the wrong class.
    if (row && row->resources_State_Data && row->resources_State_Data->worker_Group_Type != Classes::Explorer)
      faults.push_back({rule, SiteName(i, s),
                        "its node row is worked by " +
                            std::string(engine::json::EnumToName(row->resources_State_Data->worker_Group_Type)) +
                            ": a portal's is an explorer's"});
    // The looks and the destination are judged apart, so one portal can be reported for both.
    if (s.portal.locked.empty() || s.portal.open.empty())
      faults.push_back({rule, SiteName(i, s), "needs a locked and an open look"});
    // Without a laid-out portal there is no destination to look up, so the tests that follow would
    // have nothing to judge.
    if (!s.portal.IsLaidOut()) {
      faults.push_back({rule, SiteName(i, s), "names no portal row"});
      continue;
    }
    // The order of the tests matters: the record must exist before its world is read. A
    // destination is good from 0 to WORLD_COUNT - 1, apart from this world itself.
    const Portal_Data* to = db.GetPortalDataByIndex(s.portal.portalData);
    if (!to)
      faults.push_back({rule, SiteName(i, s),
                        "portal row " + Str(s.portal.portalData) + " is not among the " +
                            Str(static_cast<int>(db.portal_Datas.size())) + " of the database"});
    else if (to->worldIndex == world.world)
      faults.push_back({rule, SiteName(i, s), "leads back to its own world " + Str(world.world)});
    else if (to->worldIndex < 0 || to->worldIndex >= World_File::WORLD_COUNT)
      faults.push_back({rule, SiteName(i, s), "leads to world " + Str(to->worldIndex) + ", which has no map"});
  }
  // None and more than one are the same fault, given once for the world and not for a portal.
  if (portals != 1)
    faults.push_back({rule, "world " + Str(world.world), "has " + Str(portals) + " portals, needs one"});
}

// The backdrop is what the explored land grows towards: every world has one, standing beyond
// the map's disc so that, grown, it never covers the land the workers walk.
void CheckFarAway(const World_File& world, std::vector<World_File_Check::Fault>& faults) {
  const std::string rule = "far away";
  const World_File::FarAway& f = world.farAway;
  if (f.sprite.empty()) {
    faults.push_back({rule, "world " + Str(world.world), "has no far-away backdrop"});
    return;
  }
  // The height is left out: a backdrop at (0, 30, 112) is 112 from the centre, not about 116, and
  // is reported because it has to stand beyond the edge, not on it.
  const float distance = std::hypot(f.position.x, f.position.z);
  if (!(distance > MAP_RADIUS)) {
    char detail[160];
    std::snprintf(detail, sizeof detail, "stands %.2f from the centre, inside the map's disc of 112",
                  static_cast<double>(distance));
    faults.push_back({rule, "far-away backdrop " + f.sprite, detail});
  }
}

}  // namespace

// A uid the node already carries wins over the one derived from class, building type and position,
// so such a node keeps its identity when it is moved. Without a row the building type falls back
// to Wood, so a uid can still be formed; the missing row is a fault of its own in Check.
std::string World_File_Check::NodeUID(worker_group::Classes workerClass, const Object_Resources_Data* row,
                                      const glm::vec3& position, const std::string& oldUid) {
  if (!oldUid.empty()) return oldUid;
  return World_File_Loader::NodeUID(workerClass, row ? row->buildingsType : Object_Resources_Data::BuildingsType::Wood,
                                    position);
}

// The uids of nodes first, then of each site followed by its plots. Markers are left out, and so
// are sites without a node along with their plots. Duplicates stay in the list. The uids come from
// the same functions as in Check, which keeps the two in step.
std::vector<std::string> World_File_Check::HandPlacedUids(const World_File& world, const Game_Database& db) {
  std::vector<std::string> uids;
  for (const auto& n : world.nodes) uids.push_back(NodeUID(n.workerClass, FindRow(db, n.row), n.position, n.oldUid));
  for (const auto& s : world.sites) {
    if (!HasNode(s)) continue;
    uids.push_back(NodeUID(World_File_Loader::SiteClass(s.kind), FindRow(db, s.row), s.position, s.oldUid));
    for (const auto& p : s.plots) uids.push_back(PlotUID(p));
  }
  return uids;
}

// Returns the faults in the order the rules run; an empty list means no rule was broken. The map
// may be null: that is a fault in itself, the markers are then held only to the map's edge and the
// ground, and the clearing range rule is skipped.
std::vector<World_File_Check::Fault> World_File_Check::Check(const World_File& world, const Game_Database& db,
                                                             const Map_Generator_Data::Map* map) {
  std::vector<Fault> faults;

  // ---- one uid per saved row
  std::unordered_map<std::string, std::string> owners;
  // emplace leaves the first owner in place, so later claims are all reported against it: three
  // nodes with one uid give two faults, both naming the first. Nodes, sites, plots and markers
  // share this one table, since a clash between two kinds is as bad as one within a kind.
  auto claim = [&](const std::string& uid, const std::string& who) {
    auto [it, added] = owners.emplace(uid, who);
    if (!added) faults.push_back({"duplicate uid", who, uid + " is also the uid of " + it->second});
  };
  for (std::size_t i = 0; i < world.nodes.size(); ++i) {
    const auto& n = world.nodes[i];
    claim(NodeUID(n.workerClass, FindRow(db, n.row), n.position, n.oldUid), NodeName(i, n));
  }
  for (std::size_t i = 0; i < world.sites.size(); ++i) {
    const auto& s = world.sites[i];
    if (!HasNode(s)) continue;
    claim(NodeUID(World_File_Loader::SiteClass(s.kind), FindRow(db, s.row), s.position, s.oldUid), SiteName(i, s));
    for (std::size_t p = 0; p < s.plots.size(); ++p)
      claim(PlotUID(s.plots[p]), SiteName(i, s) + " plot " + Str(static_cast<int>(p)));
  }
  for (const auto& z : world.zones)
    for (std::size_t i = 0; i < z.markers.size(); ++i)
      claim(Map_Generator::MarkerUID(z.markers[i]), MarkerName(z, i, z.markers[i]));

  // ---- the fog grid: over the whole disc of the game, one key per tile
  if (world.fog.IsLaidOut()) {
    const World_File::Fog& f = world.fog;
    // TileCenter gives centres, so the covered ground reaches half a tile further on each side:
    // with tiles of 10 and a first centre at -120 it begins at -125. The first tile is taken as
    // the low corner in x and z, the last as the high one.
    const float half = f.tileSize * 0.5f, reach = CalculateDistance::MAXIMUM_GAME_DISTANCE;
    const glm::vec3 last = f.TileCenter(f.rows - 1, f.columns - 1);
    if (f.origin.x - half > -reach || f.origin.z - half > -reach || last.x + half < reach || last.z + half < reach)
      faults.push_back({"fog", "the fog grid",
                        "covers x " + Str(static_cast<int>(f.origin.x - half)) + " to " +
                            Str(static_cast<int>(last.x + half)) + " and z " +
                            Str(static_cast<int>(f.origin.z - half)) + " to " + Str(static_cast<int>(last.z + half)) +
                            ", short of the disc of " + Str(static_cast<int>(reach))});
    std::unordered_map<std::string, std::string> keys;
    for (int r = 0; r < f.rows; ++r)
      for (int c = 0; c < f.columns; ++c) {
        const std::string who = "fog tile " + Str(r) + "," + Str(c);
        // Two tiles that give the same key could not be told apart by it, so the later tile is
        // reported with the one that took the key first.
        auto [it, added] = keys.emplace(RenderTextureToTexture2D::KeyOf(f.TileCenter(r, c)), who);
        if (!added) faults.push_back({"fog", who, "shares the key " + it->first + " with " + it->second});
      }
  }

  // ---- fog flags: a hole is a size across, never below nothing
  auto holeSize = [&](const std::string& who, float size) {
    // The finite test is needed beside the sign test because a NaN is not below 0 and would pass.
    // A size of 0 is allowed.
    if (!std::isfinite(size) || size < 0.0f)
      faults.push_back({"fog", who, "hole size " + std::to_string(size) + " is not a size"});
  };
  for (std::size_t i = 0; i < world.nodes.size(); ++i)
    holeSize(NodeName(i, world.nodes[i]), world.nodes[i].fog.holeSize);
  for (std::size_t i = 0; i < world.sites.size(); ++i)
    holeSize(SiteName(i, world.sites[i]), world.sites[i].fog.holeSize);

  // ---- markers inside their ring and the map
  if (!map) faults.push_back({"ring", "world " + Str(world.world), "the zone table has no map for this world"});
  for (const auto& z : world.zones) {
    int zone = ZoneIndex(z.name);
    bool hasRow = map && zone >= 0 && static_cast<std::size_t>(zone) < map->datas.size();
    // A zone without a row is a fault only if it has markers; an empty one falls through and its
    // marker loop has nothing to do.
    if (map && !hasRow && !z.markers.empty()) {
      faults.push_back({"ring", z.name, "the zone table has no row for this zone"});
      continue;
    }
    // A zone's band runs from the edge of the zone before it to its own, and zone 0 begins at the
    // centre. If zones 0 and 1 reach 20 and 35 after scaling, a marker of zone 1 may stand from 20
    // to 35, both ends included. Without a row the band is the whole disc.
    float outer = hasRow ? map->datas[static_cast<std::size_t>(zone)].radius * Map_Generator::RADIUS : MAP_RADIUS;
    float inner =
        hasRow && zone > 0 ? map->datas[static_cast<std::size_t>(zone - 1)].radius * Map_Generator::RADIUS : 0.0f;
    for (std::size_t i = 0; i < z.markers.size(); ++i) {
      const auto& m = z.markers[i];
      float d = FlatDistance(m.position);
      char detail[160];
      // The tests form one chain, so a marker gets at most one ring fault: one that is beyond the
      // map's edge and off the ground as well is reported for the edge alone.
      if (d > MAP_RADIUS) {
        std::snprintf(detail, sizeof detail, "stands %.2f from the centre, beyond the map's edge at 112",
                      static_cast<double>(d));
        faults.push_back({"ring", MarkerName(z, i, m), detail});
      } else if (hasRow && (d > outer || d < inner)) {
        std::snprintf(detail, sizeof detail, "stands %.2f from the centre, outside its ring %.2f to %.2f",
                      static_cast<double>(d), static_cast<double>(inner), static_cast<double>(outer));
        faults.push_back({"ring", MarkerName(z, i, m), detail});
      } else if (m.position.y != 0.0f) {
        faults.push_back({"ring", MarkerName(z, i, m), "stands off the ground at height " + Str(m.position)});
      }
    }
  }

  // ---- data rows and looks
  auto rowAndLooks = [&](const std::string& who, const std::string& uid, Classes c, bool forceMarble, int pack) {
    // An unknown row ends the check of this node, because both the marble test and the default
    // pack below are read from the row.
    const auto* row = FindRow(db, uid);
    if (!row) {
      faults.push_back({"data row", who, "no data row \"" + uid + "\""});
      return;
    }
    if (!IsGathering(c)) return;
    // Markers know their marble from their currency and pass it in; hand-placed nodes pass false
    // and are recognised by their row being in the marble list.
    bool isMarble = forceMarble || InMarbleList(db, row);
    // A negative pack means the row's own. Markers pass -1 and so use their row's pack, while a
    // hand-placed node may name another.
    int usedPack = pack >= 0 ? pack : row->spritePack;
    int looks = LooksIn(db, c, isMarble, usedPack, world.world);
    if (looks < LOOKS_OF_GATHERING_NODE)
      faults.push_back({"looks", who,
                        "pack " + Str(usedPack) + " has " + Str(looks) + " looks in world " + Str(world.world) +
                            ", a gathering node needs " + Str(LOOKS_OF_GATHERING_NODE)});
  };
  for (const auto& z : world.zones)
    for (std::size_t i = 0; i < z.markers.size(); ++i) {
      const auto& m = z.markers[i];
      rowAndLooks(MarkerName(z, i, m), m.row, World_File_Loader::ClassesOf(m.currency),
                  m.currency == CurrencyType::Marble, -1);
    }
  for (std::size_t i = 0; i < world.nodes.size(); ++i) {
    const auto& n = world.nodes[i];
    rowAndLooks(NodeName(i, n), n.row, n.workerClass, false, n.spritePack);
  }
  for (std::size_t i = 0; i < world.sites.size(); ++i) {
    const auto& s = world.sites[i];
    if (!HasNode(s)) continue;
    // Sites and plots are held to having a row only; the count of looks is not asked of them.
    if (!FindRow(db, s.row)) faults.push_back({"data row", SiteName(i, s), "no data row \"" + s.row + "\""});
    for (std::size_t p = 0; p < s.plots.size(); ++p)
      if (!FindRow(db, s.plots[p].row))
        faults.push_back({"data row", SiteName(i, s) + " plot " + Str(static_cast<int>(p)),
                          "no data row \"" + s.plots[p].row + "\""});
  }

  // ---- no marker of a later zone inside a site's clearing range: it would not be there to
  // clear until its zone spawns
  if (map) {
    // Gives the first zone whose outer edge reaches the point, which needs the radii to rise from
    // zone to zone. With edges at 20, 35 and 50 a point 30 out is in zone 1, and one 60 out gets
    // 3, a number past the last zone.
    auto zoneOf = [&](const glm::vec3& p) {
      float d = FlatDistance(p);
      for (std::size_t i = 0; i < map->datas.size(); ++i)
        if (d <= map->datas[i].radius * Map_Generator::RADIUS) return static_cast<int>(i);
      return static_cast<int>(map->datas.size());
    };
    for (std::size_t i = 0; i < world.sites.size(); ++i) {
      const auto& s = world.sites[i];
      if (s.cleanRange <= 0.0f) continue;
      int siteZone = zoneOf(s.position);
      for (const auto& z : world.zones) {
        int zone = ZoneIndex(z.name);
        // Markers of the site's own zone or an earlier one may lie in its range. A zone whose name
        // gives no index has -1 and is passed over here as well.
        if (zone <= siteZone) continue;
        for (std::size_t k = 0; k < z.markers.size(); ++k)
          if (Distance(z.markers[k].position, s.position) < s.cleanRange)
            faults.push_back({"clean range", MarkerName(z, k, z.markers[k]),
                              "lies inside the clearing range of " + SiteName(i, s) + " in zone " + Str(siteZone)});
      }
    }
  }

  // ---- every building site is offered by a build-order row, nearest of its kind first
  {
    // Null when the world has no entry. No row is then counted, so every decoration, house, farm
    // and statue site is reported below with a text that says the order is missing.
    const New_Building_Order* order =
        world.world >= 0 && static_cast<std::size_t>(world.world) < db.new_Building_Order.size()
            ? &db.new_Building_Order[static_cast<std::size_t>(world.world)]
            : nullptr;
    const char* kinds[4] = {"decoration", "house", "farm", "statue"};
    int offered[4] = {0, 0, 0, 0};
    std::vector<std::size_t> rowsOf[4];  // the rows of each kind, in order
    if (order)
      for (std::size_t r = 0; r < order->datas.size(); ++r) {
        const auto& row = order->datas[r];
        // The first flag that is set decides, and the numbers 0 to 3 are the places in kinds, so
        // the two orders have to stay the same.
        int kind = row.isDecoration ? 0 : row.isHouse ? 1 : row.isFarm ? 2 : row.isStatue ? 3 : -1;
        // A row that finds no site gives no slot, and every later slot then reads the row after
        // its own: the builders would be offered the wrong kind and price from there on.
        if (kind < 0) {
          faults.push_back({"build order", "row " + Str(static_cast<int>(r)),
                            "the build order of world " + Str(world.world) + " names no building kind"});
          continue;
        }
        ++offered[kind];
        rowsOf[kind].push_back(r);
      }
    for (int k = 0; k < 4; ++k) {
      std::vector<std::size_t> sites;
      for (std::size_t i = 0; i < world.sites.size(); ++i)
        if (world.sites[i].kind == kinds[k]) sites.push_back(i);
      // Rows beyond the number of sites: with three house sites and five house rows, the fourth
      // and fifth house rows are reported, each by its place in the whole build order.
      for (std::size_t n = sites.size(); n < rowsOf[k].size(); ++n)
        faults.push_back({"build order", "row " + Str(static_cast<int>(rowsOf[k][n])),
                          std::string("finds no ") + kinds[k] + " site: world " + Str(world.world) + " has " +
                              Str(static_cast<int>(sites.size())) + " and this is the " + kinds[k] + " row number " +
                              Str(static_cast<int>(n) + 1)});
      // A stable sort, so sites equally far from the centre keep their order in the file and the
      // same site is named on each run.
      std::stable_sort(sites.begin(), sites.end(), [&](std::size_t a, std::size_t b) {
        return FlatDistance(world.sites[a].position) < FlatDistance(world.sites[b].position);
      });
      // The reverse case: with five house sites and three house rows, the nearest three are taken
      // as offered and the fourth and fifth by distance are reported.
      for (std::size_t n = static_cast<std::size_t>(offered[k]); n < sites.size(); ++n)
        faults.push_back({"build order", SiteName(sites[n], world.sites[sites[n]]),
                          order ? "the build order of world " + Str(world.world) + " offers " + Str(offered[k]) + " " +
                                      kinds[k] + " sites and this is number " + Str(static_cast<int>(n) + 1) +
                                      " by distance"
                                : "there is no build order for world " + Str(world.world)});
    }
  }

  // These rules do not depend on one another; their order only sets the order of the faults in the
  // list.
  CheckHouseQueues(world, faults);
  CheckSpecialSites(world, db, faults);
  CheckPortals(world, db, faults);
  CheckBeastSpawn(world, db, faults);
  CheckFarAway(world, faults);
  CheckWalkable(world, db, faults);
  return faults;
}

}  // namespace thornveil
namespace thornveil {

namespace {

// A node's obstacle as the node templates stand it: a unit box, wider by a fifth per level.
glm::vec3 NodeHalfExtents(int level) {
  // The clamp keeps an odd level from giving an odd box: level 3 gives a side of 1.4 and level 5
  // one of 1.8, while level 0 is treated as 1 and level 9 as 5.
  float side = 1.0f + 0.2f * static_cast<float>(std::clamp(level, 1, 5) - 1);
  // Halves, as the navigation boxes want them, so the box is 2 high at each level.
  return {side * 0.5f, 1.0f, side * 0.5f};
}

// Where every path query of the world starts: the open ground in front of the throne.
constexpr glm::vec3 PATH_START{0.0f, 0.0f, 4.0f};
// How far from a point the mesh may be and the point still stand on it.
constexpr float ON_GROUND = 0.3f;

}  // namespace

// The order of the phases is the rule here. Site positions are tested with only the nodes and
// fixed obstacles up, then the site boxes are added for work positions, merchant, idle and spot
// set points, and last the nodes on cleared ground are taken away for the house queues. Moving a
// test to another phase changes what stands in its way.
void World_File_Check::CheckWalkable(const World_File& world, const Game_Database& db, std::vector<Fault>& faults) {
  if (world.walkable.empty()) {
    faults.push_back({"walkable", "world " + Str(world.world), "the world has no walkable ground"});
    return;
  }
  engine::nav::NavBakeInput input;
  for (const auto& g : world.walkable) input.walkable.push_back({g.outer, g.holes});
  // Obstacles are stored with their full size and the bake takes half extents. Fixed obstacles go
  // into the bake, whereas nodes are added afterwards, because some of them have to be removed
  // again.
  for (const auto& o : world.obstacles) input.fixedObstacles.push_back({o.center, o.size * 0.5f, o.yaw});
  // The throne is round but goes in as a square box with the radius as half its side, so its
  // corners block a little more than the circle does.
  input.fixedObstacles.push_back({world.throne.position, {world.throne.radius, 1.0f, world.throne.radius}, 0.0f});
  engine::nav::NavMesh mesh;
  std::string error;
  // Without a mesh each point below would be reported as off the ground, so the one real cause is
  // given and the rest is skipped.
  if (!mesh.Bake(input, error)) {
    faults.push_back({"walkable", "world " + Str(world.world), "the walkable ground does not bake: " + error});
    return;
  }
  // Every node stands: hand-placed ones and those every marker becomes. Each box keeps a name so
  // a point off the ground can say what covers it.
  struct Standing {
    engine::nav::NavBox box;
    std::string name;
  };
  std::vector<Standing> standing;
  for (std::size_t i = 0; i < world.obstacles.size(); ++i) {
    const auto& o = world.obstacles[i];
    standing.push_back({{o.center, o.size * 0.5f, o.yaw}, "obstacle " + Str(static_cast<int>(i))});
  }
  // back() is the throne only because it was the last one pushed into the fixed obstacles;
  // anything pushed after it would take its name here.
  standing.push_back({input.fixedObstacles.back(), "the throne"});
  // The nodes' obstacles, kept to lift those a house's clearing removes before it is built.
  std::vector<std::pair<int, glm::vec3>> nodeObstacles;
  for (std::size_t i = 0; i < world.nodes.size(); ++i) {
    const auto& n = world.nodes[i];
    const auto* row = FindRow(db, n.row);
    // A node whose row is missing is given the box of level 1, so the ground check can go on; the
    // missing row itself is reported by the data row rule.
    standing.push_back({{n.position, NodeHalfExtents(row ? row->level : 1), 0.0f}, NodeName(i, n)});
    nodeObstacles.emplace_back(mesh.AddObstacle(standing.back().box), n.position);
  }
  for (const auto& z : world.zones)
    for (std::size_t i = 0; i < z.markers.size(); ++i) {
      standing.push_back(
          {{z.markers[i].position, NodeHalfExtents(z.markers[i].level), 0.0f}, MarkerName(z, i, z.markers[i])});
      nodeObstacles.emplace_back(mesh.AddObstacle(standing.back().box), z.markers[i].position);
    }
  mesh.Update();

  // Only words the message and has no say in whether a point is a fault. Names the first box in
  // the list that covers the point, or gives an empty text when none does and the point simply
  // lies off the ground.
  auto coveredBy = [&](const glm::vec3& p) -> std::string {
    for (const auto& s : standing) {
      float yaw = s.box.yawDegrees * 3.14159265f / 180.0f;
      // The point is taken relative to the box and turned into its axes, so the test below is a
      // plain one per axis. With a yaw of 90 degrees an offset of 2 along z becomes -2 along the
      // box's x. The height plays no part.
      float dx = p.x - s.box.center.x, dz = p.z - s.box.center.z;
      // Into the box's own axes (the yaw turns clockwise seen from above).
      float lx = dx * std::cos(yaw) - dz * std::sin(yaw);
      float lz = dx * std::sin(yaw) + dz * std::cos(yaw);
      // The box is widened by the agent's radius because a walker's centre has to keep that far
      // from an obstacle, so a point just beside a box can be off the mesh as well.
      float reach = engine::nav::NavMesh::AGENT_RADIUS;
      if (std::abs(lx) <= s.box.halfExtents.x + reach && std::abs(lz) <= s.box.halfExtents.z + reach)
        return " (under " + s.name + ")";
    }
    return {};
  };
  auto onGround = [&](const glm::vec3& p, const std::string& who) {
    glm::vec3 hit{0.0f};
    // A point that fails here is not tested for a path, so each point gives at most one fault.
    if (!mesh.SamplePosition(p, ON_GROUND, engine::nav::AllAreas, hit)) {
      faults.push_back({"walkable", who, Str(p) + " is off the walkable ground" + coveredBy(p)});
      return;
    }
    engine::nav::NavPath path;
    // The path goes to the nearby point found on the mesh, not to the stored one, which may lie
    // slightly beside it. A path that only gets part of the way is not Complete and counts as
    // unreachable, which catches ground cut off from the throne.
    if (!mesh.CalculatePath(PATH_START, hit, engine::nav::AllAreas, path) ||
        path.status != engine::nav::PathStatus::Complete)
      faults.push_back({"walkable", who, Str(p) + " cannot be reached from " + Str(PATH_START)});
  };

  // A site stands inside its own obstacle: its place is checked before the sites' obstacles go up.
  for (std::size_t i = 0; i < world.sites.size(); ++i) onGround(world.sites[i].position, SiteName(i, world.sites[i]));
  for (std::size_t i = 0; i < world.sites.size(); ++i) {
    const auto& s = world.sites[i];
    standing.push_back({{s.position, s.size * 0.5f, 0.0f}, SiteName(i, s)});
    // The handle is not kept, because site boxes stay up for the rest of the check, the queues
    // included.
    mesh.AddObstacle(standing.back().box);
  }
  // From here until the clearing below, the nodes, markers and sites all stand at once, so the
  // points that follow have to be free even while nothing has been harvested or cleared.
  mesh.Update();

  for (std::size_t i = 0; i < world.sites.size(); ++i)
    for (std::size_t k = 0; k < world.sites[i].workPositions.size(); ++k)
      onGround(world.sites[i].workPositions[k],
               SiteName(i, world.sites[i]) + " work position " + Str(static_cast<int>(k)));
  // The totem's merchant stands on either side in front of it, whichever side the coin picks.
  for (std::size_t i = 0; i < world.sites.size(); ++i) {
    const auto& s = world.sites[i];
    if (s.kind != "decoration" || !s.freeGem) continue;
    // For a totem at (10, 0, 20) the two points are (13, 0, 17) and (7, 0, 17): in front means
    // towards lower z.
    for (const float side : {MERCHANT_STAND_OFFSET, -MERCHANT_STAND_OFFSET})
      onGround(s.position + glm::vec3(side, 0.0f, -MERCHANT_STAND_OFFSET),
               SiteName(i, s) + (side > 0.0f ? " merchant stand point right" : " merchant stand point left"));
  }
  for (std::size_t i = 0; i < world.nodes.size(); ++i)
    for (std::size_t k = 0; k < world.nodes[i].workPositions.size(); ++k)
      onGround(world.nodes[i].workPositions[k],
               NodeName(i, world.nodes[i]) + " work position " + Str(static_cast<int>(k)));
  for (std::size_t c = 0; c < world.idleArea.centers.size(); ++c)
    for (std::size_t k = 0; k < world.idleArea.centers[c].size(); ++k)
      onGround(world.idleArea.centers[c][k],
               "idle centre set " + Str(static_cast<int>(c)) + " spot " + Str(static_cast<int>(k)));
  for (std::size_t k = 0; k < world.idleArea.queue.size(); ++k)
    onGround(world.idleArea.queue[k], "idle queue spot " + Str(static_cast<int>(k)));
  for (const auto& set : world.spotSets)
    for (std::size_t k = 0; k < set.positions.size(); ++k)
      onGround(set.positions[k], "spot set \"" + set.name + "\" spot " + Str(static_cast<int>(k)));

  // A house's queue is walked only once it stands built, so after the nodes on the cleared ground
  // of every house and the hotspring are gone.
  auto cleared = [&](const glm::vec3& p) {
    for (const auto& s : world.sites)
      if (Map_Generator::HasHouseQueue(s) && s.cleanRange > 0.0f &&
          FlatDistance(p - s.position) <= s.cleanRange + 1e-3f)
        return true;
    return false;
  };
  // Only boxes of nodes and markers have handles here; fixed obstacles, the throne and the sites
  // remain and still block a queue.
  for (const auto& [id, position] : nodeObstacles)
    if (cleared(position)) mesh.RemoveObstacle(id);
  mesh.Update();
  for (std::size_t i = 0; i < world.sites.size(); ++i) {
    const auto& s = world.sites[i];
    if (!Map_Generator::HasHouseQueue(s)) continue;
    // The door is tested like a waiting spot, since a queue whose spots are free is of no use if
    // the door cannot be reached.
    onGround(s.queue.door, SiteName(i, s) + " queue door");
    for (std::size_t k = 0; k < s.queue.spots.size(); ++k)
      onGround(s.queue.spots[k], SiteName(i, s) + " queue spot " + Str(static_cast<int>(k)));
  }
}

}  // namespace thornveil
