#pragma once
// Stands in for the player at the battle's panels: Fight drops the stand-in line-up from the cards
// and taps the panel's Fight (without cards it places the line-up itself and starts the round).
// With an outcome for the run, Fight is played at every placement; Win or Lose makes that side's
// every hit fatal, so the fight is real and its end known.
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/RunValue.hpp"

namespace thornveil {

class AutoBattlerController;

class BattleStandIn : public engine::Component {
 public:
  enum class Outcome { Ask = 0, Win = 1, Lose = 2, Play = 3 };
  // How the run's fights go; Ask leaves them to the buttons.
  static inline engine::RunValue<Outcome> outcome = Outcome::Ask;

  void Update() override;

  // Places the line-up and starts the round, during placement only.
  void Fight();
  // One fighter per saved worker of the current world fit to fight, kinds in fighter order, on the
  // free player cells in their order, until the limits refuse; a line-up the run fixed instead.
  static void PlaceLineUp(AutoBattlerController& battle);
  // The line-up dropped from the placement cards by the drag's release over each free player
  // cell, kinds in card order, each card until its limit refuses, until nothing more may be
  // placed; false when there is no card to drop from.
  static bool DropFromCards(AutoBattlerController& battle);
  // Taps the panel's Fight, or waits a frame while the rapid-tap block runs; without a panel
  // that takes it the round starts as before.
  void TapFight(AutoBattlerController& battle);
  // Fight waits for the rapid-tap block, which the panel's Fight also reads, to end before its tap.
  bool IsFightPending() const { return _isFightPending; }

 private:
  // Fight was pressed in the current placement.
  bool _isPressed = false;
  bool _isFightPending = false;
};

}  // namespace thornveil
