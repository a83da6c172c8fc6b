/*
 * Runs a building scene as a chain of timers and movement callbacks: StartNow spawns actors and
 * walks them in, BeginWork sets them working, EndWork reports back through the callback and walks
 * them out, and Clean removes them. The isRunning_, isWorking_ and isLeaving_ flags decide which
 * step may act, while movedCount counts arrivals first and departures later. Each wait on walking
 * actors is backed by a timer, so the scene moves on even if some never arrive.
 */
#include "game/buildings/BaseSpecialWorkerAnim.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.hpp"
#include "engine/core/Random.hpp"
#include "engine/loc/Localization.hpp"
#include "game/data/GameSettingData.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/Game_Clock.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/presentation/bubbles/Action_Timer.hpp"
#include "game/presentation/effects/Take_Damage_Animation.hpp"
#include "game/presentation/effects/ZombiePoofParticlePooling.hpp"
#include "game/units/Object_Animation.hpp"
#include "game/units/Object_Facing.hpp"
#include "game/units/Object_Movement.hpp"
#include "game/world/Action_Positions.hpp"
#include "game/world/CalculateDistance.hpp"

namespace thornveil {

namespace {
constexpr float STOP_DISTANCE = 0.1f;
constexpr float FIRST_BOUNCE = 0.5f;
constexpr float BOUNCE_MIN = 0.35f;
constexpr float BOUNCE_MAX = 0.5f;

void Poof(glm::vec3 at) {
  if (ZombiePoofParticlePooling* poof = ZombiePoofParticlePooling::Instance.Get()) poof->Spawn(at, 1.0f);
}

// Null while the holder or its settings are absent; StartNow then falls back to moveSpeed.
const GameSettingData* Settings() {
  Scriptable_Object_Holder* holder = DataHolder::Data();
  return holder && holder->GameSetting ? &holder->GameSetting->gameSettingData : nullptr;
}
}  // namespace

int BaseSpecialWorkerAnim::ActorCount() const {
  int n = 0;
  for (const auto& a : actors)
    if (a && !a->IsDestroyPending()) ++n;
  return n;
}

// A scene of no length counts as finished, which also avoids dividing by zero. With 2 of 8 seconds
// worked it gives 0.25.
float BaseSpecialWorkerAnim::WorkProgress() const {
  if (animationSet1Timer <= 0.0f) return 1.0f;
  return std::clamp(currentAnimationSet1Timer / animationSet1Timer, 0.0f, 1.0f);
}

// A point around a spot 4 units down the z axis from the building, used both for entering and for
// leaving. Without CalculateDistance every actor gets the spot itself.
glm::vec3 BaseSpecialWorkerAnim::EdgePoint() const {
  const glm::vec3 spot = transform().Position() + glm::vec3(0.0f, 0.0f, OFFSET);
  if (CalculateDistance* distance = CalculateDistance::Instance.Get())
    return distance->GetRandomPositionFromSpot(spot, RADIUS);
  return spot;
}

// Clearing the list makes a second call harmless: EndWork gives the positions back and the Clean
// that follows calls this again.
void BaseSpecialWorkerAnim::ReturnPositions() {
  if (Action_Positions* positions = targetActionPos.Get())
    for (const glm::vec3& p : takenPositions_) positions->Return(p);
  takenPositions_.clear();
}

void BaseSpecialWorkerAnim::StartNow(glm::vec3 center, Action_Positions* positions, int amount, float seconds,
                                     std::function<void()> done) {
  // Must come before targetActionPos is replaced, because the positions of an interrupted scene go
  // back to the object they were taken from.
  Clean(false);
  CancelInvoke("BeginWork");
  CancelInvoke("EndWork");
  CancelInvoke("Leave");
  CancelInvoke("Bounce");
  // Movement callbacks of an earlier scene hold the old number and drop out, so they can't add to
  // the new scene's movedCount.
  ++generation_;
  bounceCount_ = 0;
  targetCenterPosition = center;
  targetActionPos = positions;
  amountToSpawn = amount;
  animationSet1Timer = seconds;
  currentAnimationSet1Timer = 0.0f;
  callback = std::move(done);
  isWorking_ = false;
  isLeaving_ = false;
  movedCount = 0;
  // Without actors there is no scene to wait for: the building is up at once.
  if (amount <= 0 || !createActor) {
    isRunning_ = false;
    if (auto cb = std::move(callback)) cb();
    return;
  }
  isRunning_ = true;
  const GameSettingData* settings = Settings();
  const float speed = settings ? settings->workerBaseSpeed : moveSpeed;
  int arrivedAtOnce = 0;
  for (int i = 0; i < amount; ++i) {
    engine::GameObject* actor = createActor(parentTo ? parentTo.Get() : nullptr);
    if (!actor) continue;
    auto* movement = actor->GetComponent<Object_Movement>();
    if (!movement) {
      engine::Destroy(actor);
      continue;
    }
    actor->transform().SetPosition(EdgePoint());
    if (Object_Animation* animation = actor->GetComponent<Object_Animation>()) {
      animation->Setup(nullptr);
      animation->PlayWalk(false);
    }
    movement->moveSpeed = speed;
    actors.emplace_back(actor);
    Poof(actor->transform().Position());
    std::optional<glm::vec3> spot = positions ? positions->GetUnusedPosition() : std::nullopt;
    if (!spot) {
      // Counted apart and added after the loop, when actors has its final size.
      ++arrivedAtOnce;
      continue;
    }
    takenPositions_.push_back(*spot);
    movement->Move(
        *spot,
        [this, gen = generation_](Worker*) {
          if (gen != generation_ || isWorking_ || isLeaving_) return;
          if (++movedCount >= static_cast<int>(actors.size())) BeginWork();
        },
        STOP_DISTANCE);
  }
  // With three actors and two free positions movedCount starts at 1 here, and the two walkers
  // bring it to 3, which starts the work. The comparison uses actors.size() rather than amount, so
  // skipped actors aren't waited for.
  movedCount += arrivedAtOnce;
  if (actors.empty() || movedCount >= static_cast<int>(actors.size())) {
    BeginWork();
    return;
  }
  Invoke("BeginWork", ARRIVAL_WAIT, [this] { BeginWork(); });
}

// Reached from the last arrival, from the arrival timer or straight from StartNow; the guard lets
// only the first of them through. movedCount goes back to zero because EndWork's walkers count on
// it again.
void BaseSpecialWorkerAnim::BeginWork() {
  if (!isRunning_ || isWorking_ || isLeaving_) return;
  CancelInvoke("BeginWork");
  isWorking_ = true;
  movedCount = 0;
  currentAnimationSet1Timer = 0.0f;
  for (auto& a : actors) {
    if (!a) continue;
    if (auto* movement = a->GetComponent<Object_Movement>()) movement->ForceStopMoving();
    Object_Animation* animation = a->GetComponent<Object_Animation>();
    if (!animation) continue;
    // Turned to the building on the ground plane only, each at its own pace so the blows differ.
    if (auto* facing = a->GetComponent<Object_Facing>())
      facing->FacingToDirection({targetCenterPosition.x, targetCenterPosition.z});
    animation->PlayAction(false);
    if (engine::Animator* animator = animation->animator.Get())
      animator->speed = engine::Random::Range(ACTION_SPEED_MIN, ACTION_SPEED_MAX);
  }
  if (Action_Timer* bubble = action_Timer.Get()) {
    bubble->gameObject().SetActive(true);
    bubble->SetText(engine::Localization::GetTranslation("building"), true);
  }
  ShowProgress();
  if (Take_Damage_Animation* bounce = take_Damage_Animation.Get()) bounce->ResetForceStop();
  // This timer ends the work, not currentAnimationSet1Timer, which only feeds the progress shown.
  Invoke("EndWork", animationSet1Timer, [this] { EndWork(); });
  Invoke("Bounce", FIRST_BOUNCE, [this] { Bounce(); });
}

// Schedules itself again after a random 0.35 to 0.5 seconds, so the blows don't fall in a steady
// beat. The chain stops when EndWork clears isWorking_ and cancels the pending call.
void BaseSpecialWorkerAnim::Bounce() {
  if (!isWorking_) return;
  ShowProgress();
  ++bounceCount_;
  if (Take_Damage_Animation* bounce = take_Damage_Animation.Get())
    bounce->PlayTakeDamage(true, Take_Damage_Animation::AnimationType::Normal);
  Invoke("Bounce", engine::Random::Range(BOUNCE_MIN, BOUNCE_MAX), [this] { Bounce(); });
}

void BaseSpecialWorkerAnim::ShowProgress() {
  if (Action_Timer* bubble = action_Timer.Get(); bubble && isWorking_) bubble->SetTimeLeft(WorkProgress());
}

void BaseSpecialWorkerAnim::Update() {
  if (isWorking_)
    currentAnimationSet1Timer = std::min(animationSet1Timer, currentAnimationSet1Timer + Game_Clock::RealDelta());
  ShowProgress();
}

void BaseSpecialWorkerAnim::EndWork() {
  if (!isWorking_) return;
  isWorking_ = false;
  isLeaving_ = true;
  // Set to the full length so that WorkProgress reads 1 after the work, even if the last frame
  // fell a little short.
  currentAnimationSet1Timer = animationSet1Timer;
  if (Action_Timer* bubble = action_Timer.Get()) bubble->gameObject().SetActive(false);
  CancelInvoke("Bounce");
  // Stopped where it is and back to its size, yet still free to bounce under later blows.
  if (Take_Damage_Animation* bounce = take_Damage_Animation.Get()) {
    bounce->ForceStop();
    bounce->ResetForceStop();
  }
  if (auto cb = std::move(callback)) cb();
  ReturnPositions();
  // Counts every entry, also an actor that is gone or can't move. Such an actor never reports
  // back, so the Leave timer below finishes the scene instead.
  const int walking = static_cast<int>(actors.size());
  for (auto& a : actors) {
    Object_Movement* movement = a ? a->GetComponent<Object_Movement>() : nullptr;
    if (!movement) continue;
    if (Object_Animation* animation = a->GetComponent<Object_Animation>()) {
      // Undoes the random working speed, which would otherwise carry over into the walk.
      if (engine::Animator* animator = animation->animator.Get()) animator->speed = 1.0f;
      animation->PlayWalk(false);
    }
    movement->Move(
        EdgePoint(),
        [this, walking, gen = generation_](Worker*) {
          if (gen != generation_) return;
          if (++movedCount >= walking) Clean(true);
        },
        STOP_DISTANCE);
  }
  Invoke("Leave", LEAVE_WAIT, [this] { Clean(true); });
}

// Ends the scene only when the actors are already leaving. Called during the walk in or the work,
// it removes the actors but leaves the timers running, so EndWork still comes and the callback is
// still run.
void BaseSpecialWorkerAnim::Clean(bool isPlayPoof) {
  for (auto& a : actors) {
    if (!a) continue;
    if (isPlayPoof) Poof(a->transform().Position());
    engine::Destroy(a.Get());
  }
  actors.clear();
  ReturnPositions();
  movedCount = 0;
  if (isLeaving_) {
    isLeaving_ = false;
    isRunning_ = false;
    CancelInvoke("Leave");
  }
}

// The actors are objects of their own, so they are removed here and their positions given back;
// the callback is not run.
void BaseSpecialWorkerAnim::OnDestroy() { Clean(false); }

}  // namespace thornveil
