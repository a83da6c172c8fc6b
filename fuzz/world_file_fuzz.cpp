// A world's map file (assets/worlds/worldN.json): the bytes go to World_File_Loader::LoadText,
// which World_File_Loader::Load hands the file's text, once without the design data (as the save
// tool reads it) and once with the shipped database (as the scene builder does). A world the
// loader accepts must keep its bounds (the world number, ring amounts, the fog grid), and it then
// goes through the mapgen tool's checks, which bake its walkable ground.
#include <cstdlib>
#include <string>

#include "engine/assets/AssetFolder.hpp"
#include "engine/json/Json.hpp"
#include "engine/storage/Storage.hpp"
#include "fuzz/fuzz_support.hpp"
#include "game/data/Game_Database.hpp"
#include "game/world/Map_Generator_Data.hpp"
#include "game/world/World_File.hpp"
#include "game/world/World_File_Check.hpp"
#include "game/world/World_File_Loader.hpp"

using namespace thornveil;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Quiet();
  fuzz::ShippedDatabase();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto text = fuzz::Text(data, size);
  World_File bare;
  std::string error;
  const bool readBare = World_File_Loader::LoadText(text, "fuzz", nullptr, bare, error);
  if (!readBare && error.empty()) std::abort();
  World_File world;
  const bool read = World_File_Loader::LoadText(text, "fuzz", &fuzz::ShippedDatabase(), world, error);
  // The rows of the design data only narrow what reads.
  if (read && !readBare) std::abort();
  if (!read) return 0;
  if (world.world < 0 || world.world >= World_File::WORLD_COUNT) std::abort();
  for (const auto& ring : world.beastSpawn.rings)
    if (ring.initialAmount < 0 || ring.initialAmount > World_File::MAX_RING_AMOUNT) std::abort();
  if (world.fog.rows > World_File::MAX_FOG_SIDE || world.fog.columns > World_File::MAX_FOG_SIDE) std::abort();
  // What the loader accepts, written back, reads again.
  World_File again;
  if (!World_File_Loader::LoadText(engine::json::ToJson(world), "again", &fuzz::ShippedDatabase(), again, error))
    std::abort();
  static const Map_Generator_Data maps = [] {
    Map_Generator_Data m;
    auto text = engine::Storage::Read(fuzz::DesignData() / "Map_Generator_Data.json");
    if (!text || !engine::json::FromJson(*text, m)) std::abort();
    return m;
  }();
  const Map_Generator_Data::Map* map = static_cast<std::size_t>(world.world) < maps.maps.size()
                                           ? &maps.maps[static_cast<std::size_t>(world.world)]
                                           : nullptr;
  for (const auto& fault : World_File_Check::Check(world, fuzz::ShippedDatabase(), map))
    if (fault.rule.empty()) std::abort();
  return 0;
}
