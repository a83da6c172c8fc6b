#pragma once
// Artifacts collected and seen in one world, and the museum's build order.
// thornveil:record
#include <string>
#include <vector>

#include "engine/json/Json.hpp"

namespace thornveil {

struct Museum_Inventory {
  std::vector<std::string> artifactUIDs;
  std::vector<std::string> seenArtifactUIDs;
  bool isOrderToBuild = false;
  // An artifact is held once.
  void CollectArtifact(const std::string& uid) {
    for (const std::string& held : artifactUIDs)
      if (held == uid) return;
    artifactUIDs.push_back(uid);
  }
  template <class V>
  void Fields(V& v) {
    v.Field("artifactUIDs", artifactUIDs).Field("seenArtifactUIDs", seenArtifactUIDs).Field("isOrderToBuild", isOrderToBuild);
  }
};

}  // namespace thornveil
