#pragma once
// The explorers of the world: brought back from the save when the world starts, and added one
// by one as packs and mails grant them, each walking to a spot beside the throne.
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Singleton.hpp"

namespace thornveil {

class Worker;

class King_Explorer_Worker_Holder : public engine::Component {
 public:
  static inline engine::InstanceSlot<King_Explorer_Worker_Holder> Instance;
  static constexpr float SPOT_STOP_DISTANCE = 0.1f;

  std::vector<engine::Handle<Worker>> _workers;

  void Awake() override;
  void OnDestroy() override;

  void OnGameStart() { SpawnFromSave(); }
  // One explorer for each record of the world's explorer roster.
  void SpawnFromSave();
  // A new explorer with its own record, numbered one above the highest in the roster.
  Worker* AddExplorer(std::optional<glm::vec3> spawnPosition = std::nullopt);
  Worker* GetAnyIdleExplorer() const;
  Worker* GetFirstExplorer() const;

 private:
  void WalkToSpot(Worker& worker);
  engine::Subscriptions subscriptions_;
};

}  // namespace thornveil
