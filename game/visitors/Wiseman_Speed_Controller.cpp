/*
 * Turns the time-out of one timer record into a possible visit by the speed wiseman. Awake listens
 * to the wiseman inventory's time-outs, OnSpeedTimerTimeOut picks out its own uid, and
 * SpawnWisemanSpeed arms the next timer, rolls and raises the event that brings him in. Whether he
 * is already here is read from the king's list of wisemen rather than from a flag kept here.
 */
#include "game/visitors/Wiseman_Speed_Controller.hpp"

#include "engine/core/Random.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/foundation/Wiseman_Inventory.hpp"
#include "game/king/King.hpp"
#include "game/king/King_Wiseman_Worker_Holder.hpp"
#include "game/units/Wandering_Worker.hpp"
#include "game/units/Worker.hpp"
#include "game/visitors/Wiseman_Controller.hpp"

namespace thornveil {

void Wiseman_Speed_Controller::Awake() {
  Instance.Claim(this);
  subscriptions_ +=
      Wiseman_Inventory::onTimeOut.Subscribe([this](Base_Timer_Inventory::Data data) { OnSpeedTimerTimeOut(data); });
}

void Wiseman_Speed_Controller::OnDestroy() {
  subscriptions_.Clear();
  Instance.Release(this);
}

// IsSpeedWisemanPresent compares action codes with the same word "speed", so the two have to
// change together.
Deck_Data::Step Wiseman_Speed_Controller::SpeedStep() { return Wiseman_Controller::WisemanStep("speed"); }

// Handles of workers already gone are skipped. Without a king or his holder the answer is false.
bool Wiseman_Speed_Controller::IsSpeedWisemanPresent() {
  King* king = King::Instance.Get();
  King_Wiseman_Worker_Holder* holder = king ? king->king_Wiseman_Worker_Holder.Get() : nullptr;
  if (!holder) return false;
  for (const auto& h : holder->_wisemans)
    if (const Worker* w = h.Get(); w && w->Step().actionCode == "speed") return true;
  return false;
}

// The event reports other records of the inventory too, such as the resource wiseman's, so the uid
// has to match.
void Wiseman_Speed_Controller::OnSpeedTimerTimeOut(const Base_Timer_Inventory::Data& data) {
  if (data.uid == WISEMAN_SPEED_UID) SpawnWisemanSpeed();
}

void Wiseman_Speed_Controller::SpawnWisemanSpeed() {
  if (!King::Instance.Get()) return;
  // He is still here: the record stays timed out until the next start of the game renews it.
  if (IsSpeedWisemanPresent()) return;
  Save* save = SaveStatic::Save();
  Save::Data* world = save ? save->GetWorldData(-1) : nullptr;
  const Scriptable_Object_Holder* holder = Scriptable_Object_Holder::Instance.Get();
  // Everything needed is checked before the first write, so an early return leaves both the flag
  // and the timer record as they were.
  if (!world || !holder || !holder->GameSetting) return;
  const GameSettingData& s = holder->GameSetting->gameSettingData;
  save->isFirstWisemanSpeedPass = true;
  // Arming comes before the roll: a visit that fails the checks below still gets another try after
  // the cooldown.
  world->wiseman_Inventory.AddTimeOut(
      WISEMAN_SPEED_UID,
      engine::Random::Range(s.wisemanSpeedAdditionalCooldownMin, s.wisemanSpeedAdditionalCooldownMax), true, false,
      false);
  // With wisemanChance at 0.3 a roll of 0.25 may bring him and a roll of 0.4 does not. A lucky
  // roll is still dropped while a resource wiseman is here or the tutorial is unfinished.
  const float r = engine::Random::Range(0.0f, 1.0f);
  if (r > s.wisemanChance || Wiseman_Controller::IsWisemanPresent() || !Wiseman_Controller::IsTutorialDone()) return;
  // The visitors' spawner walks him in (into the king's wisemen) and puts his bubble over him at
  // the throne; he brings no reward of his own.
  Wandering_Worker::onWisemanReady.Raise(SpeedStep(), false, worker_group::Classes::Hunter);
}

}  // namespace thornveil
