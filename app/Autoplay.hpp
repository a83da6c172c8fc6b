#pragma once
// The player's side of a headless run, for playtests (--autoplay): once a game second, while no
// cut-scene plays, one thing a player would do, through the same taps and panel buttons: answer
// the hiring window (its first offer when the price is in store, else shut it), shut any other
// window with its non-paying button (the plain collect of an income window), tap the throne when
// its floor holds anything, or take a hire bubble (job seeker, recruit, merchant). It never
// starts a purchase; automatic orders answer the request bubbles.
#include <map>
#include <string>

#include "engine/core/Engine.hpp"

namespace thornveil::app {

class Autoplay {
 public:
  // Acts when a new whole game second has begun.
  void Frame(engine::Engine& engine, double gameSeconds);
  // {"kind": count, ...}: the actions taken so far.
  std::string SummaryJson() const;

 private:
  bool AnswerHiring(engine::Engine& engine);
  bool TapThrone(engine::Engine& engine);
  bool TakeHireBubble();
  void Count(const std::string& kind) { ++actions_[kind]; }

  long long second_ = -1;
  bool sideChosen_ = false;
  // The price a hire was last turned down for: no bubble is taken again before it is in store.
  int refusedAmount_ = 0;
  int refusedCurrency_ = -1;
  std::map<std::string, int> actions_;
};

}  // namespace thornveil::app
