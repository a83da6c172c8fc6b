#pragma once
// The boss header inside the request panel's action sub-panel: the boss's name and its saved
// hit points, shown for a boss fight and hidden for every other request.
#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace thornveil {

class Fight_Target;

class BossFightPanel : public engine::Component {
 public:
  engine::Handle<engine::GameObject> bossRelatedObjects;
  engine::Handle<engine::Image> bossHPFillAmount;
  engine::Handle<engine::Text> _bossNameText;
  engine::Handle<engine::Text> _bossHpText;

  void SetupBossFight(const Fight_Target* beast);
  void TurnOff();

  // Follows the request panel it sits in.
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Subscriptions subscriptions_;
};

}  // namespace thornveil
