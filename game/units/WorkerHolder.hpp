#pragma once
// The roster: one list per worker class of every worker that joined a group, and the random
// pick of a worker that buff casters and zombies use. A list lets go of its gone workers when
// one is added to it and before a pick draws from it, so it never answers a missing worker.
#include <string>
#include <vector>

#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Singleton.hpp"
#include "game/units/Worker.hpp"

namespace thornveil {

class WorkerHolder : public engine::Component {
 public:
  using List = std::vector<engine::Handle<Worker>>;

  static constexpr float SUCCESS_CHANCE = 0.25f;
  static constexpr int MAX_GET_RANDOM_WORKER_ATTEMPT = 30;

  static inline engine::InstanceSlot<WorkerHolder> Instance;

  List _hunters, _harvesters, _woodcutters, _builders, _farmers, _miners, _buffCasters, _pets, _dinoFighters,
      _dinoGatherer, _dinoHarvesters;

  const List& Hunters() const { return _hunters; }
  const List& Harvesters() const { return _harvesters; }
  const List& Woodcutters() const { return _woodcutters; }
  const List& Builders() const { return _builders; }
  const List& Farmers() const { return _farmers; }
  const List& Miners() const { return _miners; }
  const List& BuffCasters() const { return _buffCasters; }
  const List& Pets() const { return _pets; }
  const List& DinoFighter() const { return _dinoFighters; }
  const List& DinoGatherer() const { return _dinoGatherer; }
  const List& DinoHarvesters() const { return _dinoHarvesters; }

  // The list of a listed class; null for any other class.
  List* ListOf(worker_group::Classes classes);
  // Lists the worker under its class once; workers of other classes are not kept.
  void AddWorker(worker_group::Classes classes, Worker* worker);
  // A live worker of a gathering, pet or dino list; never a buff caster. Unless isHealingIncluded,
  // never one sent to a house or waiting for one. None after MAX_GET_RANDOM_WORKER_ATTEMPT tries.
  Worker* GetRandomWorker(bool isHealingIncluded);
  // Live workers listed over all lists.
  int LiveCount() const;

  // The run summary's "roster": the live workers of each list.
  static void RegisterSummary();
  static std::string SummaryJson();

  void Awake() override { Instance.Claim(this); }
  void OnDestroy() override { Instance.Release(this); }

 private:
  static void Prune(List& list);
  std::vector<List*> PickOrder();
};

}  // namespace thornveil
