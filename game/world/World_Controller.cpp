#include "game/world/World_Controller.hpp"

#include "game/foundation/Scene_Events.hpp"
#include "game/presentation/Play_Scene_Controller.hpp"

namespace thornveil {

using namespace engine;

InstanceSlot<World_Controller> World_Controller::Instance;

Event<>& World_Controller::onResourcesInit() {
  static Event<> e;
  return e;
}
Event<>& World_Controller::onInit() { return Scene_Events::onWorldInit; }
Event<>& World_Controller::onInitPhase2() {
  static Event<> e;
  return e;
}
Event<>& World_Controller::onZoneSpawnDone() {
  static Event<> e;
  return e;
}

void World_Controller::Awake() { Instance.Claim(this); }
void World_Controller::OnDestroy() { Instance.Release(this); }
void World_Controller::Start() { StartRoutine(StartUp()); }

Routine World_Controller::StartUp() {
  // The world spawns on the state the start of the game leaves: time away and replay first.
  co_await WaitUntil{[] {
    auto* play = Play_Scene_Controller::Instance.Get();
    return !play || play->IsGameStarted();
  }};
  // With no zones yet the whole zone share of the bar arrives at once.
  loadTime += 55.0f;
  co_await WaitFrame{};
  onResourcesInit().Raise();
  co_await WaitFrame{};
  onInit().Raise();
  co_await WaitFrame{};
  onInitPhase2().Raise();
  co_await WaitFrame{};
  onZoneSpawnDone().Raise();
}

}  // namespace thornveil
