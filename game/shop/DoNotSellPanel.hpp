#pragma once
// The player's choice whether their data may be sold: opt in stores 0, opt out stores 1.
#include "engine/core/Event.hpp"
#include "engine/core/Singleton.hpp"
#include "engine/ui/Button.hpp"
#include "game/presentation/panels/BasePanelStyle2.hpp"

namespace thornveil {

class DoNotSellPanel : public BasePanelStyle2 {
 public:
  static engine::InstanceSlot<DoNotSellPanel> Instance;
  static engine::Event<>& onDoNotSellSelect();

  engine::Handle<engine::Button> _optInButton;
  engine::Handle<engine::Button> _optOutButton;

  void OnOptInButtonTap() { Select(0); }
  void OnOptOutButtonTap() { Select(1); }

  void Awake() override;
  void OnDestroy() override;
  ~DoNotSellPanel() override { Instance.Release(this); }

 private:
  void Select(int isDoNotSell);
  engine::Subscriptions choices_;
};

}  // namespace thornveil
