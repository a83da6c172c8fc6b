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

  void Awake() override {
    if constexpr (Policy == PoolRegistration::FirstWins) {
      if (!Instance.ClaimFirst(self())) return;
    } else if constexpr (Policy == PoolRegistration::LastCreatedWins) {
      Instance.Claim(self());
    }
    Pooling::Awake();
  }
  void Start() override {
    if constexpr (Policy == PoolRegistration::LastStartedWins) Instance.Claim(self());
  }
  void OnDestroy() override { Instance.Release(self()); }

 private:
  Self* self() { return static_cast<Self*>(this); }
};

}  // namespace thornveil
