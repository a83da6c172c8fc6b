/*
 * Checks the two questions asked before a unit is put on a point: whether a worker there is really
 * shown, and whether the point is free. The second builds on the first, so a hidden worker does
 * not hold its place. One worker is varied by renderer, layer and distance.
 */
#include "game/autobattler/AutoBattlerUtillities.hpp"

#include <gtest/gtest.h>

#include "engine/physics/Collider.hpp"
#include "game/data/SettingConst.hpp"
#include "game/units/Worker.hpp"
#include "game/units/Worker_Hurt.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

// A worker standing at (2, 0, 2) with its body trigger, and its hurt look's renderer object.
class AutoBattlerUtillitiesTest : public testing::EngineTest {
 protected:
  AutoBattlerUtillitiesTest() {
    body_ = GameObject::Create("Worker");
    body_->transform().SetPosition({2, 0, 2});
    body_->SetLayer(SettingConst::LAYER_DETECT);
    worker_ = body_->AddComponent<Worker>();
    auto* hurt = body_->AddComponent<Worker_Hurt>();
    renderer_ = GameObject::Create("Renderer", body_);
    hurt->_objRenderer = renderer_;
    worker_->worker_Hurt = hurt;
    body_->AddComponent<SphereCollider>(0.5f)->SetTrigger(true);
  }
  GameObject* body_ = nullptr;
  Worker* worker_ = nullptr;
  GameObject* renderer_ = nullptr;
};

// The body trigger has a radius of 0.5 around x 2, so it reaches to 2.5: the point at 2.45 is
// taken and the one at 3 is free.
TEST_F(AutoBattlerUtillitiesTest, APointIsTakenOnlyByAShownWorkerOnTheBattleUnitsLayer) {
  struct Case {
    const char* name;
    bool shown;
    int layer;
    glm::vec3 at;
    bool available;
  } cases[] = {
      {"a shown worker", true, SettingConst::LAYER_DETECT, {2, 0, 2}, false},
      {"its edge", true, SettingConst::LAYER_DETECT, {2.45f, 0, 2}, false},
      {"beside it", true, SettingConst::LAYER_DETECT, {3, 0, 2}, true},
      {"a hidden one", false, SettingConst::LAYER_DETECT, {2, 0, 2}, true},
      {"another layer", true, 0, {2, 0, 2}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The renderer child is switched, not the body, so the collider is still there and only the
    // shown check can free the point.
    renderer_->SetActive(c.shown);
    body_->SetLayer(c.layer);
    StepFrames(1);
    EXPECT_EQ(AutoBattlerUtillities::IsPositionAvailableToSpawn(c.at), c.available);
  }
}

TEST_F(AutoBattlerUtillitiesTest, TheRenderCheckNeedsAWorkerWithItsRendererShown) {
  EXPECT_FALSE(AutoBattlerUtillities::IsWorkerRender(nullptr));
  EXPECT_TRUE(AutoBattlerUtillities::IsWorkerRender(worker_));
  // The renderer's own flag stays on, but its parent is off, so it is not visible in the scene.
  body_->SetActive(false);
  EXPECT_FALSE(AutoBattlerUtillities::IsWorkerRender(worker_)) << "active in the scene, not only itself";
  body_->SetActive(true);
  worker_->worker_Hurt = {};
  EXPECT_FALSE(AutoBattlerUtillities::IsWorkerRender(worker_));
  // No colliders, or only a null one, leave the point free.
  EXPECT_TRUE(AutoBattlerUtillities::IsPositionAvailableToSpawn(std::vector<Collider*>{}));
  EXPECT_TRUE(AutoBattlerUtillities::IsPositionAvailableToSpawn(std::vector<Collider*>{nullptr}));
}

}  // namespace
}  // namespace thornveil
