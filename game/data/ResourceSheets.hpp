#pragma once
// The resource and drop sheets: merge imports that update the resource kinds and drop records
// already in the database, never adding or removing one.
#include <vector>

#include "game/data/GoogleSync_SyncData.hpp"
#include "game/data/ImportLog.hpp"
#include "game/data/Resources_Drop_Data.hpp"
#include "game/data/Resources_State_Data.hpp"
#include "game/data/SheetFile.hpp"

namespace thornveil {

class ResourceSheets {
 public:
  static void ResourceList(const SheetFile& sheet, const std::vector<Resources_State_Data*>& records,
                           std::vector<google_sync::SyncData>& syncDatas, ImportLog& log, bool echo);
  static void ResourceDropList(const SheetFile& sheet, const std::vector<Resources_Drop_Data*>& records,
                               ImportLog& log, bool echo);
};

}  // namespace thornveil
