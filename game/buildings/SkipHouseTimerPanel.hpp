#pragma once
// The rewarded-ad offer that ends one house's heal at once. No panel type opens it yet.
#include "engine/core/Handle.hpp"
#include "engine/core/Singleton.hpp"
#include "game/presentation/panels/BasePanelStyle2.hpp"

namespace thornveil {

class House_Queue;

class SkipHouseTimerPanel : public BasePanelStyle2 {
 public:
  // Last created wins.
  static engine::InstanceSlot<SkipHouseTimerPanel> Instance;

  void SetupHouse(House_Queue* houseQueue);
  House_Queue* HouseQueue() const { return _houseQueue.Get(); }
  // A watched ad heals the house's batch and its queue, then the offer goes.
  void OnAdSuccess(bool isSuccess) override;

  void Awake() override;
  void OnDestroy() override;
  ~SkipHouseTimerPanel() override { Instance.Release(this); }

 private:
  engine::Handle<House_Queue> _houseQueue;
};

}  // namespace thornveil
