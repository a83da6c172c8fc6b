#pragma once
// The terms panel of the first run. Its confirm button (the offer panel's no-ad button) accepts
// the terms through the loading controller.
#include "engine/core/Singleton.hpp"
#include "game/presentation/panels/BasePanelStyle2.hpp"

namespace thornveil {

class TermOfUsePanel : public BasePanelStyle2 {
 public:
  static constexpr const char* ASSET_KEY = "TermOfUsePanel";
  static engine::InstanceSlot<TermOfUsePanel> Instance;

  void Awake() override;
  void OnDestroy() override;
  void OnNoAdButtonTap() override;

  // Registers the panel's template under ASSET_KEY.
  static void RegisterTemplate();
};

}  // namespace thornveil
