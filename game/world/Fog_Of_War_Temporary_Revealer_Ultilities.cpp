/*
 * Gives an actor a fog trail and takes it away again. Turning on adds a container if needed,
 * borrows a revealer from the pool, parents it to the actor and starts it; turning off only pauses
 * it, and ReturnAll gives the revealers back.
 */
#include "game/world/Fog_Of_War_Temporary_Revealer_Ultilities.hpp"

#include "game/presentation/cutscenes/Cutscene.hpp"
#include "game/world/Fog_Of_War_Temporary_Revealer_Container.hpp"
#include "game/world/Fog_Of_War_Temporary_Revealer_Pooling.hpp"

namespace thornveil {

using namespace engine;

void Fog_Of_War_Temporary_Revealer_Ultilities::TurnOn(GameObject* actor, bool isOn, float scale,
                                                      bool isNotTurnOffObjsRevealer) {
  if (!actor) return;
  auto* container = actor->GetComponent<Fog_Of_War_Temporary_Revealer_Container>();
  if (!isOn) {
    if (!container) return;
    container->TurnOff();
    // The container keeps its revealer, so the next switch-on reuses it without asking the pool.
    if (GameObject* revealer = container->TemporaryFogRevealer.Get()) revealer->SetActive(false);
    return;
  }
  if (!container) {
    container = actor->AddComponent<Fog_Of_War_Temporary_Revealer_Container>();
    if (scale > 0.0f) container->scale = scale;
  }
  GameObject* revealer = container->TemporaryFogRevealer.Get();
  if (!revealer) {
    auto* pool = Fog_Of_War_Temporary_Revealer_Pooling::Instance.Get();
    revealer = pool ? pool->GetObjectFromPool() : nullptr;
    // Without a revealer the container stays on the actor, empty, and a later call tries the pool
    // again.
    if (!revealer) return;
    container->TemporaryFogRevealer = revealer;
    revealer->SetParent(actor, false);
    revealer->transform().SetLocalPosition(glm::vec3(0.0f));
  }
  if (scale > 0.0f) revealer->transform().SetLocalScale(glm::vec3(scale));
  revealer->SetActive(true);
  container->TemporaryReveal(actor, isNotTurnOffObjsRevealer);
}

void Fog_Of_War_Temporary_Revealer_Ultilities::ReturnAll(GameObject& root) {
  for (auto* c : root.GetComponentsInChildren<Fog_Of_War_Temporary_Revealer_Container>(true)) c->ReturnToPool();
}

void Fog_Of_War_Temporary_Revealer_Ultilities::RegisterCutsceneActing() {
  // Scale 0 leaves the container's own value in force, 70 on a fresh one, and false keeps the
  // holes off until the first timed tick.
  Cutscene::hooks.switchTemporaryRevealer = [](GameObject& actor, bool isOn) { TurnOn(&actor, isOn, 0.0f, false); };
  Cutscene::hooks.returnTemporaryRevealers = [](GameObject& root) { ReturnAll(root); };
}

}  // namespace thornveil
