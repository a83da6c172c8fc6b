#include "game/world/Fog_Of_War_Temporary_Revealer_Pooling.hpp"

#include "engine/assets/TemplateLibrary.hpp"

namespace thornveil {

using namespace engine;

Fog_Of_War_Temporary_Revealer_Pooling* Fog_Of_War_Temporary_Revealer_Pooling::Build(GameObject* parent) {
  if (!TemplateLibrary::Has(TEMPLATE_KEY)) TemplateLibrary::Register(TEMPLATE_KEY, [](GameObject&) {});
  GameObject* o = GameObject::Create("Fog_Of_War_Temporary_Revealer_Pooling", parent, false);
  auto* pool = o->AddComponent<Fog_Of_War_Temporary_Revealer_Pooling>();
  pool->_template = std::make_shared<Template>(Template{TEMPLATE_KEY, nullptr});
  o->SetActive(true);
  return pool;
}

}  // namespace thornveil
