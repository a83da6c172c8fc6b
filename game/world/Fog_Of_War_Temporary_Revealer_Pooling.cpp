/*
 * Describes how a pooled trail revealer is put together and sets up the pool that hands it out.
 * Build registers BuildRevealer under the template key, and the pool refers to the template by
 * that key.
 */
#include "game/world/Fog_Of_War_Temporary_Revealer_Pooling.hpp"

#include "engine/assets/TemplateLibrary.hpp"
#include "engine/physics/Collider.hpp"
#include "game/data/Game_Layers.hpp"
#include "game/world/Fog_Of_War_Revealer.hpp"
#include "game/world/Fog_Of_War_Temporary_Revealer.hpp"

namespace thornveil {

using namespace engine;

void Fog_Of_War_Temporary_Revealer_Pooling::BuildRevealer(GameObject& root) {
  auto* revealer = root.AddComponent<Fog_Of_War_Temporary_Revealer>();
  // Tagged as a revealer, so the tiles it walks into wake and draw its holes.
  root.SetTag(Fog_Of_War_Revealer::REVEALER_TAG);
  root.SetLayer(Game_Layers::FOG_HOLE);  // the layer the fog tiles listen to
  auto* trigger = root.AddComponent<SphereCollider>(HOLE_SIZE * 0.5f);
  trigger->SetTrigger(true);
  for (int i = 0; i < HOLE_COUNT; ++i) {
    SpriteRenderer* hole = Fog_Of_War_Revealer::AddHole(root, HOLE_SIZE);
    // Holes start switched off; the revealer turns them on as it places them.
    hole->gameObject().SetActive(false);
    revealer->objsRevealer.emplace_back(&hole->gameObject());
  }
}

Fog_Of_War_Temporary_Revealer_Pooling* Fog_Of_War_Temporary_Revealer_Pooling::Build(GameObject* parent) {
  // The key is registered once, so building another pool reuses the same template.
  if (!TemplateLibrary::Has(TEMPLATE_KEY)) TemplateLibrary::Register(TEMPLATE_KEY, BuildRevealer);
  GameObject* o = GameObject::Create("Fog_Of_War_Temporary_Revealer_Pooling", parent, false);
  auto* pool = o->AddComponent<Fog_Of_War_Temporary_Revealer_Pooling>();
  pool->_template = std::make_shared<Template>(Template{TEMPLATE_KEY, nullptr});
  // Activated only after the template is set, so the pool never goes live without one.
  o->SetActive(true);
  return pool;
}

}  // namespace thornveil
