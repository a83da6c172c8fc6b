#pragma once
// A boss's debuff zone: workers inside it are slowed, hit slower or weaker. The zone hands its
// lists to each worker that enters and takes them back when the worker leaves, and lets every
// worker inside go when the zone itself goes (the boss died or left).
#include <memory>
#include <vector>

#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/physics/Collider.hpp"
#include "game/beasts/BossDebuffType.hpp"
#include "game/presentation/Emoji_Bubble_Types.hpp"

namespace thornveil {

class Worker;

class BossDebuff : public engine::Component, public engine::TriggerListener {
 public:
  emoji_bubble::EmojiType emojiType{};

  virtual std::shared_ptr<std::vector<BossDebuffType>> GetBossDebuffType() const { return _bossDebuffTypes; }
  virtual std::shared_ptr<std::vector<float>> GetBossDebuffValue() const { return _bossDebuffValues; }
  // Sets the zone's debuffs, index for index.
  void Setup(std::vector<BossDebuffType> types, std::vector<float> values);

  // A worker's collider came in or went out; a hurt worker is not debuffed.
  void OnWorkerEnter(Worker* worker);
  void OnWorkerExit(Worker* worker);
  // The zone's trigger: a worker's collider coming in or going out.
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  // The boss died: every worker inside lets go.
  void OnBossDead();
  const std::vector<engine::Handle<Worker>>& WorkersInside() const { return _workersInside; }

  void OnDestroy() override;

 private:
  std::shared_ptr<std::vector<BossDebuffType>> _bossDebuffTypes = std::make_shared<std::vector<BossDebuffType>>();
  std::shared_ptr<std::vector<float>> _bossDebuffValues = std::make_shared<std::vector<float>>();
  std::vector<engine::Handle<Worker>> _workersInside;
};

}  // namespace thornveil
