/*
 * Brings the double-speed seller to the king's waiting spots, has him show the offer and sends him
 * away when it ends. CheckToSpawn, driven by world, worker and snooze events, asks IsSpawnable,
 * loads the object and hands it to OnLoaded; AnimatorRoutine waits for loading and dialogs,
 * DoneLoadAnimator orders the walk, and OnMoved shows the bubble. Purchase, time-out and closing
 * events lead to WalkOutNow, and OnReachLeavePosition destroys him. The flags _isSpawning,
 * isWalkingIn_ and _isWalkOut track his stage, together with the _currentDoubleSpeedMan handle.
 */
#include "game/visitors/DoubleSpeedManSpawner.hpp"

#include <algorithm>
#include <optional>

#include "engine/anim/Animator.hpp"
#include "engine/assets/TemplateLibrary.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/RunSummary.hpp"
#include "engine/json/Json.hpp"
#include "engine/log/Log.hpp"
#include "engine/nav/NavMeshAgent.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/beasts/Invader.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/data/SettingConst.hpp"
#include "game/data/Unlock_List.hpp"
#include "game/foundation/AddressableLoading.hpp"
#include "game/foundation/GetAsset.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scene_Events.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/king/King.hpp"
#include "game/presentation/effects/State_Change_Particle_Pooling.hpp"
#include "game/shop/IAP_Other_Data.hpp"
#include "game/units/Object_Animation.hpp"
#include "game/units/Object_Command.hpp"
#include "game/units/Object_Facing.hpp"
#include "game/units/Object_Movement.hpp"
#include "game/units/Unit_Templates.hpp"
#include "game/units/Worker_Data.hpp"
#include "game/world/CalculateDistance.hpp"
#include "game/world/Fog_Of_War_Temporary_Revealer_Ultilities.hpp"
#include "game/world/King_Wandering_Worker_Positions.hpp"
#include "game/world/World_Controller.hpp"

namespace thornveil {

using ReductionType = BubbleReductionInventory::ReductionType;

namespace {
Scriptable_Object_Holder* Holder() { return Scriptable_Object_Holder::Instance.Get(); }
Save::Data* WorldData() {
  Save* save = SaveStatic::Save();
  return save ? save->GetWorldData(-1) : nullptr;
}
const GameSettingData* Settings() {
  Scriptable_Object_Holder* h = Holder();
  return h && h->GameSetting ? &h->GameSetting->gameSettingData : nullptr;
}
}  // namespace

void DoubleSpeedManSpawner::RegisterTemplate() {
  using namespace engine;
  // The builder wires the parts to each other as it creates them, so a seller made from this
  // template arrives with his handles filled. The offer data can still be missing if the database
  // was not there at that moment; OnLoaded fills that gap.
  TemplateLibrary::Register(TEMPLATE, [](GameObject& root) {
    root.AddComponent<nav::NavMeshAgent>();
    auto* unit = root.AddComponent<Base_Object>();
    GameObject* body = GameObject::Create("Body", &root);
    unit->_scalerTransform = body;
    GameObject* pivot = GameObject::Create("Pivot", body);
    auto* sprite =
        pivot->AddComponent<SpriteRenderer>(Unit_Templates::VISITOR_SPRITE, glm::vec2(Unit_Templates::BODY_SIZE));
    auto* animator = pivot->AddComponent<Animator>();
    root.AddComponent<Object_Movement>();
    root.AddComponent<Object_Animation>()->animator = animator;
    root.AddComponent<Object_Facing>()->spriteRenderer = sprite;
    auto* man = root.AddComponent<DoubleSpeedMan>();
    man->_baseObject = unit;
    if (Scriptable_Object_Holder* h = Holder(); h && h->GameDatabase)
      man->_iapOtherData = h->GameDatabase->GetIAPOtherData(SettingConst::DOUBLE_SPEED_OFFER_PRICE_UID);

    GameObject* bubble = GameObject::Create("Bubble", &root, false);
    bubble->transform().SetLocalPosition({0.0f, 0.0f, 2.25f});
    bubble->AddComponent<SpriteRenderer>("bubble_double_speed", glm::vec2(1.2f))->sortingOrder = 20;
    bubble->SetLayer(Unit_Templates::COLLIDER_LAYER);
    bubble->AddComponent<SphereCollider>(0.7f);
    bubble->SetTag(TAG);
    man->_bubbleObject = bubble;
    // The countdown's plate under the bubble.
    GameObject* backdrop = GameObject::Create("Backdrop", &root, false);
    backdrop->transform().SetLocalPosition({0.0f, 0.0f, 1.35f});
    auto* canvas = backdrop->AddComponent<Canvas>();
    canvas->renderMode = Canvas::RenderMode::WorldSpace;
    // At 0.01 world units per canvas unit the 170 by 52 plate measures 1.7 by 0.52 in the world.
    canvas->worldUnitsPerCanvasUnit = 0.01f;
    canvas->sortingOrder = 22;
    RectTransform::Of(*backdrop)->sizeDelta = {170.0f, 52.0f};
    GameObject* plate = GameObject::Create("Plate", backdrop);
    RectTransform::Of(*plate)->Stretch();
    auto* plateImage = plate->AddComponent<Image>();
    plateImage->color = {0.17f, 0.13f, 0.2f, 0.85f};
    plateImage->raycastTarget = false;
    GameObject* timer = GameObject::Create("Timer", backdrop);
    RectTransform::Of(*timer)->Stretch();
    auto* text = timer->AddComponent<Text>();
    text->fontSize = 36.0f;
    text->color = Color::White();
    text->alignment = TextAnchor::MiddleCenter;
    man->_timerText = text;
    man->_backdropObject = backdrop;
    man->_backdropScaleAnimation = backdrop->AddComponent<Resource_Scale_Animation>();
    GameObject* tap = GameObject::Create("Collider", &root);
    tap->SetLayer(Unit_Templates::COLLIDER_LAYER);
    tap->AddComponent<SphereCollider>(Unit_Templates::COLLIDER_RADIUS);
    tap->SetTag(TAG);
  });
}

DoubleSpeedManSpawner* DoubleSpeedManSpawner::Build() {
  if (!engine::TemplateLibrary::Has(TEMPLATE)) RegisterTemplate();
  return engine::GameObject::Create("DoubleSpeedManSpawner")->AddComponent<DoubleSpeedManSpawner>();
}

void DoubleSpeedManSpawner::Awake() {
  Instance.Claim(this);
  Init();
}

// Adds a full set of subscriptions each time it runs. They capture this, so OnDestroy has to clear
// them. The first two and the snooze's time-out lead to CheckToSpawn.
void DoubleSpeedManSpawner::Init() {
  _isWalkOut = false;
  _isSpawning = false;
  if (!_doubleSpeedOffer)
    if (Scriptable_Object_Holder* h = Holder(); h && h->GameDatabase)
      _doubleSpeedOffer = h->GameDatabase->GetIAPOtherData(SettingConst::DOUBLE_SPEED_OFFER_PRICE_UID);
  subs_ += World_Controller::onZoneSpawnDone().Subscribe([this] { CheckToSpawn(); });
  subs_ += King::onWorkerCapacityChange.Subscribe([this] { CheckToSpawn(); });
  subs_ += IAP_Inventory::onTimeOut.Subscribe([this](const Base_Timer_Inventory::Data& d) { OnTimedOut(d); });
  subs_ += BubbleReductionInventory::onTimeOut.Subscribe(
      [this](ReductionType type) { BubbleReductionInventory_onTimeOut(type); });
  subs_ += Scene_Events::onIAPPurchaseSuccess.Subscribe([this](const std::string& sku) { OnBoughtIAP(sku); });
  subs_ += Scene_Events::onMailProductClaimed.Subscribe(
      [this](const std::string& sku, const MailInfo&) { OnMailRestoreIAP(sku); });
  subs_ += Scene_Events::onDoubleSpeedManClose.Subscribe(
      [this](CloseType type) { ShopInformationPanel_onDoubleSpeedManClose(type); });
  subs_ += Scene_Events::onIAPPanelDeclined.Subscribe(
      [this](const std::string& uid) { StarterPackManPanel_onIAPPanelDeclined(uid); });
}

void DoubleSpeedManSpawner::OnDestroy() {
  subs_.Clear();
  Instance.Release(this);
}

// Looks the component up once per seller and keeps it in _doubleSpeedMan. OnLoaded and
// OnReachLeavePosition empty that handle, which makes the next call look again. Null while no
// seller is present.
DoubleSpeedMan* DoubleSpeedManSpawner::GetDoubleSpeedMan() {
  if (!_doubleSpeedMan && _currentDoubleSpeedMan)
    _doubleSpeedMan = engine::Handle<DoubleSpeedMan>(_currentDoubleSpeedMan->GetComponent<DoubleSpeedMan>());
  return _doubleSpeedMan.Get();
}

// Finds a record only after IsSpawnable or OnMoved has set saveDatabaseUid_. It is looked up anew
// on each call, so no pointer into the save is kept.
const Base_Timer_Inventory::Data* DoubleSpeedManSpawner::SaveDatabase() const {
  const Save* save = SaveStatic::Save();
  if (!save || saveDatabaseUid_.empty()) return nullptr;
  return save->iap_Inventory.GetData(saveDatabaseUid_);
}

std::string DoubleSpeedManSpawner::UID() const { return SettingConst::DOUBLE_SPEED_OFFER_PRICE_UID; }

// Decides whether the seller may come or stay, and as a side effect sets saveDatabaseUid_, on
// which SaveDatabase depends. A failing early check returns before that and leaves the old value.
// OnMoved asks again on arrival, so a change here affects both moments.
bool DoubleSpeedManSpawner::IsSpawnable() {
  Save* save = SaveStatic::Save();
  Save::Data* world = WorldData();
  if (!save || !world) return false;
  // A snooze record blocks him for as long as it can be found, whatever its time left.
  if (world->bubbleReductionInventory.GetData(ReductionType::DoubleSpeedMan)) return false;
  const GameSettingData* settings = Settings();
  // The threshold itself is enough: with a setting of 10, 9 workers fail and 10 pass.
  if (!settings || world->save_Workers.GetWorkerCount() < settings->workerAmountToSpawnDoubleSpeedMan) return false;
  const std::string uid = UID();
  if (save->iap_Inventory.IsBought(uid) || save->iap_Inventory.IsBought(SettingConst::DOUBLE_SPEED_NORMAL_PRICE_UID))
    return false;
  const Base_Timer_Inventory::Data* record = save->iap_Inventory.GetData(uid);
  saveDatabaseUid_ = record ? uid : std::string();
  // Never offered before: he waits for the Iap feature to be unlocked. Once a record exists, its
  // time-out decides and the unlock is not asked about again.
  if (!record) {
    const auto& unlocked = save->unlockedFeatures;
    const std::string key(Unlock_List::KeyOf(Unlock_List::UnlockType::Iap));
    return std::find(unlocked.begin(), unlocked.end(), key) != unlocked.end();
  }
  return !record->isTimeOut;
}

void DoubleSpeedManSpawner::CheckToSpawn() {
  Scriptable_Object_Holder* holder = Holder();
  if (!holder || !holder->IsMainScene()) return;
  // _isSpawning covers the time from the request to the finished object, and
  // _currentDoubleSpeedMan the time from then until he has left. Several events can call this
  // close together, and the two checks stop a second seller.
  if (_isSpawning || !IsSpawnable() || _currentDoubleSpeedMan || !CalculateDistance::Instance) return;
  const glm::vec3 at = CalculateDistance::GetBasicRandomPosition().value_or(transform().Position());
  _isSpawning = true;
  GetAsset* assets = GetAsset::Instance.Get();
  if (!assets) {
    // No loader: the ready-made object is built straight from the library.
    if (engine::TemplateLibrary::Has(_doubleSpeedManPrefabAA.runtimeKey)) {
      // This template lives on the stack, which is enough because OnLoaded uses the pointer during
      // the call and does not store it.
      const engine::Template direct{_doubleSpeedManPrefabAA.runtimeKey, nullptr};
      OnLoaded(&direct, at);
    } else {
      OnLoaded(nullptr, at);
    }
    return;
  }
  // The load can finish after the spawner is destroyed, so the callback holds a handle and not
  // this.
  engine::Handle<DoubleSpeedManSpawner> self(this);
  assets->Load(
      [self, at](GetAsset::TemplatePtr loaded) {
        if (self) self->OnLoaded(loaded.get(), at);
      },
      &_doubleSpeedManPrefabAA, {}, false);
}

void DoubleSpeedManSpawner::OnLoaded(const engine::Template* loaded, glm::vec3 at) {
  // Nothing loaded: _isSpawning stays set, so no second attempt until the scene loads again.
  if (!loaded) {
    engine::Log::Warning("DoubleSpeedManSpawner >> CheckToSpawn: FAIL. The seller's object did not load.");
    return;
  }
  engine::GameObject* seller = engine::TemplateLibrary::Instantiate(loaded, &gameObject());
  if (seller) {
    seller->transform().SetPosition(at);
    // The king's waiting spots lie at the edge of the revealed land: without a revealer of his
    // own the fog covers his body and bubble and only the countdown's plate shows.
    Fog_Of_War_Temporary_Revealer_Ultilities::TurnOn(seller, true, FOG_REVEAL_SCALE, false);
    _currentDoubleSpeedMan = seller;
    // Forgets the previous seller's component, so that GetDoubleSpeedMan reads it from the new
    // object.
    _doubleSpeedMan = {};
    if (DoubleSpeedMan* man = GetDoubleSpeedMan(); man && !man->_iapOtherData) man->_iapOtherData = _doubleSpeedOffer;
    if (Scriptable_Object_Holder* h = Holder(); h && h->GameDatabase)
      h->GameDatabase->merchant.LoadAddressableNow(SettingConst::CurrentWorld(), false, false);
    if (_animatorCoroutine) StopRoutine(_animatorCoroutine);
    isWalkingIn_ = true;
    _animatorCoroutine = StartRoutine(AnimatorRoutine());
  }
  // Reached also when Instantiate gave nothing, so a later event may try again, unlike after a
  // failed load.
  _isSpawning = false;
}

// Holds the walk back, a frame at a time, until no assets are loading and then until no rewards
// dialog is open. Without an AddressableLoading neither wait takes place and the walk is ordered
// at once.
engine::Routine DoubleSpeedManSpawner::AnimatorRoutine() {
  if (AddressableLoading* loading = AddressableLoading::Instance.Get()) {
    engine::Handle<AddressableLoading> handle(loading);
    while (handle && !handle->LoadingAssets().empty()) co_await engine::WaitFrame{};
    while (isRewardsDialogOpen.Get() && isRewardsDialogOpen.Get()()) co_await engine::WaitFrame{};
  }
  DoneLoadAnimator();
}

void DoubleSpeedManSpawner::DoneLoadAnimator() {
  DoubleSpeedMan* man = GetDoubleSpeedMan();
  Base_Object* unit = man ? man->_baseObject.Get() : nullptr;
  // Set up before the move order, so that he sets off with his animations and the workers' base
  // speed.
  if (unit) {
    Scriptable_Object_Holder* h = Holder();
    if (Object_Animation* animation = unit->ObjectAnimation(); animation && h && h->GameDatabase)
      if (auto controller = h->GameDatabase->Merchant()->GetAnimatorController()) animation->Setup(controller);
    if (Object_Movement* movement = unit->ObjectMovement())
      if (const GameSettingData* s = Settings()) movement->moveSpeed = s->workerBaseSpeed;
  }
  King* king = King::Instance.Get();
  King_Wandering_Worker_Positions* spots = king ? king->king_Wandering_Worker_Positions.Get() : nullptr;
  Object_Command* command = unit ? unit->ObjectCommand() : nullptr;
  if (!command || !spots) return;
  // Cleared for a seller who follows one that walked off: OnMoved ignores an arrival while it is
  // set.
  _isWalkOut = false;
  engine::Handle<DoubleSpeedManSpawner> self(this);
  command->Move(
      spots,
      [self](Worker* w) {
        if (self) self->OnMoved(w);
      },
      STOP_DISTANCE, nullptr, Object_Movement::BypassNavMesh::No, Object_Movement::AgentWarp::Yes);
}

void DoubleSpeedManSpawner::OnMoved(Worker*) {
  isWalkingIn_ = false;
  // The offer can end while he is still walking in. An arrival reported after that must not open
  // the bubble.
  if (_isWalkOut) return;
  // Conditions can change during the walk, for example by a purchase. The call also refreshes
  // saveDatabaseUid_, so it has to come before SaveDatabase.
  if (!IsSpawnable()) {
    Grant();
    return;
  }
  // First visit: the record is created and its uid stored here, because IsSpawnable cleared the
  // uid when it found no record. Without that the lookup below would return null and no bubble
  // would appear.
  if (!SaveDatabase()) {
    AddSaveDatabaseIfNotExist();
    saveDatabaseUid_ = UID();
  }
  Save* save = SaveStatic::Save();
  if (!save) return;
  save->iap_Inventory.ResumeTimeOut(UID());
  const Base_Timer_Inventory::Data* record = SaveDatabase();
  // The bubble takes a copy of the time left and counts it down itself: a record with 90 seconds
  // left opens at 90, so a returning seller carries on from his record.
  if (DoubleSpeedMan* man = GetDoubleSpeedMan(); man && record) man->ShowBubble(record->timeLeft);
}

void DoubleSpeedManSpawner::AddSaveDatabaseIfNotExist() {
  Save* save = SaveStatic::Save();
  if (!save || !_doubleSpeedOffer) return;
  save->accountIAPSeenInventory.AddData(_doubleSpeedOffer->uid);
  save->iap_Inventory.AddTimeOut(_doubleSpeedOffer->uid, _doubleSpeedOffer->showTimer, false, false, false);
}

void DoubleSpeedManSpawner::OnBoughtIAP(const std::string& sku) {
  if (_doubleSpeedOffer && sku == _doubleSpeedOffer->sku) Grant();
}

void DoubleSpeedManSpawner::OnTimedOut(const Base_Timer_Inventory::Data& data) {
  if (data.uid == UID()) Grant();
}

void DoubleSpeedManSpawner::OnMailRestoreIAP(const std::string& sku) { OnRestoreIAP(sku); }

void DoubleSpeedManSpawner::OnRestoreIAP(const std::string& sku) {
  if (sku == SettingConst::DOUBLE_SPEED_OFFER_PRICE_SKU || sku == SettingConst::DOUBLE_SPEED_NORMAL_PRICE_SKU) Grant();
}

void DoubleSpeedManSpawner::ShopInformationPanel_onDoubleSpeedManClose(CloseType type) {
  if (type != CloseType::DoubleSpeedMan) return;
  // While this record is found IsSpawnable says no, and its time-out calls CheckToSpawn for the
  // next visit.
  if (Save::Data* world = WorldData()) world->bubbleReductionInventory.Add(ReductionType::DoubleSpeedMan, 0.0f);
  WalkOutNow();
}

void DoubleSpeedManSpawner::BubbleReductionInventory_onTimeOut(ReductionType reductionType) {
  if (reductionType == ReductionType::DoubleSpeedMan) CheckToSpawn();
}

// Hands out nothing itself; it sends the seller off and ends his hint. HideHint is called here as
// well because WalkOutNow returns early for one already leaving; a repeat adds no second entry to
// the done list.
void DoubleSpeedManSpawner::Grant() {
  WalkOutNow();
  if (DoubleSpeedMan* man = GetDoubleSpeedMan()) man->HideHint();
}

// Starts one walk per seller: if a time-out and a purchase arrive together, the second call
// returns on _isWalkOut.
void DoubleSpeedManSpawner::WalkOutNow() {
  if (_isWalkOut || !_currentDoubleSpeedMan) return;
  DoubleSpeedMan* man = GetDoubleSpeedMan();
  if (!man) return;
  man->HideHint();
  _isWalkOut = true;
  man->HideBubble();
  const glm::vec3 away = CalculateDistance::GetFarRandomPosition().value_or(transform().Position());
  Base_Object* unit = man->_baseObject.Get();
  King* king = King::Instance.Get();
  if (!unit || !unit->ObjectCommand() || !king || !king->king_Wandering_Worker_Positions) return;
  engine::Handle<DoubleSpeedManSpawner> self(this);
  man->Move(away, [self](Worker* w) {
    if (self) self->OnReachLeavePosition(w);
  });
}

// Followers are reached through the seller's component, so they are dealt with before he is
// destroyed. Emptying _currentDoubleSpeedMan at the end lets CheckToSpawn bring the next one.
void DoubleSpeedManSpawner::OnReachLeavePosition(Worker*) {
  if (engine::GameObject* seller = _currentDoubleSpeedMan.Get()) {
    if (auto* puff = State_Change_Particle_Pooling::Instance.Get()) puff->Spawn(seller->transform().Position(), 1.0f);
    if (DoubleSpeedMan* man = GetDoubleSpeedMan())
      for (auto& follower : man->Followers)
        if (Invader* escort = follower.Get()) {
          Fog_Of_War_Temporary_Revealer_Ultilities::ReturnAll(escort->gameObject());
          if (auto* puff = State_Change_Particle_Pooling::Instance.Get())
            puff->Spawn(escort->transform().Position(), 1.0f);
          engine::Destroy(&escort->gameObject());
        }
    // His revealer, like each escort's above, is the pool's: handed back, not destroyed with him.
    Fog_Of_War_Temporary_Revealer_Ultilities::ReturnAll(*seller);
    engine::Destroy(seller);
    _currentDoubleSpeedMan = {};
  }
  _doubleSpeedMan = {};
  isWalkingIn_ = false;
}

// The order of the tests matters, since the flags can overlap: a seller called off on his way in
// may still have isWalkingIn_ set and reads as walkingOut. After a failed load the answer stays
// loading, as _isSpawning is not reset.
std::string DoubleSpeedManSpawner::State() {
  if (_isSpawning) return "loading";
  if (!_currentDoubleSpeedMan) return "none";
  if (_isWalkOut) return "walkingOut";
  DoubleSpeedMan* man = GetDoubleSpeedMan();
  if (isWalkingIn_ || !man) return "walkingIn";
  return "standing";
}

// Works without a spawner too, with state none. bubbleTimer and position are left out when there
// is nothing to report, while countdown and snooze are written as null.
std::string DoubleSpeedManSpawner::SummaryJson() {
  {
    DoubleSpeedManSpawner* spawner = Instance.Get();
    std::string out;
    engine::json::Writer w(out);
    w.BeginObject();
    w.Key("state");
    w.String(spawner ? spawner->State() : std::string("none"));
    w.Key("bubble");
    DoubleSpeedMan* man = spawner ? spawner->GetDoubleSpeedMan() : nullptr;
    w.Bool(man && man->IsBubbleShown());
    w.Key("taps");
    w.Int(DoubleSpeedMan::taps.Get());
    // The seconds his bubble shows while it shows, the offer record's own countdown and the
    // snooze left after a closed offer: a seller who comes back shows whether he kept his time.
    if (man && man->IsBubbleShown()) {
      w.Key("bubbleTimer");
      w.Double(man->Timer());
    }
    w.Key("countdown");
    const Save* save = SaveStatic::Save();
    if (const Base_Timer_Inventory::Data* record =
            save ? save->iap_Inventory.GetData(SettingConst::DOUBLE_SPEED_OFFER_PRICE_UID) : nullptr)
      w.Double(record->timeLeft);
    else
      w.Null();
    w.Key("snooze");
    if (const BubbleReductionInventory::Data* snooze =
            WorldData() ? WorldData()->bubbleReductionInventory.GetData(ReductionType::DoubleSpeedMan) : nullptr)
      w.Double(snooze->timer);
    else
      w.Null();
    if (engine::GameObject* seller = spawner ? spawner->_currentDoubleSpeedMan.Get() : nullptr) {
      const glm::vec3 at = seller->transform().Position();
      w.Key("position");
      w.BeginArray();
      // Ground position, x and z: a seller at (3, 0, -5) gives [3, -5].
      w.Double(at.x);
      w.Double(at.z);
      w.EndArray();
    }
    w.EndObject();
    return out;
  }
}

}  // namespace thornveil
