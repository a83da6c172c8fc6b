#pragma once
// The construction pile of a building site. Builders fetch the site's material at the throne,
// drop it here until the pile holds what the work needs, then hit it until it is done; the
// counters live in the site's saved record, so several builders share them and a closed game
// keeps filling them.
#include <vector>

#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/buildings/PileInventory.hpp"
#include "game/data/CurrencyType.hpp"
#include "game/world/Building_Node_Part.hpp"

namespace thornveil {

class Object_Resources;
class Worker;

class Pile : public engine::Component, public Building_Node_Part {
 public:
  Kind PartKind() const override { return Kind::Pile; }
  static constexpr int REQUIRED_PILE_HIT_COUNT = 60;
  static constexpr int DEFAULT_MAX_COST = 3;
  static constexpr int NORMAL_WORKER_DELIVERY = 1;
  static constexpr int ADVANCED_WORKER_DELIVERY = 2;
  static constexpr int HERO_WORKER_DELIVERY = 3;
  static constexpr float ACTION_TIMER_BUBBLE_HEIGHT = 3.0f;
  // Over the pile, where the deliveries pop up.
  static constexpr float POP_UP_HEIGHT = 3.5f;

  engine::Handle<Object_Resources> objectResources;  // its site
  // Parent of the visible heap; the pile's own object when empty.
  engine::Handle<engine::GameObject> _pileParent;

  // What one trip carries and one hit counts: advanced 2, else hero 3, else 1.
  static int WorkerAmount(const Worker* worker);

  // The site's saved record in the current world, looked up by uid each time (the record list
  // may grow); null without a save or a record.
  PileInventory* GetPileInventory() const;
  float MaxCost() const { return _maxCost; }
  bool IsWorking() const { return _isWorking; }
  CurrencyType CurrentCurrencyType() const { return _currentCurrencyType; }
  engine::GameObject* Heap() const { return _pile.Get(); }
  // Builders sent to the pile since the scene started, in order of their first trip.
  const std::vector<engine::Handle<Worker>>& Workers() const { return _workers; }

  void Setup(CurrencyType currencyType);
  void BeginConstruction(Worker* worker);
  void BeginConstruction(std::vector<Worker*> workers);
  PileInventory* PileRecord() const override { return GetPileInventory(); }
  void SetupPile(CurrencyType currencyType) override { Setup(currencyType); }
  void BeginPileConstruction(Worker* worker) override { BeginConstruction(worker); }
  void OnBringResource(Worker* worker);
  void OnDropResource(Worker* worker);
  void IncreaseProcess(Worker* worker, int deliveryAmount);
  void OnHit(Worker* worker);
  void SetupMaxCost();

  void Awake() override;
  void OnDestroy() override;

 private:
  void TimeLeftUpdate(Worker* worker);
  void CreateHeap();
  void OnZoneSpawnDone();
  // A hit that would count beyond the work: the pile is not full, or the site it would raise
  // already stands.
  bool IsStaleHit() const;
  glm::vec3 PilePosition() const;

  engine::Handle<engine::GameObject> _pile;
  engine::Handle<engine::SpriteRenderer> _pileSpriteRenderer;
  CurrencyType _currentCurrencyType = CurrencyType::None;
  engine::SpritePtr _latestSprite;
  float _maxCost = static_cast<float>(DEFAULT_MAX_COST);
  bool _isWorking = false;
  std::vector<engine::Handle<Worker>> _workers;
  engine::Subscription _zoneSpawnDone;
};

}  // namespace thornveil
