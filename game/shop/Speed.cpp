/*
 * Hands the game a speed bonus through Debugger, once when the world is initialised and again when
 * the wiseman's reward is granted. SpeedCalculate reads the save afresh at each call and Update
 * does not watch the switch, so a change to isSpeedBoostActive takes effect only at the next
 * SpeedCalculate. Update just adds up game time.
 */
#include "game/shop/Speed.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/RunSummary.hpp"
#include "engine/json/Json.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/data/SettingConst.hpp"
#include "game/foundation/Debugger.hpp"
#include "game/foundation/Game_Clock.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/visitors/Wiseman_Speed_Panel.hpp"
#include "game/world/World_Controller.hpp"

namespace thornveil {

void Speed::Awake() {
  Instance.Claim(this);
  subscriptions_ += World_Controller::onInit().Subscribe([this] { OnWorldInit(); });
  // The speed wiseman's reward switches the boost on: it takes effect at once.
  subscriptions_ += Wiseman_Speed_Panel::onSuperSpeedGranted.Subscribe([this] { SpeedCalculate(); });
}

void Speed::OnDestroy() {
  subscriptions_.Clear();
  Instance.Release(this);
}

void Speed::OnWorldInit() {
  // Time away may have used up a free boost before this start: it ends before the speed is set.
  if (Save* save = SaveStatic::Save()) EndFreeBoostWhenOver(*save);
  SpeedCalculate();
}

void Speed::Update() { gameTimeAdvanced.Get() += Game_Clock::DeltaPrecise(); }

bool Speed::IsOwned(const Save& save) {
  // One bought product is enough. A record that exists but is not bought does not count.
  for (const char* uid : {SettingConst::DOUBLE_SPEED_OFFER_PRICE_UID, SettingConst::DOUBLE_SPEED_NORMAL_PRICE_UID})
    if (const auto* record = save.iap_Inventory.GetData(uid); record && record->isBought) return true;
  return false;
}

bool Speed::EndFreeBoostWhenOver(Save& save) {
  // With 12 free seconds left the boost stays on; with 0 left it ends, unless a double-speed
  // product is owned.
  if (!save.isSpeedBoostActive || save.freeSpeedBoostTimer > 0.0f || IsOwned(save)) return false;
  save.isSpeedBoostActive = false;
  save.freeSpeedBoostTimer = 0.0f;
  return true;
}

void Speed::SpeedCalculate() {
  const Save* save = SaveStatic::Save();
  const Scriptable_Object_Holder* holder = Scriptable_Object_Holder::Instance.Get();
  // Without the settings the multiplier is 1, so even an active boost adds nothing.
  const float multiplier =
      holder && holder->GameSetting ? holder->GameSetting->gameSettingData.iapSpeedBoostMultiplier : 1.0f;
  // The setter takes the part above normal speed: a multiplier of 2 is passed as 1, and no boost
  // as 0.
  if (save && save->isSpeedBoostActive)
    Debugger::SetSpeedMultiplier(multiplier - 1.0f);
  else
    Debugger::SetSpeedMultiplier(0.0f);
}

std::string Speed::SummaryJson() {
  // Without a save the block is still written, with false and 0.
  const Save* save = SaveStatic::Save();
  std::string out;
  engine::json::Writer w(out);
  w.BeginObject();
  w.Key("gameSpeed");
  w.Float(Game_Clock::Speed());
  w.Key("boostActive");
  w.Bool(save && save->isSpeedBoostActive);
  w.Key("owned");
  w.Bool(save && IsOwned(*save));
  w.Key("freeBoostSeconds");
  w.Float(save ? save->freeSpeedBoostTimer : 0.0f);
  w.Key("gameTimeAdvanced");
  w.Float(static_cast<float>(gameTimeAdvanced.Get()));
  w.EndObject();
  return out;
}

void Speed::RegisterSummary() { engine::RunSummary::Contribute("speed", &Speed::SummaryJson); }

}  // namespace thornveil
