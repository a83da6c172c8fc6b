/*
 * Tests the ready-made invader object on its own, without a spawner or an opened world: what its
 * template links together and what changes when a unit becomes a follower. Units are made from the
 * template registry, so the fixture registers the template before each test and clears the
 * registry afterwards. A unit counts as a leader until Setup gives it one to follow.
 */
#include "game/beasts/Invader.hpp"

#include <gtest/gtest.h>

#include "engine/assets/TemplateLibrary.hpp"
#include "engine/physics/Collider.hpp"
#include "game/beasts/InvaderBubble.hpp"
#include "game/beasts/InvaderDebuff.hpp"
#include "game/presentation/effects/SpriteOverlay.hpp"
#include "game/presentation/input/Tap_Parent_Object.hpp"
#include "game/units/WorkerSense.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

class InvaderTest : public testing::EngineTest {
 protected:
  InvaderTest() { Invader::RegisterTemplate(); }
  ~InvaderTest() override { TemplateLibrary::Reset(); }
  Invader* Make() {
    // The template carries only its key, and the object behind it is found through the registry.
    // If none is made, the null goes on to the caller.
    Template t{Invader::TEMPLATE_KEY, nullptr};
    GameObject* o = TemplateLibrary::Instantiate(&t, nullptr, true);
    return o ? o->GetComponent<Invader>() : nullptr;
  }
};

TEST_F(InvaderTest, TheReadyMadeInvaderCarriesItsBubbleTapListenerAuraAndCollider) {
  Invader* leader = Make();
  ASSERT_NE(leader, nullptr);
  // One frame lets the new object's components start before their links are read.
  StepFrames(1);
  EXPECT_TRUE(leader->IsLeader());
  ASSERT_NE(leader->GetInvaderBubble(), nullptr);
  ASSERT_NE(leader->_debuff.Get(), nullptr);
  EXPECT_NE(dynamic_cast<InvaderDebuff*>(leader->_debuff.Get()), nullptr);
  EXPECT_NE(leader->_debuff->gameObject().GetComponent<Collider>(), nullptr);
  ASSERT_NE(leader->Collider(), nullptr);
  // A tap reaches the bubble through the listener's link to the visible bubble, hidden at first.
  GameObject* tap = leader->_tapListenerObject.Get();
  ASSERT_NE(tap, nullptr);
  EXPECT_TRUE(tap->CompareTag(Invader::TAP_TAG));
  ASSERT_NE(tap->GetComponent<Tap_Parent_Object>(), nullptr);
  EXPECT_EQ(tap->GetComponent<Tap_Parent_Object>()->TargetObject(), leader->GetInvaderBubble()->_bubbleObject.Get());
  EXPECT_FALSE(leader->GetInvaderBubble()->IsShown());
  EXPECT_FALSE(leader->IsRedTinted());
  leader->RedTint();
  EXPECT_TRUE(leader->IsRedTinted());
  // The overlay is remembered so that the second RedTint can be seen to reuse it and not stack
  // another on the unit.
  SpriteOverlay* overlay = leader->GetWorkerSense()->actionSpriteOverlay.Get();
  leader->RedTint();
  EXPECT_EQ(leader->GetWorkerSense()->actionSpriteOverlay.Get(), overlay) << "one tint for the unit's life";
}

TEST_F(InvaderTest, AFollowerHidesItsTapListenerAndAuraAndOnlyFollowsItsLeader) {
  Invader* leader = Make();
  Invader* follower = Make();
  StepFrames(1);
  // From here on the unit has a leader. Its own tap listener and aura go dark, so the group is
  // tapped through its leader and has one aura; the leader's stay active.
  follower->Setup(&leader->gameObject());
  EXPECT_FALSE(follower->IsLeader());
  EXPECT_FALSE(follower->_tapListenerObject->ActiveSelf());
  EXPECT_FALSE(follower->_debuff->gameObject().ActiveSelf());
  EXPECT_TRUE(leader->_debuff->gameObject().ActiveSelf());
  // Offsets are fresh draws within 2.5 either way.
  for (int i = 0; i < 200; ++i) {
    const float r = Invader::RandomOffset();
    EXPECT_GE(r, -Invader::FOLLOW_OFFSET);
    EXPECT_LE(r, Invader::FOLLOW_OFFSET);
  }
  // A leader asked to follow stays where it is.
  const glm::vec3 at = leader->transform().Position();
  // Follow does nothing on a unit without a leader. The positions are compared exactly below, so
  // even a tiny step would show.
  leader->Follow({20.0f, 0.0f, 20.0f});
  StepFrames(30);
  EXPECT_EQ(leader->transform().Position(), at);
}

}  // namespace
}  // namespace thornveil
