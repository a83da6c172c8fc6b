/*
 * Runs one worker: its class and saved record, its speed and damage figures, its wandering walks,
 * and the loop that carries drops home. In that loop a drop callback claims piles into
 * _pickupDatas, WalkToDropItems reserves one unit and walks to the front pile, and
 * OnReachDroppedItems takes the unit. A full worker then walks to the unload point, where Delivery
 * books the goods through TransferDelivery and goes on to the next pile, a pile taken over from
 * the group, or the old job. _pickupData is the pile in hand throughout, and _reservation is the
 * unit counted for the walk under way. StopAllWork has to come before a new walk is ordered, since
 * it stops whatever movement it finds.
 */
#include "game/units/Worker.hpp"

#include <algorithm>
#include <string>

#include "engine/nav/NavMeshAgent.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/data/Resources_Data.hpp"
#include "game/foundation/AddressableLoading.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/Game_Clock.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scene_Modes.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/king/King.hpp"
#include "game/museum/MuseumBuffController.hpp"
#include "game/presentation/effects/BouncyAttack.hpp"
#include "game/presentation/bubbles/Emoji_Bubble.hpp"
#include "game/presentation/audio/SFX_Controller.hpp"
#include "game/presentation/panels/Unload_Pop_Up.hpp"
#include "game/units/ClassChecker.hpp"
#include "game/units/Debuff_Zone.hpp"
#include "game/units/Object_Animation.hpp"
#include "game/units/Object_Command.hpp"
#include "game/units/Object_Movement.hpp"
#include "game/units/Object_Plate.hpp"
#include "game/units/WorkerBuffCasterBuff.hpp"
#include "game/units/WorkerGroupHadDrop.hpp"
#include "game/units/WorkerHitHelper.hpp"
#include "game/units/WorkerSense.hpp"
#include "game/units/Worker_Data.hpp"
#include "game/units/Worker_Explorer.hpp"
#include "game/units/Worker_Group.hpp"
#include "game/units/Worker_Group_Work_Holder.hpp"
#include "game/units/Worker_Hurt.hpp"
#include "game/units/Worker_Temporary_Group.hpp"
#include "game/world/Action_Positions.hpp"
#include "game/world/BonusDropParticlePooling.hpp"
#include "game/world/FloorDropHelper.hpp"
#include "game/world/Fog_Of_War_Temporary_Revealer_Container.hpp"
#include "game/world/King_Idle_Positions.hpp"
#include "game/world/ResourceDropPileNoBubblePooling.hpp"
#include "game/world/ResourceDropPilePooling.hpp"
#include "game/world/ResourceDropPooling.hpp"
#include "game/world/ResourceDropSpawner.hpp"
#include "game/world/Resources_Drop.hpp"

namespace thornveil {

namespace wg = worker_group;

namespace {

// Null when the holder or its settings object does not exist; each caller tests for it and falls
// back to a neutral value.
const GameSettingData* Settings() {
  Scriptable_Object_Holder* holder = Scriptable_Object_Holder::Instance.Get();
  return holder && holder->GameSetting ? &holder->GameSetting->gameSettingData : nullptr;
}

const Game_Settings* GameSettings() {
  Scriptable_Object_Holder* holder = Scriptable_Object_Holder::Instance.Get();
  return holder ? holder->GameSetting.get() : nullptr;
}

// The first value of the type in the lists, index for index; 0 when there is none.
float FirstDebuff(const std::vector<BossDebuffType>& types, const std::vector<float>& values, BossDebuffType type) {
  // The shorter list sets the limit: with two types and one value, a match at index 1 is never
  // reached and the result is 0.
  for (std::size_t i = 0; i < types.size() && i < values.size(); ++i)
    if (types[i] == type) return values[i];
  return 0.0f;
}

// Invoke and CancelInvoke share these names; a pending call is found again only under the name it
// was set with.
constexpr const char* DONE_PANIC = "OnDonePanic";
constexpr const char* PET_INITIALIZE_DELAY = "PetInitializeDelay";

}  // namespace

// The debuff lists start empty but never null, because the speed and damage getters dereference
// them without a test. RefreshDebuff keeps the same rule.
Worker::Worker()
    : _bossDebuffTypes(std::make_shared<std::vector<BossDebuffType>>()),
      _bossDebuffValues(std::make_shared<std::vector<float>>()) {
  // The spawner's hooks are static and shared by all workers, so the first worker built fills
  // them. The lambdas capture nothing and get the worker as an argument, so they do not depend on
  // that first worker staying alive.
  if (!ResourceDropSpawner::onResourceDropped)
    ResourceDropSpawner::onResourceDropped = [](Worker* w, Object_Resources* node, bool isFirstIndex) {
      w->OnResourceDropped(node, isFirstIndex);
    };
  if (!ResourceDropSpawner::onBeastDropped)
    ResourceDropSpawner::onBeastDropped = [](Worker* w, Beast* beast, bool isFirstIndex) {
      w->OnBeastDropped(beast, w, isFirstIndex);
    };
  if (!ResourceDropSpawner::onMainDropLaid)
    ResourceDropSpawner::onMainDropLaid = [](Worker* w, int piles) { w->OnMainDropLaid(piles); };
  if (!ResourceDropSpawner::onBonusDropLaid)
    ResourceDropSpawner::onBonusDropLaid = [](Worker* w) {
      if (Emoji_Bubble* bubble = w->EmojiBubble())
        bubble->ShowEmoji(Emoji_Bubble::EmojiType::Happy, nullptr, 2.0f, nullptr, 10, 0.0f, 1.2f, 1.0f);
    };
}

Worker::~Worker() = default;

// ---------------------------------------------------------------- set-up

void Worker::Initialize(const Worker_Data* data, wg::Classes c, float moveSpeed, Worker_Group* group,
                        worker_group::SubClasses sub, float initializeDelay,
                        engine::AnimatorControllerPtr runtimeAnimatorController) {
  const Game_Settings* settings = GameSettings();
  senseHp = settings ? settings->normalWorkerHP : 1.0f;
  // Set before SetupAnimator below, which loads and picks the animator from this data.
  workerData = data;
  if (Object_Command* command = ObjectCommand()) {
    if (data)
      command->attackPosition = glm::vec3(data->attackPosition[0], data->attackPosition[1], data->attackPosition[2]);
    else
      command->attackPosition = transform().Position();
  }
  classes = c;
  subClasses = sub;
  if (Object_Movement* movement = ObjectMovement()) movement->moveSpeed = moveSpeed;
  workerGroup = engine::Handle<Worker_Group>(group);
  ObjectInventory()->ResetInventory(MAX_INVENTORY);
  if (spriteRenderer) spriteRenderer->flipX = false;
  ObjectState()->CurrentState(Object_State::State::Idle);
  // Comes after the data and the Idle state are set: on an inactive object the animator is set up
  // at once and plays the clip of the current state.
  SetupAnimator(std::move(runtimeAnimatorController));
  Scriptable_Object_Holder* holder = Scriptable_Object_Holder::Instance.Get();
  // A delayed worker waits on the default layer until PetInitializeDelay moves its sprite and
  // shadow to the unit layer.
  if (initializeDelay > 0.0f) SetSpriteLayers(holder ? holder->DefaultLayer : 0);
  // A pet takes this way even without a delay, as the call is what puts it on the unit layer. With
  // a delay of 0 or less it is scheduled for 0 seconds.
  if (initializeDelay > 0.0f || Classes() == wg::Classes::Pet) {
    // A second Initialize replaces the pending call, so an older and shorter delay cannot end the
    // new one early.
    CancelInvoke(PET_INITIALIZE_DELAY);
    Invoke(PET_INITIALIZE_DELAY, std::max(0.0f, initializeDelay), [this] { PetInitializeDelay(); });
  }
}

void Worker::SetSpriteLayers(int layer) {
  if (spriteRenderer) spriteRenderer->gameObject().SetLayer(layer);
  if (spriteRendererShadow) spriteRendererShadow->gameObject().SetLayer(layer);
}

void Worker::PetInitializeDelay() {
  Scriptable_Object_Holder* holder = Scriptable_Object_Holder::Instance.Get();
  SetSpriteLayers(holder ? holder->WorldUnitLayer : 0);
}

// Gives a place only while the pile in hand is a boss piece and the museum hook is set. An empty
// result sends GetUnloadPosition on to the king.
std::optional<glm::vec3> Worker::BossPieceDeliveryPosition() const {
  const Resources_Drop* drop = _pickupData ? _pickupData->resourceDrop.Get() : nullptr;
  if (!drop || !drop->IsBossPiece()) return std::nullopt;
  if (!museumDeliveryPosition.Get()) return std::nullopt;
  return museumDeliveryPosition.Get()();
}

void Worker::InitializeByCutscene(float moveSpeed) {
  // A speed of 0 or less leaves the worker's present speed as it is.
  if (auto* movement = gameObject().GetComponent<Object_Movement>())
    if (moveSpeed > 0.0f) movement->moveSpeed = moveSpeed;
  ObjectInventory()->ResetInventory(MAX_INVENTORY_CUTSCENE);
  ObjectState()->CurrentState(Object_State::State::Idle);
}

void Worker::SetupAnimator(engine::AnimatorControllerPtr controller) {
  if (workerData) {
    Save* save = SaveStatic::Save();
    // The data is held as const while the load is a non-const call, hence the cast. Without a
    // save, world 0 is loaded.
    const_cast<Worker_Data*>(workerData)->LoadAddressableNow(save ? save->currentWorld : 0, IsAdvanced(), IsHero());
  }
  // An inactive object does not start the waiting routine, so its animator is set up right away,
  // whatever is still loading.
  if (!gameObject().ActiveInHierarchy()) {
    DoneLoadAnimator(std::move(controller));
    return;
  }
  // Only the newest wait may finish; an older one could set its controller over the newer one.
  if (_animatorWait) StopRoutine(_animatorWait);
  _animatorWait = StartRoutine(AnimatorWait(std::move(controller)));
}

engine::Routine Worker::AnimatorWait(engine::AnimatorControllerPtr controller) {
  // The loader is looked up again each frame, so the wait ends both when its list is empty and
  // when the loader itself is gone.
  while (AddressableLoading* loading = AddressableLoading::Instance.Get()) {
    if (loading->LoadingAssets().empty()) break;
    co_await engine::WaitFrame{};
  }
  DoneLoadAnimator(std::move(controller));
}

void Worker::DoneLoadAnimator(engine::AnimatorControllerPtr controller) {
  Object_Animation* animation = ObjectAnimation();
  if (!animation) return;
  WorkerSense* sense = GetWorkerSense();
  // A worker in the auto battler keeps its animator untouched, even when a controller was passed
  // in.
  if (sense && sense->IsAutoBattler()) return;
  if (controller)
    animation->Setup(std::move(controller));
  else if (workerData) {
    // A controller passed in wins over the data; from the data, the advanced one is taken before
    // the hero one.
    engine::AnimatorControllerPtr chosen = IsAdvanced() ? workerData->GetAnimatorControllerAdvanced()
                                           : IsHero()   ? workerData->GetAnimatorControllerHero()
                                                        : workerData->GetAnimatorController();
    if (chosen) animation->Setup(std::move(chosen));
  }
  animation->PlayByCurrentState();
}

// ---------------------------------------------------------------- class, group and record

wg::Classes Worker::Classes() const {
  // The record can lay another class over the worker's own. An overlay of Null is ignored even
  // with its flag set, so the result may differ from the classes field but not through an unset
  // overlay.
  const Save_Workers::Data* record = SaveData();
  if (record && record->isUsingOverlayClasses && record->overlayClasses != wg::Classes::Null)
    return record->overlayClasses;
  return classes;
}

// While the worker is split off, the acting group of the split wins over its own group. Code that
// asks for stamina, jobs or idle places through here follows the split.
Worker_Group* Worker::DynamicWorkerGroup() const {
  if (const Worker_Temporary_Group* split = worker_Temporary_Group.Get())
    if (Worker_Group* acting = split->ActingGroup()) return acting;
  return workerGroup.Get();
}

// Changes the worker's own group only; during a split the getter can go on returning the acting
// group.
void Worker::DynamicWorkerGroup(Worker_Group* group) { workerGroup = engine::Handle<Worker_Group>(group); }

bool Worker::IsDinoWorkers() const {
  const Save_Workers::Data* record = SaveData();
  return record && ClassChecker::IsDinoWorkers(record->worker_Group_Type);
}

// SaveData() falls back to the worker's own copy and is never null, so these reads need no test.
bool Worker::IsAdvanced() const { return SaveData()->isAdvanced; }
bool Worker::IsHero() const { return SaveData()->isHero; }

// Without a fighting body, the hunter class or the isHuntFinished hook, the hunt counts as over.
// WalkToDropItemsRoutine uses this to leave drops lying during a fight.
bool Worker::IsHuntStillOn() const {
  const Hunter* body = worker_Hunter.Get();
  if (!body || Classes() != worker_group::Classes::Hunter || !isHuntFinished.Get()) return false;
  return !isHuntFinished.Get()(*body);
}

// The Worker_Hurt component decides when there is one; the plain flag counts only without it.
// Being const, this looks the component up but does not store it as WorkerHurt() does.
bool Worker::IsHurt() const {
  if (worker_Hurt) return worker_Hurt->IsHurted();
  if (auto* hurt = gameObject().GetComponent<Worker_Hurt>()) return hurt->IsHurted();
  return isHurt;
}

// Looked up on first use and kept; a worker without the component looks again on each call and
// gets null.
Worker_Hurt* Worker::WorkerHurt() {
  if (!worker_Hurt)
    if (auto* hurt = gameObject().GetComponent<Worker_Hurt>()) worker_Hurt = hurt;
  return worker_Hurt.Get();
}

WorkerHitHelper* Worker::GetWorkerHitHelper() {
  if (!_workerHitHelper)
    if (auto* helper = gameObject().GetComponent<WorkerHitHelper>()) _workerHitHelper = helper;
  return _workerHitHelper.Get();
}

// The five gathering and building classes each follow their own setting, and without settings they
// do not charge. Any other class charges whenever the worker is a hero and not a zombie.
bool Worker::IsHeroChargeAttack(bool isZombie) const {
  if (!IsHero() || isZombie) return false;
  const GameSettingData* g = Settings();
  switch (Classes()) {
    case wg::Classes::Woodcutter:
      return g && g->isHeroWoodcutterChargeAttack;
    case wg::Classes::Harvester:
      return g && g->isHeroHarvesterChargeAttack;
    case wg::Classes::Farmer:
      return g && g->isHeroFarmerChargeAttack;
    case wg::Classes::Miner:
      return g && g->isHeroMinerChargeAttack;
    case wg::Classes::Builder:
      return g && g->isHeroBuilderChargeAttack;
    default:
      return true;
  }
}

// Goes through the const version so that the row lookup exists once; the cast only gives back
// write access to data that is not const itself.
Save_Workers::Data* Worker::SaveData() {
  return const_cast<Save_Workers::Data*>(static_cast<const Worker*>(this)->SaveData());
}

// Returns the saved row of the current world, or the worker's own copy when no row is attached, no
// world is loaded or the row is gone. Ask for it again rather than keep the pointer, since it
// points into a list whose rows can move.
const Save_Workers::Data* Worker::SaveData() const {
  if (_saveDataUid.empty()) return &_ownSaveData;
  Save* save = SaveStatic::Save();
  Save::Data* world = save ? save->GetWorldData(-1) : nullptr;
  if (!world) return &_ownSaveData;
  // The row is found by its uid: the list may have moved since it was attached.
  auto& list = world->save_Workers.datas;
  // The stored index is only a hint, checked against both the list's size and the uid. When it
  // fails, the scan below finds the row and stores its new index.
  if (_saveDataIndex < list.size() && list[_saveDataIndex].uid == _saveDataUid) return &list[_saveDataIndex];
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].uid == _saveDataUid) {
      _saveDataIndex = i;
      return &list[i];
    }
  return &_ownSaveData;
}

// Keeps a copy and attaches to the row with the same uid in the current world. The values are not
// written into that row: once attached, SaveData() reads the row and not what was passed in.
void Worker::SaveData(const Save_Workers::Data& data) {
  _ownSaveData = data;
  // Cleared before the search, so a record with no uid or no matching row leaves the worker on its
  // own copy instead of the former row.
  _saveDataUid.clear();
  Save* save = SaveStatic::Save();
  Save::Data* world = save ? save->GetWorldData(-1) : nullptr;
  if (!world || data.uid.empty()) return;
  for (auto& row : world->save_Workers.datas)
    if (row.uid == data.uid) {
      _saveDataUid = data.uid;
      return;
    }
}

// ---------------------------------------------------------------- speed and damage

float Worker::ActionSpeedWithoutPenalty() {
  // The figure is the length of one action, so a smaller number means a faster worker. Without an
  // animation the default clip length stands in.
  Object_Animation* animation = ObjectAnimation();
  return animation ? animation->ActionClipLength() : Object_Animation::DEFAULT_CLIP_LENGTH;
}

float Worker::ActionSpeed() {
  float a = ActionSpeedWithoutPenalty();
  WorkerSense* sense = GetWorkerSense();
  if (sense && sense->IsAutoBattler()) {
    // A fighter with no attack speed (a decoration unit) keeps its bare clip.
    float aspd = sense->aspd;
    if (aspd > 0.0f && aspd < 1.0f)
      a = a + a / aspd;
    else if (aspd > 1.0f)
      a = a / aspd;
  } else if (MuseumBuffController::Instance) {
    // Outside the auto battler the museum's bonus shortens the action: a clip of 1 with a bonus of
    // 0.25 takes 1 / 1.25 = 0.8.
    a = a / (1.0f + MuseumBuffController::Instance->AspdBuffValue(Classes()));
  }
  float m = GetAttackSpeedBuffMultiplier();
  float d = GetAttackSpeedDebuffMultiplier();
  // Buffs divide the time, and debuffs then add a share of the shortened time. With a = 1.2, m =
  // 1.2 and d = 0.25 the action takes 1 + 0.25 = 1.25.
  return a / m + (a / m) * d;
}

float Worker::GetAttackSpeedWorkerTierBuffValue() const {
  const Save_Workers::Data* record = SaveData();
  const GameSettingData* g = Settings();
  if (!record || !g) return 0.0f;
  // Advanced is tested first, so a record with both flags gets the advanced value alone.
  if (record->isAdvanced) return g->advancedWorkerAttackSpeedIncreasePercent;
  if (!record->isHero) return 0.0f;
  float h = g->heroWorkerAttackSpeedIncreasePercent;
  bool rapid = false;
  switch (Classes()) {
    case wg::Classes::Harvester:
      rapid = g->isHeroHarvesterRapidAttack;
      break;
    case wg::Classes::Woodcutter:
      rapid = g->isHeroWoodcutterRapidAttack;
      break;
    case wg::Classes::Farmer:
      rapid = g->isHeroFarmerRapidAttack;
      break;
    case wg::Classes::Miner:
      rapid = g->isHeroMinerRapidAttack;
      break;
    case wg::Classes::Builder:
      rapid = g->isHeroBuilderRapidAttack;
      break;
    default:
      break;
  }
  // The rapid bonus grows the hero's own bonus and is not added to it as points: h = 0.5 with 0.4
  // gives 0.5 + 0.2 = 0.7.
  return rapid ? h + h * g->heroWorkerRapidAttackAttackSpeedIncreasePercent : h;
}

float Worker::GetAttackSpeedStatueBuffValue() const {
  const GameSettingData* g = Settings();
  return isStatueBuffActive && g ? g->beanSpeedMultiplier : 0.0f;
}

// Reads _staminaDataPreviously, while IsTired() reads _staminaData; the two need not be the same
// stage.
float Worker::GetAttackSpeedStaminaPenaltyValue() const {
  const Worker_Group* group = DynamicWorkerGroup();
  return group && group->_staminaDataPreviously ? group->_staminaDataPreviously->attackSpeedPenalty : 0.0f;
}

float Worker::GetAttackSpeedBossDebuffValue() const {
  return FirstDebuff(*_bossDebuffTypes, *_bossDebuffValues, BossDebuffType::attackSpeedReduction);
}

// Buffs add up and are not multiplied with each other: a tier of 0.2 and a statue of 0.1 give 1.3.
// The leading 1 makes no buff mean no change when ActionSpeed() divides by it.
float Worker::GetAttackSpeedBuffMultiplier() const {
  return 1.0f + GetAttackSpeedWorkerTierBuffValue() + GetAttackSpeedStatueBuffValue() +
         ObjectBuff()->GetAttackSpeedBuff();
}

// Starts at 0 and not at 1, because ActionSpeed() uses it as the share of time to add.
float Worker::GetAttackSpeedDebuffMultiplier() const {
  return GetAttackSpeedStaminaPenaltyValue() + GetAttackSpeedBossDebuffValue() + ObjectBuff()->GetAttackSpeedDebuff();
}

float Worker::GetMovementSpeedWorkerTierBuffValue() const {
  const Save_Workers::Data* record = SaveData();
  const GameSettingData* g = Settings();
  if (!record || !g) return 0.0f;
  if (record->isAdvanced) return g->advancedWorkerMovementSpeedIncreasePercent;
  if (record->isHero) return g->heroWorkerMovementSpeedIncreasePercent;
  return 0.0f;
}

// The statue gives walking the same share as working.
float Worker::GetMovementSpeedStatueBuffValue() const { return GetAttackSpeedStatueBuffValue(); }

float Worker::GetMovementSpeedMuseumBuffValue() const {
  // The museum does not count in the auto battler, just as ActionSpeed() leaves it out there.
  if (Scene_Modes::isWentToAutoBattler) return 0.0f;
  const MuseumBuffController* museum = MuseumBuffController::Instance;
  if (!museum) return 0.0f;
  // The first unit picked up switches from the plain walking bonus to the carrying one, and the
  // hand-in switches back.
  bool carrying = ObjectInventory()->currentResources > 0;
  return carrying ? museum->carryMovementSpeed : museum->movementSpeed;
}

// Holds only the buffs. The stamina penalty and the boss debuff have getters of their own, and
// RefreshDebuff hands the boss one to the movement.
float Worker::GetMovementSpeedBuffMultiplier() const {
  return 1.0f + GetMovementSpeedWorkerTierBuffValue() + GetMovementSpeedStatueBuffValue() +
         GetMovementSpeedMuseumBuffValue() + ObjectBuff()->GetMovementSpeedBuff();
}

float Worker::GetMovementSpeedStaminaPenaltyValue() const {
  const Worker_Group* group = DynamicWorkerGroup();
  return group && group->_staminaDataPreviously ? group->_staminaDataPreviously->moveSpeedPenalty : 0.0f;
}

float Worker::GetMovementSpeedBossDebuffValue() const {
  return FirstDebuff(*_bossDebuffTypes, *_bossDebuffValues, BossDebuffType::moveSpeedReduction);
}

// Read from the table once and then kept, so a later change of world does not reach a value
// already fetched.
float Worker::MapDamageAdjustment() {
  if (_isMapDamageAdjustmentFetch) return _mapDamageAdjustment;
  Scriptable_Object_Holder* holder = Scriptable_Object_Holder::Instance.Get();
  // A missing database gives 0 without marking the value as fetched, so the next call tries again.
  if (!holder || !holder->GameDatabase) return 0.0f;
  ++mapDamageAdjustmentReads;
  Save* save = SaveStatic::Save();
  int world = save ? save->currentWorld : 0;
  const auto& rates = holder->GameDatabase->mapDamageRates;
  // A world past the table takes no cut.
  _mapDamageAdjustment = world >= 0 && static_cast<std::size_t>(world) < rates.size() ? rates[world] : 0.0f;
  _isMapDamageAdjustmentFetch = true;
  return _mapDamageAdjustment;
}

float Worker::Damage() {
  const Save_Workers::Data* record = SaveData();
  const GameSettingData* g = Settings();
  // Stands for a plain worker, and also for any worker while the settings are not there.
  float p = BASE_DAMAGE;
  if (record && g) {
    if (record->isAdvanced) {
      // The tier replaces the base damage instead of adding to it.
      p = 1.0f + g->advancedWorkerDamageIncreasePercent;
    } else if (record->isHero) {
      p = 1.0f + g->heroWorkerDamageIncreasePercent;
      bool charge = false;
      switch (Classes()) {
        case wg::Classes::Harvester:
          charge = g->isHeroHarvesterChargeAttack;
          break;
        case wg::Classes::Woodcutter:
          charge = g->isHeroWoodcutterChargeAttack;
          break;
        case wg::Classes::Miner:
          charge = g->isHeroMinerChargeAttack;
          break;
        case wg::Classes::Builder:
          charge = g->isHeroBuilderChargeAttack;
          break;
        default:
          break;
      }
      // The charge bonus works on the raised damage: a hero increase of 0.5 and a charge increase
      // of 0.4 give 1.5 + 0.6 = 2.1.
      if (charge) p = p + p * g->heroWorkerChargeAttackDamageIncreasePercent;
    }
  }
  // The buff is added before the cut, so the cut takes its share of the buff too.
  float b = p + ObjectBuff()->GetDamageBuff();
  // Both cuts are summed and taken once: a hit of 2.5 with cuts of 0.1 and 0.3 leaves 2.5 - 1 =
  // 1.5.
  float r = MapDamageAdjustment() + FirstDebuff(*_bossDebuffTypes, *_bossDebuffValues, BossDebuffType::damageReduction);
  // A cut of the whole hit or more leaves nothing; it never turns into healing.
  return std::max(0.0f, b - b * r);
}

// ---------------------------------------------------------------- debuffs, colour, fatigue

void Worker::RefreshDebuff(Debuff_Zone* bossDebuff, bool isOn) {
  if (isOn && bossDebuff) {
    _bossDebuffTypes = bossDebuff->GetBossDebuffType();
    _bossDebuffValues = bossDebuff->GetBossDebuffValue();
    // A zone may give no list; an empty one takes its place, since the getters dereference it.
    if (!_bossDebuffTypes) _bossDebuffTypes = std::make_shared<std::vector<BossDebuffType>>();
    if (!_bossDebuffValues) _bossDebuffValues = std::make_shared<std::vector<float>>();
  } else {
    // New lists are made instead of emptying the old ones, which came from the zone and may still
    // be in use elsewhere.
    _bossDebuffTypes = std::make_shared<std::vector<BossDebuffType>>();
    _bossDebuffValues = std::make_shared<std::vector<float>>();
  }
  Object_Animation* animation = ObjectAnimation();
  if (animation) animation->RefreshSpeed(false, 1.0f, false);
  // Has to follow the change of lists above, because the reduction is read from them. Leaving the
  // zone passes 0 and so lifts the slowdown.
  if (Object_Movement* movement = ObjectMovement()) movement->SetBossDebuffState(GetMovementSpeedBossDebuffValue());
  if (isOn && bossDebuff) {
    if (Emoji_Bubble* bubble = EmojiBubble()) {
      // The bubble can hide after the worker is gone, so the callback holds a handle and tests it.
      engine::Handle<Worker> self(this);
      bubble->ShowEmoji(
          bossDebuff->EmojiType(),
          [self] {
            if (self) self->OnEmojiHide();
          },
          BOSS_DEBUFF_EMOJI_SECONDS, nullptr, 10, 0.0f, 1.2f, 1.0f);
    }
    if (animation) {
      // The panic clip follows what plays now, standing or walking. Any other clip, such as a
      // working one, is left to run.
      if (animation->IsIdleAnimationPlayingNow())
        animation->PlayPanic(false);
      else if (animation->IsWalkAnimationPlayingNow())
        animation->PlayWalkPanic(false);
    }
    // Entering again restarts the full panic time; the earlier timer would otherwise end the new
    // panic too soon.
    CancelInvoke(DONE_PANIC);
    Invoke(DONE_PANIC, BOSS_DEBUFF_EMOJI_SECONDS, [this] { OnDonePanic(); });
  }
  // Runs on entering and on leaving, once the debuff lists hold their new state.
  RefreshBodyColor();
}

void Worker::OnDonePanic() {
  if (Object_Animation* animation = ObjectAnimation()) animation->PlayByCurrentState();
}

void Worker::RefreshBodyColor() {
  if (Worker_Hurt* hurt = WorkerHurt()) hurt->RefreshBodyColor();
}

void Worker::RefreshHurtState() {
  // Goes by the flag in the record and not by IsHurt(), which asks the component first.
  if (SaveData()->isHurt) RefreshBodyColor();
}

// The colour change of the group's stamina stage is what counts as tired. A wandering worker is
// not tired whatever its group's stage.
bool Worker::IsTired() const {
  const Worker_Group* group = DynamicWorkerGroup();
  return group && group->_staminaData && group->_staminaData->isColorChange && !isWanderingWorker;
}

void Worker::TiredStatusChecking() {
  // Only ever sets the mark; a rested group does not clear it here.
  if (IsTired()) SaveData()->isTire = true;
}

bool Worker::IsBuffCasterBuffed(WorkerBuffsInventory::BuffType buffType) const {
  const auto& inventory = SaveData()->workerBuffsInventory;
  using B = WorkerBuffsInventory::BuffType;
  // None asks whether either of the two caster buffs is running; any other type asks for that buff
  // alone.
  if (buffType == B::None) return inventory.GetData(B::BuffCasterSpeed) || inventory.GetData(B::BuffCasterDamage);
  return inventory.GetData(buffType) != nullptr;
}

// ---------------------------------------------------------------- order state

void Worker::StopAllWork() {
  // The walk routine is stopped first, so that it cannot order a new move while the rest is being
  // stopped. Claimed piles stay in _pickupDatas: this ends the walk to them, not the claim.
  if (_walkToDropItems) StopRoutine(_walkToDropItems);
  _walkToDropItems = {};
  // The unit counted for the broken-off walk goes back to the pile, or the pile would seem to have
  // a taker who never comes.
  ReleaseReservation();
  if (Object_Command* command = gameObject().GetComponent<Object_Command>()) command->StopAllWork();
  // A builder sent elsewhere must not go on hitting its pile from afar.
  if (WorkerHitHelper* helper = GetWorkerHitHelper()) helper->StopWorkerHit();
  if (Object_Movement* movement = gameObject().GetComponent<Object_Movement>()) movement->ForceStopMoving();
  // Idle has to be set before the clip is chosen from the state, or the old action would go on
  // playing.
  ObjectState()->CurrentState(Object_State::State::Idle);
  if (Object_Animation* animation = ObjectAnimation()) animation->PlayByCurrentState();
}

bool Worker::IsOrderFinishedWithoutMoveCheck(bool isBypassReorder) {
  // During a reorder each worker counts as finished, unless the caller asks for the real state.
  if (Scene_Modes::isReorderNow && !isBypassReorder) return true;
  Worker_Hurt* hurt = WorkerHurt();
  // Finished means idle, with no claimed pile, empty hands and no temporary healing still running.
  // Movement is left out on purpose of the name; IsOrderFinished() adds it.
  return ObjectState()->CurrentState() == Object_State::State::Idle && _pickupDatas.empty() &&
         ObjectInventory()->currentResources <= 0 && !(hurt && hurt->TemporaryHealTimer() > 0.0f);
}

// Stricter than the check above: a worker still walking is not finished, and the reorder mode
// makes no difference.
bool Worker::IsOrderFinished() {
  Worker_Hurt* hurt = WorkerHurt();
  Object_Movement* movement = ObjectMovement();
  return ObjectState()->CurrentState() == Object_State::State::Idle && _pickupDatas.empty() &&
         ObjectInventory()->currentResources <= 0 && !(movement && movement->IsMoving()) &&
         !(hurt && hurt->TemporaryHealTimer() > 0.0f);
}

// ---------------------------------------------------------------- wandering

void Worker::WanderingToKing(WanderingToKingCallback callback, const Deck_Data::Step& step, Worker* workers,
                             Action_Positions* actionPosition) {
  // The callback and the other worker are stored before the walk starts, because ReachTarget hands
  // them over on arrival.
  _step = step;
  _workers = engine::Handle<Worker>(workers);
  _wanderingWorkerCallback = std::move(callback);
  StartWandering(actionPosition);
}

void Worker::WanderingToNowhere(WanderingDisappearCallback callback, Action_Positions* actionPositions) {
  _wanderingWorkerDisappearCallback = std::move(callback);
  StartWandering(actionPositions);
}

void Worker::WanderingToNowhere(WanderingDisappearCallback callback, glm::vec3 position) {
  _wanderingWorkerDisappearCallback = std::move(callback);
  StartWandering(position);
}

void Worker::StartWandering(Action_Positions* actionPositions) {
  // The arrival goes through a handle, so a worker destroyed on its way is not called.
  engine::Handle<Worker> self(this);
  ObjectCommand()->Move(
      actionPositions,
      [self](Worker* w) {
        if (self) self->ReachTarget(w);
      },
      WANDERING_STOP_DISTANCE, nullptr, Object_Movement::BypassNavMesh::No, Object_Movement::AgentWarp::Yes);
}

void Worker::StartWandering(glm::vec3 position) {
  engine::Handle<Worker> self(this);
  ObjectCommand()->Move(
      position,
      [self](Worker* w) {
        if (self) self->ReachTarget(w);
      },
      WANDERING_STOP_DISTANCE, nullptr, Object_Movement::BypassNavMesh::No, Object_Movement::AgentWarp::Yes);
}

void Worker::ReachTarget(Worker* /*w*/) {
  // The worker's own fog revealer is needed only for the walk. It goes back to its pool on
  // arrival, and the handle is cleared so that a later arrival does not return it twice.
  if (Fog_Of_War_Temporary_Revealer_Container* revealer = temporaryFogOfWarRevealer.Get()) revealer->ReturnToPool();
  temporaryFogOfWarRevealer = {};
  // Taken out first: either action may start the next walk and set new ones.
  auto toKing = std::move(_wanderingWorkerCallback);
  _wanderingWorkerCallback = nullptr;
  if (toKing) toKing(this, _workers.Get());
  auto away = std::move(_wanderingWorkerDisappearCallback);
  _wanderingWorkerDisappearCallback = nullptr;
  if (away) away(this);
}

void Worker::InstantSpawn(glm::vec3 position) {
  transform().SetPosition(position);
  // The agent is moved along with the transform, so that both start from the same place.
  if (auto* agent = gameObject().GetComponent<engine::nav::NavMeshAgent>()) agent->Warp(position);
}

// ---------------------------------------------------------------- battle return

// The group's request bubble is remembered and hidden here once the group hover keeps that flag.
void Worker::AboutToRespawnFromAutoBattler() {}

void Worker::ForceResumeLastWork(glm::vec3 /*oldPosition*/, bool isFromBuyIap) {
  if (BouncyAttack* bump = GetBouncyAttack()) bump->ForceStop();
  // Read once, before the redelivery, since it decides both that walk and the branch below.
  const bool isEmpty = ObjectInventory()->currentResources <= 0;
  // Goods still in hand are brought in first; the group is told about the job only after that walk
  // is ordered.
  if (!isEmpty) ReDelivery();
  Worker_Group* group = DynamicWorkerGroup();
  if (!group) return;
  if (isFromBuyIap) {
    group->IsJobDone(this, false, true, true);
  } else if (isEmpty && !group->IsJobDone()) {
    // Empty hands and an unfinished job lead here. A worker that still carries goods goes to the
    // last branch, where the group checks whether it can take an order.
    group->IsJobDone(this, false, true, false);
  } else {
    // The walk back to a remembered request bubble comes with the group hover.
    group->CheckIsReadyToOrder(false, false, nullptr);
  }
}

void Worker::GoToSleep() {
  Worker_Group* group = DynamicWorkerGroup();
  King_Idle_Positions* spots = group ? group->IdlePositions() : nullptr;
  // Without a group or idle places the worker stays where it is.
  if (!spots) return;
  ObjectCommand()->Move(spots, nullptr, WANDERING_STOP_DISTANCE, nullptr, Object_Movement::BypassNavMesh::No,
                        Object_Movement::AgentWarp::Yes);
}

// Shows the group's request bubble again once the group hover keeps it.
void Worker::OnForceResumeLastWorkMoved(Worker* /*worker*/) {}

// ---------------------------------------------------------------- virtual slots

bool Worker::IsEnableAble() const {
  // Saved buffs keep the worker updating even when the base object would not need it, since their
  // timers run in OnUpdate().
  return Base_Object::IsEnableAble() || !SaveData()->workerBuffsInventory.datas.empty();
}

void Worker::OnUpdate() {
  Base_Object::OnUpdate();
  auto& inventory = SaveData()->workerBuffsInventory;
  if (inventory.datas.empty()) return;
  // Saved buffs may not know their worker yet; they are bound on the first update, before their
  // time moves on.
  if (!inventory.TheWorker()) inventory.Setup(this);
  inventory.Update(Game_Clock::Delta());
}

void Worker::OnBuffTimeOut(WorkerBuffsInventory::BuffType /*buffType*/) {
  // While the other caster buff still runs, the visual stays on; it goes off only with the last of
  // the two.
  if (IsBuffCasterBuffed(WorkerBuffsInventory::BuffType::None)) return;
  ++buffCasterVisualOffCount;
  isBuffCasterVisualActive = false;
  if (WorkerBuffCasterBuff* visual = gameObject().GetComponent<WorkerBuffCasterBuff>()) visual->ForceSetActive(false);
  RefreshBodyColor();
}

void Worker::OnBuffDone() {
  Base_Object::OnBuffDone();
  RefreshBodyColor();
}

// ---------------------------------------------------------------- pickups

glm::vec3 Worker::GetUnloadPosition() const {
  // A boss piece goes to the museum when a place for it is known; the king is not asked for at all
  // then.
  if (auto museum = BossPieceDeliveryPosition()) return *museum;
  King* king = King::Instance.Get();
  if (!king) return glm::vec3(0.0f);
  const Game_Settings* settings = GameSettings();
  // Without settings the distance is 0, and the first point tried, the king's own place, is taken.
  const float dropOffDistance = settings ? settings->dropOffDistance : 0.0f;
  const glm::vec3 k = king->transform().Position();
  const glm::vec3 w = transform().Position();
  // From the worker's own place toward the king in steps of 1 % of the way; the last point at
  // least dropOffDistance from the king is where it hands in.
  for (int step = 100; step > 0; --step) {
    // The search starts at the king and steps back toward the worker. With the worker 10 away and
    // a distance of 2.5, the point at 75 % is the first one far enough.
    float t = static_cast<float>(step) / 100.0f;
    glm::vec3 p = w + std::clamp(t, 0.0f, 1.0f) * (k - w);
    if (glm::distance(p, k) >= dropOffDistance) return p;
  }
  return glm::vec3(0.0f);
}

// ---- claiming ----

void Worker::OnResourceDropped(Object_Resources* objectResource, bool) {
  ResourceDropController* controller = ResourceDropController::Instance.Get();
  if (!controller) return;
  // Only the first pile breaks off the present work. With piles already queued the worker is on a
  // pickup round, which must go on.
  if (_pickupDatas.empty()) StopAllWork();
  // The registry's unclaimed piles of the node, in order, read in place: a stage drop lays
  // up to seven piles and tells the worker of each. Claiming never changes the registry.
  for (const auto& data : controller->Datas())
    if (!data->worker && objectResource && data->objectResource.Raw() == objectResource && data->objectResource) {
      // Marked as taken before the pile is queued, so that no other worker's pass over the
      // registry picks it as well.
      data->worker = this;
      AddPickUpNode(data);
    }
  // The group is noted as having had a drop even when no pile was left for this worker to claim.
  if (Worker_Group* group = DynamicWorkerGroup()) WorkerGroupHadDrop::Register(group);
}

void Worker::OnMainDropLaid(int piles) {
  // A gathering job may make only so many piles; a last stage may take it below 0.
  const bool isGathering = classes == worker_group::Classes::Miner || classes == worker_group::Classes::Woodcutter ||
                           classes == worker_group::Classes::Harvester;
  // RepeatCurrentWork() later passes this balance to the command. With 2 left and 3 piles laid it
  // stands at -1.
  if (Worker_Group* group = DynamicWorkerGroup(); group && isGathering) group->dropLeft -= piles;
}

void Worker::OnBeastDropped(Beast* beast, Worker* worker, bool) {
  ResourceDropController* controller = ResourceDropController::Instance.Get();
  // The hook names the worker a second time, and a call meant for another one is ignored.
  if (worker != this || !controller) return;
  if (_pickupDatas.empty()) StopAllWork();
  // Claims as OnResourceDropped does, but matches the pile by its beast.
  for (const auto& data : controller->Datas())
    if (!data->worker && beast && data->beast == beast) {
      data->worker = this;
      AddPickUpNode(data);
    }
  if (Worker_Group* group = DynamicWorkerGroup()) WorkerGroupHadDrop::Register(group);
}

void Worker::AddPickUpNode(const ResourceDropController::DataPtr& data) {
  if (!data) return;
  // Only a pile added to an empty queue starts a walk. Later ones wait until OnReachDroppedItems
  // or Delivery asks for the next.
  const bool wasEmpty = _pickupDatas.empty();
  _pickupDatas.push_back(data);
  if (wasEmpty) WalkToDropItems();
}

// Takes the pile off the queue only; a walk already on its way there is not stopped.
void Worker::RemovePickUpNode(const ResourceDropController::DataPtr& data) { std::erase(_pickupDatas, data); }

void Worker::CheckPickUpStatus() {
  // Runs from the back, so that erasing an entry does not shift the ones still to be checked.
  for (std::size_t i = _pickupDatas.size(); i-- > 0;) {
    const auto& data = _pickupDatas[i];
    // An empty pile stays queued while some worker is still listed as walking to it.
    if (!data || (data->IsResourceEmpty() && data->workers.empty())) _pickupDatas.erase(_pickupDatas.begin() + i);
  }
}

// ---- the walk to a pile ----

void Worker::PileReservation::GiveBack() {
  // The armed flag lets the unit go back once at most, however often this is called. Arrival
  // disarms it, because the unit is then really taken.
  if (!armed) return;
  armed = false;
  if (!data) return;
  // Kept at 0 or above, so a count reset in the meantime cannot turn negative.
  data->pickupAmount = std::max(data->pickupAmount - 1, 0);
  // Entries are compared by raw pointer, which does not ask whether the worker still exists.
  Worker* w = worker.Raw();
  auto& on = data->workers;
  on.erase(std::remove_if(on.begin(), on.end(), [&](const engine::Handle<Worker>& h) { return h.Raw() == w; }),
           on.end());
}

void Worker::ReleaseReservation() {
  // The worker only watches the reservation; the walk routine and its arrival callback own it. If
  // they are gone, there is nothing left to give back.
  if (auto reservation = _reservation.lock()) reservation->GiveBack();
  _reservation.reset();
}

bool Worker::IsWalkingToDropItems() const { return _walkToDropItems && IsRunning(_walkToDropItems); }

void Worker::WalkToDropItems() {
  // The old walk and its unit go before a new one is made, or one worker would hold two units.
  if (_walkToDropItems) StopRoutine(_walkToDropItems);
  _walkToDropItems = {};
  ReleaseReservation();
  // An inactive worker starts no walk, but its queue stays as it is.
  if (!gameObject().ActiveInHierarchy()) return;
  _walkToDropItems = StartRoutine(WalkToDropItemsRoutine());
}

engine::Routine Worker::WalkToDropItemsRoutine() {
  if (_pickupDatas.empty()) co_return;
  _pickupData = _pickupDatas.front();
  // A copy of its own, because _pickupData can change while the routine waits.
  ResourceDropController::DataPtr data = _pickupData;
  // Reserved before any wait, so that no other worker counts on this unit meanwhile; the
  // reservation goes with the walk and comes back if the walk ends short of the pile.
  auto reservation = std::make_shared<PileReservation>();
  reservation->data = data;
  reservation->worker = this;
  auto& on = data->workers;
  // The worker is listed once per pile, even if a former walk left its entry, while the count
  // below rises with each walk.
  if (std::none_of(on.begin(), on.end(), [&](const engine::Handle<Worker>& h) { return h.Raw() == this; }))
    on.emplace_back(this);
  data->pickupAmount += 1;
  _reservation = reservation;

  // Waits until the drop has come to rest, since its landing place is the goal of the walk. A drop
  // that vanishes ends the wait too.
  while (data->resourceDrop && data->resourceDrop->DropState() != Resources_Drop::State::Idle)
    co_await engine::WaitFrame{};
  // A hunter still fighting leaves the drops to the end of its group's job.
  if (IsHuntStillOn()) co_return;

  engine::Handle<Worker> self(this);
  // Tells OnOrderMove() that this order is the pile walk's own. Without the flag the walk would
  // stop itself and give its unit back.
  _isOrderingPileWalk = true;
  ObjectCommand()->Move(
      data->droppedPosition,
      [self, reservation](Worker* arrived) {
        // Disarmed before the pickup, even if the worker is gone, so that the unit stays counted
        // as taken.
        reservation->armed = false;
        if (self) self->OnReachDroppedItems(arrived);
      },
      PICKUP_STOP_DISTANCE, nullptr, Object_Movement::BypassNavMesh::No, Object_Movement::AgentWarp::Yes);
  _isOrderingPileWalk = false;
}

void Worker::OnOrderMove() {
  // Any other move order replaces the pile walk, so the routine ends and the unit goes back.
  if (_isOrderingPileWalk) return;
  if (_walkToDropItems) StopRoutine(_walkToDropItems);
  _walkToDropItems = {};
  ReleaseReservation();
}

// ---- at the pile ----

void Worker::OnReachDroppedItems(Worker*) {
  // Forgets the reservation without giving it back: pickupAmount keeps counting this unit as
  // taken.
  _reservation.reset();
  // The pile is held locally, as the walks started further down may replace _pickupData.
  ResourceDropController::DataPtr data = _pickupData;
  if (!data) return;
  auto& on = data->workers;
  // Done before the counts below, which treat the listed workers as still on their way.
  on.erase(std::remove_if(on.begin(), on.end(), [&](const engine::Handle<Worker>& h) { return h.Raw() == this; }),
           on.end());
  Resources_Drop* drop = data->resourceDrop.Get();
  if (engine::GameObject* bonus = data->BonusDropObject())
    if (Object_Plate* plate = ObjectPlate())
      if (engine::GameObject* plateObject = plate->PlateObject()) {
        // The bonus object rides on the plate with its own offset and scale reset, until
        // TransferDelivery returns it to its pool.
        bonus->SetParent(plateObject, false);
        bonus->transform().SetLocalPosition(glm::vec3(0.0f));
        bonus->transform().SetLocalScale(glm::vec3(1.0f));
      }
  const Resources_Drop_Data* record = drop ? drop->ResourcesDropData() : nullptr;
  if (data->quantity > 1 && drop) {
    // A chest is not counted down in units, so it shows no "-1".
    const bool isChest = record && (record->drop_Type == Resources_Drop_Data::Drop_Type::dungeonChest ||
                                    record->drop_Type == Resources_Drop_Data::Drop_Type::bossChest);
    if (!isChest && Unload_Pop_Up::Instance) {
      const std::string key = data->GetSprite();
      Unload_Pop_Up::Instance->ShowWorldPopUp(
          drop->transform().Position() + PICKUP_POP_UP_OFFSET, "-1",
          key.empty() ? nullptr : std::make_shared<engine::Sprite>(engine::Sprite{key, key}), POP_UP_TIMER);
    }
    // Shows what still lies there: units reserved by workers on their way are added back. With 5
    // in all, 2 still walking and 3 reserved, it reads 5 + 2 - 3 = 4.
    drop->RefreshBubble(data->quantity + static_cast<int>(data->workers.size()) - data->pickupAmount);
  }
  if (data->IsResourceEmpty()) {
    // The empty pile is hidden only when no other worker is still walking to it.
    if (drop && data->workers.empty()) drop->gameObject().SetActive(false);
    if (ResourceDropController* controller = ResourceDropController::Instance.Get()) controller->Picked(data.get());
    _pickupDatas.erase(std::remove(_pickupDatas.begin(), _pickupDatas.end(), data), _pickupDatas.end());
  }
  ShowCarriedOnPlate(*data);
  if (record) {
    // One unit is taken per visit, whatever the pile holds.
    ObjectInventory()->StoreResource(1, record->currency_Type);
    // Remembered for TransferDelivery, which needs the type after the pile may have been cleaned
    // up.
    _lastDropType = record->drop_Type;
  }
  // Full hands go to the unload point first; the rest of the queue waits for Delivery.
  if (ObjectInventory()->IsInventoryFull()) {
    WalkToUnloadPosition();
    return;
  }
  CheckPickUpStatus();
  if (_pickupDatas.empty())
    OnHandsFree();
  else
    WalkToDropItems();
}

void Worker::ShowCarriedOnPlate(const ResourceDropController::Data& data) {
  Object_Plate* plate = ObjectPlate();
  const Resources_Drop* drop = data.resourceDrop.Get();
  if (!plate || !drop) return;
  const float s = drop->PlateScale();
  plate->TurnOn(nullptr, glm::vec3(s), workerData ? workerData->xPlatePosition : 0.0f, PLATE_HEIGHT_OFFSET);
  plate->Parse(drop->ResourcesDropData());
}

void Worker::WalkToUnloadPosition() {
  const glm::vec3 unload = GetUnloadPosition();
  // Has to come before the move order, since it force-stops movement and would cancel the new
  // walk.
  StopAllWork();
  engine::Handle<Worker> self(this);
  ObjectCommand()->Move(
      unload,
      [self](Worker* arrived) {
        if (self) self->Delivery(arrived);
      },
      PICKUP_STOP_DISTANCE, nullptr, Object_Movement::BypassNavMesh::No, Object_Movement::AgentWarp::Yes);
}

void Worker::OnHandsFree() {
  // A pile the group can pass on goes first; only without one does the worker return to its job.
  Worker_Group* group = DynamicWorkerGroup();
  if (ResourceDropController::DataPtr other = group ? group->StealOtherPickUp(this) : nullptr)
    AddPickUpNode(other);
  else
    RepeatCurrentWork();
}

// ---- at the unload point ----

void Worker::Delivery(Worker*) {
  // Taken off the queue here, because TransferDelivery clears _pickupData for an empty pile and
  // the match would be lost.
  if (_pickupData && _pickupData->IsResourceEmpty())
    _pickupDatas.erase(std::remove(_pickupDatas.begin(), _pickupDatas.end(), _pickupData), _pickupDatas.end());
  if (SFX_Controller::Instance) SFX_Controller::Instance->PlayThrowItemToPiles(transform().Position());
  // Passing false keeps the other claimed piles, which the code below goes on with.
  TransferDelivery(false);
  CheckPickUpStatus();
  if (!_pickupDatas.empty()) {
    WalkToDropItems();
    return;
  }
  // An explorer on its own has nothing more to do once its last pickup is in.
  if (!DynamicWorkerGroup())
    if (Worker_Explorer* explorer =
            worker_Explorer ? worker_Explorer.Get() : gameObject().GetComponent<Worker_Explorer>()) {
      // Reached only with an empty queue and no group; a worker without the explorer component
      // goes on to OnHandsFree().
      explorer->OnCompleteWorking();
      return;
    }
  OnHandsFree();
}

namespace {
using DropType = Resources_Drop_Data::Drop_Type;

bool IsChest(DropType type) { return type == DropType::dungeonChest || type == DropType::bossChest; }

// Each kind of drop goes back to its own pool: single drops, piles without a bubble, and piles
// with one. If that pool does not exist, the object is left as it is.
void ReturnToPool(Resources_Drop& drop) {
  engine::GameObject* object = &drop.gameObject();
  if (!drop.IsUsingPile()) {
    if (ResourceDropPooling::Instance) ResourceDropPooling::Instance->Return(object);
  } else if (drop.IsUsingPileNoBubble()) {
    if (ResourceDropPileNoBubblePooling::Instance) ResourceDropPileNoBubblePooling::Instance->Return(object);
  } else if (ResourceDropPilePooling::Instance) {
    ResourceDropPilePooling::Instance->Return(object);
  }
}
}  // namespace

void Worker::TransferDelivery(bool isClearPickupNodes) {
  // A caller that clears the claims also ends the walk under way, and its reserved unit is given
  // back before the pile is booked.
  if (isClearPickupNodes) {
    if (_walkToDropItems) StopRoutine(_walkToDropItems);
    _walkToDropItems = {};
    ReleaseReservation();
  }
  // The local copy keeps the pile usable after _pickupData is cleared further down.
  ResourceDropController::DataPtr data = _pickupData;
  // Read before the pile is forgotten: food off a beast's pile counts as hunt food delivered.
  const bool fromBeast = data && data->beast;
  if (data)
    if (engine::GameObject* bonus = data->BonusDropObject(); bonus && BonusDropParticlePooling::Instance) {
      BonusDropParticlePooling::Instance->Return(bonus);
      // Cleared after the return, so that the next delivery from the same pile does not hand the
      // object back again.
      data->BonusDropObject(nullptr);
    }
  if (Object_Plate* plate = ObjectPlate()) plate->TurnOff();

  Save* save = SaveStatic::Save();
  Save::Data* world = save ? save->GetWorldData(-1) : nullptr;
  // Null without a loaded world, and passed on to the registry calls as such.
  FloorDropHelper* floor = world ? &world->floorDropHelper : nullptr;
  ResourceDropController* controller = ResourceDropController::Instance.Get();
  if (controller && data) {
    // A hurt carrier hands in its one unit: the row keeps what still lies on the pile.
    if (data->IsResourceEmpty())
      controller->Delivery(data.get(), floor);
    else
      controller->DecreaseAmount(data.get(), floor, 1);
  }
  if (data)
    if (const Resources_Drop* drop = data->resourceDrop.Get(); drop && drop->IsBossPiece() && save)
      save->bossPieceInventory.Deliveried(drop->BossPieceData()->uid);
  // Only an empty pile is let go. One with units left stays in _pickupData, as more may be fetched
  // from it.
  if (data && data->IsResourceEmpty()) {
    // With others still on their way the pile object is not pooled yet, so they do not arrive at
    // something already reused.
    if (data->workers.empty()) {
      if (Resources_Drop* drop = data->resourceDrop.Get()) ReturnToPool(*drop);
      data->CleanUp();
    }
    _pickupData.reset();
  }

  Object_Inventory* stock = ObjectInventory();
  if (stock->currentResources > 0) {
    // Read before Delivery() hands the stock over, as the pop-up and the booking below both need
    // it.
    const CurrencyType currency = stock->currency_Type;
    const int amount = stock->Delivery();
    const Scriptable_Object_Holder* holder = Scriptable_Object_Holder::Instance.Get();
    const Resources_Data* resource =
        holder && holder->GameDatabase ? holder->GameDatabase->GetResourcesDataByCurrencyType(currency) : nullptr;
    // The pop-up is only for show: goods are booked below even when the icon data, the king or the
    // pop-up is missing.
    if (resource && !IsChest(_lastDropType) && Unload_Pop_Up::Instance && King::Instance)
      Unload_Pop_Up::Instance->ShowWorldPopUp(
          King::Instance->transform().Position() + UNLOAD_POP_UP_OFFSET, "+" + std::to_string(amount),
          resource->GetIcon(save ? save->currentWorld : 0, icon_element::IconWeight::icon), POP_UP_TIMER);
    if (world) {
      world->inventory.FloorStore(amount, currency);
      // Only food from a beast's pile counts toward the hunt, and food out of a chest does not.
      if (fromBeast && currency == CurrencyType::Food && !IsChest(_lastDropType))
        ResourceDropController::huntFoodDelivered = ResourceDropController::huntFoodDelivered.Get() + amount;
      // Goes up by 1 per delivery, whatever the amount; a drop type without a counter is skipped.
      if (int* counter = Resources_Drop::PileCounterOf(world->save_Piles, _lastDropType)) *counter += 1;
    }
  }
  if (isClearPickupNodes) {
    // Piles this worker claimed and never reached go back to the registry's unclaimed ones.
    for (const auto& claimed : _pickupDatas)
      if (claimed && claimed->worker.Raw() == this) claimed->worker.Reset();
    _pickupDatas = {};
    // Also lets go of a pile that still holds units, which the empty-pile case above leaves in
    // place.
    _pickupData.reset();
  }
}

void Worker::ReDelivery() {
  WalkToUnloadPosition();
  // Shown after the walk is ordered, and only while the pile object exists, since its scale and
  // data come from there.
  if (_pickupData && _pickupData->resourceDrop) ShowCarriedOnPlate(*_pickupData);
}

void Worker::RepeatCurrentWork() {
  const Worker_Group* group = DynamicWorkerGroup();
  const Worker_Group_Work_Holder* holder = group ? group->_workerGroupWorkHolder.Get() : nullptr;
  // The work holder's answer counts when there is one, and the group's own flag only without it.
  const bool isCleaning = holder ? holder->IsCleaning() : group && group->IsCleaning();
  // A hunter's order lives on its fighting body's command.
  WorkerSense::FightingBody* body = worker_Hunter ? WorkerSense::FightingBodyOf(*this) : nullptr;
  Base_Object* unit = body ? &body->BodyUnit() : this;
  // A worker without a group repeats its order with no cleaning and 0 drops left.
  unit->ObjectCommand()->RepeatCurrentWork(Classes(), isCleaning, group ? group->dropLeft : 0);
}

void Worker::TryToStealOtherPickUpWork(bool isReturnToIdlePositionIfFailedToSteal) {
  Worker_Group* group = DynamicWorkerGroup();
  if (!group) return;
  // Only a worker with a group can take over a pile; queueing it on an empty list starts the walk
  // at once.
  if (ResourceDropController::DataPtr other = group->StealOtherPickUp(this)) {
    AddPickUpNode(other);
    return;
  }
  // The caller chooses whether a failed try leaves the worker standing or sends it to the group's
  // idle place.
  if (!isReturnToIdlePositionIfFailedToSteal) return;
  if (Action_Positions* idle = group->IdlePositions())
    ObjectCommand()->Move(idle->transform().Position(), nullptr, PICKUP_STOP_DISTANCE, nullptr,
                          Object_Movement::BypassNavMesh::No, Object_Movement::AgentWarp::Yes);
}

}  // namespace thornveil
