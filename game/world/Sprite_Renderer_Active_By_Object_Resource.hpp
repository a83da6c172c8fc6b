#pragma once
// A building's drawing hidden, children and all, until its site is seen built; then the
// building's upgrade is drawn and the drawing shown for good.
#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"

namespace thornveil {

namespace engine {
class SpriteRenderer;
}

class Object_Resources;

class Sprite_Renderer_Active_By_Object_Resource : public engine::Component {
 public:
  engine::Handle<Object_Resources> object_Resources;
  engine::Handle<engine::SpriteRenderer> spriteRenderer;

  void Setup(bool isOn);
  // The parent's active state, then each child's in child order.
  static void SetActiveChildren(engine::GameObject& parent, bool isActive);

  void Awake() override;
  void OnDestroy() override;

 private:
  void OnSpriteChange();
  engine::Subscription _subscription;
};

}  // namespace thornveil
