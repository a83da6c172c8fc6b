#pragma once
// A ring at a cast point that fills while a power or an ability takes effect, then goes back to
// its pool. It counts frame time, or game time when it follows the game speed.
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Image.hpp"

namespace thornveil {

class GodCastTime : public engine::Component {
 public:
  engine::Handle<engine::Image> _castTimeFillAmount;
  float _currentCastTime = 0.0f;
  float _castTime = 0.0f;
  bool _isSpeedMultipler = false;

  // Starts the ring over for a cast of castTime seconds; a cast of no time is done at once.
  void Initialize(float castTime, bool isSpeedMultipler);
  // Progress 0..1 as the ring shows it.
  float Progress() const;

  void Update() override;

 private:
  void Show();
  void Finish();
};

}  // namespace thornveil
