#pragma once
// The zombie power's outbreak. So far what the units' senses call: its actors, the end of the
// outbreak once one side is all down, and the clean-up that sends every unit home.
#include <vector>

#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Singleton.hpp"

namespace thornveil {

class WorkerSense;

class Zombie : public engine::Component {
 public:
  static inline engine::InstanceSlot<Zombie> Instance;
  // The outbreak ended; true when the humans won (the end card names the winner).
  static inline engine::Event<bool> onZombieEnd;

  bool isEnd = false;
  // Whether the humans won the outbreak that ended.
  bool isHumanWin = false;
  std::vector<engine::Handle<WorkerSense>> actors;

  // Lends the units' senses the end of the outbreak.
  void Awake() override;
  void OnDestroy() override { Instance.Release(this); }

  // Lists a unit of the outbreak once.
  void AddZombieWorkerActor(WorkerSense* sense);
  // Ends the outbreak once: nothing without actors or when it already ended. Both zombie pools
  // forget the village units they took in.
  void EndZombie();
  // Ends the outbreak for every actor and every reacting unit, then forgets the actors.
  void ClearZombie();
};

}  // namespace thornveil
