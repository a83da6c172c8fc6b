#pragma once
// The thumbs-up over a group whose order was just accepted; it goes back to its pool when its
// time is up or a scene switch begins.
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"

namespace thornveil {

class Worker_Group;

class Worker_Group_Request_Accept_Hover : public engine::Component {
 public:
  // Frame steps summed in floats leave a crumb far below one frame: 2 s at double speed is
  // over after exactly 60 frames, not 61.
  static constexpr float TIME_LEFT_TOLERANCE = 1e-4f;
  engine::Handle<Worker_Group> worker_Group;

  void Awake() override { SetEnabled(false); }
  void Show(float showTimer);
  void Update() override;
  void OnDestroy() override;

  engine::GameObject* ThumbsUp() const { return _thumbsUp.Get(); }
  float ShowTimer() const { return _showTimer; }

 private:
  void Hide();

  engine::Handle<engine::GameObject> _thumbsUp;
  float _showTimer = 0.0f;
};

}  // namespace thornveil
