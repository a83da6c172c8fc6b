#pragma once
// How a pool kind registers its static Instance: keep the first (a second pool of the kind
// destroys its own object), the last created, or the last started.
#include "engine/core/Singleton.hpp"
#include "game/foundation/Pooling.hpp"

namespace thornveil {

enum class PoolRegistration { FirstWins, LastCreatedWins, LastStartedWins };

template <class Self, PoolRegistration Policy>
class Pooling_Kind : public Pooling {
 public:
  static inline engine::InstanceSlot<Self> Instance;

  // The pool's own lists come first, so a duplicate that removes itself is still a whole pool
  // until its object goes at the end of the frame.
  void Awake() override {
    Pooling::Awake();
    if constexpr (Policy == PoolRegistration::FirstWins) {
      Instance.ClaimFirst(self());
    } else if constexpr (Policy == PoolRegistration::LastCreatedWins) {
      Instance.Claim(self());
    }
  }
  void Start() override {
    if constexpr (Policy == PoolRegistration::LastStartedWins) Instance.Claim(self());
  }
  void OnDestroy() override { Instance.Release(self()); }

 private:
  Self* self() { return static_cast<Self*>(this); }
};

}  // namespace thornveil
