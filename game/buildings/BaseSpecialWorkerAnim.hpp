#pragma once
// A short building-up scene: a few actors walk up to a building's work positions, face it and
// work on it for a while, then walk away. Work starts once every actor has arrived, or at the
// latest a fixed time after the start, so a stuck actor cannot hold the building back; actors
// still walking a while after the work are removed. The work positions taken are given back
// when the actors leave, so the building's own workers find them free.
#include <functional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"

namespace thornveil {

class Action_Positions;
class Action_Timer;
class Take_Damage_Animation;

class BaseSpecialWorkerAnim : public engine::Component {
 public:
  static constexpr float OFFSET = -4.0f;
  static constexpr float RADIUS = 4.0f;
  // The actors' animation speeds while they work, drawn per actor.
  static constexpr float ACTION_SPEED_MIN = 1.0f;
  static constexpr float ACTION_SPEED_MAX = 1.5f;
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
  // The actors' walking speed when the game's settings give none (the settings' worker base
  // speed wins).
  float moveSpeed = 3.0f;

  // Without positions, or with none free, an actor counts as arrived where it spawned.
  void StartNow(glm::vec3 targetCenterPosition, Action_Positions* action_Positions, int amountToSpawn,
                float animationSet1Timer, std::function<void()> callback);
  // Removes the actors at once.
  void Clean(bool isPlayPoof);

  bool IsWorking() const { return isWorking_; }
  bool IsRunning() const { return isRunning_; }
  int ActorCount() const;
  float WorkProgress() const;
  // The blows the building has taken in this scene.
  int BounceCount() const { return bounceCount_; }
  const std::vector<engine::Handle<engine::GameObject>>& Actors() const { return actors; }

  void Update() override;
  void OnDestroy() override;

 private:
  void BeginWork();
  void EndWork();
  glm::vec3 EdgePoint() const;
  void ReturnPositions();
  void ShowProgress();
  void Bounce();

  std::vector<engine::Handle<engine::GameObject>> actors;
  int movedCount = 0;
  glm::vec3 targetCenterPosition{0.0f};
  engine::Handle<Action_Positions> targetActionPos;
  std::vector<glm::vec3> takenPositions_;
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
