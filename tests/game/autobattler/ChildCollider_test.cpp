/*
 * Checks that a ChildCollider on a child trigger passes each new contact on through its
 * onTriggerEntered event, together with the collider that came in. The fixture builds the trigger
 * and a visitor outside it. WalkIn and WalkOut move the visitor and step one frame so that physics
 * notices, and the test counts what its subscriber heard.
 */
#include "game/autobattler/ChildCollider.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

// An effect with a child trigger and a visitor that walks in and out of it.
class ChildColliderTest : public testing::EngineTest {
 protected:
  ChildColliderTest() {
    Physics::Attach(*engine_);
    GameObject* effect = GameObject::Create("Effect");
    GameObject* child = GameObject::Create("Area", effect);
    child->AddComponent<SphereCollider>(1.0f)->SetTrigger(true);
    forwarder_ = child->AddComponent<ChildCollider>();
    visitor_ = GameObject::Create("Visitor");
    visitor_->transform().SetPosition({10.0f, 0.0f, 0.0f});
    visitorCollider_ = visitor_->AddComponent<SphereCollider>(0.5f);
    StepFrames(1);
  }
  ~ChildColliderTest() override { Physics::Detach(*engine_); }
  // The radii add up to 1.5, so the spheres overlap at x 0.5 and are well apart at x 10.
  void WalkIn() {
    visitor_->transform().SetPosition({0.5f, 0.0f, 0.0f});
    StepFrames(1);
  }
  void WalkOut() {
    visitor_->transform().SetPosition({10.0f, 0.0f, 0.0f});
    StepFrames(1);
  }

  ChildCollider* forwarder_ = nullptr;
  GameObject* visitor_ = nullptr;
  Collider* visitorCollider_ = nullptr;
};

TEST_F(ChildColliderTest, EachContactIsPassedOnOnceWithTheOtherColliderUntilUnsubscribed) {
  std::vector<Collider*> heard;
  Subscription listening = forwarder_->onTriggerEntered.Subscribe([&](Collider& other) { heard.push_back(&other); });
  WalkIn();
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard.front(), visitorCollider_);
  StepFrames(3);
  EXPECT_EQ(heard.size(), 1u) << "staying inside is no new contact";
  WalkOut();
  WalkIn();
  EXPECT_EQ(heard.size(), 2u);
  WalkOut();
  // The visitor is already outside here, so the next WalkIn is a real third contact that has to go
  // unheard.
  listening.Reset();
  WalkIn();
  EXPECT_EQ(heard.size(), 2u);
}

}  // namespace
}  // namespace thornveil
