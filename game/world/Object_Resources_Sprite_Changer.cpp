/*
 * Picks the sprites of a pack for a node and, while some are still loading, polls each update
 * until the whole pack is there. UseSpritePack dresses the node at once with what has arrived and
 * records the pack and world still awaited; Update asks for the same pack again and swaps the
 * looks in when no entry is null. The component asks for updates just while a pack is pending.
 */
#include "game/world/Object_Resources_Sprite_Changer.hpp"

#include <algorithm>

#include "engine/log/Log.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/GetAsset.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/world/Object_Resources.hpp"

namespace thornveil {

using namespace engine;

Object_Resources* Object_Resources_Sprite_Changer::Node() {
  // Falls back to the node on the same object when the handle is empty.
  return objectResources ? objectResources.Get() : gameObject().GetComponent<Object_Resources>();
}

void Object_Resources_Sprite_Changer::UseSpritePack(int pack, int world) {
  if (pack < 0) {
    Log::Warning("Please input 0 or greater");
    return;
  }
  Object_Resources* node = Node();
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
  const bool isLoading = std::any_of(looks.begin(), looks.end(), [](const SpritePtr& s) { return !s; });
  const auto& current = node->BaseSprites();
  // With looks 0 and 1 loaded and 2 still null, entry 2 takes the node's present third look; if
  // the node has just two looks, it stays null.
  for (std::size_t i = 0; i < looks.size(); ++i)
    if (!looks[i] && i < current.size()) looks[i] = current[i];
  node->Sprites(std::move(looks));
  // Without a loader nothing will arrive.
  _pendingPack = isLoading && GetAsset::Instance ? pack : -1;
  // The resolved world is kept, so a change of current world does not redirect the wait. A newer
  // request overwrites an older pending one.
  _pendingWorld = world;
  if (_pendingPack >= 0) SetWantsUpdate(true);
}

void Object_Resources_Sprite_Changer::Update() {
  // Asleep until a pack is waiting for its looks.
  if (_pendingPack < 0) {
    SetWantsUpdate(false);
    return;
  }
  Object_Resources* node = Node();
  Scriptable_Object_Holder* holder = DataHolder::Data();
  if (!node || !holder || !GetAsset::Instance) {
    _pendingPack = -1;
    return;
  }
  std::vector<SpritePtr> looks =
      holder->GetMySprites(_pendingWorld, _pendingPack, node->worker_Group_Type, node->IsMarble());
  if (looks.empty() || std::any_of(looks.begin(), looks.end(), [](const SpritePtr& s) { return !s; })) return;
  // Cleared first, so IsWaitingForLooks is already false while the node takes its new looks.
  _pendingPack = -1;
  node->ReplaceLooks(std::move(looks));
}

}  // namespace thornveil
