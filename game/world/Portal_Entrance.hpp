#pragma once
// Where the world's portal stands, for whoever needs to find it (the world map, the camera).
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Singleton.hpp"

namespace thornveil {

class Portal;

class Portal_Entrance : public engine::Component {
 public:
  // The last one created.
  static engine::InstanceSlot<Portal_Entrance> Instance;

  engine::Handle<Portal> portal;

  // The portal exists and its world is open (paid or unlocked).
  bool m_IsBuilt() const;

  void Awake() override { Instance.Claim(this); }
  void OnDestroy() override { Instance.Release(this); }
  ~Portal_Entrance() override { Instance.Release(this); }
};

}  // namespace thornveil
