#pragma once
// The review visitor's panel. So far its opening on the rate-us page from the settings.
#include "engine/core/Handle.hpp"
#include "engine/core/Singleton.hpp"
#include "game/presentation/Base_Panel.hpp"

namespace thornveil {

class ReviewManPanel : public Base_Panel {
 public:
  static engine::InstanceSlot<ReviewManPanel> Instance;

  engine::Handle<engine::GameObject> objQuestionPage;
  engine::Handle<engine::GameObject> objRateUsPage;

  void OnRateUsTap();
  bool IsOnRateUsPage() const { return isRateUsPage_; }

  void Awake() override;
  void OnDestroy() override;
  ~ReviewManPanel() override { Instance.Release(this); }

 private:
  bool isRateUsPage_ = false;
};

}  // namespace thornveil
