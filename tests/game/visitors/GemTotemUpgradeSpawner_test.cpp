/*
 * Drives the merchant spawner from outside by raising the totem event, stepping engine time and
 * then reading the spawner's state, the save and the merchant himself. The fixture owns the save
 * and hands the spawner a factory that builds a bare merchant with a bubble and counts how often
 * it was asked. A typical path runs from the event through Walking to Waiting, and back to Idle on
 * a dismissal or a grant. Snooze and purchase records live in the save, so a test that wants him
 * back after a dismissal first removes the snooze.
 */
#include "game/visitors/GemTotemUpgradeSpawner.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/Camera.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/data/SettingConst.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/presentation/camera/Camera_Lerp_To_Target.hpp"
#include "game/presentation/input/Touch_Tap.hpp"
#include "game/units/Object_Movement.hpp"
#include "game/visitors/FreeGem.hpp"
#include "game/visitors/GemTotemUpgradePanel.hpp"
#include "game/visitors/ShopMan.hpp"
#include "game/visitors/ShopManBubble.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;
using Reduction = BubbleReductionInventory::ReductionType;
using State = GemTotemUpgradeSpawner::State;

// A world with the merchant spawner; its merchants walk fast and carry one bubble look.
class GemTotemUpgradeSpawnerTest : public testing::EngineTest {
 protected:
  // The holder is created inactive and switched on last, so that the save and the factory are in
  // place before the spawner's start-up code runs.
  void SetUp() override {
    save_.InitializeWorldData(0, 0);
    SaveStatic::SetSave(&save_);
    GameObject* holder = GameObject::Create("Spawner", nullptr, false);
    spawner_ = holder->AddComponent<GemTotemUpgradeSpawner>();
    // The speed of 20 lets him reach his place within the three seconds the tests step. The
    // settings test, which supplies a worker's speed, finds a value near 4 on him instead.
    spawner_->createShopMan = [this](GameObject* parent) {
      ++made_;
      GameObject* man = GameObject::Create("ShopMan", parent);
      man->AddComponent<Object_Movement>()->moveSpeed = 20.0f;
      auto* shopMan = man->AddComponent<ShopMan>();
      // The bubble starts inactive so that its owner, looks and tap object can be filled in before
      // it is first shown.
      GameObject* bubbleObject = GameObject::Create("Bubble", man, false);
      GameObject* look = GameObject::Create("Look", bubbleObject, false);
      auto* bubble = bubbleObject->AddComponent<ShopManBubble>();
      bubble->_shopMan = shopMan;
      bubble->_bubbleTypeObjects = {Handle<GameObject>(look)};
      bubble->_tapListenerObject = bubbleObject;
      shopMan->_shopManBubble = bubble;
      return man;
    };
    holder->SetActive(true);
    StepFrames(1);
  }
  // SaveStatic holds a bare pointer to this fixture's save, so it is cleared before that member
  // goes away.
  void TearDown() override { SaveStatic::SetSave(nullptr); }
  // A usable totem brings the merchant; he walks up and waits.
  void TotemHad() {
    FreeGem::onGemTotemHad.Raise({0.0f, 0.0f, 0.0f});
    StepSeconds(3.0);
  }
  // Looked up anew after each dismissal, as the loop below removes the record between passes. The
  // caller checks for null before reading it.
  const BubbleReductionInventory::Data* Snooze() {
    return save_.GetWorldData(0)->bubbleReductionInventory.GetData(Reduction::GemTotemUpgrade);
  }

  Save save_;
  GemTotemUpgradeSpawner* spawner_ = nullptr;
  // Counts factory calls, not merchants still standing, so it keeps its value after one has walked
  // off.
  int made_ = 0;
};

TEST_F(GemTotemUpgradeSpawnerTest, TwoUsableTotemsInARowBringOneMerchantWhoWaitsWithHisBubble) {
  FreeGem::onGemTotemHad.Raise({0.0f, 0.0f, 0.0f});
  FreeGem::onGemTotemHad.Raise({10.0f, 0.0f, 0.0f});
  // No frame has been stepped yet: the event itself sets him walking, and the second raise finds
  // him already on his way.
  EXPECT_EQ(spawner_->GetState(), State::Walking);
  StepSeconds(3.0);
  EXPECT_EQ(made_, 1);
  EXPECT_EQ(spawner_->GetState(), State::Waiting);
  ShopMan* man = spawner_->_shopMan.Get();
  ASSERT_NE(man, nullptr);
  EXPECT_EQ(man->ShopUID(), SettingConst::GEM_TOTEM_UPGRADE_UID());
  // He stands 3 to either side of the totem and 3 in front of it, so for the totem at the origin x
  // is 3 or -3 and z is -3. Had the second totem at x = 10 won, x would be 7 or 13.
  EXPECT_NEAR(std::abs(man->transform().Position().x), 3.0f, 0.2f);
  EXPECT_NEAR(man->transform().Position().z, -3.0f, 0.2f);
}

// His coming puts the offer in the shop as new, with its time on sale started; a second coming
// after he was sent off leaves the offer as the player last saw it.
// He walks at a worker's pace drawn from the settings, and a tap on his bubble glides the camera
// to him, also while he is leaving (the panel then stays shut).
TEST_F(GemTotemUpgradeSpawnerTest, HeWalksAtAWorkersPaceAndATapOnHisBubbleGlidesTheCameraToHim) {
  auto* holder = GameObject::Create("Holder", nullptr, false)->AddComponent<Scriptable_Object_Holder>();
  holder->GameSetting = std::make_shared<Game_Settings>();
  // The two values give the range checked below: 4.0 - 0.5 = 3.5 up to 4.0 + 0.5 = 4.5.
  holder->GameSetting->gameSettingData.workerBaseSpeed = 4.0f;
  holder->GameSetting->gameSettingData.workerRandomSpeed = 0.5f;
  DataHolder::SetData(holder);
  GameObject* cam = GameObject::Create("Main Camera");
  cam->transform().SetPosition({0.0f, 30.0f, 0.0f});
  cam->AddComponent<Camera>();
  cam->AddComponent<Camera_Lerp_To_Target>();
  FreeGem::onGemTotemHad.Raise({6.0f, 0.0f, 6.0f});
  // Longer than the usual three seconds, because he now covers the way at about 4 units a second
  // instead of 20.
  StepSeconds(8.0);
  ShopMan* man = spawner_->_shopMan.Get();
  ASSERT_NE(man, nullptr);
  const float speed = man->gameObject().GetComponent<Object_Movement>()->moveSpeed;
  EXPECT_GE(speed, 3.5f);
  EXPECT_LE(speed, 4.5f);
  ASSERT_TRUE(man->IsBubbleShown());
  // The event carries the object that was tapped, here the bubble's own object, which the factory
  // set as its tap listener.
  Touch_Tap::onShopManTap.Raise(&man->GetShopManBubble()->gameObject());
  StepSeconds(1.5);
  const glm::vec3 at = man->transform().Position();
  // Only x and z are compared: the camera started 30 above the ground and is not expected at his
  // height.
  EXPECT_NEAR(cam->transform().Position().x, at.x, 0.05f);
  EXPECT_NEAR(cam->transform().Position().z, at.z, 0.05f);
  // Both are shared beyond this test, so the camera instance and the settings holder are let go
  // before the next one starts.
  Camera_Lerp_To_Target::Instance.Reset();
  DataHolder::SetData(nullptr);
}

TEST_F(GemTotemUpgradeSpawnerTest, TheMerchantsComingMarksTheOfferNewInTheShopOnce) {
  const std::string uid = SettingConst::GEM_TOTEM_UPGRADE_UID();
  EXPECT_EQ(save_.accountIAPSeenInventory.GetUnseenAmount(), 0);
  TotemHad();
  EXPECT_EQ(save_.accountIAPSeenInventory.GetUnseenAmount(), 1);
  ASSERT_NE(save_.iap_Inventory.GetData(uid), nullptr) << "the offer's timer runs";
  EXPECT_FALSE(save_.iap_Inventory.IsBought(uid));
  // With the offer marked as seen, a second coming that wrongly announced it again would raise the
  // count from 0 to 1.
  save_.accountIAPSeenInventory.SeenAll();
  spawner_->BubbleReduction();
  StepSeconds(30.0);
  // The dismissal left a snooze that would keep him away, so it is taken out by hand rather than
  // waited for.
  save_.GetWorldData(0)->bubbleReductionInventory.Remove(Reduction::GemTotemUpgrade, false);
  TotemHad();
  EXPECT_EQ(made_, 2);
  EXPECT_EQ(save_.accountIAPSeenInventory.GetUnseenAmount(), 0);
  std::size_t rows = 0;
  // Counts the raw rows, since a look-up by uid hands back one record and would hide a duplicate.
  for (const auto& d : save_.iap_Inventory.datas) rows += d.uid == uid;
  EXPECT_EQ(rows, 1u);
}

TEST_F(GemTotemUpgradeSpawnerTest, NoMerchantComesOnceTheUpgradeIsOwnedAndAGrantSendsHimOff) {
  TotemHad();
  ASSERT_EQ(spawner_->GetState(), State::Waiting);
  // The purchase is recorded under the uid while the grant event carries the SKU. The record comes
  // first, so the offer already counts as owned when the spawner hears of the grant.
  save_.iap_Inventory.MarkAsBought(SettingConst::GEM_TOTEM_UPGRADE_UID());
  FreeGem::onProductGranted.Raise(SettingConst::GEM_TOTEM_UPGRADE_SKU());
  // The spawner is Idle at once, although the merchant still needs time to walk off.
  EXPECT_EQ(spawner_->GetState(), State::Idle);
  StepSeconds(30.0);
  EXPECT_EQ(spawner_->gameObject().GetComponentInChildren<ShopMan>(true), nullptr) << "he walked off and is gone";
  TotemHad();
  EXPECT_EQ(made_, 1);
}

// Each dismissal snoozes the offer longer; the fifth (four counted before it) is for good.
TEST_F(GemTotemUpgradeSpawnerTest, DismissalsSnoozeLongerEachTimeAndTheFifthForGood) {
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    // Removing the snooze record does not reset the count of dismissals: on the pass with i = 2 it
    // still rises from 2 to 3.
    save_.GetWorldData(0)->bubbleReductionInventory.Remove(Reduction::GemTotemUpgrade, false);
    TotemHad();
    ASSERT_EQ(spawner_->GetState(), State::Waiting);
    spawner_->BubbleReduction();
    EXPECT_EQ(spawner_->GetState(), State::Idle);
    EXPECT_EQ(GemTotemUpgradeSpawner::Dismissals(), i + 1);
    const BubbleReductionInventory::Data* snooze = Snooze();
    ASSERT_NE(snooze, nullptr);
    // Passes 0 to 3 read the snooze length at their own index. Pass 4 has no length to compare and
    // is marked as gone instead.
    if (i < 4) {
      EXPECT_FLOAT_EQ(snooze->timer, GemTotemUpgradeSpawner::DEFAULT_SNOOZES[i]);
      EXPECT_FALSE(snooze->isGone);
    } else {
      EXPECT_TRUE(snooze->isGone);
    }
    TotemHad();
    EXPECT_EQ(made_, i + 1) << "a snoozed offer brings nobody";
    // Gives the dismissed merchant time to leave before the next pass calls for a new one.
    StepSeconds(30.0);
  }
}

// For a totem at (10, 0, 10) the place is at z = 10 - 3 = 7 and x = 7 or 13, whichever is
// walkable. With neither side walkable x stays at 10, and z is still 7.
TEST_F(GemTotemUpgradeSpawnerTest, TheStandPointKeepsToWalkableGround) {
  struct Case {
    const char* name;
    std::function<bool(glm::vec3)> walkable;
    float wantZ;
    std::vector<float> allowedX;
  };
  const std::vector<Case> cases = {
      {"anything", nullptr, 7.0f, {3.0f, -3.0f}},
      {"only left", [](glm::vec3 p) { return p.x < 10.0f; }, 7.0f, {7.0f}},
      {"only right", [](glm::vec3 p) { return p.x > 10.0f; }, 7.0f, {13.0f}},
      {"neither", [](glm::vec3) { return false; }, 7.0f, {10.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    spawner_->isWalkable = c.walkable;
    // Either side is allowed when no walkable rule is set, so the draw is repeated to see more
    // than one outcome.
    for (int i = 0; i < 8; ++i) {
      const glm::vec3 p = spawner_->StandPointBeside({10.0f, 0.0f, 10.0f});
      EXPECT_FLOAT_EQ(p.z, c.wantZ);
      // The row without a walkable rule lists offsets from the totem, so 3 and -3 become 13 and 7.
      // The other rows list the x itself.
      const bool allowed = std::any_of(c.allowedX.begin(), c.allowedX.end(),
                                       [&](float x) { return std::abs(p.x - (c.walkable ? x : 10.0f + x)) < 1e-4f; });
      EXPECT_TRUE(allowed) << p.x;
    }
  }
}

}  // namespace
}  // namespace thornveil
