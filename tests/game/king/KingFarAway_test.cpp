/*
 * Checks that a KingFarAway object's local scale follows the saved farthest distance, first
 * through the zone-spawn event and then by a direct refresh, and that it stays put without a save.
 */
#include "game/king/KingFarAway.hpp"

#include <gtest/gtest.h>

#include <glm/vec3.hpp>

#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/world/World_Controller.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

class KingFarAwayTest : public testing::EngineTest {
 protected:
  KingFarAwayTest() {
    GameObject::Create("Holder")->AddComponent<Scriptable_Object_Holder>();
    StepFrames(1);
    save_.InitializeWorldData(0, 0);
    SaveStatic::SetSave(&save_);
  }
  // SaveStatic was given the address of save_, which dies with the fixture, so it is cleared
  // first.
  ~KingFarAwayTest() override { SaveStatic::SetSave(nullptr); }
  Save save_;
};

TEST_F(KingFarAwayTest, ScaleFollowsTheFarthestExploredDistanceAboveAFloor) {
  // The rows fit distance / 5: 20 gives 4, so {20, 30, 40} becomes {80, 120, 160}; 25 gives 5, and
  // the resulting 50 is raised to 60.
  struct Case {
    glm::vec3 original;
    float farest;
    glm::vec3 expected;
  } cases[] = {
      {{100, 100, 100}, 0.0f, {100, 100, 100}},  // factor 1 at no distance
      {{10, 10, 10}, 25.0f, {60, 60, 60}},       // factor 5: below the floor
      {{10, 10, 10}, 40.0f, {80, 80, 80}},       // factor 8
      {{20, 30, 40}, 20.0f, {80, 120, 160}},     // each axis by the factor
  };
  for (const Case& c : cases) {
    // Created inactive so the original scale is in place before the component wakes.
    auto* o = GameObject::Create("FarAway", nullptr, false);
    o->transform().SetLocalScale(c.original);
    auto* farAway = o->AddComponent<KingFarAway>();
    o->SetActive(true);
    save_.GetWorldData(0)->farestDistance = c.farest;
    World_Controller::onZoneSpawnDone().Raise();
    EXPECT_EQ(o->transform().LocalScale(), c.expected) << c.farest;
    // Compounding would show here: at distance 40, 80 would become 640.
    farAway->RefreshFarAwayDistance();
    EXPECT_EQ(o->transform().LocalScale(), c.expected) << "a second refresh scales from the original";
    // Gone before the next case raises the event.
    Destroy(o);
    StepFrames(1);
  }
}

// Without a loaded save there is nothing to scale by.
TEST_F(KingFarAwayTest, WithoutASaveTheScaleStays) {
  SaveStatic::SetSave(nullptr);
  auto* o = GameObject::Create("FarAway");
  o->transform().SetLocalScale({10, 10, 10});
  o->AddComponent<KingFarAway>()->RefreshFarAwayDistance();
  EXPECT_EQ(o->transform().LocalScale(), glm::vec3(10, 10, 10));
}

}  // namespace
}  // namespace thornveil
