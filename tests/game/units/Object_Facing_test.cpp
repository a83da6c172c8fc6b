/*
 * Checks that turning a unit toward a point flips its sprite according to which side the point
 * lies on, tells the listeners, and mirrors the plate it carries. The facing component combines
 * the point's x with its reverse setting and the zombie flag on the unit's sense.
 */
#include "game/units/Object_Facing.hpp"

#include <gtest/gtest.h>

#include "game/units/Base_Object.hpp"
#include "game/units/Object_Plate.hpp"
#include "game/units/WorkerSense.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

// The unit stands at x 5, so the points at 9, 1 and 5 used below lie to its right, to its left and
// level with it.
class ObjectFacingTest : public testing::EngineTest {
 protected:
  ObjectFacingTest() {
    auto* o = GameObject::Create("Unit");
    o->transform().SetPosition({5, 0, 0});
    unit_ = o->AddComponent<Base_Object>();
    facing_ = o->AddComponent<Object_Facing>();
    facing_->spriteRenderer = o->AddComponent<SpriteRenderer>("body");
    sense_ = o->AddComponent<WorkerSense>();
    unit_->_workerSense = sense_;
  }
  Base_Object* unit_ = nullptr;
  Object_Facing* facing_ = nullptr;
  WorkerSense* sense_ = nullptr;
};

TEST_F(ObjectFacingTest, TheSpriteFlipsTowardThePointAndALevelPointCountsAsLeft) {
  // The sprite flips when x is at or below 5, and the reverse setting turns that round. A zombie
  // disregards the reverse setting: at x 9 it stays unflipped with it on, where another unit
  // flips.
  struct Case {
    float x;
    bool isReverseFacing, isZombie, flipX;
  } cases[] = {
      {9, false, false, false}, {1, false, false, true}, {5, false, false, true},
      {9, true, false, true},   {1, true, false, false}, {5, true, false, false},
      {9, true, true, false},   {1, true, true, true},   {5, false, true, true},
  };
  std::vector<bool> told;
  auto sub = facing_->onFacingUpdate.Subscribe([&](bool flip) { told.push_back(flip); });
  for (const Case& c : cases) {
    facing_->IsReverseFacing(c.isReverseFacing);
    sense_->isZombie = c.isZombie;
    facing_->FacingToDirection({c.x, 40.0f});
    EXPECT_EQ(facing_->IsFlipX(), c.flipX) << c.x << " reverse " << c.isReverseFacing << " zombie " << c.isZombie;
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.back(), c.flipX);
  }
  // Listeners hear of every call, even one that leaves the flip as it was, as in the second and
  // third rows.
  EXPECT_EQ(told.size(), std::size(cases));
}

TEST_F(ObjectFacingTest, TurningMirrorsThePlatesSidewaysOffset) {
  auto* plateObject = GameObject::Create("Plate", &unit_->gameObject(), false);
  auto* plate = unit_->gameObject().AddComponent<Object_Plate>();
  plate->objPlate = plateObject;
  plate->spriteRenderer = GameObject::Create("Sprite", plateObject)->AddComponent<SpriteRenderer>("");
  // The 0.5 is the sideways offset, whose sign follows the facing, and the 1.2 is the height.
  plate->TurnOn(nullptr, glm::vec3(0.3f), 0.5f, 1.2f);
  facing_->FacingToDirection({1, 0});
  EXPECT_FLOAT_EQ(plate->spriteRenderer->transform().LocalPosition().x, -0.5f);
  facing_->FacingToDirection({9, 0});
  EXPECT_FLOAT_EQ(plate->spriteRenderer->transform().LocalPosition().x, 0.5f);
  EXPECT_FLOAT_EQ(plate->spriteRenderer->transform().LocalPosition().z, 1.2f) << "the height stays";
}

}  // namespace
}  // namespace thornveil
