#pragma once
// The clock of a playable scene: counts the session's seconds and minutes, raises the
// one-second tick, the network-change event and the first-start heartbeats, sends the play
// time every ten minutes, and advances the saved timers that live outside any scene object.
#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/RunValue.hpp"

namespace thornveil {

class One_Second_Coroutine : public engine::Component {
 public:
  static constexpr int TEN_MINUTES_EVENT_AMOUNT = 10;
  static constexpr const char* TEN_MINUTES_EVENT_NAME = "sessiontime_10m";

  // One-second ticks since the app started; kept across scenes.
  static inline engine::RunValue<int> sessionTime = 0;

  using NoArg = void();
  using OnHeartBeat = void(int minute);
  static engine::Event<>& onOneSecondPass();
  static engine::Event<>& onNetworkStatusChanged();
  static engine::Event<int>& onHeartbeat();

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  bool IsUpdatable() const { return _isUpdatable; }
  bool IsHeartbeatUsable() const { return _isHeartbeatUsable; }

 private:
  void OnWorldInit();
  void AdvanceSavedTimers(float d, float g);

  bool _isUpdatable = false;
  float _timer = 1.0f;
  // Summed in double: a float sum of 1/60 s frames drifts by whole frames within an hour.
  double _second = 0.0;
  int _minute = 0;
  int _lastMinute = 0;
  int _minuteSession = 0;
  bool _isHeartbeatUsable = false;
  bool _isHadInternet = false;
  engine::Subscription worldInit_;
};

}  // namespace thornveil
