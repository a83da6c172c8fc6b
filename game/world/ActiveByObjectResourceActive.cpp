/*
 * Switches `_gameObject` off at Awake and on at the first sprite change that finds the node dead;
 * no path here switches it off again.
 */
#include "game/world/ActiveByObjectResourceActive.hpp"

#include "game/world/Object_Resources.hpp"

namespace thornveil {

using namespace engine;

void ActiveByObjectResourceActive::Awake() {
  Setup(false);
  if (Object_Resources* node = object_Resources.Get())
    _subscription = node->onSpriteChange.Subscribe([this](SpritePtr, int) {
      if (object_Resources && object_Resources->IsDead()) Setup(true);
    });
}

// The callback captures this, so its subscription ends with the component.
void ActiveByObjectResourceActive::OnDestroy() { _subscription.Reset(); }

void ActiveByObjectResourceActive::Setup(bool isOn) {
  if (GameObject* o = _gameObject.Get()) o->SetActive(isOn);
}

}  // namespace thornveil
