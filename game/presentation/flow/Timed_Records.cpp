/*
 * Keeps one table of which saved records receive time, at which moments and by which measure, and
 * runs the steps that match a moment. Build fills the rows, All shares one copy of them, and the
 * public entry points each serve one moment. Rows run in table order, which is why some records
 * appear twice. Walk handles the rows of the save and of the current world, while EveryWorldAway
 * has its own loops to reach each world in turn.
 */
#include "game/presentation/flow/Timed_Records.hpp"

#include <algorithm>

#include "game/foundation/Save_Data.hpp"
#include "game/presentation/flow/Play_Scene_Controller.hpp"

namespace thornveil {

namespace {

using M = Timed_Records::Moment;
using T = Timed_Records::Time;
using O = Timed_Records::Owner;

// Steps of a save-wide row must not use the world pointer, which can be null for them. Steps of a
// world row use it without a test, because the loops below run them only with a record in hand. A
// row without steps does nothing in a walk; its note tells who looks after that record instead.
// Moving a row changes the order in which records advance.
std::vector<Timed_Records::Record> Build() {
  return {
      {"iap_Inventory",
       O::Save,
       {{M::StartOfGame, T::Away, [](Save& s, Save::Data*, float t, bool) { s.iap_Inventory.OnTimePass(t); },
         "the shop's offers run out while the game is closed"},
        {M::EveryFrame, T::Frame, [](Save& s, Save::Data*, float t, bool) { s.iap_Inventory.OnTimePass(t); },
         "a speed boost does not shorten a paid offer"}},
       "a return passes it no time"},
      {"godModeInventory",
       O::Save,
       {{M::StartOfGame, T::Away, [](Save& s, Save::Data*, float t, bool) { s.godModeInventory.TimePass(t); },
         "god-power energy refills while away"},
        {M::ReturnFromAway, T::Away, [](Save& s, Save::Data*, float t, bool) { s.godModeInventory.TimePass(t); },
         "and while in the background"},
        {M::EveryFrame, T::Game, [](Save& s, Save::Data*, float t, bool) { s.godModeInventory.TimePass(t); },
         "the speed boost refills it faster"}},
       ""},
      {"reviewManInventory",
       O::Save,
       {{M::EveryFrame, T::Game, [](Save& s, Save::Data*, float t, bool) { s.reviewManInventory.OnTimePass(t); },
         "the review visitor comes after time played, never after time away"}},
       ""},
      {"freeSpeedBoostTimer",
       O::Save,
       {{M::EveryFrame, T::Frame,
         [](Save& s, Save::Data*, float t, bool) {
           // Stops at zero: with 0.01 s left and a frame of 0.016 s the timer ends at 0, not at
           // -0.006.
           if (s.freeSpeedBoostTimer > 0.0f) s.freeSpeedBoostTimer = std::max(0.0f, s.freeSpeedBoostTimer - t);
         },
         "the free boost lasts its minutes of play whatever speed it gives"}},
       "its time-away steps come last in those walks: a second row below"},
      {"wiseman_Inventory",
       O::CurrentWorld,
       {{M::StartOfGame, T::None,
         [](Save&, Save::Data* w, float, bool) { w->wiseman_Inventory.DeleteTimeOut("wiseman_time_out"); },
         "a wiseman who was waiting when the game closed has left; the start arms his timers anew"},
        {M::EveryFrame, T::Game, [](Save&, Save::Data* w, float t, bool) { w->wiseman_Inventory.OnTimePass(t); },
         "his visits come sooner at a higher speed"}},
       "no time away reaches it: the start re-arms it, a return leaves it where it was"},
      {"godInventory",
       O::CurrentWorld,
       {{M::StartOfGame, T::Away, [](Save&, Save::Data* w, float t, bool) { w->godInventory.TimePass(t); },
         "the visiting god's wait runs while the game is closed"}},
       "its per-frame step comes after the free shop's: a second row below"},
      {"freeShopInventory",
       O::CurrentWorld,
       {{M::StartOfGame, T::Away, [](Save&, Save::Data* w, float t, bool) { w->freeShopInventory.OnTimePass(t); },
         "a free item's cool-down runs while the game is closed"},
        {M::EveryFrame, T::Frame, [](Save&, Save::Data* w, float t, bool) { w->freeShopInventory.OnTimePass(t); },
         "a speed boost does not shorten a free item's cool-down"}},
       "a return passes it no time"},
      {"godInventory",
       O::CurrentWorld,
       {{M::EveryFrame, T::Game, [](Save&, Save::Data* w, float t, bool) { w->godInventory.TimePass(t); },
         "the visiting god comes sooner at a higher speed"}},
       "a return passes it no time"},
      {"bubbleReductionInventory",
       O::CurrentWorld,
       {{M::StartOfGame, T::Away,
         [](Save&, Save::Data* w, float t, bool) {
           w->bubbleReductionInventory.NextSession(t);
           w->bubbleReductionInventory.TimePass(t);
         },
         "a bubble snoozed until the next session comes back, the others count the time away"},
        {M::EveryFrame, T::Game, [](Save&, Save::Data* w, float t, bool) { w->bubbleReductionInventory.TimePass(t); },
         "a snooze counts game time"}},
       "a return is not a new session and passes it no time"},
      {"dungeon_Inventory",
       O::Save,
       {{M::StartOfGame, T::Away, [](Save& s, Save::Data*, float t, bool) { s.dungeon_Inventory.TimePass(t); },
         "the dungeons' waits run while the game is closed"}},
       "a return passes it no time"},
      {"freeGemInventory",
       O::CurrentWorld,
       {{M::StartOfGame, T::Away, [](Save&, Save::Data* w, float t, bool) { w->freeGemInventory.OnTimePass(t); },
         "the free-gem totem refills while the game is closed"},
        {M::EveryFrame, T::Game, [](Save&, Save::Data* w, float t, bool) { w->freeGemInventory.OnTimePass(t); },
         "and faster at a higher speed"}},
       "a return passes it no time"},
      {"save_Workers",
       O::CurrentWorld,
       {{M::StartOfGame, T::Away, [](Save&, Save::Data* w, float t, bool) { w->save_Workers.Healing(t); },
         "resting workers heal while the game is closed"}},
       "a return passes it no time"},
      {"explorerWorkers", O::CurrentWorld, {}, "the explorers' list is a worker list too, and no moment heals it"},
      {"commanderInventory",
       O::CurrentWorld,
       {{M::StartOfGame, T::Away, [](Save&, Save::Data* w, float t, bool) { w->commanderInventory.Healing(t); },
         "a resting commander heals while the game is closed"}},
       "a return passes it no time"},
      {"freeSpeedBoostTimer",
       O::Save,
       {{M::StartOfGame, T::Away,
         [](Save& s, Save::Data*, float t, bool) {
           // Bounded above as well as below: 1000 s stored and 50 s away makes 950, cut to 900,
           // while 30 s stored and 50 s away ends at 0.
           s.freeSpeedBoostTimer =
               std::clamp(s.freeSpeedBoostTimer - t, 0.0f, Play_Scene_Controller::MAX_FREE_SPEED_BOOST_TIMER);
         },
         "a free boost runs out while the game is closed"},
        {M::ReturnFromAway, T::Away,
         [](Save& s, Save::Data*, float t, bool) {
           // Play_Scene_Controller::OnFocus turns back before this walk when the absence is under
           // MIN_UNFOCUS_SECOND, so a brief switch to another app takes nothing off the boost
           // here.
           s.freeSpeedBoostTimer =
               std::clamp(s.freeSpeedBoostTimer - t, 0.0f, Play_Scene_Controller::MAX_FREE_SPEED_BOOST_TIMER);
         },
         "and while in the background"}},
       "its per-frame step is the row above"},
      {"wisemanAdCooldown passiveIncomeAdCooldown freeFromAdDuration skipAdDuration",
       O::Save,
       {{M::EveryWorldAway, T::Away, [](Save& s, Save::Data*, float t, bool) { s.AdCooldownUpdate(t, false); },
         "the daily ad limits and the skip time run out while away; the ad-free time counts play only"},
        {M::EveryFrame, T::Game, [](Save& s, Save::Data*, float t, bool) { s.AdCooldownUpdate(t, true); },
         "all of them count game time in play"}},
       ""},
      {"floorDropHelper",
       O::EachWorld,
       {{M::EveryWorldAway, T::None,
         [](Save&, Save::Data* w, float, bool isFromFocus) {
           // This is the one step that reads isFromFocus. Walk passes false for it, so a step that
           // must tell a start from a return belongs to the EveryWorldAway moment.
           if (!isFromFocus) w->floorDropHelper.GiveUncollectAndCleanUp(w->inventory);
         },
         "drops left lying when the game closed go into the store at the next start"}},
       "on a return the drops still lie in the scene"},
      {"decorationBonusInventory",
       O::EachWorld,
       {{M::EveryWorldAway, T::Away,
         [](Save&, Save::Data* w, float t, bool) { w->decorationBonusInventory.TimePass(t); },
         "a decoration's bonus runs out in every world while away"}},
       ""},
      {"dinoEggInventory",
       O::EachWorld,
       {{M::EveryWorldAway, T::Away, [](Save&, Save::Data* w, float t, bool) { w->dinoEggInventory.TimePass(t); },
         "eggs hatch in every world while away"}},
       ""},
      {"building_Inventory",
       O::EachWorld,
       {{M::EveryWorldAway, T::Away, [](Save&, Save::Data* w, float t, bool) { w->building_Inventory.TimePass(t); },
         "building work goes on in every world while away"}},
       "the only place the time away reaches the buildings"},
      {"museumEntranceRewardInventory", O::Save, {}, "the daily reset ends its waits (Save::DayChanged)"},
      {"passiveIncomeSecondStack",
       O::CurrentWorld,
       {},
       "the play-scene controller adds the seconds away right after onTimePassed, at the start and on a return"},
      {"save_Work_Lists",
       O::CurrentWorld,
       {},
       "the play-scene controller replays it last at the start (its end announces onInit) and on a return before "
       "the return's walk (its end announces onFocus)"},
  };
}

}  // namespace

// Built on the first call and shared from then on, so the walk in each frame does not build the
// table again.
const std::vector<Timed_Records::Record>& Timed_Records::All() {
  static const std::vector<Record> records = Build();
  return records;
}

// Runs the steps of one moment in table order. The caller fills in the time values its moment has
// and passes 0 for the others, so a step that asked for frame time at the start of the game would
// receive 0 s.
void Timed_Records::Walk(Moment moment, Save& save, float away, float frame, float game) {
  // Looked up at the first world step, as the world record may only now be there.
  Save::Data* world = nullptr;
  // Tells a world not yet looked up from one looked up and not found, so a missing record is
  // searched for once per walk and not again at each row.
  bool isWorldLooked = false;
  for (const Record& r : All())
    for (const Step& step : r.steps) {
      // Rows for each world are left to EveryWorldAway, as a walk holds one world at most.
      if (step.moment != moment || r.owner == Owner::EachWorld) continue;
      if (r.owner == Owner::CurrentWorld) {
        if (!isWorldLooked) {
          world = save.GetWorldData(-1);
          isWorldLooked = true;
        }
        // Without a current world only that world's rows are skipped; the save-wide rows still
        // run.
        if (!world) continue;
      }
      // A step marked None falls through to the away value as well. The steps so marked leave that
      // parameter unnamed and ignore it.
      const float seconds = step.time == Time::Game ? game : step.time == Time::Frame ? frame : away;
      step.run(save, world, seconds, false);
    }
}

// StartGameNow calls this after EveryWorldAway, so the ad limits and the records kept in each
// world have already moved on when these steps run.
void Timed_Records::StartOfGame(Save& save, float secondsAway) {
  Walk(Moment::StartOfGame, save, secondsAway, 0.0f, 0.0f);
}

void Timed_Records::ReturnFromAway(Save& save, float secondsAway) {
  Walk(Moment::ReturnFromAway, save, secondsAway, 0.0f, 0.0f);
}

// The two values part under a speed boost. If a frame of 0.02 s counts as 0.04 s of game time, a
// shop offer is passed 0.02 s and the god-power energy 0.04 s.
void Timed_Records::EveryFrame(Save& save, float frame, float game) {
  Walk(Moment::EveryFrame, save, 0.0f, frame, game);
}

// Save-wide rows run once, ahead of the worlds and with a null world pointer. Inside the world
// loop they would be charged once per world: three worlds and 60 s away would take 180 s off the
// ad limits.
void Timed_Records::EveryWorldAway(Save& save, float secondsAway, bool isFromFocus) {
  for (const Record& r : All())
    if (r.owner == Owner::Save)
      for (const Step& step : r.steps)
        if (step.moment == Moment::EveryWorldAway) step.run(save, nullptr, secondsAway, isFromFocus);
  for (auto& d : save.datas) {
    // Comes before the steps that reach into this record. StartGameNow makes the same call
    // directly on the current world's record only, and this loop visits the others too.
    d.NullCheck();
    // One world is finished before the next begins: its drops go into its store first, then
    // decorations, eggs and buildings receive the time away.
    for (const Record& r : All())
      if (r.owner == Owner::EachWorld)
        for (const Step& step : r.steps)
          if (step.moment == Moment::EveryWorldAway) step.run(save, &d, secondsAway, isFromFocus);
  }
}

}  // namespace thornveil
