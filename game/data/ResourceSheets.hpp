#pragma once
// The resource and drop sheets, merge imports that update the resource kinds and drop records
// already in the database (never adding or removing one), and the map sheets of the three worlds.
#include <vector>

#include "game/data/GoogleSync_SyncData.hpp"
#include "game/data/ImportLog.hpp"
#include "game/data/Resources_Drop_Data.hpp"
#include "game/data/Resources_State_Data.hpp"
#include "game/data/SheetFile.hpp"
#include "game/world/Map_Generator_Data.hpp"

namespace thornveil {

class ResourceSheets {
 public:
  static void ResourceList(const SheetFile& sheet, const std::vector<Resources_State_Data*>& records,
                           std::vector<google_sync::SyncData>& syncDatas, ImportLog& log, bool echo);
  static void ResourceDropList(const SheetFile& sheet, const std::vector<Resources_Drop_Data*>& records, ImportLog& log,
                               bool echo);
  // Rebuilds maps from the world 1, 2 and 3 sheets; mapDamageRates is set only when all three
  // were read.
  static void Map(const SheetFile* const (&sheets)[3], Map_Generator_Data& data, std::vector<float>& mapDamageRates,
                  ImportLog& log, bool echo);
};

}  // namespace thornveil
