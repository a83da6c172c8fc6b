/*
 * Drives the visits of a single visitor object that is built once, switched on for a visit and
 * switched off again after it. A timer in the save raises the ready event, which places him at a
 * random spot and walks him to the king; arrival starts his stay, and the stay's end or a closed
 * panel sends him off to another random spot. The flag _isReviewUnitSpawned is true from the start
 * of a visit until he is sent away, and both arrival callbacks test it, since he can be sent off
 * or called back while still walking. Random spots come from a sequence of the controller's own.
 */
#include "game/visitors/ReviewManController.hpp"

#include <optional>
#include <string>

#include "engine/anim/Animator.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/RunSummary.hpp"
#include "engine/json/Json.hpp"
#include "engine/log/Log.hpp"
#include "engine/nav/NavMeshAgent.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/data/SettingConst.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/king/King.hpp"
#include "game/presentation/effects/State_Change_Particle_Pooling.hpp"
#include "game/presentation/input/Tap_Parent_Object.hpp"
#include "game/presentation/tutorial/Tutorial.hpp"
#include "game/units/Object_Animation.hpp"
#include "game/units/Object_Command.hpp"
#include "game/units/Object_Facing.hpp"
#include "game/units/Object_Movement.hpp"
#include "game/units/Unit_Templates.hpp"
#include "game/units/Worker_Data.hpp"
#include "game/visitors/ReviewManPanel.hpp"
#include "game/world/CalculateDistance.hpp"
#include "game/world/Fog_Of_War_Temporary_Revealer_Ultilities.hpp"
#include "game/world/King_Wandering_Worker_Positions.hpp"
#include "game/world/World_Controller.hpp"

namespace thornveil {

namespace {

// Swaps the controller's own sequence in for the length of a draw.
class OwnDraws {
 public:
  // The shared state is copied into village_ before the controller's own state replaces it; the
  // other way round the village's sequence would be lost.
  explicit OwnDraws(engine::Random::State& own) : own_(own), village_(engine::Random::GetState()) {
    engine::Random::SetState(own_);
  }
  // The advanced state is stored first, so the next draw carries on from there, and the village's
  // state is put back after that. Swapped, own_ would receive the village's state.
  ~OwnDraws() {
    own_ = engine::Random::GetState();
    engine::Random::SetState(village_);
  }
  // A copy would run the destructor's swap a second time and write the wrong state into own_.
  OwnDraws(const OwnDraws&) = delete;
  OwnDraws& operator=(const OwnDraws&) = delete;

 private:
  engine::Random::State& own_;
  engine::Random::State village_;
};

Scriptable_Object_Holder* Holder() { return Scriptable_Object_Holder::Instance.Get(); }

// Uses the unit's position at the moment of the call, so place the unit first. Without a pool
// there is no puff and the visit goes on.
void Puff(ReviewUnit& unit) {
  if (auto* puff = State_Change_Particle_Pooling::Instance.Get())
    puff->Spawn(unit.transform().Position(), ReviewManController::PUFF_SCALE);
}

ReviewManInventory* Timers() {
  Save* save = SaveStatic::Save();
  return save ? &save->reviewManInventory : nullptr;
}

// Does nothing without a save. Leaving passes false; the zone's start and the ready event pass
// true.
void RestartTimer(bool isRenewWhenTimeOutOnly) {
  if (ReviewManInventory* timers = Timers())
    timers->AddTimeOut(ReviewManController::UID, ReviewManController::TIME_TO_SPAWN, true, isRenewWhenTimeOutOnly,
                       false);
}

}  // namespace

ReviewManController* ReviewManController::Build() {
  using namespace engine;
  GameObject* holder = GameObject::Create("ReviewManController");
  auto* controller = holder->AddComponent<ReviewManController>();
  // A root object of its own, not a child of the controller, and switched off until
  // SpawnReviewUnit has placed it.
  GameObject* root = GameObject::Create("ReviewUnit", nullptr, false);
  root->AddComponent<nav::NavMeshAgent>();
  auto* unit = root->AddComponent<ReviewUnit>();
  GameObject* body = GameObject::Create("Body", root);
  unit->_scalerTransform = body;
  GameObject* pivot = GameObject::Create("Pivot", body);
  auto* sprite =
      pivot->AddComponent<SpriteRenderer>(Unit_Templates::VISITOR_SPRITE, glm::vec2(Unit_Templates::BODY_SIZE));
  auto* animator = pivot->AddComponent<Animator>();
  root->AddComponent<Object_Movement>();
  root->AddComponent<Object_Animation>()->animator = animator;
  root->AddComponent<Object_Facing>()->spriteRenderer = sprite;

  GameObject* bubble = GameObject::Create("Bubble", root, false);
  // Offset along z, since this root is not turned flat: on this map z runs up the screen.
  bubble->transform().SetLocalPosition({0.0f, 0.0f, BUBBLE_HEIGHT});
  bubble->AddComponent<SpriteRenderer>(BUBBLE_SPRITE, glm::vec2(1.2f))->sortingOrder = BUBBLE_SORTING_ORDER;
  bubble->SetLayer(Unit_Templates::COLLIDER_LAYER);
  bubble->AddComponent<SphereCollider>(0.7f);
  bubble->SetTag(BUBBLE_TAG);
  bubble->AddComponent<Tap_Parent_Object>(root);
  unit->_bubbleObject = bubble;
  // The stay: a ring round the bubble that empties as the minute runs out.
  GameObject* ring = GameObject::Create("StayRing", bubble);
  auto* canvas = ring->AddComponent<Canvas>();
  canvas->renderMode = Canvas::RenderMode::WorldSpace;
  canvas->worldUnitsPerCanvasUnit = 0.01f;
  canvas->sortingOrder = BUBBLE_SORTING_ORDER + 1;
  // At 0.01 map units per canvas unit, 160 makes the ring 1.6 across, so it shows round the 1.2
  // wide bubble sprite. Being the bubble's child, it appears and disappears with it.
  RectTransform::Of(*ring)->sizeDelta = {160.0f, 160.0f};
  GameObject* fill = GameObject::Create("Fill", ring);
  RectTransform::Of(*fill)->Stretch();
  auto* image = fill->AddComponent<Image>();
  image->sprite = std::make_shared<Sprite>(Sprite{RING_SPRITE, ""});
  image->type = ImageType::Filled;
  image->fillMethod = FillMethod::Radial;
  // Keeps the ring from catching taps meant for the bubble's collider beneath it.
  image->raycastTarget = false;
  unit->_timerFillAmount = image;
  // The body takes taps too.
  GameObject* tap = GameObject::Create("Collider", root);
  tap->SetLayer(Unit_Templates::COLLIDER_LAYER);
  tap->AddComponent<SphereCollider>(Unit_Templates::COLLIDER_RADIUS);
  tap->SetTag(BUBBLE_TAG);
  tap->AddComponent<Tap_Parent_Object>(root);
  controller->_reviewUnit = unit;
  return controller;
}

// A missing save counts as not rated.
bool ReviewManController::IsFiveStarRated() {
  const Save* save = SaveStatic::Save();
  return save && save->isReview5Star;
}

void ReviewManController::Awake() {
  Instance.Claim(this);
  // Reading the state takes no draw from the village. Without the mixing below, the visitor's
  // draws would repeat the very numbers the village draws next.
  draws_ = engine::Random::GetState();
  constexpr std::uint32_t MIX[4] = {0x7f4a7c15u, 0x94d049bbu, 0xbf58476du, 0x1ce4e5b9u};
  // MIX has four words and the check below reads four, so the state must hold exactly four.
  for (std::size_t i = 0; i < draws_.s.size(); ++i) draws_.s[i] ^= MIX[i];
  // A word equal to its MIX word becomes 0, as 0x7f4a7c15 does in the first place. If all four
  // did, the state would be all zeros, which generators built on xor and shift cannot leave, so
  // one bit is set.
  if (draws_.s[0] == 0 && draws_.s[1] == 0 && draws_.s[2] == 0 && draws_.s[3] == 0) draws_.s[0] = 1;
  subs_ += World_Controller::onZoneSpawnDone().Subscribe([this] { OnZoneSpawnDone(); });
  subs_ += ReviewManInventory::onReviewUnitReadyToSpawn.Subscribe([this] { OnReviewUnitReadyToSpawn(); });
  subs_ += ReviewUnit::onTimeOut.Subscribe([this] { OnReviewUnitLeave(); });
  subs_ += ReviewManPanel::onPanelClosed.Subscribe([this] { OnReviewUnitLeave(); });
}

// The events are static and outlive the controller, while the lambdas hold a bare this.
void ReviewManController::OnDestroy() {
  subs_.Clear();
  Instance.Release(this);
}

void ReviewManController::OnZoneSpawnDone() {
  if (IsFiveStarRated()) return;
  RestartTimer(true);
}

void ReviewManController::OnReviewUnitReadyToSpawn() {
  if (IsFiveStarRated()) return;
  // The next wait is started before the visit is tried, so the cycle goes on even when
  // SpawnReviewUnit turns the visit down, for example before the tutorial is done.
  RestartTimer(true);
  SpawnReviewUnit();
}

void ReviewManController::SpawnReviewUnit() {
  if (!Tutorial::isDone.Get()) return;
  ReviewUnit* unit = _reviewUnit.Get();
  if (!unit) {
    engine::Log::Warning("Please fill inspector | LeftS_reviewUnitideNormalWorker: null");
    return;
  }
  std::optional<glm::vec3> spot;
  {
    // The inner block ends the swap right after the draw, before other code can draw from the
    // wrong sequence. The draw comes ahead of the check for a visit under way, so a refused visit
    // moves the sequence on too.
    const OwnDraws draws(draws_);
    spot = CalculateDistance::GetBasicRandomPosition();
  }
  if (_isReviewUnitSpawned) return;
  // Set before the walk is ordered, because OnReachSpot ignores an arrival while the flag is
  // false.
  _isReviewUnitSpawned = true;
  ++visits.Get();
  // With no spot found he starts at the default error position. Placing him comes before the puff,
  // which reads his position, and before he is switched on.
  unit->transform().SetPosition(spot.value_or(SettingConst::DefaultErrorPosition()));
  unit->SetBubble(false);
  Puff(*unit);
  unit->gameObject().SetActive(true);
  Fog_Of_War_Temporary_Revealer_Ultilities::TurnOn(&unit->gameObject(), true, 0.0f, false);

  Scriptable_Object_Holder* holder = Holder();
  const Game_Database* db = holder && holder->GameDatabase ? holder->GameDatabase.get() : nullptr;
  if (Object_Animation* animation = unit->ObjectAnimation(); animation && db)
    if (auto controller = db->Merchant()->GetAnimatorController()) animation->Setup(controller);
  Object_Movement* movement = unit->gameObject().GetComponent<Object_Movement>();
  if (!movement) movement = unit->gameObject().AddComponent<Object_Movement>();
  // Without settings the movement keeps the speed it has.
  if (holder && holder->GameSetting) movement->moveSpeed = holder->GameSetting->gameSettingData.workerBaseSpeed;
  King* king = King::Instance.Get();
  King_Wandering_Worker_Positions* spots = king ? king->king_Wandering_Worker_Positions.Get() : nullptr;
  Object_Command* command = unit->ObjectCommand();
  if (!command) return;
  engine::Handle<ReviewManController> self(this);
  auto onArrive = [self](Worker*) {
    if (self) self->OnReachSpot();
  };
  // The target is the king's set of wandering positions if he has one, else the king himself, else
  // the controller's own place.
  if (spots)
    command->Move(spots, onArrive, STOP_DISTANCE, nullptr, Object_Movement::BypassNavMesh::No,
                  Object_Movement::AgentWarp::Yes);
  else
    command->Move(king ? king->transform().Position() : transform().Position(), onArrive, STOP_DISTANCE, nullptr,
                  Object_Movement::BypassNavMesh::No, Object_Movement::AgentWarp::Yes);
}

void ReviewManController::OnReachSpot() {
  ReviewUnit* unit = _reviewUnit.Get();
  // Sent away on the way: the stay does not start.
  if (!unit || !_isReviewUnitSpawned) return;
  // The stay is counted from arrival, so a long walk takes nothing off the 60 seconds.
  unit->SetupTimer(TIME_TO_STAY);
  unit->SetBubble(true);
}

// Can run with no visitor out, as closing the panel raises its event however it was opened. Then
// the timer and the flags are still reset, and the method returns at the inactive check without
// drawing a spot. After a five-star answer the timer is restarted here as well; the ready handler
// turns that visit away.
void ReviewManController::OnReviewUnitLeave() {
  RestartTimer(false);
  // Cleared before the walk off, so that OnReachLeavePosition can tell a finished visit from a new
  // one.
  _isReviewUnitSpawned = false;
  ReviewUnit* unit = _reviewUnit.Get();
  if (!unit) return;
  unit->SetBubble(false);
  unit->_showTimer = 0.0f;
  if (!unit->gameObject().ActiveSelf()) return;
  Object_Command* command = unit->ObjectCommand();
  if (!command || !unit->ObjectMovement()) return;
  std::optional<glm::vec3> away;
  {
    const OwnDraws draws(draws_);
    away = CalculateDistance::GetBasicRandomPosition();
  }
  engine::Handle<ReviewManController> self(this);
  command->Move(
      away.value_or(transform().Position()),
      [self](Worker*) {
        if (self) self->OnReachLeavePosition();
      },
      STOP_DISTANCE, nullptr, Object_Movement::BypassNavMesh::No, Object_Movement::AgentWarp::Yes);
}

void ReviewManController::OnReachLeavePosition() {
  ReviewUnit* unit = _reviewUnit.Get();
  // Back out already (a new visit began on the way): he stays.
  if (!unit || _isReviewUnitSpawned) return;
  // Revealer and puff are dealt with while he is still active at his last place; switching him off
  // comes last.
  Fog_Of_War_Temporary_Revealer_Ultilities::TurnOn(&unit->gameObject(), false, 0.0f, false);
  Puff(*unit);
  unit->gameObject().SetActive(false);
}

// Without a controller or a save the flags read false. The visit count is static, so it does not
// depend on this controller being alive.
std::string ReviewManController::SummaryJson() {
  {
    const ReviewManController* controller = Instance.Get();
    const Save* save = SaveStatic::Save();
    std::string out;
    engine::json::Writer w(out);
    w.BeginObject();
    w.Key("out");
    w.Bool(controller && controller->IsReviewUnitSpawned());
    w.Key("visits");
    w.Int(visits.Get());
    w.Key("isReview5Star");
    w.Bool(save && save->isReview5Star);
    w.EndObject();
    return out;
  }
}

}  // namespace thornveil
