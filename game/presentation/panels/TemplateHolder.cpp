#include "game/presentation/panels/TemplateHolder.hpp"

#include "engine/input/Input.hpp"

namespace thornveil {

using namespace engine;

InstanceSlot<TemplateHolder> TemplateHolder::Instance;

// The record stays: the next press overwrites it.
void TemplateHolder::Update() {
  if (Input::PrimaryReleasedThisFrame() && _pressedButton) _pressedButton->TapUp();
}

}  // namespace thornveil
