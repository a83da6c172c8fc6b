/*
 * Runs the visits of five reusable recruits: a normal pair, a merchant pair and an explorer.
 * Events for world start, worker count, completed trade and expired stay lead to Spawn or MoveOut.
 * Spawn checks each kind's flag and conditions, stands the recruit at a random point with Arrive,
 * and once assets are loaded dresses it and sends it off with WalkToSpot; the arrival callback
 * then shows the bubble. Hide and MoveOut give the spot near the king back, and clearing the
 * kind's flag lets a later Spawn bring it again. Random draws in these steps run inside OwnDraws.
 */
#include "game/king/NewWorkerController.hpp"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/core/Random.hpp"
#include "engine/log/Log.hpp"
#include "game/autobattler/AutoBattlerData_Types.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/data/SettingConst.hpp"
#include "game/foundation/AddressableLoading.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/foundation/TimerUpdate.hpp"
#include "game/king/CalculateNewWorkerClass.hpp"
#include "game/king/King.hpp"
#include "game/king/NewWorker.hpp"
#include "game/presentation/tutorial/HintTutorial.hpp"
#include "game/presentation/effects/State_Change_Particle_Pooling.hpp"
#include "game/presentation/tutorial/Tutorial.hpp"
#include "game/units/Object_Animation.hpp"
#include "game/units/Object_Command.hpp"
#include "game/units/Object_Facing.hpp"
#include "game/units/Object_Movement.hpp"
#include "game/units/Worker_Data.hpp"
#include "game/world/CalculateDistance.hpp"
#include "game/world/Fog_Of_War_Temporary_Revealer_Ultilities.hpp"
#include "game/world/King_Wandering_Worker_Positions.hpp"
#include "game/world/World_Controller.hpp"

namespace thornveil {

namespace {

using C = worker_group::Classes;
using S = worker_group::SubClasses;
using T = NewWorkerClasses::Type;
using HintType = hint_tutorial::HintType;

Scriptable_Object_Holder* Holder() { return Scriptable_Object_Holder::Instance.Get(); }
Save::Data* WorldData() {
  Scriptable_Object_Holder* h = Holder();
  return h ? h->SaveData() : nullptr;
}
const Game_Database* Database() {
  Scriptable_Object_Holder* h = Holder();
  return h && h->GameDatabase ? h->GameDatabase.get() : nullptr;
}
const GameSettingData* Settings() {
  Scriptable_Object_Holder* h = Holder();
  return h && h->GameSetting ? &h->GameSetting->gameSettingData : nullptr;
}
int WorkerCount() {
  Save::Data* d = WorldData();
  return d ? d->save_Workers.GetWorkerCount() : 0;
}
bool IsHintDone(HintType type) {
  Save* s = SaveStatic::Save();
  if (!s) return true;
  const auto& done = s->hintTutorialInventory.doneHintTypes;
  return std::find(done.begin(), done.end(), type) != done.end();
}
std::string Describe(const engine::Handle<NewWorker>& w) { return w ? w->gameObject().Name() : std::string("null"); }
void Puff(NewWorker& recruit) {
  if (auto* puff = State_Change_Particle_Pooling::Instance.Get()) puff->Spawn(recruit.transform().Position(), 1.0f);
}
// A null controller keeps the animation the recruit already has, while the movement is still set
// up. Object_Movement is added only when missing, so a recruit reused for a later visit does not
// stack components.
void Dress(NewWorker& recruit, engine::AnimatorControllerPtr controller) {
  if (Object_Animation* animation = recruit.ObjectAnimation(); animation && controller) animation->Setup(controller);
  Object_Movement* movement = recruit.gameObject().GetComponent<Object_Movement>();
  if (!movement) movement = recruit.gameObject().AddComponent<Object_Movement>();
  if (const GameSettingData* s = Settings()) movement->moveSpeed = s->workerBaseSpeed;
}
const char* TradeName(NewWorkerPanel::TradeType t) {
  switch (t) {
    case NewWorkerPanel::TradeType::Normal:
      return "Normal";
    case NewWorkerPanel::TradeType::Special:
      return "Special";
    case NewWorkerPanel::TradeType::Explorer:
      return "Explorer";
    default:
      return "None";
  }
}
void SetBubble(NewWorker& recruit, bool shown) {
  if (engine::GameObject* bubble = recruit.BubbleObject()) bubble->SetActive(shown);
}

}  // namespace

// Only the outermost guard swaps the sequences. Spawn holds one, and if the load callback runs at
// once, WalkToSpot makes another; a second swap would reload draws_ from before Spawn's rolls and
// repeat them.
NewWorkerController::OwnDraws::OwnDraws(NewWorkerController& controller) : controller_(controller) {
  outermost_ = controller_.drawDepth_++ == 0;
  if (!outermost_) return;
  village_ = engine::Random::GetState();
  engine::Random::SetState(controller_.draws_);
}

// Saves where the recruits' sequence stopped before putting the village's back; in the other order
// draws_ would take over the village's state.
NewWorkerController::OwnDraws::~OwnDraws() {
  --controller_.drawDepth_;
  if (!outermost_) return;
  controller_.draws_ = engine::Random::GetState();
  engine::Random::SetState(village_);
}

void NewWorkerController::Awake() {
  Instance.Claim(this);
  // Seeded from the village's sequence without drawing from it, so a run's seed still decides
  // the recruits and the village sees no draw taken.
  draws_ = engine::Random::GetState();
  constexpr std::uint32_t MIX[4] = {0x9e3779b9u, 0x85ebca6bu, 0xc2b2ae35u, 0x27d4eb2fu};
  // Without the mixing the recruits would replay the very numbers the village is about to draw.
  for (std::size_t i = 0; i < draws_.s.size(); ++i) draws_.s[i] ^= MIX[i];
  // An all-zero state makes xorshift-type generators return zero forever, so one word is forced to
  // 1.
  if (draws_.s[0] == 0 && draws_.s[1] == 0 && draws_.s[2] == 0 && draws_.s[3] == 0) draws_.s[0] = 1;
  subs_ += World_Controller::onZoneSpawnDone().Subscribe([this] { OnGameStarted(); });
  subs_ += King::onWorkerCapacityChange.Subscribe([this] { OnWorkerAmountChanged(); });
  subs_ += NewWorkerPanel::onSuccessTrade.Subscribe([this](TradeType t) { OnNewWorkerHired(t); });
  subs_ += NewWorker::onTimeOut.Subscribe([this](TradeType t) { MoveOut(t); });
}

void NewWorkerController::OnDestroy() { subs_.Clear(); }

void NewWorkerController::OnGameStarted() {
  // Before the tutorial is done Spawn returns at once, so the pending flag makes Update repeat the
  // call later; with the tutorial done the flag stays false and Spawn runs now.
  _isStartPending = !Tutorial::isDone.Get();
  Spawn(true, TradeType::None);
}

void NewWorkerController::Update() {
  if (_isStartPending && Tutorial::isDone.Get()) {
    _isStartPending = false;
    Spawn(true, TradeType::None);
  }
  Save::Data* d = WorldData();
  // A cooldown already at 0 stops here, so the step below that reaches 0 brings the merchant back
  // once, not on each frame.
  if (!d || d->specialUnitCooldown <= 0.0f) return;
  d->specialUnitCooldown = TimerUpdate::Update(d->specialUnitCooldown, 1.0f);
  if (d->specialUnitCooldown <= 0.0f) Spawn(false, TradeType::Special);
}

// Spawn itself checks the thresholds and the spawned flags, so this may run at any count and
// leaves a merchant or explorer already present alone.
void NewWorkerController::OnWorkerAmountChanged() {
  Spawn(false, TradeType::Special);
  Spawn(false, TradeType::Explorer);
}

glm::vec3 NewWorkerController::StartPoint() {
  return CalculateDistance::GetBasicRandomPosition().value_or(SettingConst::DefaultErrorPosition());
}

void NewWorkerController::Arrive(NewWorker& recruit, TradeType type, glm::vec3 at) {
  recruit.SetTradeType(type);
  recruit.transform().SetPosition(at);
  SetBubble(recruit, false);
  if (engine::GameObject* decoration = recruit.SpecialBubbleObject()) decoration->SetActive(false);
  recruit.gameObject().SetActive(true);
  Puff(recruit);
  Fog_Of_War_Temporary_Revealer_Ultilities::TurnOn(&recruit.gameObject(), true, 0.0f, false);
}

void NewWorkerController::WalkToSpot(NewWorker& recruit, std::function<void()> onArrive,
                                     std::optional<glm::vec3> offset) {
  const OwnDraws draws(*this);
  int slot = 0;
  for (std::size_t i = 0; i < _newWorkers.size(); ++i)
    if (_newWorkers[i].Get() == &recruit) slot = static_cast<int>(i);
  glm::vec3 target;
  if (offset) {
    // The right-hand job seeker stands beside the left one's spot.
    const auto& leftSpot = spots_[LeftSideNormal];
    // The left recruit has to be sent first, since its spot is read here. The right one stores no
    // spot of its own, so Hide has nothing to return for it. With no left spot the controller's
    // own position is the base.
    target = leftSpot.value_or(transform().Position()) + *offset;
  } else {
    King* king = King::Instance.Get();
    King_Wandering_Worker_Positions* spots = king ? king->king_Wandering_Worker_Positions.Get() : nullptr;
    std::optional<glm::vec3> spot = spots ? spots->GetUnusedPosition() : std::nullopt;
    // The taken spot is remembered under the recruit's slot so that Hide or MoveOut can return it.
    // An empty result is stored too, and the recruit then walks to the king himself, or to the
    // controller when there is no king.
    spots_[static_cast<std::size_t>(slot)] = spot;
    target = spot.value_or(king ? king->transform().Position() : transform().Position());
  }
  Object_Command* command = recruit.ObjectCommand();
  if (!command) return;
  command->Move(
      target,
      [arrive = std::move(onArrive)](Worker*) {
        // The right-hand job seeker passes no callback, and calling an empty std::function throws.
        if (arrive) arrive();
      },
      STOP_DISTANCE, nullptr, Object_Movement::BypassNavMesh::No, Object_Movement::AgentWarp::Yes);
}

void NewWorkerController::Hide(NewWorker* recruit) {
  if (!recruit) return;
  for (std::size_t i = 0; i < _newWorkers.size(); ++i)
    if (_newWorkers[i].Get() == recruit && spots_[i]) {
      if (King* king = King::Instance.Get())
        if (auto* spots = king->king_Wandering_Worker_Positions.Get()) spots->Return(*spots_[i]);
      // Cleared after the return so a second Hide cannot give back the same spot, which another
      // recruit may hold by then.
      spots_[i].reset();
    }
  recruit->gameObject().SetActive(false);
}

// isBoth asks for the normal pair and the merchant together; otherwise tradeType picks between
// them. The spawned flag of each kind keeps a repeated call from restarting a recruit already
// here.
void NewWorkerController::Spawn(bool isBoth, TradeType tradeType) {
  if (!Tutorial::isDone.Get()) return;
  const OwnDraws draws(*this);
  CalculateNewWorkerClass* calc = CalculateNewWorkerClass::Instance.Get();
  if (!calc) {
    engine::Log::Warning("calculateNewWorker was null");
    return;
  }
  AddressableLoading* loading = AddressableLoading::Instance.Get();
  if (!loading) {
    engine::Log::Warning("addressableLoading was null");
    return;
  }
  // One empty handle stops the spawn of all kinds, even of a kind whose own recruit is set; the
  // explorer's step below relies on this and uses its recruit without a null check.
  for (const auto& w : _newWorkers)
    if (!w) {
      engine::Log::Warning("Please fill inspector | LeftSideNormalWorker:" + Describe(_newWorkers[0]) +
                           " | RightSideNormalWorker:" + Describe(_newWorkers[1]) + " | LeftSideSpecialWorker:" +
                           Describe(_newWorkers[2]) + " | RightSideSpecialWorker:" + Describe(_newWorkers[3]) +
                           " | ExplorerWorker:" + Describe(_newWorkers[4]));
      return;
    }
  Save* save = SaveStatic::Save();
  Save::Data* d = WorldData();
  const Game_Database* db = Database();
  const GameSettingData* settings = Settings();
  if (!save || !d || !db || !settings) return;
  const int count = WorkerCount();

  const glm::vec3 start = StartPoint();
  // The right recruit's place is 1 to either side and 0.5 to 1 forward or back from the left
  // one's, so the two are about 1.12 to 1.41 apart. These rolls are made even when no pair is
  // spawned, so moving them changes the recruits' later draws.
  const float dx = engine::Random::Value() < 0.5f ? 1.0f : -1.0f;
  const float dz = engine::Random::Range(0.5f, 1.0f) * (engine::Random::Value() < 0.5f ? 1.0f : -1.0f);
  const glm::vec3 offset{dx, 0.0f, dz};

  if ((tradeType == TradeType::Normal || isBoth) && !_isNormalWorkerSpawned) {
    _isNormalWorkerSpawned = true;
    calc->Calculate(false);
    calc->CalculateNewWorkerCost();
    const C leftClass = calc->WorkerClassLeftSide;
    const C rightClass = calc->WorkerClassRightSide;
    NewWorker* left = leftClass != C::Null ? LeftSideNormalWorker() : nullptr;
    NewWorker* right = rightClass != C::Null ? RightSideNormalWorker() : nullptr;
    if (left) Arrive(*left, TradeType::Normal, start);
    if (right) Arrive(*right, TradeType::Normal, start + offset);
    // The load can finish after this call, so the callback holds handles and looks each recruit up
    // again; an empty one is skipped.
    engine::Handle<NewWorker> leftHandle = left, rightHandle = right;
    loading->WaitForLoad([this, leftHandle, rightHandle, leftClass, rightClass, offset, db] {
      if (NewWorker* l = leftHandle.Get()) {
        const Worker_Data* data = db->GetWorkerByType(leftClass, S::None);
        Dress(*l, data ? data->GetAnimatorController() : nullptr);
        WalkToSpot(*l, [this] { OnMoved(nullptr); });
      }
      if (NewWorker* r = rightHandle.Get()) {
        const Worker_Data* data = db->GetWorkerByType(rightClass, S::None);
        Dress(*r, data ? data->GetAnimatorController() : nullptr);
        WalkToSpot(*r, nullptr, offset);
      }
    });
  }

  if (!_isSpecialWorkerSpawned && (isBoth || tradeType == TradeType::Special) &&
      count >= settings->workerAmountRequiredToUnlockSpecialGachapon) {
    _isSpecialWorkerSpawned = true;
    // While this flag is false the offer is fixed to DinoEgg1 with no second choice, over whatever
    // was stored.
    if (!save->isFreeSpecialHiringBoard) {
      d->leftClassSpecial = T::DinoEgg1;
      d->rightClassSpecial = T::None;
    } else if (d->leftClassSpecial == T::None) {
      // A stored left offer is kept, so a merchant that comes back with it brings the same
      // choices; only None is drawn anew. The left goes first because the right must differ from
      // it.
      d->leftClassSpecial = NewWorkerClasses::GetRandomSpecialRewardValue();
      d->rightClassSpecial = NewWorkerClasses::GetRandomSpecialReward(d->leftClassSpecial);
    }
    const Worker_Data* merchant = db->Merchant();
    NewWorker* recruit = LeftSideSpecialWorker();
    if (merchant && recruit) {
      Arrive(*recruit, TradeType::Special, StartPoint());
      const T offer = d->leftClassSpecial;
      engine::Handle<NewWorker> handle = recruit;
      loading->WaitForLoad([this, handle, merchant, offer] {
        NewWorker* r = handle.Get();
        if (!r) return;
        engine::AnimatorControllerPtr look;
        // The merchant takes its look from the left offer alone. Eggs match none of the three
        // tests and get the plain controller; for PetTurtle the sub-class PetStyle2 picks the
        // animator.
        if (NewWorkerClasses::IsPet(offer))
          look = merchant->GetSubClassAnimator(NewWorkerClasses::GetSubClass(offer));
        else if (NewWorkerClasses::IsHero(offer))
          look = merchant->GetAnimatorControllerHero();
        else if (NewWorkerClasses::IsAdvanced(offer))
          look = merchant->GetAnimatorControllerAdvanced();
        else
          look = merchant->GetAnimatorController();
        Dress(*r, look);
        if (Object_Facing* facing = r->ObjectFacing()) facing->IsReverseFacing(false);
        if (engine::GameObject* decoration = r->SpecialBubbleObject()) decoration->SetActive(true);
        if (engine::RectTransform* pivot = r->BubblePivot()) pivot->anchoredPosition = {0.0f, BUBBLE_PIVOT_HEIGHT};
        WalkToSpot(*r, [this] { OnSpecialMoved(nullptr); });
      });
    }
  }

  // tradeType is not tested here: any call that gets this far can bring the explorer, provided the
  // save lists no explorer workers, the count is reached and none is already here.
  if (!_isExplorerSpawned && d->explorerWorkers.datas.empty() && count >= settings->workerAmountToSpawnExplorer) {
    _isExplorerSpawned = true;
    const Worker_Data* explorer = db->GetWorkerByType(autobattler_data::Character::Explorer);
    NewWorker* recruit = ExplorerWorker();
    Arrive(*recruit, TradeType::Explorer, StartPoint());
    engine::Handle<NewWorker> handle = recruit;
    loading->WaitForLoad([this, handle, explorer] {
      NewWorker* r = handle.Get();
      if (!r) return;
      Dress(*r, explorer ? explorer->GetAnimatorController() : nullptr);
      if (Object_Facing* facing = r->ObjectFacing()) facing->IsReverseFacing(false);
      if (engine::RectTransform* pivot = r->BubblePivot()) pivot->anchoredPosition = {0.0f, BUBBLE_PIVOT_HEIGHT};
      WalkToSpot(*r, [this] { OnExplorerMoved(nullptr); });
    });
  }
}

void NewWorkerController::OnMoved(Worker*) {
  if (NewWorker* left = LeftSideNormalWorker()) SetBubble(*left, true);
}

void NewWorkerController::OnSpecialMoved(Worker*) {
  NewWorker* merchant = LeftSideSpecialWorker();
  if (!merchant) return;
  merchant->SetupTimer();
  SetBubble(*merchant, true);
  if (!IsHintDone(HintType::NewWorkerSpecialHireTap))
    if (HintTutorial* hints = HintTutorial::Instance.Get())
      if (engine::GameObject* bubble = merchant->BubbleObject())
        hints->ShowInWorld(bubble->transform().Position() + glm::vec3(1, 0, 6), HintType::NewWorkerSpecialHireTap);
}

void NewWorkerController::OnExplorerMoved(Worker*) {
  NewWorker* explorer = ExplorerWorker();
  if (!explorer) return;
  SetBubble(*explorer, true);
  if (!IsHintDone(HintType::NewWorkerExplorerHireTap))
    if (HintTutorial* hints = HintTutorial::Instance.Get())
      if (engine::GameObject* bubble = explorer->BubbleObject())
        hints->ShowInWorld(bubble->transform().Position() + glm::vec3(1, 0, 5), HintType::NewWorkerExplorerHireTap);
}

void NewWorkerController::OnNewWorkerHired(TradeType tradeType) {
  engine::Log::Info(std::string("Success trade ") + TradeName(tradeType));
  if (tradeType == TradeType::Special) {
    // The flag has to fall before the Spawn at the end, or that call would skip the kind just
    // hired.
    _isSpecialWorkerSpawned = false;
    Hide(LeftSideSpecialWorker());
    Hide(RightSideSpecialWorker());
  } else if (tradeType == TradeType::Explorer) {
    _isExplorerSpawned = false;
    Hide(ExplorerWorker());
  } else {
    _isNormalWorkerSpawned = false;
    Hide(LeftSideNormalWorker());
    Hide(RightSideNormalWorker());
  }
  Spawn(false, tradeType);
}

void NewWorkerController::MoveOut(TradeType tradeType) {
  const OwnDraws draws(*this);
  const std::optional<glm::vec3> away = CalculateDistance::GetBasicRandomPosition();
  NewWorker* merchant = LeftSideSpecialWorker();
  if (tradeType != TradeType::Special || !merchant) return;
  _isSpecialWorkerSpawned = false;
  SetBubble(*merchant, false);
  // The spot is freed as the merchant sets off, so another recruit can take it during the walk
  // away; the reset keeps a later Hide from returning it again.
  if (spots_[LeftSideSpecial]) {
    if (King* king = King::Instance.Get())
      if (auto* spots = king->king_Wandering_Worker_Positions.Get()) spots->Return(*spots_[LeftSideSpecial]);
    spots_[LeftSideSpecial].reset();
  }
  // Deactivation waits for the arrival callback, so the merchant is seen walking off; without a
  // random point it heads for the controller's own position.
  if (Object_Command* command = merchant->ObjectCommand())
    command->Move(
        away.value_or(transform().Position()), [this](Worker*) { OnSpecialMoveOut(nullptr); }, STOP_DISTANCE, nullptr,
        Object_Movement::BypassNavMesh::No, Object_Movement::AgentWarp::Yes);
}

void NewWorkerController::OnSpecialMoveOut(Worker*) {
  NewWorker* merchant = LeftSideSpecialWorker();
  if (!merchant) return;
  Puff(*merchant);
  // A merchant already back (the worker count changed during its absence) stays.
  if (!_isSpecialWorkerSpawned) merchant->gameObject().SetActive(false);
}

}  // namespace thornveil
