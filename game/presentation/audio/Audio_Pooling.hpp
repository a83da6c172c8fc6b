#pragma once
// The pool of objects that carry an audio source; it tells the effect player how busy it is.
#include "engine/core/Handle.hpp"
#include "engine/core/Singleton.hpp"
#include "game/foundation/Pooling.hpp"

namespace thornveil {

class Audio_Pooling : public Pooling {
 public:
  static constexpr int OVERLOAD_AMOUNT = 30;
  static constexpr const char* TEMPLATE_KEY = "audio_source";
  static engine::InstanceSlot<Audio_Pooling> Instance;

  engine::Handle<engine::GameObject> _followCameraParent;

  void Awake() override;
  void OnDestroy() override;
  bool IsUsingObjectOverload() const override;
  int GetCurrentSfxObjectAmount() const;
  engine::GameObject* FollowCameraParent() const { return _followCameraParent.Get(); }
};

}  // namespace thornveil
