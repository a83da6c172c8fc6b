#pragma once
// The builder-pack seller's spawner. The seller is retired, so no seller ever comes; the spawner
// still answers the offer panel's dismissal.
#include "engine/core/Object.hpp"
#include "engine/core/Singleton.hpp"

namespace thornveil {

class BuilderPackManSpawner : public engine::Component {
 public:
  static inline engine::InstanceSlot<BuilderPackManSpawner> Instance;

  // Whether a seller is present; none ever is while the builder packs are retired.
  bool hasBuilderPackMan = false;
  int bubbleReductionCount = 0;

  // The offer panel of a builder pack was declined: with no seller present it only forgets him.
  void BubbleReduction();

  void Awake() override { Instance.Claim(this); }
  void OnDestroy() override { Instance.Release(this); }
  ~BuilderPackManSpawner() override { Instance.Release(this); }
};

}  // namespace thornveil
