/*
 * Keeps a building's sprite and its children switched off until the site's node is dead, the state
 * in which a building counts as built. Awake hides them and subscribes to the node's sprite
 * changes; the first change that finds the node dead draws the upgrade and switches them on.
 */
#include "game/world/Sprite_Renderer_Active_By_Object_Resource.hpp"

#include <vector>

#include "engine/render/SpriteRenderer.hpp"
#include "game/world/Building_Node_Part.hpp"
#include "game/world/Object_Resources.hpp"

namespace thornveil {

using namespace engine;

void Sprite_Renderer_Active_By_Object_Resource::Awake() {
  // Hidden before subscribing, so a sprite change that arrives later is not undone by this call.
  Setup(false);
  if (Object_Resources* node = object_Resources.Get())
    _subscription = node->onSpriteChange.Subscribe([this](SpritePtr, int) { OnSpriteChange(); });
}

void Sprite_Renderer_Active_By_Object_Resource::OnDestroy() { _subscription.Reset(); }

void Sprite_Renderer_Active_By_Object_Resource::OnSpriteChange() {
  Object_Resources* node = object_Resources.Get();
  // Sprite changes also come while the node is still alive; those leave the drawing hidden.
  if (!node || !node->IsDead()) return;
  if (Building_Node_Part* upgrade = node->building_Upgrade.Part()) upgrade->VisualizeUpgrade();
  Setup(true);
}

void Sprite_Renderer_Active_By_Object_Resource::Setup(bool isOn) {
  SpriteRenderer* renderer = spriteRenderer.Get();
  if (!renderer) return;
  renderer->SetEnabled(isOn);
  SetActiveChildren(renderer->gameObject(), isOn);
}

void Sprite_Renderer_Active_By_Object_Resource::SetActiveChildren(GameObject& parent, bool isActive) {
  parent.SetActive(isActive);
  // Switching objects on or off can run code that alters the child list, so the loop walks a copy.
  // The handles let it pass over a child destroyed on the way.
  std::vector<Handle<GameObject>> children;
  for (GameObject* child : parent.Children()) children.emplace_back(child);
  for (const auto& c : children)
    if (c) c->SetActive(isActive);
}

}  // namespace thornveil
