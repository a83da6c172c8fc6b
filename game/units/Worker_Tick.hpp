#pragma once
// The thumbs-up over a worker after a job, a healing or a put-out fire: taken from the thumbs-up
// pool, kept over the worker for a delay and then its show time, then handed back.
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"

namespace thornveil {

class Worker_Tick : public engine::Component {
 public:
  // Seconds the thumbs-up stays once its delay is over.
  float showTimer = 1.0f;

  void Awake() override;
  void Update() override;

  // Shows the thumbs-up at once for delay + showTimer seconds of game time; a thumbs-up already
  // shown is kept and both timers start again. Nothing shows without a pool.
  void Show(float delay);

  engine::GameObject* ThumbsUp() const { return _thumbsUp.Get(); }
  float DelayTimer() const { return _delayTimer; }
  float CurrentShowTimer() const { return _currentShowTimer; }

 private:
  void Release();

  float _delayTimer = 0.0f;
  float _currentShowTimer = 0.0f;
  engine::Handle<engine::GameObject> _thumbsUp;
};

}  // namespace thornveil
