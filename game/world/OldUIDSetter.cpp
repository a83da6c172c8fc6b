/*
 * Collects nodes and sites from a world file and writes a uid made of class and position into
 * each. FetchAllResource has to run before SetOldUID, which stamps through the pointers gathered
 * there; the world must stay alive and its lists unchanged in between.
 */
#include "game/world/OldUIDSetter.hpp"

#include "engine/log/Log.hpp"
#include "game/data/Rounding.hpp"

namespace thornveil {

void OldUIDSetter::FetchAllResource(World_File& world) {
  objResVersion1.clear();
  // Points at the record's own field, so the stamp lands in the world file itself.
  for (auto& node : world.nodes) objResVersion1.push_back({&node.oldUid, node.workerClass, false, node.position});
  for (auto& site : world.sites) {
    if (site.kind == "museum" || site.kind == "hiringBoard") continue;  // places, not nodes
    objResVersion1.push_back({&site.oldUid, worker_group::Classes::Builder, site.kind == "farm", site.position});
  }
}

bool OldUIDSetter::SetOldUID(int version) {
  if (version != 1) {
    engine::Log::Warning("Version:" + std::to_string(version) + " is not support currently.");
    return false;
  }
  for (auto& r : objResVersion1) {
    *r.oldUid = VersionOneUID(r);
    engine::Log::Info("Set old UID version:" + std::to_string(version) + ", old_uid_v1:" + *r.oldUid);
  }
  // True also when the list was empty.
  return true;
}

// A farm site at x 12, y 0, z 5 ends in "_B_12_5_0".
std::string OldUIDSetter::VersionOneUID(const Resource& r) {
  return "RES_" + std::string(engine::json::EnumToName(r.workerClass)) + (r.invisibleBuilt ? "_B" : "") + "_" +
         std::to_string(Rounding::Truncate(r.position.x)) + "_" + std::to_string(Rounding::Truncate(r.position.z)) +
         "_" + std::to_string(Rounding::Truncate(r.position.y));
}

}  // namespace thornveil
