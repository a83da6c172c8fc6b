/*
 * Checks when an object under the fog shows its pictures, when it hides them again and when a show
 * lasts for good. SetRendererActive is the central call: its first argument shows or hides, and
 * its second makes a show permanent. Forced hiding and the targeted-only setting can refuse a
 * show, and a revive or a fog reset lifts a permanent one. The fixture starts with the picture off
 * and counts onShow, so the tests can tell a real show from an ignored call.
 */
#include "game/world/Fog_Of_War_Object_SetActive.hpp"

#include <gtest/gtest.h>

#include "engine/physics/Physics.hpp"
#include "game/foundation/Debugger.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

class FogObjectTest : public testing::EngineTest {
 protected:
  FogObjectTest() {
    auto* o = GameObject::Create("Tree");
    fog_ = o->AddComponent<Fog_Of_War_Object_SetActive>();
    renderer_ = o->AddComponent<SpriteRenderer>("tree");
    renderer_->SetEnabled(false);
    fog_->spriteRenderers.push_back(renderer_);
    subs_ += fog_->onShow.Subscribe([this] { ++shows_; });
  }
  Fog_Of_War_Object_SetActive* fog_ = nullptr;
  SpriteRenderer* renderer_ = nullptr;
  Subscriptions subs_;
  int shows_ = 0;
};

TEST_F(FogObjectTest, AOneTimeRevealKeepsThePicturesShownForGood) {
  fog_->SetRendererActive(true, false);
  EXPECT_TRUE(renderer_->Enabled());
  EXPECT_FALSE(fog_->IsRevealed());
  fog_->SetRendererActive(false, false);
  EXPECT_FALSE(renderer_->Enabled());
  fog_->SetRendererActive(true, true);
  EXPECT_TRUE(fog_->IsRevealed());
  EXPECT_EQ(shows_, 2);  // every show is announced
  // Once revealed for good, the hide is ignored and the next show announces nothing, so the count
  // stays at 2.
  fog_->SetRendererActive(false, false);
  fog_->SetRendererActive(true, true);
  EXPECT_TRUE(renderer_->Enabled());
  EXPECT_EQ(shows_, 2);
}

TEST_F(FogObjectTest, AForcedHiddenObjectStaysHidden) {
  fog_->isForceHide = true;
  fog_->SetRendererActive(true, true);
  EXPECT_FALSE(renderer_->Enabled());
  EXPECT_FALSE(fog_->IsRevealed());
  EXPECT_EQ(shows_, 0);
}

TEST_F(FogObjectTest, ATargetedOnlyObjectIgnoresWalkersButNotTargeting) {
  fog_->isTurnRevealFoWOnlyWhenTargeted = true;
  auto* walker = GameObject::Create("Walker");
  walker->SetTag("Worker");
  // The trigger callback is called directly, so this test needs no physics world. Neither a worker
  // walking in nor RevealIfNeed may show the object; the direct call further down stands for
  // targeting.
  fog_->OnTriggerEnter(*walker->AddComponent<SphereCollider>(0.3f));
  fog_->RevealIfNeed();
  EXPECT_FALSE(renderer_->Enabled());
  fog_->SetRendererActive(true, true);
  EXPECT_TRUE(renderer_->Enabled());
  EXPECT_TRUE(fog_->IsRevealed());
}

TEST_F(FogObjectTest, ARevealForGoodHoldsUntilRevivedOrTheFogIsReset) {
  const std::pair<const char*, std::function<void(Fog_Of_War_Object_SetActive&)>> revivers[] = {
      {"revive", [](Fog_Of_War_Object_SetActive& f) { f.ReviveFromDead(); }},
      {"fog reset", [](Fog_Of_War_Object_SetActive&) { Debugger::onResetFog().Raise(); }},
  };
  StepFrames(1);  // started: listens to the fog reset
  for (const auto& [name, revive] : revivers) {
    fog_->SetRendererActive(true, true);
    fog_->SetRendererActive(false, false);
    // After a permanent show, neither a plain hide nor the end of a temporary reveal may switch
    // the picture off.
    fog_->TemporaryReveal(false);
    EXPECT_TRUE(renderer_->Enabled()) << name;
    revive(*fog_);
    // With the permanent state lifted, the same hide that was ignored above works again. This also
    // leaves the object hidden for the next entry of the table.
    fog_->SetRendererActive(false, false);
    EXPECT_FALSE(renderer_->Enabled()) << name;
    EXPECT_FALSE(fog_->IsRevealed()) << name;
  }
}

// Five special-bonus objects, each inside every other's reach: each is shown once and the
// spread ends.
TEST_F(FogObjectTest, ASpecialBonusSpreadShowsEachObjectOnceAndEnds) {
  // Attached in this test alone, since the spread finds its neighbours through their colliders.
  Physics::Attach(*engine_);
  std::vector<int> shows(5, 0);
  std::vector<Fog_Of_War_Object_SetActive*> fogs;
  for (int i = 0; i < 5; ++i) {
    auto* o = GameObject::Create("Bonus" + std::to_string(i));
    o->SetLayer(9);  // mask 512
    o->transform().SetPosition({static_cast<float>(i) * 0.5f, 0.0f, 0.0f});
    o->transform().SetLocalScale({1.0f, 5.0f, 1.0f});
    o->AddComponent<SphereCollider>(0.2f)->SetTrigger(true);
    auto* fog = o->AddComponent<Fog_Of_War_Object_SetActive>();
    fog->isSpecialBonusReveal = true;
    fog->spriteRenderers.push_back(o->AddComponent<SpriteRenderer>("bonus"));
    subs_ += fog->onShow.Subscribe([&shows, i] { ++shows[i]; });
    fogs.push_back(fog);
  }
  StepFrames(1);
  // Starts in the middle, so the spread has to run both ways. Each neighbour reaches back to the
  // ones already shown; a count of exactly 1 proves that they are not shown again, which is what
  // ends the chain.
  fogs[2]->RevealIfNeed();
  EXPECT_EQ(shows, std::vector<int>(5, 1));
  Physics::Detach(*engine_);
}

}  // namespace
}  // namespace thornveil
