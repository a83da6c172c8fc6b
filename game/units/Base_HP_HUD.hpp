#pragma once
// The holder of a unit's health bar: the bar type chosen in the unit's template, the bar taken
// from that type's pool on first show and given back to the same pool on hide, its height over
// the unit and its fill.
#include "engine/core/Engine.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Color.hpp"

namespace thornveil {

class HealthBar;
class Pooling;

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
  static constexpr float NORMAL_WORKER_EMOJI_HEIGHT = 2.0f;
  static constexpr float CHICKEN_LEVEL_1_HEALTH_BAR_HEIGHT = -0.3f;
  static constexpr float CHICKEN_LEVEL_2_HEALTH_BAR_HEIGHT = -0.15f;
  static constexpr float CHICKEN_LEVEL_3_HEALTH_BAR_HEIGHT = 0.0f;
  static constexpr float CHICKEN_LEVEL_4_HEALTH_BAR_HEIGHT = 0.5f;
  static constexpr float CHICKEN_LEVEL_5_HEALTH_BAR_HEIGHT = 1.0f;
  static constexpr float CHICKEN_LEVEL_1_EMOJI_HEIGHT = 3.25f;
  static constexpr float CHICKEN_LEVEL_2_EMOJI_HEIGHT = 3.35f;
  static constexpr float CHICKEN_LEVEL_3_EMOJI_HEIGHT = 3.5f;
  static constexpr float CHICKEN_LEVEL_4_EMOJI_HEIGHT = 3.5f;
  static constexpr float CHICKEN_LEVEL_5_EMOJI_HEIGHT = 3.5f;
  static constexpr float BOSS_HEALTH_BAR_HEIGHT = 6.0f;
  static constexpr float BOSS_EMOJI_HEIGHT = 9.0f;
  static constexpr float BOAR_HEALTH_BAR_HEIGHT = 2.75f;
  static constexpr float BOAR_EMOJI_HEIGHT = 4.0f;
  static constexpr float AUTO_BATTLER_HEALTH_BAR_HEIGHT = 1.0f;
  static constexpr float AUTO_BATTLER_EMOJI_HEIGHT = 2.0f;

  Type _hpBarType = Type::None;

  Type HpBarType() const { return _hpBarType; }
  void HpBarType(Type type) { _hpBarType = type; }
  // The held bar, taken from the pool of the type when none is held; null for a type without a
  // pool or while that pool is missing.
  engine::GameObject* HpBar();
  HealthBar* GetHealthBar() const { return _healthBar.Get(); }
  bool IsShown() const { return _hpBar.Get() != nullptr; }

  void Show(int layer);
  void SetFillColor(engine::Color color);
  void UpdateHP(float hp, float maxHp, float sp, float maxSp, float cooldownValue);
  void Hide();
  // 0 asks for the worker's own height on a worker bar (a hero's sits higher) and keeps any
  // other type's; any other offset is the height. Nothing without a held bar.
  void SetWorkerHeight(bool isHero, float offset);
  void HUDSetActive(bool isSpActive);
  float GetEmojiBubbleHeight() const;
  // The height of the type's bar over its owner, 0 for a type without a bar.
  static float BarHeightOf(Type type);
  float BarHeight() const;

  // The run summary's "bars": the bars held now and the bars each pool has made.
  static void RegisterSummary(engine::Engine& engine);

  // A holder that goes hands its bar back first.
  void OnDestroy() override;

 private:
  Pooling* PoolOf(Type type) const;

  engine::Handle<HealthBar> _healthBar;
  engine::Handle<engine::GameObject> _hpBar;
  // The pool the held bar came from: it goes back there even after the type changed.
  engine::Handle<Pooling> _hpBarPool;
};

}  // namespace thornveil
