/*
 * Runs one decoration's production cycle on a saved row found by uid. Awake reads the settings,
 * makes or repairs the row and shows stage 0; the end of the zone spawn or a sprite change of the
 * node then starts the Idle routine, which counts the saved timer down and raises the stage. At
 * zero the bubble shows and the ready flag is set, which Collect needs before it pays out, refills
 * the timer and starts Idle again. Settings must be read before the row is made, because a new row
 * starts with the production time.
 */
#include "game/buildings/Decoration_Bonus.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.hpp"
#include "engine/log/Log.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Object_Resources_Data.hpp"
#include "game/data/Unlock_List.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/foundation/TimerUpdate.hpp"
#include "game/presentation/effects/FlyEffectController.hpp"
#include "game/presentation/audio/SFX_Controller.hpp"
#include "game/presentation/effects/State_Change_Particle_Pooling.hpp"
#include "game/presentation/input/Touch_Tap.hpp"
#include "game/world/Object_Resources.hpp"
#include "game/world/World_Controller.hpp"

namespace thornveil {

namespace {

// Sprite keys read "atlas/name"; a bare key has no atlas.
void ShowKey(engine::SpriteRenderer& r, const std::string& key) {
  // The last slash splits, so "a/b/c" gives atlas "a/b" and sprite "c".
  const auto slash = key.rfind('/');
  r.atlas = slash == std::string::npos ? std::string() : key.substr(0, slash);
  r.spriteKey = slash == std::string::npos ? key : key.substr(slash + 1);
  r.frame = -1;
}

// Null while the data holder or the save is absent; callers check before touching the world.
Save::Data* CurrentWorld() {
  Scriptable_Object_Holder* holder = DataHolder::Data();
  return holder && SaveStatic::Save() ? holder->SaveData() : nullptr;
}

int CurrentWorldIndex() {
  const Save* save = SaveStatic::Save();
  return save ? save->currentWorld : 0;
}

}  // namespace

void Decoration_Bonus::Awake() {
  engine::Handle<Decoration_Bonus> self(this);
  _subs += Touch_Tap::onDecorationBonusTap.Subscribe([self](engine::GameObject* tapped) {
    if (self) self->OnDecorationTap(tapped);
  });
  _subs += World_Controller::onZoneSpawnDone().Subscribe([self] {
    if (self) self->StartIdle();
  });
  // StartIdle refuses a node that is not dead yet, so each sprite change tries again.
  if (Object_Resources* node = object_Resources.Get())
    _spriteChange = node->onSpriteChange.Subscribe([self](engine::SpritePtr, int) {
      if (self) self->StartIdle();
    });
  _isReadyToCollect = false;
  if (engine::GameObject* bubble = objBubble.Get()) bubble->SetActive(false);
  ReadSettings();
  // Must be set before ChangeStage, which turns down every stage while the count is 0.
  _stateCount = static_cast<int>(decoration_Data.datas.size());
  RefreshSaveData();
  ChangeStage(0);
}

void Decoration_Bonus::OnDestroy() {
  _subs = engine::Subscriptions();
  _spriteChange = engine::Subscription();
}

// The first list row with the node's uid wins. Without a match the time stays 0, so a newly made
// row is ready from the start.
void Decoration_Bonus::ReadSettings() {
  Scriptable_Object_Holder* holder = DataHolder::Data();
  const Object_Resources* node = object_Resources.Get();
  const Object_Resources_Data* row = node ? node->ObjectResourceData() : nullptr;
  if (!holder || !holder->GameDatabase || !row) return;
  for (const Decoration_List::Data& d : holder->GameDatabase->DecorationList().datas) {
    if (d.uid != row->uid) continue;
    _timerToPop = d.produceTime;
    _minimumDrop = d.minDrop;
    _maximumDrop = d.maxDrop;
    return;
  }
}

DecorationBonusInventory::Data* Decoration_Bonus::SaveDatabase() {
  if (_uid.empty()) return nullptr;
  Save::Data* world = CurrentWorld();
  return world ? world->decorationBonusInventory.GetData(_uid) : nullptr;
}

// Makes the row with the full wait on first use and repairs a saved one: with a production time of
// 60, a saved -5 or NaN becomes 0, 75 becomes 60 and 20 stays. _uid is set last, so SaveDatabase
// gives null until this has succeeded once.
void Decoration_Bonus::RefreshSaveData() {
  Save::Data* world = CurrentWorld();
  const Object_Resources* node = object_Resources.Get();
  if (!world || !node || node->UID().empty()) return;
  const std::string& uid = node->UID();
  DecorationBonusInventory::Data* row = world->decorationBonusInventory.GetData(uid);
  if (!row) {
    world->decorationBonusInventory.Add(uid, _timerToPop);
    row = world->decorationBonusInventory.GetData(uid);
  } else if (!std::isfinite(row->timer) || row->timer < 0.0f) {
    // A saved file is outside input: a timer that cannot be counted down reads as ready.
    engine::Log::Warning("Decoration_Bonus: saved timer of " + uid + " is not a valid time; reads 0");
    row->timer = 0.0f;
  } else if (row->timer > _timerToPop) {
    engine::Log::Warning("Decoration_Bonus: saved timer of " + uid + " is above its production time; cut");
    row->timer = _timerToPop;
  }
  _uid = row ? uid : std::string();
}

bool Decoration_Bonus::IsPinkBeanBonusReady() const {
  if (currency_Type != CurrencyType::Bean) return true;
  Scriptable_Object_Holder* holder = DataHolder::Data();
  return holder && SaveStatic::Save() && holder->IsFeatureUnlock(Unlock_List::UnlockType::Bean);
}

// Gates both the countdown in StartIdle and the payout in Collect, so a locked bean decoration
// neither counts down nor pays.
bool Decoration_Bonus::IsTapable() {
  const Object_Resources* node = object_Resources.Get();
  return SaveDatabase() && IsPinkBeanBonusReady() && node && node->IsDead();
}

// With 4 looks and a time of 90 there are 3 steps of 30, so thresholds 0, 1 and 2 are 60, 30 and
// 0. A single look has no steps, and the early return avoids dividing by zero.
float Decoration_Bonus::Threshold(int i) const {
  const int steps = _stateCount - 1;
  if (steps <= 0) return 0.0f;
  return _timerToPop - _timerToPop / static_cast<float>(steps) * static_cast<float>(i + 1);
}

void Decoration_Bonus::StartIdle() {
  if (!SaveDatabase()) RefreshSaveData();
  if (!IsTapable()) return;
  // Several events can lead here; stopping the old routine keeps two countdowns from taking time
  // off the same row.
  StopRoutine(_idle);
  _idle = StartRoutine(Idle());
}

engine::Routine Decoration_Bonus::Idle() {
  co_await engine::WaitFrame{};
  const int thresholds = std::max(_stateCount - 1, 0);
  for (;;) {
    // Fetched anew each frame, since a row added meanwhile can move the vector's contents.
    DecorationBonusInventory::Data* row = SaveDatabase();
    if (!row) co_return;
    // Negated so that a NaN timer also ends the countdown instead of looping forever.
    if (!(row->timer > 0.0f)) break;
    row->timer = TimerUpdate::Update(row->timer, 1.0f);
    // Climbs at most one stage a frame: with 4 looks and a time of 90, a saved 25 shows stage 1 on
    // the first pass and stage 2 on the next.
    if (_currentState < thresholds && row->timer <= Threshold(_currentState)) ++_currentState;
    if (_currentState != _previousState) ChangeStage(_currentState);
    co_await engine::WaitFrame{};
  }
  if (engine::GameObject* bubble = objBubble.Get(); bubble && !bubble->ActiveSelf()) {
    bubble->SetActive(true);
    Scriptable_Object_Holder* holder = DataHolder::Data();
    const Resources_Data* data =
        holder && holder->GameDatabase ? holder->GameDatabase->GetResourcesDataByCurrencyType(currency_Type) : nullptr;
    if (engine::SpriteRenderer* icon = _rewardSpriteRenderer.Get(); icon && data)
      if (engine::SpritePtr sprite = data->GetIcon(CurrentWorldIndex(), icon_element::IconWeight::icon_25px))
        icon->ShowSprite(sprite.get());
    // A timer already at 0 skips the loop above, so the last look is set here.
    _currentState = std::max(_stateCount - 1, 0);
    ChangeStage(_currentState);
  }
  // Set even without a bubble, so a tap on the decoration itself can still collect.
  _isReadyToCollect = true;
}

void Decoration_Bonus::OnDecorationTap(engine::GameObject* tapped) {
  if (tapped && tapped == &gameObject()) Collect();
}

void Decoration_Bonus::Collect() {
  if (!IsTapable() || !_isReadyToCollect) return;
  // Cleared before the payout, so a second tap on the bubble or the decoration pays nothing until
  // Idle finishes again.
  _isReadyToCollect = false;
  if (engine::GameObject* bubble = objBubble.Get()) bubble->SetActive(false);
  _currentState = 0;
  ChangeStage(0);
  const glm::vec3 at = transform().Position();
  if (State_Change_Particle_Pooling* poof = State_Change_Particle_Pooling::Instance.Get())
    poof->Spawn(at + addedPoofPositon, 1.0f);
  // A negative minimum counts as 0, and a maximum below the minimum is lifted to it: settings 5
  // and 3 end up as Range(5, 6).
  const int lo = std::max(_minimumDrop, 0);
  const int hi = std::max(_maximumDrop, lo);
  const int amount = engine::Random::Range(lo, hi + 1);
  Save::Data* world = CurrentWorld();
  if (world) world->inventory.StorageStore(amount, currency_Type);
  _collectedTotal += amount;
  if (FlyEffectController* fly = FlyEffectController::Instance.Get())
    fly->FireParticle(at, static_cast<float>(amount), currency_Type);
  if (SFX_Controller* sfx = SFX_Controller::Instance.Get()) sfx->PlayKingTap();
  if (currency_Type == CurrencyType::Bean) onPinkBeanDecorationTap.Raise("decoration", amount, CurrentWorldIndex() + 1);
  // Refilled before StartIdle; with 0 still in the row the new routine would be ready again at
  // once.
  if (DecorationBonusInventory::Data* row = SaveDatabase()) row->timer = _timerToPop;
  StartIdle();
}

// The fire follows the stage even when the stage is then turned down. A previous state of -1 marks
// the first look, which appears without a poof; a refused stage leaves the look and _previousState
// as they were.
void Decoration_Bonus::ChangeStage(int stage) {
  if (decoration_Data.hasFire)
    if (engine::GameObject* fire = fireObject.Get()) fire->SetActive(stage > 0);
  engine::SpriteRenderer* renderer = decorRenderer.Get();
  if (!renderer || stage >= _stateCount || stage < 0) return;
  if (_previousState >= 0)
    if (State_Change_Particle_Pooling* poof = State_Change_Particle_Pooling::Instance.Get())
      poof->Spawn(transform().Position() + addedPoofPositon, 1.0f);
  ShowKey(*renderer, decoration_Data.datas[static_cast<std::size_t>(stage)].sprite);
  _previousState = stage;
}

}  // namespace thornveil
