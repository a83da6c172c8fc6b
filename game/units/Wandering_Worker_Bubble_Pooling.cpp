#include "game/units/Wandering_Worker_Bubble_Pooling.hpp"

#include <memory>

#include "engine/assets/TemplateLibrary.hpp"
#include "game/units/Wandering_Worker_Bubble.hpp"

namespace thornveil {

using namespace engine;

Wandering_Worker_Bubble_Pooling* Wandering_Worker_Bubble_Pooling::Build(GameObject* parent) {
  if (!TemplateLibrary::Has(TEMPLATE_KEY))
    TemplateLibrary::Register(TEMPLATE_KEY, [](GameObject& root) {
      root.SetName("Wandering_Worker_Bubble");
      root.AddComponent<Wandering_Worker_Bubble>();
    });
  GameObject* o = GameObject::Create("Wandering_Worker_Bubble_Pooling", parent, false);
  auto* pool = o->AddComponent<Wandering_Worker_Bubble_Pooling>();
  pool->_template = std::make_shared<Template>(Template{TEMPLATE_KEY, nullptr});
  o->SetActive(true);
  return pool;
}

Wandering_Worker_Bubble* Wandering_Worker_Bubble_Pooling::SpawnAtPosition(glm::vec3 position,
                                                                          const Deck_Data::Step& step, Worker* worker) {
  GameObject* object = SpawnAndReturnObject(position, 1.0f);
  Wandering_Worker_Bubble* bubble = object ? object->GetComponent<Wandering_Worker_Bubble>() : nullptr;
  if (bubble) bubble->Initialize(step, worker);
  return bubble;
}

}  // namespace thornveil
