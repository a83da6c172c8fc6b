#include "game/presentation/flow/DayCheck.hpp"

#include "engine/core/Engine.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/Game_Clock.hpp"
#include "game/foundation/Get_Timer_By_Second.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/presentation/panels/Base_Panel.hpp"
#include "game/presentation/flow/Play_Scene_Controller.hpp"

namespace thornveil {

void DayCheck::Awake() {
  subscriptions_ += Play_Scene_Controller::onFocus().Subscribe([this] { CheckDay(); });
  subscriptions_ += Base_Panel::onHidePanel().Subscribe([this] { CheckDay(); });
  SetEnabled(false);
}

void DayCheck::OnDestroy() { subscriptions_.Clear(); }

// The save's own rule decides whether the date moved on since the last reset, so a day change
// gives exactly one reset; the count-down wakes at the first second of the next local day.
void DayCheck::CheckDay() {
  if (!_holder) _holder = DataHolder::Data();
  if (_holder && SaveStatic::Save()) _holder->Save().DailyResetIfDue();
  _secondLeft = Get_Timer_By_Second::GetTotalSecondToNextDays() + 1.0f;
  SetEnabled(true);
}

void DayCheck::Update() {
  _secondLeft -= Game_Clock::FrameDelta();
  if (_secondLeft <= 0.0f) CheckDay();
}

}  // namespace thornveil
