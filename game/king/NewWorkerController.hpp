#pragma once
// Brings the recruits into the village once the first tutorial is done: the normal pair of the
// next hire, the merchant with its special offer and, while the village has none, the explorer.
// Each walks in from a random explored point to a free spot near the king.
#include <array>
#include <optional>

#include <glm/glm.hpp>

#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Singleton.hpp"
#include "game/king/NewWorkerPanel.hpp"

namespace thornveil {

class NewWorker;
class Worker;

class NewWorkerController : public engine::Component {
 public:
  using TradeType = NewWorkerPanel::TradeType;
  enum Slot : int {
    LeftSideNormal = 0,
    RightSideNormal = 1,
    LeftSideSpecial = 2,
    RightSideSpecial = 3,
    ExplorerSlot = 4,
  };
  static constexpr float STOP_DISTANCE = 0.1f;
  static constexpr float BUBBLE_PIVOT_HEIGHT = 2.25f;

  static inline engine::InstanceSlot<NewWorkerController> Instance;
  ~NewWorkerController() override { Instance.Release(this); }

  std::array<engine::Handle<NewWorker>, 5> _newWorkers;
  NewWorker* LeftSideNormalWorker() const { return _newWorkers[LeftSideNormal].Get(); }
  NewWorker* RightSideNormalWorker() const { return _newWorkers[RightSideNormal].Get(); }
  NewWorker* LeftSideSpecialWorker() const { return _newWorkers[LeftSideSpecial].Get(); }
  NewWorker* RightSideSpecialWorker() const { return _newWorkers[RightSideSpecial].Get(); }
  NewWorker* ExplorerWorker() const { return _newWorkers[ExplorerSlot].Get(); }

  bool IsNormalWorkerSpawned() const { return _isNormalWorkerSpawned; }
  bool IsSpecialWorkerSpawned() const { return _isSpecialWorkerSpawned; }
  bool IsExplorerSpawned() const { return _isExplorerSpawned; }

  void Awake() override;
  void OnDestroy() override;
  // Counts the merchant's absence down in game time and brings it back at the end.
  void Update() override;

  void Spawn(bool isBoth, TradeType tradeType);
  // The world is up: the recruits come once the first tutorial is done, which on a loaded save
  // is settled only after the world's cut-scene ends.
  void OnGameStarted();
  void OnWorkerAmountChanged();
  void OnNewWorkerHired(TradeType tradeType);
  void MoveOut(TradeType tradeType);
  void OnMoved(Worker* w);
  void OnSpecialMoved(Worker* w);
  void OnExplorerMoved(Worker* w);
  void OnSpecialMoveOut(Worker* w);

 private:
  // Stands the recruit at the point, hidden bubble, in a puff, with the fog kept open round it.
  void Arrive(NewWorker& recruit, TradeType type, glm::vec3 at);
  void WalkToSpot(NewWorker& recruit, std::function<void()> onArrive, std::optional<glm::vec3> offset = std::nullopt);
  void Hide(NewWorker* recruit);
  static glm::vec3 StartPoint();

  // The recruits draw from a sequence of their own. When one arrives or leaves depends on how far
  // it walks to its spot; drawing from the village's sequence at that moment would shift every
  // later draw of the workers, beasts and drops, so where the recruits wait would change what the
  // village gathers.
  class OwnDraws {
   public:
    explicit OwnDraws(NewWorkerController& controller);
    ~OwnDraws();
    OwnDraws(const OwnDraws&) = delete;
    OwnDraws& operator=(const OwnDraws&) = delete;

   private:
    NewWorkerController& controller_;
    engine::Random::State village_{};
    bool outermost_ = false;
  };
  engine::Random::State draws_{};
  int drawDepth_ = 0;

  bool _isNormalWorkerSpawned = false;
  bool _isSpecialWorkerSpawned = false;
  bool _isExplorerSpawned = false;
  bool _isStartPending = false;
  std::array<std::optional<glm::vec3>, 5> spots_;
  engine::Subscriptions subs_;
};

}  // namespace thornveil
