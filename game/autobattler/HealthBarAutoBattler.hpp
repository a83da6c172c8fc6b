#pragma once
// A fighter's bar in the battle: the unit bar with the SP fill under the HP fill, the SP part
// switched on for fighters that charge, and the slider of the ability's cooldown.
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Slider.hpp"
#include "game/units/HealthBar.hpp"

namespace thornveil {

class HealthBarAutoBattler : public HealthBar {
 public:
  // Set in the bar's template; a missing part skips its step.
  engine::Handle<engine::Image> _spFillImage;
  engine::Handle<engine::GameObject> _spBar;
  engine::Handle<engine::Slider> _cooldownSlider;

  engine::Image* SpFillImage() const { return _spFillImage.Get(); }

  void UpdateBar(float hpFillAmount, float spFillAmount, float cooldownValue) override;
  void HUDSetActive(bool isSpActive) override;
  // Shown only while a cooldown runs: hidden at 0, at 1 or over, below 0 and for an undefined value.
  void UpdateCooldown(float cooldownValue) override;
};

}  // namespace thornveil
