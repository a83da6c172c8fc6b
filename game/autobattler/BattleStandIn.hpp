#pragma once
// Stands in for the battle until the fight itself exists: every fight ends as soon as the battle
// scene starts, with the outcome the run was given, or, without one, with the player's pick of
// the Win or the Lose button; then the game goes back to the village.
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/RunValue.hpp"
#include "engine/ui/Button.hpp"

namespace thornveil {

class BattleStandIn : public engine::Component {
 public:
  enum class Outcome { Ask = 0, Win = 1, Lose = 2 };
  // The outcome of every fight of the run; Ask leaves it to the buttons.
  static inline engine::RunValue<Outcome> outcome = Outcome::Ask;

  // Set on the scene; each may be missing.
  engine::Handle<engine::Button> _winButton;
  engine::Handle<engine::Button> _loseButton;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override { buttons_.Clear(); }

  // Ends the fight (once) and leaves for the village.
  void EndFight(bool isPlayerWin);
  bool IsEnded() const { return _isEnded; }

 private:
  void LoadVillage();
  // Frames a fight decided at once stays on screen before it leaves.
  static constexpr int FRAMES_BEFORE_LEAVING = 3;

  bool _isEnded = false;
  bool _isSaved = false;
  bool _isLeaving = false;
  int _framesSinceEnd = 0;
  engine::Subscriptions buttons_;
};

}  // namespace thornveil
