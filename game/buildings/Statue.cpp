/*
 * Runs one statue whose buff lasts as long as its bean timer. A tap throws beans, the first landed
 * icon pays for them and adds time, and Update counts that time down until the buff ends. The time
 * lives in the row that Data() finds, shared with the save when a row exists there. Set-up waits
 * for the site's first sprite change, and the component is enabled only while there is time to
 * count.
 */
#include "game/buildings/Statue.hpp"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/loc/Localization.hpp"
#include "engine/log/Log.hpp"
#include "game/buildings/StatueController.hpp"
#include "game/data/GameSettingData.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/foundation/AndroidManager.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/Game_Clock.hpp"
#include "game/foundation/Get_Timer_By_Second.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/king/Dailyman_Controller.hpp"
#include "game/presentation/camera/Camera_Lerp_To_Target.hpp"
#include "game/presentation/effects/Cut_In_Resources_Fly.hpp"
#include "game/presentation/tutorial/HintTutorial.hpp"
#include "game/presentation/effects/Pulser.hpp"
#include "game/presentation/audio/SFX_Controller.hpp"
#include "game/presentation/effects/Take_Damage_Animation.hpp"
#include "game/presentation/panels/ToastMessage.hpp"
#include "game/presentation/input/Touch_Tap.hpp"
#include "game/units/WorkerHolder.hpp"
#include "game/world/Object_Resources.hpp"
#include "game/world/World_Controller.hpp"

namespace thornveil {

namespace {

using HintType = hint_tutorial::HintType;

void Show(const engine::Handle<engine::GameObject>& o, bool active) {
  if (engine::GameObject* g = o.Get()) g->SetActive(active);
}

bool IsHintDone(const Save& save, HintType type) {
  const auto& done = save.hintTutorialInventory.doneHintTypes;
  return std::find(done.begin(), done.end(), type) != done.end();
}

void MarkHintDone(Save& save, HintType type) {
  if (!IsHintDone(save, type)) save.hintTutorialInventory.doneHintTypes.push_back(type);
}

// Sprite keys read "atlas/name"; a bare key has no atlas.
void ShowKey(engine::SpriteRenderer& r, const std::string& key) {
  // Splits at the last slash, so "a/b/c" gives the atlas "a/b" and the sprite "c".
  const auto slash = key.rfind('/');
  r.atlas = slash == std::string::npos ? std::string() : key.substr(0, slash);
  r.spriteKey = slash == std::string::npos ? key : key.substr(slash + 1);
  r.frame = -1;
}

bool Contains(const std::vector<std::string>& list, const std::string& key) {
  return std::find(list.begin(), list.end(), key) != list.end();
}

}  // namespace

// Null when the holder or its settings are missing. Callers then read 0, which makes the price 0
// and so keeps IsReadyToTap false.
const GameSettingData* Statue::Settings() {
  Scriptable_Object_Holder* holder = DataHolder::Data();
  return holder && holder->GameSetting ? &holder->GameSetting->gameSettingData : nullptr;
}

int Statue::BeanPerTap() {
  const GameSettingData* s = Settings();
  return s ? s->beanPerTap : 0;
}

// Looks the row up at each call and falls back to the statue's own row when the world has none.
// Time kept in that fallback is not written to the save here and lasts only as long as the
// component.
StatueInventory::Data& Statue::Data() {
  Scriptable_Object_Holder* holder = DataHolder::Data();
  Save::Data* world = holder ? holder->SaveData() : nullptr;
  if (world)
    if (StatueInventory::Data* row = world->statueInventory.GetData(statueId)) return *row;
  _ownRow.statueId = statueId;
  return _ownRow;
}

// The miner sprites stand in for an unlisted class and for an empty list. They can be empty too,
// so the caller must check its index.
const std::vector<std::string>& Statue::SpritesOf(worker_group::Classes c) const {
  using C = worker_group::Classes;
  const std::vector<std::string>* list = &minerStatueSpritesAA;
  switch (c) {
    case C::Woodcutter:
      list = &woodcutterStatueSpritesAA;
      break;
    case C::Harvester:
      list = &harvesterStatueSpritesAA;
      break;
    case C::Builder:
      list = &builderStatueSpritesAA;
      break;
    case C::Farmer:
      list = &farmerStatueSpritesAA;
      break;
    case C::Hunter:
      list = &hunterStatueSpritesAA;
      break;
    default:
      break;
  }
  return list->empty() ? minerStatueSpritesAA : *list;
}

// Needs a finished site and the full price in storage. A price of 0 refuses the tap rather than
// making it free.
bool Statue::IsReadyToTap() const {
  const Object_Resources* node = objectResources.Get();
  if (!node || !node->IsDead()) return false;
  Scriptable_Object_Holder* holder = DataHolder::Data();
  Save::Data* world = holder ? holder->SaveData() : nullptr;
  const int perTap = BeanPerTap();
  return world && perTap > 0 && world->inventory.GetStorageAmount(CurrencyType::Bean) >= perTap;
}

// Gives 0 for idle, 1 for running and 2 for running out, the index into the class's sprite list.
// With minBeanTimerToActive at 60, 31 seconds left gives 1 and 30 gives 2.
int Statue::SpriteIndex() const {
  const float left = Data().timeLeft;
  const GameSettingData* s = Settings();
  const float runningOut = 0.5f * (s ? s->minBeanTimerToActive : 0.0f);
  if (left > 0.0f && left <= runningOut) return 2;
  return left > 0.0f ? 1 : 0;
}

// After a refill the shown time climbs from the old value to the live one. From 10 to 40, halfway
// through the climb, it reads 25. The clamp is needed because the last frame can carry _lerpTimer
// past its maximum.
float Statue::ShownTimer() const {
  const float left = Data().timeLeft;
  if (!_isLerpTimer) return left;
  return _lastestTimer + std::clamp(_lerpTimer / LERP_TIMER_MAX, 0.0f, 1.0f) * (left - _lastestTimer);
}

void Statue::Awake() {
  Show(objPinkBeanBubble, false);
  Show(objPinkBeanTimerBubble, false);
  Show(objTapCollider, false);
  Show(objBuffParticle, false);
  Show(objPinkBeanWorkerAmountBubble, false);
  engine::Handle<Statue> self(this);
  if (Object_Resources* node = objectResources.Get())
    _spriteChange = node->onSpriteChange.Subscribe([self](engine::SpritePtr, int) {
      if (!self) return;
      // Set-up comes before the refresh, which divides by the _maxTimer set there and reads the
      // row registered there.
      if (!self->_isInitialize) self->Initialize();
      self->RefreshSprite();
    });
  _subs += Touch_Tap::onStatueTap.Subscribe([self](engine::GameObject* tapped) {
    if (self) self->OnStatueTap(tapped);
  });
  // Reports the buff state, on or off, again each time a zone has finished spawning.
  _subs += World_Controller::onZoneSpawnDone().Subscribe([self] {
    if (self) self->FireBuff();
  });
  // Nothing runs down yet; Initialize or OnBeanArrived turns Update on once there is time left.
  SetEnabled(false);
}

void Statue::OnDestroy() {
  _spriteChange = engine::Subscription();
  _subs = engine::Subscriptions();
}

void Statue::FireBuff() { onStatueBuffFired.Raise(classes, Data().timeLeft > 0.0f); }

void Statue::Initialize() {
  // Set first, so a sprite change that arrives during set-up cannot start it a second time.
  _isInitialize = true;
  if (StatueController* controller = StatueController::Instance.Get()) {
    Scriptable_Object_Holder* holder = DataHolder::Data();
    // The row is added before the first Data() call below, so the checks work on the saved row and
    // not on the fallback. Without a controller no row is added.
    if (Save::Data* world = holder ? holder->SaveData() : nullptr) world->statueInventory.AddStatue(statueId);
    controller->AddStatueToList(this);
  }
  // A saved file is outside input: a time that cannot run down reads as no time left.
  if (StatueInventory::Data& row = Data(); !std::isfinite(row.timeLeft) || row.timeLeft < 0.0f) {
    engine::Log::Warning("Statue " + std::to_string(statueId) + ": saved time left is not a valid time; reads 0");
    row.timeLeft = 0.0f;
  }
  // The time found at load counts as a full ring, unless it is below MIN_MAX_TIMER. The minimum
  // also keeps the divisor above a time of 0.
  _maxTimer = std::max(Data().timeLeft, MIN_MAX_TIMER);
  using C = worker_group::Classes;
  // Indexed by the raw enum value, so the pairs must stay in the order of Classes, starting with
  // Miner at 0. The range check below keeps other values out.
  const std::pair<engine::SpritePtr, engine::SpritePtr> icons[] = {
      {sprMiner, sprMinerIdle},     {sprWoodcutter, sprWoodcutterIdle}, {sprHarvester, sprHarvesterIdle},
      {sprBuilder, sprBuilderIdle}, {sprFarmer, sprFarmerIdle},         {sprHunter, sprHunterIdle}};
  const int c = static_cast<int>(classes);
  if (c >= static_cast<int>(C::Miner) && c <= static_cast<int>(C::Hunter)) {
    if (engine::Image* img = imgClasses.Get()) img->sprite = icons[c].first;
    if (engine::Image* img = imgPinkBeanWorkerClass.Get()) img->sprite = icons[c].second;
  }
  // A timer carried over from the last visit keeps running down.
  if (Data().timeLeft > 0.0f) SetEnabled(true);
  // Raised even with no time left, so listeners also hear that the buff is off.
  FireBuff();
}

// Brings sprite, ring, text and bubbles in line with the time left. Until the site is finished it
// does nothing, so what Awake hid stays hidden.
void Statue::RefreshSprite() {
  Object_Resources* node = objectResources.Get();
  if (!node || !node->IsDead()) return;
  Show(objTapCollider, true);
  const int index = SpriteIndex();
  const bool on = index != 0;
  const std::vector<std::string>& sprites = SpritesOf(classes);
  // A list shorter than three sprites may lack this index; the sprite shown before then stays.
  if (engine::SpriteRenderer* r = _spriteRenderer.Get())
    if (index < static_cast<int>(sprites.size())) ShowKey(*r, sprites[static_cast<std::size_t>(index)]);
  const float left = Data().timeLeft;
  if (engine::Image* ring = imgPinkBeanTimer.Get()) ring->SetFillAmount(_maxTimer > 0.0f ? left / _maxTimer : 0.0f);
  if (engine::Text* t = _activeDurationText.Get()) t->SetText(Get_Timer_By_Second::GetTimerText(left, true));
  Show(objPinkBeanBubble, !on);
  Show(objPinkBeanTimerBubble, on);
  Show(objBuffParticle, on);
  if (Take_Damage_Animation* bounce = takeDamageAnimation.Get())
    bounce->PlayTakeDamage(true, Take_Damage_Animation::AnimationType::Normal);
  Save* save = SaveStatic::Save();
  Scriptable_Object_Holder* holder = DataHolder::Data();
  const Unlock_List::Data* row = holder && holder->GameDatabase
                                     ? holder->GameDatabase->UnlockList().GetData(Unlock_List::UnlockType::Bean)
                                     : nullptr;
  // This runs at every refresh, so the feature is announced only while it is in neither the ready
  // nor the unlocked list.
  if (save && row && !row->unlockFeature.empty() && !Contains(save->readyToUnlockedFeatures, row->unlockFeature) &&
      !Contains(save->unlockedFeatures, row->unlockFeature))
    Dailyman_Controller::ReadyToUnlock(Unlock_List::UnlockType::Bean);
}

void Statue::OnStatueTap(engine::GameObject* tapped) {
  // Every statue hears every tap and answers only to its own collider.
  if (!tapped || tapped != objTapCollider.Get()) return;
  const int perTap = BeanPerTap();
  // An unfinished site ignores the tap, while a finished one that cannot be paid for names the
  // price in a toast. If either translation is empty, no toast is shown.
  if (!IsReadyToTap()) {
    const Object_Resources* node = objectResources.Get();
    if (!node || !node->IsDead()) return;
    const std::string pattern = engine::Localization::GetTranslation("warning_need_more");
    const std::string bean = engine::Localization::GetTranslation("inventory_resource_name_bean");
    if (pattern.empty() || bean.empty() || !ToastMessage::Instance) return;
    ToastMessage::Instance->Show(engine::Localization::Format(pattern, {std::to_string(perTap), bean}));
    return;
  }
  Save* save = SaveStatic::Save();
  if (save) {
    MarkHintDone(*save, HintType::StatueTap);
    if (HintTutorial* hints = HintTutorial::Instance.Get()) {
      // StatueTapAgain is marked done only when that hint is already up. Marking it at the first
      // tap would keep OnBeanArrived from ever showing it.
      if (hints->IsAlreadyHadSameHintType(HintType::StatueTapAgain)) MarkHintDone(*save, HintType::StatueTapAgain);
      hints->DeleteHint(HintType::StatueTap);
      hints->DeleteHint(HintType::StatueTapAgain);
    }
  }
  const glm::vec3 at = transform().Position();
  if (SFX_Controller* sfx = SFX_Controller::Instance.Get()) sfx->PlayBeanThrow(at);
  // The fly effect calls back once per landed icon; only the first of a throw fills, and a
  // throw landing after the statue is gone does nothing.
  engine::Handle<Statue> self(this);
  // Held by shared pointer so that all copies of the callback see the same flag; a flag copied
  // with each callback could fill once per icon.
  auto landed = std::make_shared<bool>(false);
  // Throwing takes nothing from storage. The beans are paid for in OnBeanArrived, which checks the
  // stock again.
  Cut_In_Resources_Fly::onThrowResources().Raise(&gameObject(), CurrencyType::Bean, static_cast<float>(perTap), true,
                                                 [self, landed] {
                                                   if (*landed) return;
                                                   *landed = true;
                                                   if (self) self->OnBeanArrived();
                                                 });
  if (Save::isShake() > 0) AndroidManager::HapticFeedback();
  const GameSettingData* s = Settings();
  const float perBean = s ? s->beanTimerPerBean : 0.0f;
  // The time left expressed in whole beans, rounded down: 50 seconds at 20 per bean gives 2. A
  // rate of 0 gives 0 instead of a division by zero.
  const int inBeans = perBean > 0.0f ? static_cast<int>(Data().timeLeft / perBean) : 0;
  const StatueController* controller = StatueController::Instance.Get();
  const int built = controller ? const_cast<StatueController*>(controller)->GetUnlockedStatueCount() : 0;
  // Worlds are stored from 0 and reported from 1.
  onStatueFillBean.Raise(classes, perTap, inBeans, built, (save ? save->currentWorld : 0) + 1);
}

void Statue::OnBeanArrived() {
  Scriptable_Object_Holder* holder = DataHolder::Data();
  Save::Data* world = holder ? holder->SaveData() : nullptr;
  if (!world) return;
  int amount = BeanPerTap();
  // The stock can shrink while the beans fly. With a price of 5 and 3 left, 3 are taken and only
  // their time is added; with none left nothing changes.
  amount = std::min(amount, world->inventory.GetStorageAmount(CurrencyType::Bean));
  if (amount <= 0) return;
  const glm::vec3 at = transform().Position();
  if (SFX_Controller* sfx = SFX_Controller::Instance.Get()) sfx->PlayBeanFill(at);
  // Must be taken before the fill. It is the start of the climbing display and tells further down
  // whether the statue was idle.
  _lastestTimer = Data().timeLeft;
  world->inventory.StorageUse(amount, CurrencyType::Bean, false);
  _beansTaken += amount;
  const GameSettingData* s = Settings();
  const float gained = (s ? s->beanTimerPerBean : 0.0f) * static_cast<float>(amount);
  // Without the save's row (no controller registered it) the statue's own row fills.
  if (world->statueInventory.GetData(statueId))
    world->statueInventory.FillStatueTimer(statueId, gained);
  else
    Data().timeLeft += gained;
  // The new total becomes the full ring, so 30 seconds plus 100 gained makes 130 the full mark. It
  // is set before RefreshSprite, which draws the ring from it.
  _maxTimer = std::max(Data().timeLeft, MIN_MAX_TIMER);
  RefreshSprite();
  FireBuff();
  if (Pulser* p = pulser.Get()) p->Fire(true, classes);
  // A statue woken from idle shows how many workers gain from it. One still running, or with no
  // WorkerHolder to ask, lets its timer climb instead.
  if (_lastestTimer <= 0.0f && WorkerHolder::Instance) {
    ShowWorkerAmount();
  } else {
    _lerpTimer = 0.0f;
    _isLerpTimer = true;
    if (engine::Animator* anim = timerAnim.Get()) anim->Play("Pop");
  }
  Save* save = SaveStatic::Save();
  HintTutorial* hints = HintTutorial::Instance.Get();
  // The hint appears only if it was neither completed before nor is already on display, and the
  // camera moves only along with it.
  if (save && hints && !IsHintDone(*save, HintType::StatueTapAgain) &&
      !hints->IsAlreadyHadSameHintType(HintType::StatueTapAgain)) {
    hints->ShowInWorld(at + glm::vec3(0.0f, 0.0f, STATUE_HINT_OFFSET), HintType::StatueTapAgain);
    if (Camera_Lerp_To_Target* cam = Camera_Lerp_To_Target::Instance.Get()) cam->LerpTo(at, 1.0f);
  }
  // Cleared so that the next drop to the running-out mark refreshes the sprite again. Enabling is
  // needed because Update switches itself off when the time is used up.
  _isAlmostRunOutOfBean = false;
  SetEnabled(true);
}

void Statue::ShowWorkerAmount() {
  WorkerHolder* workers = WorkerHolder::Instance.Get();
  if (WorkerHolder::List* list = workers ? workers->ListOf(classes) : nullptr)
    if (engine::Text* t = _workerAmountText.Get()) {
      // Handles of workers that no longer exist may still be in the list, so only live ones are
      // counted.
      const auto live = std::count_if(list->begin(), list->end(), [](const auto& h) { return static_cast<bool>(h); });
      t->SetText("x" + std::to_string(live));
    }
  Show(objPinkBeanWorkerAmountBubble, true);
  // Drops a hide still pending from an earlier call, which would otherwise cut this showing short.
  CancelInvoke("HideWorkerAmount");
  engine::Handle<Statue> self(this);
  Invoke("HideWorkerAmount", WORKER_AMOUNT_SHOW_TIME, [self] {
    if (self) Show(self->objPinkBeanWorkerAmountBubble, false);
  });
}

void Statue::Update() {
  StatueInventory::Data& row = Data();
  // Written as a negated test so that a NaN time stops the countdown too.
  if (!(row.timeLeft > 0.0f)) {
    SetEnabled(false);
    return;
  }
  const float dt = Game_Clock::Delta();
  row.timeLeft -= dt;
  const GameSettingData* s = Settings();
  const float runningOut = 0.5f * (s ? s->minBeanTimerToActive : 0.0f);
  // The flag limits this to one refresh per crossing; otherwise the bounce would restart on every
  // frame below the mark.
  if (!_isAlmostRunOutOfBean && row.timeLeft <= runningOut) {
    _isAlmostRunOutOfBean = true;
    RefreshSprite();
  }
  if (engine::Image* ring = imgPinkBeanTimer.Get())
    ring->SetFillAmount(_maxTimer > 0.0f ? row.timeLeft / _maxTimer : 0.0f);
  if (_isLerpTimer) {
    if (_lerpTimer < LERP_TIMER_MAX)
      _lerpTimer += dt;
    else
      _isLerpTimer = false;
  }
  // The last step can take the time slightly below zero, as 0.01 less a frame of 0.016 does, and
  // the text must not show that.
  if (engine::Text* t = _activeDurationText.Get())
    t->SetText(Get_Timer_By_Second::GetTimerText(std::max(ShownTimer(), 0.0f), true));
  // The end of the buff: the sprite returns to idle, listeners are told once, and Update stops
  // until the next beans land.
  if (row.timeLeft <= 0.0f) {
    RefreshSprite();
    onStatueBuffFired.Raise(classes, false);
    SetEnabled(false);
  }
}

}  // namespace thornveil
