#pragma once
// A merchant's offer bubble: one look per offer type, and the tap target that opens the offer.
#include <vector>

#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"

namespace thornveil {

class ShopMan;

class ShopManBubble : public engine::Component {
 public:
  enum class Type { GemTotemUpgrade = 0 };

  engine::Handle<ShopMan> _shopMan;
  std::vector<engine::Handle<engine::GameObject>> _bubbleTypeObjects;
  engine::Handle<engine::GameObject> _tapListenerObject;
  Type _type = Type::GemTotemUpgrade;

  void Setup(Type type);
  void OnShopManTap(engine::GameObject* tapObject);

  void Start() override;
  void OnDestroy() override;

 private:
  engine::Subscriptions subs_;
};

}  // namespace thornveil
