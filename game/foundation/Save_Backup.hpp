#pragma once
// Writes the backup slot pair on a widening schedule once the world has started: 30 s after
// the start, then after 30, 60, 90, 120 s and so on.
#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"

namespace thornveil {

class Scriptable_Object_Holder;

class Save_Backup : public engine::Component {
 public:
  static constexpr float STEP_SECONDS = 30.0f;

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  bool IsReady() const { return _isReady; }

 private:
  void OnInit();

  engine::Handle<Scriptable_Object_Holder> _scriptableObjectHolder;
  bool _isReady = false;
  float _timer = STEP_SECONDS;
  int _incremental = 1;
  engine::Subscription initSubscription_;
};

}  // namespace thornveil
