#pragma once
// A boss's aura: workers inside it are slowed, hit slower or weaker. The aura hands its lists to
// each worker that enters and takes them back when the worker leaves, and lets every worker
// inside go when the boss dies or goes. When the boss is placed the trees, bushes and rocks
// under its feet fall and the resources inside the aura take the debuff tint.
#include <memory>
#include <vector>

#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/physics/Collider.hpp"
#include "game/beasts/BossDebuffType.hpp"
#include "game/presentation/bubbles/Emoji_Bubble_Types.hpp"
#include "game/units/Debuff_Zone.hpp"

namespace thornveil {

class Beast;
class Beast_Data;
class BossDebuffActivator;
class Worker;

class BossDebuff : public engine::Component, public engine::TriggerListener, public Debuff_Zone {
 public:
  static constexpr int NON_STOP_MOVING_TIMES = 4;
  // Damage that fells a node and clears its stump in one blow.
  static constexpr float FOOTPRINT_CLEAR_DAMAGE = 9999.0f;

  // The owner; its record gives the aura's debuffs unless Setup set them.
  engine::Handle<Beast> beast;
  // The trigger zone; its object's position and x scale are the centre and radius of the tint.
  engine::Handle<engine::Collider> debuffCollider;
  // The owner's path obstacle: centre and radius of the footprint; its object is the owner's
  // body, which the aura ignores.
  engine::Handle<engine::GameObject> _navMeshObstacleTransform;
  engine::Handle<BossDebuffActivator> _bossDebuffActivator;
  emoji_bubble::EmojiType emojiType{};

  const Beast_Data* BeastData() const;
  BossDebuffActivator* GetBossDebuffActivator() const { return _bossDebuffActivator.Get(); }
  emoji_bubble::EmojiType EmojiType() const override { return emojiType; }

  std::shared_ptr<std::vector<BossDebuffType>> GetBossDebuffType() const override;
  std::shared_ptr<std::vector<float>> GetBossDebuffValue() const override;
  // Sets the zone's debuffs, index for index, in place of the owner's.
  void Setup(std::vector<BossDebuffType> types, std::vector<float> values);

  // A worker's collider came in or went out; a hurt worker is not debuffed, but one that leaves
  // is always cleared.
  void OnWorkerEnter(Worker* worker);
  void OnWorkerExit(Worker* worker);
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  // The object is the owner's body.
  bool IsDebuffHitSelf(const engine::GameObject* object) const;

  // Fells the gathering nodes under the footprint, then tints the resources inside the aura with
  // the debuff colour (isDebuff) or gives them back their own.
  void SetObjectResourcesColor(bool isDebuff);

  // The owner died: no worker comes in any more and every worker inside lets go.
  void OnDead();
  bool IsDead() const { return _isDead; }
  // The aura itself goes: every worker inside lets go.
  void OnBossDead();
  const std::vector<engine::Handle<Worker>>& WorkersInside() const { return _workersInside; }

  void OnDestroy() override;

 private:
  Worker* WorkerOf(engine::Collider& other) const;
  void ReleaseAll();

  bool _isDead = false;
  bool _isSetUp = false;
  std::shared_ptr<std::vector<BossDebuffType>> _bossDebuffTypes = std::make_shared<std::vector<BossDebuffType>>();
  std::shared_ptr<std::vector<float>> _bossDebuffValues = std::make_shared<std::vector<float>>();
  std::vector<engine::Handle<Worker>> _workersInside;
};

}  // namespace thornveil
