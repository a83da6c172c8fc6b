#pragma once
// The replay of the works that ran when the game was saved. So far only the flag that says the
// replay has begun, raised on the world's second start-up phase for a moment.
#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"

namespace thornveil {

class ReLogin_ReOrder : public engine::Component {
 public:
  static inline bool isReorderNow = false;

  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Routine Replay();
  engine::Subscription phase2_;
};

}  // namespace thornveil
