#pragma once
// A part of a building (a roof, a sign) hidden until its site is seen built, then shown for good.
#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"

namespace thornveil {

class Object_Resources;

class ActiveByObjectResourceActive : public engine::Component {
 public:
  engine::Handle<Object_Resources> object_Resources;
  engine::Handle<engine::GameObject> _gameObject;

  void Setup(bool isOn);

  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Subscription _subscription;
};

}  // namespace thornveil
