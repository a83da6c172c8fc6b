#pragma once
// Writes the backup slot pair on a widening schedule once the world has started: 30 s after
// the start, then after 30, 60, 90, 120 s and so on, each gap at most MAX_GAP_SECONDS.
#include <vector>

#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"

namespace thornveil {

class Scriptable_Object_Holder;

class Save_Backup : public engine::Component {
 public:
  static constexpr float STEP_SECONDS = 30.0f;
  // In unattended play the backup is the only save, so its gaps stop widening here.
  static constexpr double MAX_GAP_SECONDS = 300.0;

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  bool IsReady() const { return _isReady; }
  // Seconds after the world's start at which a backup write was accepted, oldest first.
  const std::vector<double>& WriteTimes() const { return writeTimes_; }
  // Adds the "backups" member (the write times of the scene's schedule) to the exit summary.
  static void RegisterSummary();

 private:
  void OnInit();

  engine::Handle<Scriptable_Object_Holder> _scriptableObjectHolder;
  bool _isReady = false;
  // Counted in double: a float loses a frame against 1800 frame steps of 1/60 s.
  double _timer = STEP_SECONDS;
  int _incremental = 1;
  double sinceStart_ = 0.0;
  std::vector<double> writeTimes_;
  engine::Subscription initSubscription_;
};

}  // namespace thornveil
