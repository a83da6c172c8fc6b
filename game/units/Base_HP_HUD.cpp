/*
 * Borrows a health bar from the pool of its type when one is first needed and gives it back in
 * Hide. HpBar does the borrowing and fills three handles, for bar, widget and pool, which Hide
 * clears together. Show calls HpBar, while the methods that set colour, values or height act only
 * on a bar already held, so Show has to come first for them to have an effect.
 */
#include "game/units/Base_HP_HUD.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>

#include "engine/core/RunSummary.hpp"
#include "game/foundation/Fight_Target.hpp"

#include "game/units/AutoBattlerHealthBarPooling.hpp"
#include "game/units/Base_Object.hpp"
#include "game/units/BossHealthBarPooling.hpp"
#include "game/units/ChickenHealthBarPooling.hpp"
#include "game/units/HealthBar.hpp"
#include "game/units/WorkerHealthBarPooling.hpp"

namespace thornveil {

Pooling* Base_HP_HUD::PoolOf(Type type) const {
  switch (type) {
    case Type::None:
      // Without a pool HpBar returns null, so Show does nothing for this type.
      return nullptr;
    case Type::Worker:
      return WorkerHealthBarPooling::Instance.Get();
    // The five levels share one pool and differ only in their heights.
    case Type::ChickenLv1:
    case Type::ChickenLv2:
    case Type::ChickenLv3:
    case Type::ChickenLv4:
    case Type::ChickenLv5:
      return ChickenHealthBarPooling::Instance.Get();
    // Boss and boar share a pool too, but each has its own heights.
    case Type::Boss:
    case Type::Boar:
      return BossHealthBarPooling::Instance.Get();
    case Type::AutoBattler:
      return AutoBattlerHealthBarPooling::Instance.Get();
  }
  // Reached only by a value outside the enum; a new type needs a case here and in both height
  // switches.
  return nullptr;
}

float Base_HP_HUD::BarHeightOf(Type type) {
  switch (type) {
    case Type::None:
      return 0.0f;
    case Type::Worker:
      return NORMAL_WORKER_HEALTH_BAR_HEIGHT;
    case Type::ChickenLv1:
      return CHICKEN_LEVEL_1_HEALTH_BAR_HEIGHT;
    case Type::ChickenLv2:
      return CHICKEN_LEVEL_2_HEALTH_BAR_HEIGHT;
    case Type::ChickenLv3:
      return CHICKEN_LEVEL_3_HEALTH_BAR_HEIGHT;
    case Type::ChickenLv4:
      return CHICKEN_LEVEL_4_HEALTH_BAR_HEIGHT;
    case Type::ChickenLv5:
      return CHICKEN_LEVEL_5_HEALTH_BAR_HEIGHT;
    case Type::Boss:
      return BOSS_HEALTH_BAR_HEIGHT;
    case Type::Boar:
      return BOAR_HEALTH_BAR_HEIGHT;
    case Type::AutoBattler:
      return AUTO_BATTLER_HEALTH_BAR_HEIGHT;
  }
  return 0.0f;
}

// Goes by the type alone, so it gives a height even while no bar is held.
float Base_HP_HUD::GetEmojiBubbleHeight() const {
  switch (_hpBarType) {
    case Type::None:
      return 0.0f;
    case Type::Worker:
      return NORMAL_WORKER_EMOJI_HEIGHT;
    case Type::ChickenLv1:
      return CHICKEN_LEVEL_1_EMOJI_HEIGHT;
    case Type::ChickenLv2:
      return CHICKEN_LEVEL_2_EMOJI_HEIGHT;
    case Type::ChickenLv3:
      return CHICKEN_LEVEL_3_EMOJI_HEIGHT;
    case Type::ChickenLv4:
      return CHICKEN_LEVEL_4_EMOJI_HEIGHT;
    case Type::ChickenLv5:
      return CHICKEN_LEVEL_5_EMOJI_HEIGHT;
    case Type::Boss:
      return BOSS_EMOJI_HEIGHT;
    case Type::Boar:
      return BOAR_EMOJI_HEIGHT;
    case Type::AutoBattler:
      return AUTO_BATTLER_EMOJI_HEIGHT;
  }
  return 0.0f;
}

engine::GameObject* Base_HP_HUD::HpBar() {
  // A held bar is used again, so repeated Show calls take only one from the pool.
  if (engine::GameObject* held = _hpBar.Get()) return held;
  Pooling* pool = PoolOf(_hpBarType);
  if (!pool) return nullptr;
  engine::GameObject* bar = pool->SpawnAndReturnObject(transform().Position(), 1.0f);
  if (!bar) return nullptr;
  _hpBar = engine::Handle<engine::GameObject>(bar);
  // The pool is kept with the bar, so Hide returns it where it came from even if the type has
  // changed since.
  _hpBarPool = engine::Handle<Pooling>(pool);
  HealthBar* widget = bar->GetComponent<HealthBar>();
  _healthBar = engine::Handle<HealthBar>(widget);
  if (widget) {
    widget->Follow(&gameObject());
    // A pooled bar may still have the height of its last user, so it is set at each borrowing.
    if (Bubble_Height* height = widget->BubbleHeight()) height->SetHeight(BarHeightOf(_hpBarType));
  }
  return bar;
}

void Base_HP_HUD::Show(int layer) {
  engine::GameObject* bar = HpBar();
  if (!bar) return;
  bar->SetActive(true);
  bar->SetLayer(layer);
}

void Base_HP_HUD::SetFillColor(engine::Color color) {
  const HealthBar* widget = _healthBar.Get();
  if (engine::Image* fill = widget ? widget->HpFillImage() : nullptr) fill->color = color;
}

void Base_HP_HUD::UpdateHP(float hp, float maxHp, float sp, float maxSp, float cooldownValue) {
  HealthBar* widget = _healthBar.Get();
  if (!widget) return;
  // A maximum of 0 (a worker's own bar has no skill points) is an empty part, not 0 / 0.
  const float hpFill = maxHp > 0.0f ? hp / maxHp : 0.0f;
  // The fill is a share of the maximum: 30 of 120 gives 0.25.
  const float spFill = maxSp > 0.0f ? sp / maxSp : 0.0f;
  widget->UpdateBar(hpFill, spFill, cooldownValue);
  if (engine::Text* text = widget->HpText()) {
    // Built in place and set only when it reads differently: a bar shown again with the same
    // numbers allocates nothing.
    char line[64];
    // The doubled percent sign prints one, and the value is rounded to a whole number: 29.6 reads
    // as 30.
    const int n = std::snprintf(line, sizeof line, "<size=65%%>HP</size> %.0f", static_cast<double>(hp));
    // snprintf returns the length it wanted, which can exceed the buffer, so it is cut to the 63
    // characters that fit. A negative result, an error, gives an empty text.
    const std::string_view wanted(line,
                                  n > 0 ? std::min<std::size_t>(static_cast<std::size_t>(n), sizeof line - 1) : 0);
    if (text->text() != wanted) text->SetText(std::string(wanted));
  }
}

void Base_HP_HUD::Hide() {
  engine::GameObject* bar = _hpBar.Get();
  Pooling* pool = _hpBarPool.Get();
  // The bar stops following before it goes back, or it would still be tied to this object while
  // idle in the pool.
  if (HealthBar* widget = _healthBar.Get()) widget->Follow(nullptr);
  if (bar && pool) pool->Return(bar);
  // Cleared even when nothing was returned, so a second Hide, such as the one from OnDestroy,
  // finds nothing to do.
  _hpBar = {};
  _healthBar = {};
  _hpBarPool = {};
}

void Base_HP_HUD::SetWorkerHeight(bool isHero, float offset) {
  const HealthBar* widget = _healthBar.Get();
  Bubble_Height* height = widget ? widget->BubbleHeight() : nullptr;
  if (!height) return;
  // A non-zero offset is used as the whole height, for any type. With 0, only a worker's bar is
  // reset, to the hero or normal height; other types keep theirs.
  if (offset != 0.0f)
    height->SetHeight(offset);
  else if (_hpBarType == Type::Worker)
    height->SetHeight(isHero ? HERO_WORKER_HEALTH_BAR_HEIGHT : NORMAL_WORKER_HEALTH_BAR_HEIGHT);
}

float Base_HP_HUD::BarHeight() const {
  const HealthBar* widget = _healthBar.Get();
  const Bubble_Height* height = widget ? widget->BubbleHeight() : nullptr;
  // Without a bar this falls back to the type's standard height, which leaves out any hero height
  // or offset.
  return height ? height->height : BarHeightOf(_hpBarType);
}

void Base_HP_HUD::HUDSetActive(bool isSpActive) {
  if (HealthBar* widget = _healthBar.Get()) widget->HUDSetActive(isSpActive);
}

// Returns a bar still held, which would otherwise stay counted as in use by the pool.
void Base_HP_HUD::OnDestroy() { Hide(); }

void Base_HP_HUD::RegisterSummary(engine::Engine& engine) {
  // The callback keeps a reference to the engine, so the engine must exist whenever the summary is
  // built.
  engine::RunSummary::Contribute("bars", [&engine] {
    int held = 0, inFight = 0;
    for (const Base_HP_HUD* hud : engine.FindObjectsOfType<Base_HP_HUD>(true)) {
      if (!hud->IsShown()) continue;
      ++held;
      // A beast or hunter's body that has a foe shows its bar by right.
      const Fight_Target* unit = hud->gameObject().GetComponentInParent<Fight_Target>();
      // Counted among the held bars, so inFight is never more than held.
      if (unit && unit->FightUnit().TargetEnemy) ++inFight;
    }
    // Bars in use plus idle ones: 3 and 5 give 8. A pool that does not exist counts as 0.
    auto made = [](const Pooling* pool) {
      return pool ? std::to_string(pool->UsingObjects().size() + pool->UnusedObjects().size()) : std::string("0");
    };
    return "{\"held\":" + std::to_string(held) + ",\"inFight\":" + std::to_string(inFight) +
           ",\"worker\":" + made(WorkerHealthBarPooling::Instance.Get()) +
           ",\"chicken\":" + made(ChickenHealthBarPooling::Instance.Get()) +
           ",\"boss\":" + made(BossHealthBarPooling::Instance.Get()) +
           ",\"fighter\":" + made(AutoBattlerHealthBarPooling::Instance.Get()) + "}";
  });
}

}  // namespace thornveil
