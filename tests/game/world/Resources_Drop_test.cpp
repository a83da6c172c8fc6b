/*
 * Checks how a dropped resource looks and when it can be collected. The fixture wires a drop, its
 * setup component and separate look and shadow children by hand, then the tests pass one record
 * through Setup and read back the transforms, plate scale and sprite key. The last test drives the
 * drop through its states by stepping engine time, first without a mover and then with one.
 */
#include "game/world/Resources_Drop.hpp"

#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.hpp"
#include "game/data/Resources_Drop_Data.hpp"
#include "game/presentation/effects/Move_By_Animation_Curve.hpp"
#include "game/world/ResourceDropSetup.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;
using DropType = Resources_Drop_Data::Drop_Type;

// The drop keeps a pointer to record_, so the record has to outlive every use of the drop. Tests
// change drop_Type in place and call Setup again with the same address, so Setup has to read the
// record afresh even when the pointer has not changed.
class DropLookTest : public testing::EngineTest {
 protected:
  DropLookTest() {
    auto* o = GameObject::Create("Drop");
    drop_ = o->AddComponent<Resources_Drop>();
    setup_ = o->AddComponent<ResourceDropSetup>();
    look_ = GameObject::Create("Look", o);
    shadow_ = GameObject::Create("Shadow", o);
    setup_->_object = look_;
    setup_->_shadow = shadow_;
    drop_->_resourceDropSetup = setup_;
    // The key starts as "unset" so that finding "meat_30px" later proves that Setup replaced it.
    drop_->spriteRenderer = look_->AddComponent<SpriteRenderer>("unset");
    record_.icons.icon30px = std::make_shared<Sprite>(Sprite{"meat_30px", "meat_30px"});
  }
  Resources_Drop* drop_ = nullptr;
  ResourceDropSetup* setup_ = nullptr;
  GameObject* look_ = nullptr;
  GameObject* shadow_ = nullptr;
  Resources_Drop_Data record_;
};

TEST_F(DropLookTest, ChestsStandTallerAndLargerThanResourcesOnTheGroundAndOnThePlate) {
  struct Case {
    DropType type;
    glm::vec3 lookPosition;
    float lookScale;
    glm::vec3 shadowScale;
    float plateScale;
  };
  const Case cases[] = {
      {DropType::meat, {0, 0.35f, 0}, 0.3f, {1.85f, 0.9f, 1}, 0.3f},
      {DropType::pumpkin, {0, 0.35f, 0}, 0.3f, {1.85f, 0.9f, 1}, 0.3f},
      {DropType::dungeonChest, {0, 0.45f, 0}, 0.4f, {2.25f, 1.15f, 1}, 0.4f},
      {DropType::bossChest, {0, 0.45f, 0}, 0.4f, {2.25f, 1.15f, 1}, 0.4f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    record_.drop_Type = c.type;
    drop_->Setup(&record_);
    EXPECT_EQ(look_->transform().LocalPosition(), c.lookPosition);
    EXPECT_EQ(look_->transform().LocalScale(), glm::vec3(c.lookScale));
    EXPECT_EQ(shadow_->transform().LocalScale(), c.shadowScale);
    EXPECT_FLOAT_EQ(drop_->PlateScale(), c.plateScale);
    EXPECT_EQ(drop_->spriteRenderer->spriteKey, "meat_30px");
    EXPECT_EQ(drop_->GetSpriteFromSpriteRenderer(), "meat_30px");
  }
  // No record: the last look stays.
  drop_->Setup(nullptr);
  // The last case was bossChest, so the scale that stays is 0.4, although the record pointer
  // itself is cleared.
  EXPECT_EQ(drop_->ResourcesDropData(), nullptr);
  EXPECT_EQ(look_->transform().LocalScale(), glm::vec3(0.4f));
  EXPECT_EQ(drop_->spriteRenderer->spriteKey, "meat_30px");
}

TEST_F(DropLookTest, PlateScaleIsZeroBeforeASetUpAndTheRecordsForADropBuiltWithoutOne) {
  EXPECT_FLOAT_EQ(drop_->PlateScale(), 0.0f);
  auto* bare = GameObject::Create("Bare")->AddComponent<Resources_Drop>();
  EXPECT_FLOAT_EQ(bare->PlateScale(), 0.0f);
  record_.drop_Type = DropType::bossChest;
  // Setting the field directly bypasses Setup, and this drop has no setup component, so 0.4 can
  // only come from the record's type.
  bare->resourcesDropData = &record_;
  EXPECT_FLOAT_EQ(bare->PlateScale(), 0.4f);
  bare->spriteRenderer.Reset();
  EXPECT_EQ(bare->GetSpriteFromSpriteRenderer(), "meat_30px") << "no renderer: the record's small icon";
}

TEST_F(DropLookTest, ADropIsCollectableOnlyOnceItsFallHasRun) {
  record_.drop_Type = DropType::meat;
  drop_->Setup(&record_);
  // Without a mover the fall is a timed wait where the drop lies.
  drop_->lerpTimer = 0.5f;
  drop_->DropPosition({3, 0, 3});
  drop_->DropState(Resources_Drop::State::Dropping);
  // 0.45 s is still short of the 0.5 s timer; the next step brings the total to 0.55 s, just past
  // it.
  StepSeconds(0.45);
  EXPECT_EQ(drop_->DropState(), Resources_Drop::State::Dropping);
  StepSeconds(0.1);
  EXPECT_EQ(drop_->DropState(), Resources_Drop::State::Idle);
  EXPECT_EQ(drop_->transform().Position(), glm::vec3(0.0f));

  // With one, it travels its curve to the spot.
  drop_->moveByAnimationCurve = drop_->gameObject().AddComponent<Move_By_Animation_Curve>();
  // A straight curve over 1 s puts the drop halfway at 0.5 s: x is 3 * 0.5 = 1.5, with 0.1 of
  // slack for frame steps.
  drop_->dropAnimationCurve = AnimationCurve::Linear(0, 0, 1, 1);
  drop_->lerpTimer = 1.0f;
  drop_->DropState(Resources_Drop::State::Dropping);
  StepSeconds(0.5);
  EXPECT_NEAR(drop_->transform().Position().x, 1.5f, 0.1f);
  EXPECT_EQ(drop_->DropState(), Resources_Drop::State::Dropping);
  StepSeconds(0.6);
  EXPECT_EQ(drop_->DropState(), Resources_Drop::State::Idle);
  EXPECT_EQ(drop_->transform().Position(), glm::vec3(3, 0, 3));
}

}  // namespace
}  // namespace thornveil
