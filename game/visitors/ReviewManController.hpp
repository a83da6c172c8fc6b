#pragma once
// The review visitor's visits, one controller per world scene: every 300 s of game time, once
// the tutorial is done, the visitor walks in from a random spot to the king and waits there a
// minute; his stay's end or his panel's close sends him away and restarts the wait. After a
// five-star answer he never comes again.
#include <string>

#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/RunValue.hpp"
#include "engine/core/Singleton.hpp"
#include "game/visitors/ReviewUnit.hpp"

namespace thornveil {

class ReviewManController : public engine::Component {
 public:
  static constexpr const char* UID = "review-unit";
  static constexpr float TIME_TO_SPAWN = 300.0f;
  static constexpr float TIME_TO_STAY = 60.0f;
  static constexpr float STOP_DISTANCE = 0.1f;
  static constexpr float PUFF_SCALE = 1.0f;

  static inline engine::InstanceSlot<ReviewManController> Instance;
  // Visits of this run, for the run summary.
  static inline engine::RunValue<int> visits = 0;

  engine::Handle<ReviewUnit> _reviewUnit;

  static constexpr const char* BUBBLE_TAG = "ReviewmanBubble";
  static constexpr const char* BUBBLE_SPRITE = "bubble_review";
  static constexpr const char* RING_SPRITE = "bubble_recruit_ring";
  static constexpr float BUBBLE_HEIGHT = 2.25f;
  static constexpr int BUBBLE_SORTING_ORDER = 20;

  // The controller and its visitor, waiting out of sight, for a world scene.
  static ReviewManController* Build();

  static bool IsFiveStarRated();
  bool IsReviewUnitSpawned() const { return _isReviewUnitSpawned; }

  void OnZoneSpawnDone();
  void OnReviewUnitReadyToSpawn();
  void SpawnReviewUnit();
  void OnReviewUnitLeave();

  void Awake() override;
  void OnDestroy() override;

  // The run summary's review part: the visitor out, the run's visits and the five-star flag.
  static std::string SummaryJson();

 private:
  void OnReachSpot();
  void OnReachLeavePosition();
  bool _isReviewUnitSpawned = false;
  // Seeded from the village's sequence, so the visitor's spots take no draw from it.
  engine::Random::State draws_{};
  engine::Subscriptions subs_;
};

}  // namespace thornveil
