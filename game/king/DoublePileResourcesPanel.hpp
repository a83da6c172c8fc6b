#pragma once
// The offer to double what lies at the throne with a rewarded ad. The king's tap fills it and
// hands itself over; whichever button the player takes, the king's tap collects.
#include "engine/core/Handle.hpp"
#include "engine/core/Singleton.hpp"
#include "game/presentation/panels/BasePanelStyle2.hpp"

namespace thornveil {

class King_Tap;

class DoublePileResourcesPanel : public BasePanelStyle2 {
 public:
  // Last created wins.
  static engine::InstanceSlot<DoublePileResourcesPanel> Instance;

  void SetupKingTap(King_Tap* kingTap);
  King_Tap* KingTap() const { return _kingTap.Get(); }
  bool IsPaid() const { return _isPaid; }
  // Fills the six slots with the floor amounts and shows the offer.
  void Open(int food, int wood, int stone, int marble, int gem, int bean);

  void OnNoAdButtonTap() override;
  void OnAdSuccess(bool isSuccess) override;
  void OnHidePanelCompleteAnimation() override;

  void Awake() override;
  void OnDestroy() override;
  ~DoublePileResourcesPanel() override { Instance.Release(this); }

 private:
  engine::Handle<King_Tap> _kingTap;
  // A button collected since the offer opened: the other collects nothing.
  bool _isPaid = false;
  engine::Subscriptions subs_;
};

}  // namespace thornveil
