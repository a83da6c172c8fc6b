#pragma once
// The pool of bubbles over the visitors at the throne: one template with the hire, wiseman and
// healer faces.
#include <glm/glm.hpp>

#include "game/foundation/Pooling_Kind.hpp"
#include "game/king/Deck_Data.hpp"

namespace thornveil {

class Wandering_Worker_Bubble;
class Worker;

class Wandering_Worker_Bubble_Pooling
    : public Pooling_Kind<Wandering_Worker_Bubble_Pooling, PoolRegistration::FirstWins> {
 public:
  static constexpr const char* TEMPLATE_KEY = "WanderingWorkerBubble";
  static constexpr const char* HIRE_ICON = "icon_bubble_hire";
  static constexpr const char* HEAL_ICON = "icon_bubble_heal";
  static constexpr const char* WISEMAN_ICON = "icon_worker_wiseman";

  // Registers the bubble template and creates the pool under parent (a scene root when null).
  static Wandering_Worker_Bubble_Pooling* Build(engine::GameObject* parent);
  // A bubble at the position offering the step for the worker; null when the pool gives none.
  Wandering_Worker_Bubble* SpawnAtPosition(glm::vec3 position, const Deck_Data::Step& step, Worker* worker);
  // Gives back every bubble still over the worker (it leaves, or gets a fresh one).
  void ReturnBubbleOf(const Worker* worker);
};

}  // namespace thornveil
