#pragma once
// The one list of the saved records that time reaches, and the four moments that walk it: the
// start of the game (the seconds since the player left), a return after at least
// MIN_UNFOCUS_SECOND (the seconds away), the per-world pass of both (every world record, not only
// the current one) and the one-second clock's step every frame (frame time or game time).
//
// Each record says which moments it takes, on which time, and why; a moment walks the list in
// order, so the order of the rows is the order of the updates. A record whose moments sit at
// different places in two walks registers twice, one row for each place.
//
// Stepped next to these walks and not through them: the passive-income stack and the replay of
// the work lists (the play-scene controller, between the walks), the boss pieces' login settle,
// and the scene components that hear onTimePassed (the house queue, the passive-income panel).
#include <vector>

#include "game/foundation/Save.hpp"

namespace thornveil {

class Timed_Records {
 public:
  enum class Moment {
    // The start of the game, after the passive income took the time away.
    StartOfGame,
    // A return from the background, after the work lists replayed the time away.
    ReturnFromAway,
    // Both of those, before onTimePassed: the save once, then every world record.
    EveryWorldAway,
    // Every frame of a playable scene, once the world has started.
    EveryFrame,
  };
  enum class Time {
    // The seconds since the player left.
    Away,
    // This frame's game time: frame time × game speed.
    Game,
    // This frame's frame time, which the game speed does not change.
    Frame,
    // The step takes no time: it settles the record for the moment.
    None,
  };
  // Every world's records are walked only in the per-world pass, and the current world's in the
  // other three.
  enum class Owner { Save, CurrentWorld, EachWorld };

  using Run = void (*)(Save& save, Save::Data* world, float seconds, bool isFromFocus);
  struct Step {
    Moment moment;
    Time time;
    Run run;
    const char* why;
  };
  struct Record {
    // The saved field the steps advance.
    const char* field;
    Owner owner;
    // Empty when a scene component of its own advances it.
    std::vector<Step> steps;
    // Where its steps sit, or who advances it when it has none.
    const char* note;
  };

  static const std::vector<Record>& All();

  static void StartOfGame(Save& save, float secondsAway);
  static void ReturnFromAway(Save& save, float secondsAway);
  // The ad cool-downs once, then every world record: its forward fixes and then its steps.
  static void EveryWorldAway(Save& save, float secondsAway, bool isFromFocus);
  static void EveryFrame(Save& save, float frame, float game);

 private:
  // Walks the save's and the current world's steps of one moment.
  static void Walk(Moment moment, Save& save, float away, float frame, float game);
};

}  // namespace thornveil
