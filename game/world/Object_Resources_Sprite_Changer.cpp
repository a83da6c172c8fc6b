#include "game/world/Object_Resources_Sprite_Changer.hpp"

#include "engine/log/Log.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/world/Object_Resources.hpp"

namespace thornveil {

using namespace engine;

void Object_Resources_Sprite_Changer::UseSpritePack(int pack, int world) {
  if (pack < 0) {
    Log::Warning("Please input 0 or greater");
    return;
  }
  Object_Resources* node = objectResources ? objectResources.Get() : gameObject().GetComponent<Object_Resources>();
  Scriptable_Object_Holder* holder = DataHolder::Data();
  if (!node || !holder) return;
  if (world < 0) world = holder->Save().currentWorld;
  std::vector<SpritePtr> looks = holder->GetMySprites(world, pack, node->worker_Group_Type, node->IsMarble());
  if (looks.empty()) {
    Log::Warning(gameObject().Name() + ": no sprite pack " + std::to_string(pack) + " in world " +
                 std::to_string(world) + "; the node keeps its looks.");
    return;
  }
  // A look still loading keeps the node's current one in its place until it arrives.
  const auto& current = node->BaseSprites();
  for (std::size_t i = 0; i < looks.size(); ++i)
    if (!looks[i] && i < current.size()) looks[i] = current[i];
  node->Sprites(std::move(looks));
}

}  // namespace thornveil
