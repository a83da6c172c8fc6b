/*
 * Checks that reading an animator controller never waits: the first read starts a load and answers
 * null, and later reads answer the controller once it has arrived. The tests count requests to
 * show that repeated reads share one load. Templates and loader components must exist before the
 * first read, so the fixture sets them up.
 */
#include "game/units/Worker_Data.hpp"

#include <gtest/gtest.h>

#include "engine/assets/Assets.hpp"
#include "game/foundation/AddressableLoading.hpp"
#include "game/foundation/GetAsset.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using worker_group::SubClasses;

class WorkerDataTest : public testing::EngineTest {
 protected:
  WorkerDataTest() {
    // The request count belongs to the service, not to a fixture. Clearing it lets the tests
    // compare with exact counts.
    engine::AssetService::Reset();
    engine::AssetService::RegisterTemplate("anim_normal", true);
    engine::AssetService::RegisterTemplate("anim_speed", true);
    auto* go = engine::GameObject::Create("Loader");
    go->AddComponent<GetAsset>();
    go->AddComponent<AddressableLoading>();
    data.animatorControllerAA = {"anim_normal", ""};
  }
  ~WorkerDataTest() override { engine::AssetService::Reset(); }
  Worker_Data data;
};

TEST_F(WorkerDataTest, AControllerLoadsOnceOnDemandAndIsAnsweredOnceItHasArrived) {
  EXPECT_EQ(data.GetAnimatorController(), nullptr) << "the first read starts the load and answers none";
  EXPECT_EQ(engine::AssetService::RequestCount(), 1u);
  EXPECT_EQ(data.GetAnimatorController(), nullptr);
  EXPECT_EQ(engine::AssetService::RequestCount(), 1u) << "a read while the load runs starts no other";
  StepFrames(2);
  auto controller = data.GetAnimatorController();
  ASSERT_NE(controller, nullptr);
  EXPECT_EQ(controller->key, "anim_normal");
  EXPECT_EQ(data.GetAnimatorController(), controller);
  EXPECT_EQ(engine::AssetService::RequestCount(), 1u);
}

TEST_F(WorkerDataTest, ASubClassControllerComesFromTheFirstEntryOfThatSubClass) {
  data.subClassAnimatorDatas.resize(2);
  // This entry gets a subclass but no controller source, unlike the next one.
  data.subClassAnimatorDatas[0].subClasses = SubClasses::Damage;
  data.subClassAnimatorDatas[1].subClasses = SubClasses::Speed;
  data.subClassAnimatorDatas[1].animatorControllerAA = {"anim_speed", ""};
  EXPECT_EQ(data.GetSubClassAnimator(SubClasses::Speed), nullptr);
  EXPECT_EQ(data.GetSubClassAnimator(SubClasses::Damage), nullptr) << "an entry without a source never loads";
  EXPECT_EQ(data.GetSubClassAnimator(SubClasses::PetStyle1), nullptr);
  // Three reads make one request: Speed has a source, the Damage entry has none and PetStyle1 has
  // no entry.
  EXPECT_EQ(engine::AssetService::RequestCount(), 1u);
  StepFrames(2);
  auto speed = data.GetSubClassAnimator(SubClasses::Speed);
  ASSERT_NE(speed, nullptr);
  EXPECT_EQ(speed->key, "anim_speed");
  EXPECT_EQ(data.GetAnimatorController(), nullptr) << "the normal controller was never asked for";
}

}  // namespace
}  // namespace thornveil
