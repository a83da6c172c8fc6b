#pragma once
// The holder of a unit's health bar. So far its bar type, the bar's height over the unit and the
// switch of the skill-point part; the pooled bar itself comes with the fights.
#include "engine/core/Object.hpp"

namespace thornveil {

class Base_HP_HUD : public engine::Component {
 public:
  enum class Type : int {
    None = 0,
    Worker = 1,
    ChickenLv1 = 2,
    ChickenLv2 = 3,
    ChickenLv3 = 4,
    ChickenLv4 = 5,
    ChickenLv5 = 6,
    Boss = 7,
    Boar = 8,
    AutoBattler = 9,
  };
  static constexpr float NORMAL_WORKER_HEALTH_BAR_HEIGHT = 2.0f;
  static constexpr float HERO_WORKER_HEALTH_BAR_HEIGHT = 2.25f;

  Type _hpBarType = Type::None;

  Type HpBarType() const { return _hpBarType; }
  // The given height; 0 on a worker bar means the worker's own (a hero's bar sits higher).
  void SetWorkerHeight(bool isHero, float offset);
  float BarHeight() const { return _barHeight; }
  void HUDSetActive(bool isSpActive) { _isSpActive = isSpActive; }
  bool IsSpActive() const { return _isSpActive; }
  void Hide() { _isShown = false; }
  bool IsShown() const { return _isShown; }
  float GetEmojiBubbleHeight() const;

 private:
  float _barHeight = NORMAL_WORKER_HEALTH_BAR_HEIGHT;
  bool _isSpActive = false;
  bool _isShown = false;
};

}  // namespace thornveil
