#include "game/buildings/BaseSpecialWorkerAnim.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/anim/Animator.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/units/Object_Animation.hpp"
#include "game/units/Object_Facing.hpp"
#include "game/units/Object_Movement.hpp"
#include "game/world/Action_Positions.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

// A building at the origin with a scene whose actors walk, face and animate like the game's
// builders, and game settings that give the workers' walking speed.
class BaseSpecialWorkerAnimTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    holder_ = GameObject::Create("Holder", nullptr, false)->AddComponent<Scriptable_Object_Holder>();
    holder_->GameSetting = std::make_shared<Game_Settings>();
    holder_->GameSetting->gameSettingData.workerBaseSpeed = WALK_SPEED;
    DataHolder::SetData(holder_);
    building_ = GameObject::Create("Building");
    scene_ = building_->AddComponent<BaseSpecialWorkerAnim>();
    scene_->parentTo = building_;
    scene_->createActor = [](GameObject* parent) {
      GameObject* actor = GameObject::Create("Actor", parent, false);
      auto* look = actor->AddComponent<SpriteRenderer>();
      actor->AddComponent<Object_Movement>();
      actor->AddComponent<Object_Facing>()->spriteRenderer = look;
      auto* animator = actor->AddComponent<Animator>();
      animator->runtimeAnimatorController = std::make_shared<AnimatorController>(AnimatorController{"builder"});
      actor->AddComponent<Object_Animation>()->animator = animator;
      actor->SetActive(true);
      return actor;
    };
    StepFrames(1);
  }
  void TearDown() override { DataHolder::SetData(nullptr); }

  Action_Positions* Positions(const std::vector<glm::vec3>& points) {
    return Action_Positions::AddWithPoints<Action_Positions>(*GameObject::Create("Spots", building_), points);
  }
  void Start(Action_Positions* positions) {
    scene_->StartNow(glm::vec3(0.0f), positions, 5, 4.0f, [this] { ++done_; });
  }
  // The seconds it took the work to start.
  double StepUntilWorking() {
    int frames = 0;
    for (; frames < 900 && !scene_->IsWorking(); ++frames) StepFrames(1);
    return frames * STEP;
  }
  static bool Near(glm::vec3 a, glm::vec3 b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)) < 0.3f; }

  static constexpr float WALK_SPEED = 7.0f;
  Scriptable_Object_Holder* holder_ = nullptr;
  GameObject* building_ = nullptr;
  BaseSpecialWorkerAnim* scene_ = nullptr;
  int done_ = 0;
};

// Each actor takes a work position of its own, turns to the building, swings at its own pace
// and walks at the workers' speed; the positions are free again once they leave.
TEST_F(BaseSpecialWorkerAnimTest, ActorsWorkOnTheWorkPositionsFacingTheBuilding) {
  const std::vector<glm::vec3> points = {
      {-3.0f, 0.0f, 1.0f}, {-2.0f, 0.0f, -2.0f}, {2.0f, 0.0f, -2.0f}, {3.0f, 0.0f, 1.0f}, {1.5f, 0.0f, 2.5f}};
  Action_Positions* positions = Positions(points);
  Start(positions);
  ASSERT_EQ(scene_->ActorCount(), 5);
  for (const auto& actor : scene_->Actors())
    EXPECT_FLOAT_EQ(actor->GetComponent<Object_Movement>()->moveSpeed, WALK_SPEED);
  StepUntilWorking();
  ASSERT_TRUE(scene_->IsWorking());
  std::vector<bool> taken(points.size(), false);
  for (const auto& actor : scene_->Actors()) {
    const glm::vec3 at = actor->transform().Position();
    std::optional<std::size_t> spot;
    for (std::size_t i = 0; i < points.size(); ++i)
      if (!taken[i] && Near(at, points[i])) spot = i;
    ASSERT_TRUE(spot.has_value()) << "an actor off the work positions at " << at.x << ", " << at.z;
    taken[*spot] = true;
    // The sprites are drawn facing right: one standing right of the building is mirrored.
    EXPECT_EQ(actor->GetComponent<SpriteRenderer>()->flipX, at.x > 0.0f);
    const Animator* animator = actor->GetComponent<Animator>();
    EXPECT_EQ(animator->GetInteger("key"), Object_Animation::KEY_ACTION);
    EXPECT_GE(animator->speed, BaseSpecialWorkerAnim::ACTION_SPEED_MIN);
    EXPECT_LE(animator->speed, BaseSpecialWorkerAnim::ACTION_SPEED_MAX);
  }
  EXPECT_EQ(positions->UsedPositions().size(), points.size());
  StepSeconds(4.2);
  EXPECT_EQ(done_, 1);
  EXPECT_TRUE(positions->UsedPositions().empty()) << "the building's own workers need them back";
  StepSeconds(11.0);
  EXPECT_EQ(scene_->ActorCount(), 0);
}

// Actors without a free position count as arrived where they stand: without any set the work
// starts at once, with too few it starts when those with a position arrive.
TEST_F(BaseSpecialWorkerAnimTest, ActorsWithoutAFreePositionCountAsArrived) {
  struct Case {
    const char* name;
    std::vector<glm::vec3> points;
    bool withSet;
    bool workingAtOnce;
  };
  const std::vector<Case> cases = {
      {"no set", {}, false, true},
      {"two positions", {{-2.0f, 0.0f, 1.0f}, {2.0f, 0.0f, 1.0f}}, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    done_ = 0;
    Action_Positions* positions = c.withSet ? Positions(c.points) : nullptr;
    Start(positions);
    EXPECT_EQ(scene_->IsWorking(), c.workingAtOnce);
    EXPECT_LT(StepUntilWorking(), BaseSpecialWorkerAnim::ARRIVAL_WAIT - 1.0) << "well before the latest start";
    ASSERT_TRUE(scene_->IsWorking());
    int onSpots = 0;
    for (const auto& actor : scene_->Actors())
      for (const glm::vec3& p : c.points) onSpots += Near(actor->transform().Position(), p) ? 1 : 0;
    EXPECT_EQ(onSpots, static_cast<int>(c.points.size()));
    StepSeconds(16.0);
    EXPECT_EQ(done_, 1);
    EXPECT_FALSE(scene_->IsRunning());
  }
}

}  // namespace
}  // namespace thornveil
