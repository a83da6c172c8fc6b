/*
 * Turns the JSON text of a world map into a World_File and refuses it at the first broken rule,
 * giving the JSON path and a message. Load reads the text and hands it to LoadText, which parses
 * it into a local record, runs Validate over that and only then moves it to the caller. Validate
 * keeps a Checker for one pass, whose uid table spans markers, nodes, sites and plots, so a clash
 * between two different lists is found too. The uids come from NodeUID, which needs positions
 * already known to be finite and bounded; the bounds check therefore comes before it throughout.
 */
#include "game/world/World_File_Loader.hpp"

#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/assets/AssetFolder.hpp"
#include "engine/storage/Storage.hpp"
#include "game/data/Game_Database.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"

namespace thornveil {

namespace {

using Classes = worker_group::Classes;
using BuildingsType = Object_Resources_Data::BuildingsType;

// Spelling and case must match the file exactly. A kind absent from this list is refused by
// Validate.
const char* const SITE_KINDS[] = {"house",  "farm",      "decoration", "statue",     "explorer",
                                  "portal", "hotspring", "museum",     "hiringBoard"};

// A linear search of one list, so a marker naming a row of another currency's list counts as
// unknown.
bool Contains(const std::vector<Object_Resources_Data>& rows, const std::string& uid) {
  for (auto& r : rows)
    if (r.uid == uid) return true;
  return false;
}

// The rows a marker of this currency may name.
const std::vector<Object_Resources_Data>* MarkerRows(const Game_Database& db, CurrencyType currency) {
  switch (currency) {
    case CurrencyType::Wood:
      return &db.treeDatas;
    case CurrencyType::Food:
      return &db.bushDatas;
    case CurrencyType::Stone:
      return &db.rockDatas;
    case CurrencyType::Marble:
      return &db.marbleDatas;
    default:
      return nullptr;
  }
}

// Builds one step of a JSON path: "$.zones" and 2 give "$.zones[2]", and calls nest for inner
// lists.
std::string Index(const std::string& list, std::size_t i) { return list + "[" + std::to_string(i) + "]"; }

// State of one Validate pass. Each check returns true to go on, or records its fault through Fail
// and returns false. A null db turns off the row lookups.
struct Checker {
  const Game_Database* db;
  std::string path;
  std::string message;
  // uid → the path that first used it.
  std::unordered_map<std::string, std::string> uids;

  // Returns false so that a check can record its fault and return in one statement.
  bool Fail(std::string at, std::string what) {
    path = std::move(at);
    message = std::move(what);
    return false;
  }
  bool Uid(const std::string& uid, const std::string& at) {
    // emplace leaves an existing entry untouched, so on a clash the iterator still holds the path
    // of the first user, which the message names beside the second.
    auto [it, fresh] = uids.emplace(uid, at);
    if (fresh) return true;
    return Fail(at, "uid " + uid + " is already used by " + it->second);
  }
  // A known row; its kind for the uid suffix.
  bool Row(const std::string& uid, const std::string& at, BuildingsType& type) {
    // Set before any return, since callers pass an uninitialised variable. Wood adds no suffix to
    // a uid, so without a database the computed uids carry neither "_B" nor "_S".
    type = BuildingsType::Wood;
    if (!db) return true;
    const Object_Resources_Data* row = World_File_Loader::FindRow(*db, uid);
    if (!row) return Fail(at, "unknown row \"" + uid + "\"");
    type = row->buildingsType;
    return true;
  }
  // Only x and z are tested; a ring's height is not looked at. A bad third point of an outer ring
  // is reported as "$.walkable[0].outer[2]".
  bool Ring(const std::vector<glm::vec3>& ring, const std::string& at) {
    if (ring.size() < 3) return Fail(at, "a polygon needs at least 3 points, has " + std::to_string(ring.size()));
    for (std::size_t i = 0; i < ring.size(); ++i)
      if (!std::isfinite(ring[i].x) || !std::isfinite(ring[i].z)) return Fail(Index(at, i), "not a finite point");
    return true;
  }
};

}  // namespace

// World 0 gives "world0.json". The data folder's copy wins when it exists; the asset folder's path
// is returned untested, so a missing file shows up as a read fault in Load.
std::filesystem::path World_File_Loader::PathFor(int world) {
  const std::string name = "world" + std::to_string(world) + ".json";
  // The build installs the maps beside the design data; the source folder serves tools and tests.
  const std::filesystem::path& data = Scriptable_Object_Holder::designDataFolder.Get();
  // With an error code, exists reports a file system error as false instead of throwing, and the
  // asset folder is used.
  std::error_code ec;
  if (!data.empty() && std::filesystem::exists(data / "worlds" / name, ec)) return data / "worlds" / name;
  return engine::AssetFolder::Default() / "worlds" / name;
}

// Stone and Marble share Miner, so a marker of each at the same truncated point would bear the
// same uid and be refused.
Classes World_File_Loader::ClassesOf(CurrencyType currency) {
  switch (currency) {
    case CurrencyType::Stone:
    case CurrencyType::Marble:
      return Classes::Miner;
    case CurrencyType::Food:
      return Classes::Harvester;
    case CurrencyType::Wood:
      return Classes::Woodcutter;
    default:
      return Classes::Builder;
  }
}

bool World_File_Loader::IsSiteKind(const std::string& kind) {
  for (const char* k : SITE_KINDS)
    if (kind == k) return true;
  return false;
}

worker_group::Classes World_File_Loader::SiteClass(const std::string& kind) {
  // No group works the explorer's places: the camp, and the portal an explorer pays to open.
  return kind == "explorer" || kind == "portal" ? worker_group::Classes::Explorer : worker_group::Classes::Builder;
}

namespace {
// Far past any map, and well inside the whole numbers a node's uid is written with.
constexpr float MAX_COORDINATE = 100000.0f;

// The finite test is needed beside the bound: comparing NaN with the limit is false and would let
// it through. Exactly 100000 still passes.
bool OnTheMap(const glm::vec3& p) {
  for (float c : {p.x, p.y, p.z})
    if (!std::isfinite(c) || std::fabs(c) > MAX_COORDINATE) return false;
  return true;
}

std::string MapBound() { return "+-" + std::to_string(static_cast<int>(MAX_COORDINATE)) + " on each axis"; }
}  // namespace

// A Woodcutter at (20.7, 0, 31.2) with a Wood row gives "RES_Woodcutter_20_0_31". Truncation goes
// toward zero, so 0.9 and -0.9 both become 0, and two nodes closer than one unit can clash. The
// position must already be within the map bound, as converting a float too large for the integer
// is undefined.
std::string World_File_Loader::NodeUID(Classes classes, BuildingsType type, const glm::vec3& position) {
  std::string uid = "RES_";
  uid += engine::json::EnumToName(classes);
  if (type == BuildingsType::Farm) uid += "_B";
  if (type == BuildingsType::Statue) uid += "_S";
  for (float c : {position.x, position.y, position.z}) {
    uid += "_";
    uid += std::to_string(static_cast<std::int32_t>(std::trunc(c)));
  }
  return uid;
}

const Object_Resources_Data* World_File_Loader::FindRow(const Game_Database& db, const std::string& uid) {
  return db.GetObjectResourcesData(uid);
}

bool World_File_Loader::Validate(const World_File& w, const Game_Database* database, std::string& path,
                                 std::string& message) {
  Checker c{database, {}, {}, {}};
  // The argument is evaluated first, so a Fail inside the call has filled the checker before its
  // path and message are copied out. On success both come out empty.
  auto done = [&](bool ok) {
    path = c.path;
    message = c.message;
    return ok;
  };
  if (w.version != World_File::FORMAT_VERSION)
    return done(c.Fail("$.version", "version " + std::to_string(w.version) + " is not read by this game"));
  if (w.world < 0 || w.world >= World_File::WORLD_COUNT)
    return done(c.Fail("$.world", "world " + std::to_string(w.world) + " is outside 0.." +
                                      std::to_string(World_File::WORLD_COUNT - 1)));
  for (std::size_t i = 0; i < w.beastSpawn.rings.size(); ++i) {
    const int amount = w.beastSpawn.rings[i].initialAmount;
    if (amount < 0 || amount > World_File::MAX_RING_AMOUNT)
      return done(c.Fail(Index("$.beastSpawn.rings", i) + ".initialAmount",
                         "initial amount " + std::to_string(amount) + " is outside 0.." +
                             std::to_string(World_File::MAX_RING_AMOUNT)));
  }
  for (std::size_t i = 0; i < w.walkable.size(); ++i) {
    std::string at = Index("$.walkable", i);
    if (!c.Ring(w.walkable[i].outer, at + ".outer")) return done(false);
    for (std::size_t h = 0; h < w.walkable[i].holes.size(); ++h)
      if (!c.Ring(w.walkable[i].holes[h], Index(at + ".holes", h))) return done(false);
  }
  for (std::size_t i = 0; i < w.zones.size(); ++i) {
    const auto& zone = w.zones[i];
    for (std::size_t m = 0; m < zone.markers.size(); ++m) {
      const auto& marker = zone.markers[m];
      std::string at = Index(Index("$.zones", i) + ".markers", m);
      // This comes before the row lookup, so MarkerRows has a list for each currency that gets
      // past it.
      switch (marker.currency) {
        case CurrencyType::Wood:
        case CurrencyType::Food:
        case CurrencyType::Stone:
        case CurrencyType::Marble:
          break;
        default:
          return done(c.Fail(at + ".currency", "a marker grows Wood, Food, Stone or Marble, not " +
                                                   std::string(engine::json::EnumToName(marker.currency))));
      }
      if (marker.level < 1 || marker.level > 5)
        return done(c.Fail(at + ".level", "level " + std::to_string(marker.level) + " is outside 1..5"));
      if (database) {
        const auto* rows = MarkerRows(*database, marker.currency);
        if (!rows || !Contains(*rows, marker.row))
          return done(c.Fail(at + ".row", "unknown row \"" + marker.row + "\" for a " +
                                              std::string(engine::json::EnumToName(marker.currency)) + " marker"));
      }
      if (!OnTheMap(marker.position))
        return done(c.Fail(at + ".position", "a marker stands at a finite point within " + MapBound()));
      // Markers pass Wood whatever their row, so their uids never take a suffix.
      if (!c.Uid(NodeUID(ClassesOf(marker.currency), BuildingsType::Wood, marker.position), at)) return done(false);
    }
  }
  for (std::size_t i = 0; i < w.nodes.size(); ++i) {
    const auto& node = w.nodes[i];
    std::string at = Index("$.nodes", i);
    BuildingsType type;
    if (!c.Row(node.row, at + ".row", type)) return done(false);
    if (!OnTheMap(node.position))
      return done(c.Fail(at + ".position", "a node stands at a finite point within " + MapBound()));
    // An old uid replaces the computed one, so uniqueness is tested on the key the node really
    // bears.
    std::string uid = node.oldUid.empty() ? NodeUID(node.workerClass, type, node.position) : node.oldUid;
    if (!c.Uid(uid, at)) return done(false);
  }
  for (std::size_t i = 0; i < w.sites.size(); ++i) {
    const auto& site = w.sites[i];
    std::string at = Index("$.sites", i);
    if (!IsSiteKind(site.kind)) return done(c.Fail(at + ".kind", "unknown site kind \"" + site.kind + "\""));
    if (site.freeBuilding && site.kind != "house" && site.kind != "farm" && site.kind != "decoration" &&
        site.kind != "statue")
      return done(c.Fail(at + ".freeBuilding", "only a house, farm, decoration or statue stands built for free"));
    // These two kinds stop here: their row, position, portal and plots are not checked and they
    // claim no uid.
    if (site.kind == "museum" || site.kind == "hiringBoard") continue;
    BuildingsType type;
    if (!c.Row(site.row, at + ".row", type)) return done(false);
    if (!OnTheMap(site.position))
      return done(c.Fail(at + ".position", "a site stands at a finite point within " + MapBound()));
    std::string uid = site.oldUid.empty() ? NodeUID(SiteClass(site.kind), type, site.position) : site.oldUid;
    if (!c.Uid(uid, at)) return done(false);
    // The scene's portal reads its row straight from the database's list by this index.
    if (site.portal.IsLaidOut() && database && !database->GetPortalDataByIndex(site.portal.portalData))
      return done(c.Fail(at + ".portal.portalData",
                         "no portal row " + std::to_string(site.portal.portalData) + " in the database"));
    // Plots are checked for any site kind that reaches this point, not farms alone. They share the
    // uid table with everything before them and are always keyed as Farmer.
    for (std::size_t p = 0; p < site.plots.size(); ++p) {
      std::string plotAt = Index(at + ".plots", p);
      BuildingsType plotType;
      if (!c.Row(site.plots[p].row, plotAt + ".row", plotType)) return done(false);
      if (!OnTheMap(site.plots[p].position))
        return done(c.Fail(plotAt + ".position", "a plot stands at a finite point within " + MapBound()));
      if (!c.Uid(NodeUID(Classes::Farmer, plotType, site.plots[p].position), plotAt)) return done(false);
    }
  }
  // Ids count from 1 in list order without gaps: ids 1, 3 fail at index 1, expecting 2 and finding
  // 3.
  for (std::size_t i = 0; i < w.dungeons.size(); ++i)
    if (w.dungeons[i].id != static_cast<int>(i) + 1)
      return done(c.Fail(Index("$.dungeons", i) + ".id", "dungeons stand in id order: expected " +
                                                             std::to_string(i + 1) + ", found " +
                                                             std::to_string(w.dungeons[i].id)));
  // Written as a negated comparison so that NaN is refused along with zero and negatives.
  if (!(w.throne.radius > 0.0f)) return done(c.Fail("$.throne.radius", "the throne needs a positive radius"));
  // Zero rows and zero columns together mean no fog grid is laid out. If just one is zero, as in 5
  // by 0, the range test below refuses it.
  if (w.fog.rows != 0 || w.fog.columns != 0) {
    // Refused before any tile is made: a file asking for a huge grid would build it.
    if (w.fog.rows < 1 || w.fog.columns < 1 || w.fog.rows > World_File::MAX_FOG_SIDE ||
        w.fog.columns > World_File::MAX_FOG_SIDE)
      return done(
          c.Fail("$.fog", "the fog grid needs 1 to " + std::to_string(World_File::MAX_FOG_SIDE) + " rows and columns"));
    // The negated comparison catches NaN, and the finite test catches infinity, which is above 1.
    if (!(w.fog.tileSize >= 1.0f) || !std::isfinite(w.fog.tileSize))
      return done(c.Fail("$.fog.tileSize", "fog tiles need a size of at least 1"));
  }
  // Without a sprite there is no backdrop to check, so its position and scale may hold anything.
  if (!w.farAway.sprite.empty()) {
    const glm::vec3& p = w.farAway.position;
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z))
      return done(c.Fail("$.farAway.position", "the far-away backdrop needs a finite position"));
    if (!(w.farAway.scale > 0.0f) || !(w.farAway.scale <= World_File::MAX_FAR_AWAY_SCALE))
      return done(c.Fail("$.farAway.scale", "the far-away backdrop needs a scale above 0 and at most " +
                                                std::to_string(static_cast<int>(World_File::MAX_FAR_AWAY_SCALE))));
  }
  return done(true);
}

bool World_File_Loader::Load(const std::filesystem::path& file, const Game_Database* database, World_File& out,
                             std::string& error) {
  auto text = engine::Storage::Read(file);
  if (!text) {
    error = file.string() + ": cannot read the file";
    return false;
  }
  return LoadText(*text, file.string(), database, out, error);
}

bool World_File_Loader::LoadText(std::string_view text, const std::string& origin, const Game_Database* database,
                                 World_File& out, std::string& error) {
  // Parsing and checking work on this local record, so a fault in either leaves the caller's world
  // untouched.
  World_File read;
  auto result = engine::json::FromJson(text, read);
  if (!result) {
    error = origin + ": " + result.path + ": " + result.message;
    return false;
  }
  std::string path, message;
  if (!Validate(read, database, path, message)) {
    error = origin + ": " + path + ": " + message;
    return false;
  }
  out = std::move(read);
  return true;
}

}  // namespace thornveil
