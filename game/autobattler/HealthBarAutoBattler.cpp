#include "game/autobattler/HealthBarAutoBattler.hpp"

namespace thornveil {

void HealthBarAutoBattler::UpdateBar(float hpFillAmount, float spFillAmount, float cooldownValue) {
  HealthBar::UpdateBar(hpFillAmount, spFillAmount, cooldownValue);
  if (engine::Image* fill = _spFillImage.Get()) fill->SetFillAmount(spFillAmount);
  UpdateCooldown(cooldownValue);
}

void HealthBarAutoBattler::HUDSetActive(bool isSpActive) {
  if (engine::GameObject* bar = _spBar.Get()) bar->SetActive(isSpActive);
}

void HealthBarAutoBattler::UpdateCooldown(float cooldownValue) {
  engine::Slider* slider = _cooldownSlider.Get();
  if (!slider) return;
  slider->SetValue(cooldownValue);
  // Written so that an undefined value, which compares false both ways, hides the slider.
  slider->gameObject().SetActive(cooldownValue > 0.0f && cooldownValue < 1.0f);
}

}  // namespace thornveil
