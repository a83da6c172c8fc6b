/*
 * Checks the timing of a temporary revealer that shows fogged objects near a unit and hides them
 * again. Found objects are kept in lists that are cleared in turn as the ticks pass, so a moving
 * revealer makes a resting object come and go, while a stay-still one holds it until TurnOff.
 * Objects that are forced hidden or shown for good must never enter those lists. The fixture
 * leaves the unit and the tree at the same place, so range plays no part.
 */
#include "game/world/Fog_Of_War_Temporary_Revealer.hpp"

#include <gtest/gtest.h>

#include "engine/physics/Physics.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/world/Fog_Of_War_Object_SetActive.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using engine::GameObject;

class TemporaryRevealerTest : public testing::EngineTest {
 protected:
  TemporaryRevealerTest() {
    engine::Physics::Attach(*engine_);
    unit_ = engine_->CreateObject("Unit");
    GameObject* o = engine_->CreateObject("Revealer");
    revealer_ = o->AddComponent<Fog_Of_War_Temporary_Revealer>();
    // Two holes are given because a moving revealer alternates between them, while a stay-still
    // one keeps just the first active.
    for (const char* name : {"Hole0", "Hole1"}) revealer_->objsRevealer.emplace_back(engine_->CreateObject(name, o));
    GameObject* tree = engine_->CreateObject("Tree");
    tree->SetLayer(9);
    tree->AddComponent<engine::SphereCollider>(0.5f)->SetTrigger(true);
    fog_ = tree->AddComponent<Fog_Of_War_Object_SetActive>();
    look_ = tree->AddComponent<engine::SpriteRenderer>("tree");
    fog_->spriteRenderers.push_back(look_);
    look_->SetEnabled(false);
  }
  ~TemporaryRevealerTest() override { engine::Physics::Detach(*engine_); }

  GameObject* unit_ = nullptr;
  Fog_Of_War_Temporary_Revealer* revealer_ = nullptr;
  Fog_Of_War_Object_SetActive* fog_ = nullptr;
  engine::SpriteRenderer* look_ = nullptr;
};

TEST_F(TemporaryRevealerTest, AMovingRevealerClearsEachListOnceInFourTicks) {
  revealer_->TemporaryReveal(unit_, 70.0f, false, 1.0f, true, false);
  // The reach follows the scale: 70 * 0.025 = 1.75.
  EXPECT_FLOAT_EQ(revealer_->ColliderDetectRange(), 1.75f);
  // Ticks 3 and 4 clear the first and the second list; tick 4 shows the tree into the second
  // list and clears it at once.
  const bool shown[] = {true, true, false, false, true, true, false, false};
  // The pattern has a period of four ticks, two shown and two hidden; eight ticks prove that it
  // repeats.
  for (int tick = 0; tick < 8; ++tick) {
    StepSeconds(1.0);
    EXPECT_EQ(look_->Enabled(), shown[tick]) << "tick " << tick + 1;
  }
}

TEST_F(TemporaryRevealerTest, AStayStillRevealerHidesNothingUntilTurnedOff) {
  revealer_->TemporaryReveal(unit_, 70.0f, true, 1.0f, true, false);
  for (int tick = 0; tick < 6; ++tick) {
    StepSeconds(1.0);
    EXPECT_TRUE(look_->Enabled()) << "tick " << tick + 1;
  }
  EXPECT_TRUE(revealer_->objsRevealer[0]->ActiveSelf());
  EXPECT_FALSE(revealer_->objsRevealer[1]->ActiveSelf()) << "one hole only";
  revealer_->TurnOff();
  // Checked before any time passes, so TurnOff itself has to hide the tree. The two seconds after
  // it show that no later tick brings it back.
  EXPECT_FALSE(look_->Enabled());
  StepSeconds(2.0);
  EXPECT_FALSE(look_->Enabled());
}

TEST_F(TemporaryRevealerTest, ObjectsShownForGoodOrForceHiddenAreLeftAlone) {
  fog_->isForceHide = true;
  revealer_->TemporaryReveal(unit_, 70.0f, false, 1.0f, true, true);  // one tick per hole at once
  EXPECT_FALSE(look_->Enabled());
  // An object that refused to show must not be listed, or a later clearing would act on something
  // the revealer never showed.
  EXPECT_EQ(revealer_->ShownCount(), 0u);
  fog_->isForceHide = false;
  fog_->SetRendererActive(true, true);
  // Four seconds cover a full round of clearing for one-second ticks, so a tree wrongly listed
  // would be hidden by now.
  StepSeconds(4.0);
  EXPECT_TRUE(look_->Enabled());
  EXPECT_EQ(revealer_->ShownCount(), 0u);
}

}  // namespace
}  // namespace thornveil
