/*
 * Turns frame time into coarser signals for the rest of the game. Nothing advances until the
 * world-init event arrives; from then on Update sums the session time, derives the minutes from
 * it, runs a one-second countdown and finally hands the frame's two time measures to the saved
 * records. The events are function-local statics, so subscribers can attach before an instance
 * exists.
 */
#include "game/presentation/flow/One_Second_Coroutine.hpp"

#include <algorithm>
#include <limits>

#include "engine/core/Engine.hpp"
#include "game/foundation/Attribution.hpp"
#include "game/foundation/Debugger.hpp"
#include "game/foundation/Game_Clock.hpp"
#include "game/foundation/NetworkStatus.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Scene_Events.hpp"
#include "game/presentation/flow/Timed_Records.hpp"

namespace thornveil {

engine::Event<>& One_Second_Coroutine::onOneSecondPass() {
  static engine::Event<> e;
  return e;
}
engine::Event<>& One_Second_Coroutine::onNetworkStatusChanged() {
  static engine::Event<> e;
  return e;
}
engine::Event<int>& One_Second_Coroutine::onHeartbeat() {
  static engine::Event<int> e;
  return e;
}

void One_Second_Coroutine::Awake() {
  _timer = 1.0f;
  _second = 0.0;
  _minute = _lastMinute = _minuteSession = 0;
  _isUpdatable = false;
  _isHeartbeatUsable = false;
  _isHadInternet = false;
  worldInit_ = Scene_Events::onWorldInit.Subscribe([this] { OnWorldInit(); });
}

void One_Second_Coroutine::OnDestroy() { worldInit_.Reset(); }

void One_Second_Coroutine::OnWorldInit() {
  if (Save* save = SaveStatic::Save()) {
    int before = save->loginCount;
    // Widened before the increment, so a count at the int limit does not overflow on its way into
    // Saturate.
    save->loginCount = Inventory::Saturate(static_cast<long long>(before) + 1);
    // Tests the count from before the increment: 0 becoming 1 turns the heartbeats on, 1 becoming
    // 2 leaves them off.
    _isHeartbeatUsable = before == 0;
  }
  if (_isHeartbeatUsable) onHeartbeat().Raise(0);
  _isUpdatable = true;
}

void One_Second_Coroutine::Update() {
  const float frame = Game_Clock::FrameDelta();
  if (!_isUpdatable) return;

  _second = std::clamp(_second + Game_Clock::FrameDeltaPrecise(), 0.0, std::numeric_limits<double>::max());
  _minute = static_cast<int>(_second / 60.0);
  // Acts once per change of minute: at 59.99 s the minute is 0, at 60.01 s it is 1 and the block
  // runs.
  if (_minute != _lastMinute) {
    _lastMinute = _minute;
    ++_minuteSession;
    if (_isHeartbeatUsable) onHeartbeat().Raise(_minute);
    if (_minuteSession >= TEN_MINUTES_EVENT_AMOUNT) {
      _minuteSession = 0;
      Attribution::SendEvent(TEN_MINUTES_EVENT_NAME);
    }
  }

  if (_timer > 0.0f) {
    _timer = std::max(0.0f, _timer - frame);
  } else {
    _timer = 1.0f;
    ++sessionTime;
    onOneSecondPass().Raise();
    bool online = NetworkStatus::IsNetworkOkay();
    // The stored state begins as false, so the first tick online raises the event and a start
    // offline raises nothing.
    if (online != _isHadInternet) {
      _isHadInternet = online;
      onNetworkStatusChanged().Raise();
    }
  }

  AdvanceSavedTimers(frame, Game_Clock::Delta());
}

void One_Second_Coroutine::AdvanceSavedTimers(float d, float g) {
  if (Save* save = SaveStatic::Save()) Timed_Records::EveryFrame(*save, d, g);
}

}  // namespace thornveil
