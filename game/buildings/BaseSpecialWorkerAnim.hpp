#pragma once
// A short building-up scene: a few actors walk up to a building, work on it for a while and
// walk away. Work starts once every actor has arrived, or at the latest a fixed time after the
// start, so a stuck actor cannot hold the building back; actors still walking a while after the
// work are removed.
#include <functional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"

namespace thornveil {

class Action_Timer;
class Take_Damage_Animation;

class BaseSpecialWorkerAnim : public engine::Component {
 public:
  static constexpr float OFFSET = -4.0f;
  static constexpr float RADIUS = 4.0f;
  // How far around the centre the actors stand to work.
  static constexpr float WORK_RADIUS = 3.0f;
  // The latest the work waits for the actors, and the longest they may take to leave.
  static constexpr float ARRIVAL_WAIT = 10.0f;
  static constexpr float LEAVE_WAIT = 10.0f;

  // Makes one actor under the parent; an actor without a movement component is skipped.
  std::function<engine::GameObject*(engine::GameObject* parent)> createActor;
  engine::Handle<engine::GameObject> parentTo;
  // The progress bubble over the building: shown while the actors work, captioned "building".
  engine::Handle<Action_Timer> action_Timer;
  // The building's own bounce, played under the actors' blows while they work.
  engine::Handle<Take_Damage_Animation> take_Damage_Animation;
  float moveSpeed = 3.0f;

  void StartNow(glm::vec3 targetCenterPosition, int amountToSpawn, float animationSet1Timer,
                std::function<void()> callback);
  // Removes the actors at once.
  void Clean(bool isPlayPoof);

  bool IsWorking() const { return isWorking_; }
  bool IsRunning() const { return isRunning_; }
  int ActorCount() const;
  float WorkProgress() const;
  // The blows the building has taken in this scene.
  int BounceCount() const { return bounceCount_; }

  void Update() override;
  void OnDestroy() override;

 private:
  void BeginWork();
  void EndWork();
  glm::vec3 EdgePoint() const;
  void ShowProgress();
  void Bounce();

  std::vector<engine::Handle<engine::GameObject>> actors;
  int movedCount = 0;
  glm::vec3 targetCenterPosition{0.0f};
  int amountToSpawn = 0;
  float animationSet1Timer = 0.0f;
  float currentAnimationSet1Timer = 0.0f;
  std::function<void()> callback;
  bool isRunning_ = false;
  bool isWorking_ = false;
  bool isLeaving_ = false;
  int generation_ = 0;
  int bounceCount_ = 0;
};

}  // namespace thornveil
