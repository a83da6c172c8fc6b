#include "game/buildings/BaseSpecialWorkerAnim.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.hpp"
#include "engine/core/Random.hpp"
#include "engine/loc/Localization.hpp"
#include "game/presentation/Action_Timer.hpp"
#include "game/presentation/Take_Damage_Animation.hpp"
#include "game/presentation/ZombiePoofParticlePooling.hpp"
#include "game/units/Object_Movement.hpp"

namespace thornveil {

namespace {
constexpr float STOP_DISTANCE = 0.1f;
constexpr float TWO_PI = 6.28318530718f;
constexpr float FIRST_BOUNCE = 0.5f;
constexpr float BOUNCE_MIN = 0.35f;
constexpr float BOUNCE_MAX = 0.5f;

void Poof(glm::vec3 at) {
  if (ZombiePoofParticlePooling* poof = ZombiePoofParticlePooling::Instance.Get()) poof->Spawn(at, 1.0f);
}
}  // namespace

int BaseSpecialWorkerAnim::ActorCount() const {
  int n = 0;
  for (const auto& a : actors)
    if (a && !a->IsDestroyPending()) ++n;
  return n;
}

float BaseSpecialWorkerAnim::WorkProgress() const {
  if (animationSet1Timer <= 0.0f) return 1.0f;
  return std::clamp(currentAnimationSet1Timer / animationSet1Timer, 0.0f, 1.0f);
}

glm::vec3 BaseSpecialWorkerAnim::EdgePoint() const {
  const glm::vec2 r = engine::Random::InsideUnitCircle() * RADIUS;
  return transform().Position() + glm::vec3(r.x, 0.0f, OFFSET + r.y);
}

void BaseSpecialWorkerAnim::StartNow(glm::vec3 center, int amount, float seconds, std::function<void()> done) {
  Clean(false);
  CancelInvoke("BeginWork");
  CancelInvoke("EndWork");
  CancelInvoke("Leave");
  CancelInvoke("Bounce");
  ++generation_;
  bounceCount_ = 0;
  targetCenterPosition = center;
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
  for (int i = 0; i < amount; ++i) {
    engine::GameObject* actor = createActor(parentTo ? parentTo.Get() : nullptr);
    if (!actor) continue;
    auto* movement = actor->GetComponent<Object_Movement>();
    if (!movement) {
      engine::Destroy(actor);
      continue;
    }
    actor->transform().SetPosition(EdgePoint());
    movement->moveSpeed = moveSpeed;
    actors.emplace_back(actor);
    Poof(actor->transform().Position());
    const float angle = TWO_PI * static_cast<float>(i) / static_cast<float>(amount);
    const glm::vec3 spot = center + glm::vec3(std::cos(angle), 0.0f, std::sin(angle)) * WORK_RADIUS;
    movement->Move(
        spot,
        [this, gen = generation_](Worker*) {
          if (gen != generation_ || isWorking_ || isLeaving_) return;
          if (++movedCount >= static_cast<int>(actors.size())) BeginWork();
        },
        STOP_DISTANCE);
  }
  if (actors.empty()) {
    BeginWork();
    return;
  }
  Invoke("BeginWork", ARRIVAL_WAIT, [this] { BeginWork(); });
}

void BaseSpecialWorkerAnim::BeginWork() {
  if (!isRunning_ || isWorking_ || isLeaving_) return;
  CancelInvoke("BeginWork");
  isWorking_ = true;
  movedCount = 0;
  currentAnimationSet1Timer = 0.0f;
  for (auto& a : actors)
    if (a)
      if (auto* movement = a->GetComponent<Object_Movement>()) movement->ForceStopMoving();
  if (Action_Timer* bubble = action_Timer.Get()) {
    bubble->gameObject().SetActive(true);
    bubble->SetText(engine::Localization::GetTranslation("building"), true);
  }
  ShowProgress();
  if (Take_Damage_Animation* bounce = take_Damage_Animation.Get()) bounce->ResetForceStop();
  Invoke("EndWork", animationSet1Timer, [this] { EndWork(); });
  Invoke("Bounce", FIRST_BOUNCE, [this] { Bounce(); });
}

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
    currentAnimationSet1Timer =
        std::min(animationSet1Timer, currentAnimationSet1Timer + static_cast<float>(engine::Time::unscaledDeltaTime()));
  ShowProgress();
}

void BaseSpecialWorkerAnim::EndWork() {
  if (!isWorking_) return;
  isWorking_ = false;
  isLeaving_ = true;
  currentAnimationSet1Timer = animationSet1Timer;
  if (Action_Timer* bubble = action_Timer.Get()) bubble->gameObject().SetActive(false);
  CancelInvoke("Bounce");
  // Stopped where it is and back to its size, yet still free to bounce under later blows.
  if (Take_Damage_Animation* bounce = take_Damage_Animation.Get()) {
    bounce->ForceStop();
    bounce->ResetForceStop();
  }
  if (auto cb = std::move(callback)) cb();
  const int walking = static_cast<int>(actors.size());
  for (auto& a : actors) {
    Object_Movement* movement = a ? a->GetComponent<Object_Movement>() : nullptr;
    if (!movement) continue;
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

void BaseSpecialWorkerAnim::Clean(bool isPlayPoof) {
  for (auto& a : actors) {
    if (!a) continue;
    if (isPlayPoof) Poof(a->transform().Position());
    engine::Destroy(a.Get());
  }
  actors.clear();
  movedCount = 0;
  if (isLeaving_) {
    isLeaving_ = false;
    isRunning_ = false;
    CancelInvoke("Leave");
  }
}

void BaseSpecialWorkerAnim::OnDestroy() { Clean(false); }

}  // namespace thornveil
