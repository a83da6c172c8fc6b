#pragma once
// A worker's injury. So far what the worker and its orders ask of it: the hurt flag of the saved
// record, the time left of a heal in a house, and the body colour that shows it.
#include <glm/glm.hpp>

#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"

namespace thornveil {

class Worker;

class Worker_Hurt : public engine::Component {
 public:
  static constexpr float HURT_TINT = 0.6f;

  // Seconds left of a heal that keeps the worker inside a house.
  float temporaryHealTimer = 0.0f;

  void Initialize(Worker* worker);
  // A hit on the worker; damage at or above its hit points hurts it. position may be null.
  void TakeDamage(const glm::vec3* position, float damage, int layer);
  bool IsHurted() const;
  // The heal is over: the record is healthy again and no house time is left.
  void FinishHealing(bool isFromPurchase);
  float TemporaryHealTimer() const { return temporaryHealTimer; }
  // Tints the body for a hurt or tired worker, plain otherwise.
  void RefreshBodyColor();
  int bodyColorRefreshCount = 0;

 private:
  Worker* TheWorker() const;
  engine::Handle<Worker> _worker;
};

}  // namespace thornveil
