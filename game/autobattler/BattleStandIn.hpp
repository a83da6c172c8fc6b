#pragma once
// Stands in for the player at the battle's panels: Fight drops the stand-in line-up from the cards
// and taps the panel's Fight (without cards it places the line-up itself and starts the round);
// Leave stops a running round or else leaves for the village. With an outcome for the run, Fight
// is pressed at every placement; Win or Lose makes that side's every hit fatal, so the fight is
// real and its end known.
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/RunValue.hpp"
#include "engine/ui/Button.hpp"

namespace thornveil {

class AutoBattlerController;

class BattleStandIn : public engine::Component {
 public:
  enum class Outcome { Ask = 0, Win = 1, Lose = 2, Play = 3 };
  // How the run's fights go; Ask leaves them to the buttons.
  static inline engine::RunValue<Outcome> outcome = Outcome::Ask;

  // Set on the scene; each may be missing.
  engine::Handle<engine::Button> _fightButton;
  engine::Handle<engine::Button> _leaveButton;

  void Awake() override;
  void Update() override;
  void OnDestroy() override { buttons_.Clear(); }

  // Places the line-up and starts the round, during placement only.
  void Fight();
  // Stops the running round, else leaves for the village.
  void Leave();
  // One fighter per saved worker of the current world fit to fight, kinds in fighter order, on the
  // free player cells in their order, until the limits refuse; a line-up the run fixed instead.
  static void PlaceLineUp(AutoBattlerController& battle);
  // The line-up dropped from the placement cards by the drag's release over each free player
  // cell, kinds in card order, each card until its limit refuses, until nothing more may be
  // placed; false when there is no card to drop from.
  static bool DropFromCards(AutoBattlerController& battle);
  // Taps the panel's Fight, or waits a frame while the drops' tap block runs; without a panel
  // that takes it the round starts as before.
  void TapFight(AutoBattlerController& battle);

 private:
  // Fight was pressed in the current placement.
  bool _isPressed = false;
  bool _isFightPending = false;
  engine::Subscriptions buttons_;
};

}  // namespace thornveil
