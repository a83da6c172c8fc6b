#pragma once
// Stamps the version-1 uid on the nodes and sites placed by hand, so saves written with that
// uid form still find their rows. Edit time only.
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "game/units/Worker_Group_Types.hpp"
#include "game/world/World_File.hpp"

namespace thornveil {

class OldUIDSetter {
 public:
  struct Resource {
    std::string* oldUid = nullptr;  // where the stamp goes
    worker_group::Classes workerClass = worker_group::Classes::Builder;
    bool invisibleBuilt = false;  // farm sites carry the "_B" mark
    glm::vec3 position{0.0f};
  };
  std::vector<Resource> objResVersion1;

  // Every hand-placed node, then every site that is a node (sites work as Builder nodes).
  void FetchAllResource(World_File& world);
  // Only version 1 is known; any other logs and stamps nothing. False when nothing was stamped
  // for that reason.
  bool SetOldUID(int version);

  // "RES_" + class + optional "_B" + "_" + x + "_" + z + "_" + y: z before y in that form.
  static std::string VersionOneUID(const Resource& resource);
};

}  // namespace thornveil
