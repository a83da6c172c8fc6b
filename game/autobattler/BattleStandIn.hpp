#pragma once
// Stands in for the battle until the fight itself exists: every match ends at its first
// placement, with the outcome the run was given, or, without one, with the player's pick of the
// Win or the Lose button; then the battle leaves for the village its own way.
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
  bool _isEnded = false;
  engine::Subscriptions buttons_;
};

}  // namespace thornveil
