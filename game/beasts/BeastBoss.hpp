#pragma once
// A boss on the map: a beast whose hit points, maximum and drop amount live in its saved record,
// so every hit and heal is saved. Over its head it shows its attack bubble while whole and its
// health bar while wounded; around it lies its aura; while wounded it regenerates.
#include <string>

#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "game/beasts/Beast.hpp"
#include "game/beasts/BossInventory.hpp"

namespace thornveil {

class BeastHealing;
class BossDeadAnimation;
class BossDebuff;

class BeastBoss : public Beast {
 public:
  using OnBossEvent = engine::Event<const std::string&>;
  // A tap on a boss opened its fight request; the argument is its title.
  static inline OnBossEvent onBossView;
  // The render layer of a wounded boss's bar.
  static constexpr int HP_BAR_LAYER = 10;
  // How long the heal colour takes to fade back.
  static constexpr float HEAL_FLASH_SECONDS = 1.0f;
  // The beast level the boss's fight request asks for: above 98 makes it a boss fight.
  static constexpr int BOSS_REQUEST_LEVEL = 99;

  engine::Handle<engine::GameObject> objAttackBossBubble;
  engine::Handle<BossDebuff> bossDebuff;
  engine::Handle<BossDeadAnimation> bossDeadAnimation;
  engine::Handle<BeastHealing> _beastHealing;

  // Where the attack bubble floats over the boss, its size, and the footprint's radius.
  static constexpr float BUBBLE_HEIGHT = 7.0f;
  static constexpr float BUBBLE_SIZE = 2.4f;
  static constexpr float BUBBLE_TAP_RADIUS = 1.4f;
  static constexpr float FOOTPRINT_RADIUS = 1.5f;
  static constexpr float AURA_SECONDS = 1.0f;
  static constexpr int AURA_SORTING_ORDER = 2;
  static constexpr int BUBBLE_SORTING_ORDER = 40;
  static constexpr const char* AURA_SPRITE = "fx_boss_aura";
  static constexpr const char* BUBBLE_ICON_SPRITE = "icon_boss";
  static constexpr const char* BUBBLE_SPRITE = "bubble_worker_group";
  static constexpr const char* BUBBLE_TAP_TAG = "AttackBoss";

  // Builds a boss body's own parts on a beast template's root: the attack bubble tagged for the
  // boss tap, the aura of auraRadius with its pulsing sprite, the footprint obstacle and the
  // regeneration. Returns the boss.
  static BeastBoss* AddTo(engine::GameObject& root, float auraRadius);

  engine::GameObject* ObjectAttackBossBubble() const { return objAttackBossBubble.Get(); }
  BossDebuff* BossDebuffZone() const { return bossDebuff.Get(); }
  BossDeadAnimation* GetBossDeadAnimation() const { return bossDeadAnimation.Get(); }
  // The saved record of this boss, found by its uid; null for none.
  BossInventory::Data* SaveData() const;

  float Hp() const override;
  void Hp(float v) override;
  float MaxHp() const override;
  void MaxHp(float v) override;
  int MaxDrop() const override;
  void MaxDrop(int) override {}
  void SetupHP() override;
  void AdditionalInitialize() override;
  void HideDebuffAura(bool isForce) override;
  void Dead(Worker* worker, bool isNoDrop) override;

  // Shows the attack bubble or the health bar.
  void RefreshBossBubble();
  bool IsBubbleShown() const;
  // Plays the death copy when the boss has one.
  void PlayDeathAnimation();

  void OnBossTap(engine::GameObject* tapped);
  void OnMaxDistanceChanged(float maxDistance);
  void OnBubbleReductionTimeOutUID(const std::string& uid);
  void OnHealed();

  void Awake() override;
  void OnDestroy() override;

 private:
  // The world's saved bosses; null without a loaded world.
  static BossInventory* Inventory();

  engine::Subscriptions _subscriptions;
  engine::Subscription _healedSubscription;
};

}  // namespace thornveil
