#pragma once
// The busy indicator shown while the game waits for an answer from outside (a store restore).
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Singleton.hpp"

namespace thornveil {

class Loading : public engine::Component {
 public:
  static engine::InstanceSlot<Loading> Instance;

  engine::Handle<engine::GameObject> objLoading;

  void SetLoadingActive(bool isActive);
  bool IsLoadingActive() const { return objLoading && objLoading->ActiveSelf(); }

  void Awake() override { Instance.Claim(this); }
  void OnDestroy() override { Instance.Release(this); }
  ~Loading() override { Instance.Release(this); }
};

}  // namespace thornveil
