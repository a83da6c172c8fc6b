#pragma once
// Dresses a node in one of its kind's sprite packs: the base packs in world 0, a world's skin
// elsewhere. A pack still loading dresses the node in what it has and the rest of its looks
// when the load arrives.
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "game/world/Object_Resources_Sprite_Changer_Types.hpp"

namespace thornveil {

class Object_Resources;

class Object_Resources_Sprite_Changer : public engine::Component {
 public:
  engine::Handle<Object_Resources> objectResources;

  // world < 0 is the current world. A pack below 0, or one the world's list does not hold,
  // leaves the node's looks as they are and logs.
  void UseSpritePack(int pack, int world);
  bool IsWaitingForLooks() const { return _pendingPack >= 0; }

  void Update() override;

 private:
  Object_Resources* Node();
  int _pendingPack = -1;
  int _pendingWorld = 0;
};

}  // namespace thornveil
