#include "game/foundation/Save_Backup.hpp"

#include <cstdint>

#include "engine/core/Engine.hpp"
#include "game/foundation/Scene_Events.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"

namespace thornveil {

void Save_Backup::Awake() {
  initSubscription_ = Scene_Events::onWorldInit.Subscribe([this] { OnInit(); });
}

void Save_Backup::OnDestroy() { initSubscription_.Reset(); }

void Save_Backup::OnInit() {
  _isReady = true;
  _timer = STEP_SECONDS;
  _incremental = 1;
}

void Save_Backup::Update() {
  if (!_isReady) return;
  if (_timer > 0.0f) {
    // Frame time, not scaled by the game's speed.
    _timer -= static_cast<float>(engine::Time::deltaTime());
    return;
  }
  _timer = static_cast<float>(_incremental) * STEP_SECONDS;
  ++_incremental;
  if (!_scriptableObjectHolder) _scriptableObjectHolder = Scriptable_Object_Holder::Instance.Get();
  if (!_scriptableObjectHolder) return;
  std::int64_t before = 0;
  _scriptableObjectHolder->Save().SaveNow(before, true, nullptr);
}

}  // namespace thornveil
