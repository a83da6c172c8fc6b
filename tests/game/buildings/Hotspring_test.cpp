#include "game/buildings/Hotspring.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/TemplateLibrary.hpp"
#include "engine/device/Device.hpp"
#include "engine/loc/Localization.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Image.hpp"
#include "game/buildings/BaseSpecialWorkerAnim.hpp"
#include "game/buildings/House_Queue.hpp"
#include "game/data/SettingConst.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/king/Dailyman_Controller.hpp"
#include "game/king/Dailyman_Text_Inventory.hpp"
#include "game/presentation/bubbles/Action_Timer.hpp"
#include "game/presentation/bubbles/BubbleReductionInventory.hpp"
#include "game/presentation/camera/Camera_Lerp_To_Target.hpp"
#include "game/presentation/effects/Take_Damage_Animation.hpp"
#include "game/presentation/effects/ZombiePoofParticlePooling.hpp"
#include "game/units/Object_Movement.hpp"
#include "game/world/Fog_Of_War_Object_SetActive.hpp"
#include "game/world/Fog_Of_War_Revealer.hpp"
#include "game/world/Object_Resources.hpp"
#include "game/world/Object_Resources_Action_Position.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;
using Reduction = BubbleReductionInventory::ReductionType;

// A revealed hotspring on its node, with its buy bubble, a queue linked to it and a building-up
// scene whose actors walk fast enough to arrive within 2 s.
class HotspringTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    save_.InitializeWorldData(0, 0);
    SaveStatic::SetSave(&save_);
    root_ = GameObject::Create("Hotspring", nullptr, false);
    root_->transform().SetPosition({10.0f, 0.0f, 5.0f});
    node_ = root_->AddComponent<Object_Resources>();
    node_->_maxHp = 1.0f;
    node_->_damage = 1.0f;
    fog_ = Fog_Of_War_Revealer::Attach(*root_, 4.0f, 0.0f);
    fog_->isRevealable = true;
    bubble_ = GameObject::Create("Bubble", root_, false);
    // The work positions a hotspring's node is built with: the builders walk up to them.
    node_->object_Resources_Action_Position =
        Action_Positions::AddWithPoints<Object_Resources_Action_Position>(*root_, {});
    queue_ = root_->AddComponent<House_Queue>();
    scene_ = root_->AddComponent<BaseSpecialWorkerAnim>();
    scene_->createActor = [this](GameObject* parent) {
      GameObject* actor = GameObject::Create("Builder", parent);
      actor->AddComponent<Object_Movement>();
      return actor;
    };
    spring_ = root_->AddComponent<Hotspring>();
    spring_->object_Resources = node_;
    spring_->fog_Of_War_Revealer = fog_;
    spring_->objBuyBubble = bubble_;
    scene_->moveSpeed = 6.0f;
    spring_->baseSpecialWorkerAnim = scene_;
    queue_->_hotspring = spring_;
    opened_ = Hotspring::onHotspringOpened.Subscribe([this] { ++openedCount_; });
    root_->SetActive(true);
    StepFrames(1);
  }
  void TearDown() override { SaveStatic::SetSave(nullptr); }
  void Grant(const std::string& sku = SettingConst::HOTSPRING_SKU()) {
    Hotspring::onProductGranted.Raise(sku);
    StepFrames(1);
  }

  Save save_;
  GameObject* root_ = nullptr;
  Object_Resources* node_ = nullptr;
  Fog_Of_War_Revealer* fog_ = nullptr;
  GameObject* bubble_ = nullptr;
  House_Queue* queue_ = nullptr;
  BaseSpecialWorkerAnim* scene_ = nullptr;
  Hotspring* spring_ = nullptr;
  Subscription opened_;
  int openedCount_ = 0;
};

TEST_F(HotspringTest, BoughtByThePurchaseRecordOrTheOlderListOfItsOwnNode) {
  struct Case {
    const char* name;
    bool record;
    std::string listed;
    bool bought;
  };
  const std::vector<Case> cases = {
      {"nothing", false, "", false},
      {"purchase record", true, "", true},
      {"its node listed", false, node_->UID(), true},
      {"another node listed", false, "RES_other", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    save_.iap_Inventory = IAP_Inventory();
    save_.GetWorldData(0)->hotspringBought.clear();
    if (c.record) save_.iap_Inventory.MarkAsBought(SettingConst::HOTSPRING_UID());
    if (!c.listed.empty()) save_.GetWorldData(0)->hotspringBought.push_back(c.listed);
    EXPECT_EQ(spring_->IsBought(), c.bought);
    spring_->RefreshBubble();
    EXPECT_EQ(spring_->IsBubbleShown(), !c.bought);
  }
}

// A tap on its bubble glides the map camera over a second to the hotspring, a little above it;
// a tap on another hotspring's bubble moves nothing.
TEST_F(HotspringTest, ATapOnItsBubbleGlidesTheCameraToIt) {
  GameObject* cam = GameObject::Create("Main Camera");
  cam->transform().SetPosition({0.0f, 30.0f, 0.0f});
  cam->AddComponent<Camera>();
  cam->AddComponent<Camera_Lerp_To_Target>();
  StepFrames(1);
  spring_->OnHotspringTap(GameObject::Create("OtherBubble"));
  StepSeconds(1.2);
  EXPECT_NEAR(cam->transform().Position().x, 0.0f, 1e-3f);
  spring_->OnHotspringTap(bubble_);
  StepSeconds(0.5);
  EXPECT_GT(cam->transform().Position().x, 0.5f) << "on its way";
  EXPECT_LT(cam->transform().Position().x, 9.5f) << "a glide, not a jump";
  StepSeconds(0.7);
  EXPECT_NEAR(cam->transform().Position().x, 10.0f, 1e-3f);
  EXPECT_NEAR(cam->transform().Position().z, 5.0f + Hotspring::TAP_HOTSPRING_HEIGHT_OFFSET, 1e-3f);
  Camera_Lerp_To_Target::Instance.Reset();
}

TEST_F(HotspringTest, ASnoozedBubbleReturnsWhenTheSnoozeRunsOutOnlyWhileUnbought) {
  ASSERT_TRUE(spring_->IsBubbleShown());
  save_.GetWorldData(0)->bubbleReductionInventory.Add(Reduction::Hotspring, 0.0f);
  spring_->RefreshBubble();
  EXPECT_FALSE(spring_->IsBubbleShown());
  save_.GetWorldData(0)->bubbleReductionInventory.TimePass(1e7f);
  EXPECT_TRUE(spring_->IsBubbleShown());
  fog_->isRevealable = false;
  spring_->RefreshBubble();
  EXPECT_FALSE(spring_->IsBubbleShown()) << "under the fog nothing is offered";
}

// Buying records the product, closes the queue while five builders walk up and work for 4 s,
// then opens it; the builders walk off and are gone.
TEST_F(HotspringTest, BuyingBuildsItWithFiveActorsAndOpensTheQueueAfterTheWork) {
  Grant();
  EXPECT_TRUE(save_.iap_Inventory.IsBought(SettingConst::HOTSPRING_UID()));
  EXPECT_FALSE(spring_->IsBubbleShown());
  EXPECT_EQ(scene_->ActorCount(), 5);
  EXPECT_TRUE(spring_->isBoughtAnimationStillUsing);
  EXPECT_TRUE(queue_->IsQueuingFull());
  // Every builder arrives well before the latest start, and their arrival starts the work.
  double waited = 0.0;
  while (!scene_->IsWorking() && waited < 9.0) {
    StepFrames(1);
    waited += STEP;
  }
  ASSERT_TRUE(scene_->IsWorking()) << "the builders have arrived";
  EXPECT_TRUE(queue_->IsQueuingFull());
  StepSeconds(3.9);
  EXPECT_TRUE(spring_->isBoughtAnimationStillUsing);
  StepSeconds(0.3);
  EXPECT_FALSE(spring_->isBoughtAnimationStillUsing);
  EXPECT_FALSE(queue_->IsQueuingFull());
  EXPECT_EQ(openedCount_, 1);
  StepSeconds(11.0);
  EXPECT_EQ(scene_->ActorCount(), 0);
  EXPECT_FALSE(scene_->IsRunning());
}

// Builders that never arrive hold nothing up: the work starts 10 s after the purchase and the
// stragglers go 10 s after it ends.
TEST_F(HotspringTest, StuckBuildersStartTheWorkLateAndAreRemovedAfterIt) {
  scene_->moveSpeed = 0.0f;
  Grant();
  StepSeconds(9.5);
  EXPECT_FALSE(scene_->IsWorking());
  StepSeconds(1.0);
  EXPECT_TRUE(scene_->IsWorking());
  StepSeconds(4.5);
  EXPECT_FALSE(spring_->isBoughtAnimationStillUsing);
  EXPECT_EQ(scene_->ActorCount(), 5);
  StepSeconds(10.5);
  EXPECT_EQ(scene_->ActorCount(), 0);
}

TEST_F(HotspringTest, OtherProductsAndASecondReportDoNotRebuild) {
  Grant("thornveil_something_else");
  EXPECT_FALSE(spring_->IsBought());
  EXPECT_EQ(scene_->ActorCount(), 0);
  Grant();
  StepSeconds(1.0);
  Grant();
  EXPECT_EQ(scene_->ActorCount(), 5) << "the running scene is not restarted";
  StepSeconds(20.0);
  Grant();
  EXPECT_EQ(scene_->ActorCount(), 0);
  EXPECT_FALSE(spring_->isBoughtAnimationStillUsing);
  EXPECT_EQ(openedCount_, 1);
}

// The shop records the product as bought before it reports the grant: that first report still
// builds it; a hotspring bought before the world started stands open with no scene.
TEST_F(HotspringTest, TheShopsGrantAfterItsRecordStillBuildsItOnce) {
  save_.iap_Inventory.AddTimeOut(SettingConst::HOTSPRING_UID(), 0.0f, false, false, false);
  save_.iap_Inventory.MarkAsBought(SettingConst::HOTSPRING_UID());
  Grant();
  EXPECT_EQ(scene_->ActorCount(), 5);
  EXPECT_TRUE(spring_->isBoughtAnimationStillUsing);
  StepSeconds(20.0);
  EXPECT_EQ(openedCount_, 1);
  EXPECT_FALSE(queue_->IsQueuingFull());

  GameObject* again = GameObject::Create("Hotspring2", nullptr, false);
  auto* reloaded = again->AddComponent<Hotspring>();
  reloaded->object_Resources = node_;
  again->SetActive(true);
  StepFrames(1);
  Hotspring::onProductGranted.Raise(SettingConst::HOTSPRING_SKU());
  StepFrames(1);
  EXPECT_FALSE(reloaded->isBoughtAnimationStillUsing) << "bought at its start: a restore only refreshes";
  EXPECT_EQ(openedCount_, 1);
}

TEST_F(HotspringTest, WithoutABuildingUpSceneItOpensAtOnce) {
  spring_->baseSpecialWorkerAnim = {};
  Grant();
  EXPECT_FALSE(spring_->isBoughtAnimationStillUsing);
  EXPECT_FALSE(queue_->IsQueuingFull());
  EXPECT_EQ(openedCount_, 1);
}

TEST_F(HotspringTest, TheStaminaUnlockRevealsItOnlyOnceTheKingsAnnouncementsAreOver) {
  save_.dailyman_Text_Inventory.datas.resize(2);
  Dailyman_Controller::onUnlockStamina().Raise();
  StepSeconds(5.0);
  EXPECT_FALSE(save_.isHotspringReveal) << "the king is still announcing";
  save_.dailyman_Text_Inventory.datas.clear();
  StepSeconds(1.5);
  EXPECT_TRUE(save_.isHotspringReveal);
}

// The hotspring bounces under the builders' blows, first after half a second and then every
// 0.35 to 0.5 s, and is still once the work is done.
TEST_F(HotspringTest, TheBuildingBouncesOnlyWhileTheBuildersWork) {
  auto* bounce = root_->AddComponent<Take_Damage_Animation>();
  scene_->take_Damage_Animation = bounce;
  Grant();
  while (!scene_->IsWorking()) StepFrames(1);
  EXPECT_EQ(scene_->BounceCount(), 0);
  StepSeconds(0.6);
  EXPECT_EQ(scene_->BounceCount(), 1);
  StepSeconds(3.6);
  ASSERT_FALSE(scene_->IsWorking());
  const int blows = scene_->BounceCount();
  EXPECT_GE(blows, 8);
  EXPECT_LE(blows, 11);
  EXPECT_FALSE(bounce->_isAnimate);
  EXPECT_EQ(root_->transform().LocalScale(), glm::vec3(1.0f));
  StepSeconds(2.0);
  EXPECT_EQ(scene_->BounceCount(), blows);
}

// With a poof pool: the builders puff in and out, and the finished hotspring puffs five times
// around itself.
class HotspringPoofTest : public HotspringTest {
 protected:
  void SetUp() override {
    HotspringTest::SetUp();
    TemplateLibrary::Register("test_poof", [](GameObject&) {});
    GameObject* poolObject = GameObject::Create("Poofs", nullptr, false);
    pool_ = poolObject->AddComponent<ZombiePoofParticlePooling>();
    pool_->_template = std::make_shared<Template>(Template{"test_poof", nullptr});
    poolObject->SetActive(true);
  }
  void TearDown() override {
    ZombiePoofParticlePooling::Instance.Reset();
    TemplateLibrary::Reset();
    HotspringTest::TearDown();
  }
  std::vector<glm::vec3> Poofs() const {
    std::vector<glm::vec3> at;
    for (const auto& o : pool_->UsingObjects())
      if (o) at.push_back(o->transform().Position());
    return at;
  }
  ZombiePoofParticlePooling* pool_ = nullptr;
};

TEST_F(HotspringPoofTest, TheFinishedHotspringPuffsAtItsFivePlaces) {
  spring_->baseSpecialWorkerAnim = {};
  Grant();
  const std::vector<glm::vec3> want = {
      {10.0f, 0.0f, 7.0f}, {6.0f, 0.0f, 9.0f}, {14.0f, 0.0f, 9.0f}, {6.0f, 0.0f, 5.0f}, {14.0f, 0.0f, 5.0f}};
  EXPECT_EQ(Poofs(), want);
}

TEST_F(HotspringPoofTest, EveryBuilderPuffsInAndOut) {
  Grant();
  EXPECT_EQ(Poofs().size(), 5u) << "one puff per builder as it appears";
  StepSeconds(25.0);
  EXPECT_EQ(scene_->ActorCount(), 0);
  EXPECT_EQ(Poofs().size(), 5u + 5u + 5u) << "and the hotspring's five, and one per builder leaving";
}

// The bubble over the work shows "building" from the first blow and fills with the work time;
// it goes away when the work is done.
TEST_F(HotspringTest, TheProgressBubbleFillsWithTheWorkAndGoesAwayAfterIt) {
  GameObject* bubble = GameObject::Create("BuildTimer", root_, false);
  auto* timer = bubble->AddComponent<Action_Timer>();
  timer->imgFillAmount = bubble->AddComponent<Image>();
  scene_->action_Timer = timer;
  Grant();
  EXPECT_FALSE(bubble->ActiveSelf()) << "nothing shows while the builders walk up";
  while (!scene_->IsWorking()) StepFrames(1);
  EXPECT_TRUE(bubble->ActiveSelf());
  EXPECT_TRUE(timer->_isUsingDot);
  EXPECT_EQ(timer->_text, Localization::GetTranslation("building"));
  EXPECT_NEAR(timer->imgFillAmount->fillAmount, 0.0f, 0.02f);
  StepSeconds(2.0);
  EXPECT_NEAR(timer->imgFillAmount->fillAmount, 0.5f, 0.05f);
  StepSeconds(2.2);
  EXPECT_FALSE(bubble->ActiveSelf());
  EXPECT_FALSE(spring_->isBoughtAnimationStillUsing);
}

// A mail that delivers the hotspring brings it out of the fog before it is bought and built;
// a mail with another product changes nothing.
TEST_F(HotspringTest, AMailDeliveryShowsTheFogObjectFirstThenBuilds) {
  auto* fogObject = root_->AddComponent<Fog_Of_War_Object_SetActive>();
  node_->fog_Of_War_Object_SetActive = fogObject;
  bool boughtWhenShown = true;
  Subscription shown = fogObject->onShow.Subscribe([&] { boughtWhenShown = spring_->IsBought(); });
  Hotspring::onMailProductDelivered.Raise("thornveil_something_else");
  StepFrames(1);
  EXPECT_FALSE(fogObject->IsRevealed());
  EXPECT_FALSE(spring_->IsBought());
  Hotspring::onMailProductDelivered.Raise(SettingConst::HOTSPRING_SKU());
  StepFrames(1);
  EXPECT_TRUE(fogObject->IsRevealed());
  EXPECT_FALSE(boughtWhenShown) << "the fog object shows before the purchase is recorded";
  EXPECT_TRUE(spring_->IsBought());
  EXPECT_TRUE(spring_->isBoughtAnimationStillUsing);
  EXPECT_EQ(scene_->ActorCount(), 5);
}

}  // namespace
}  // namespace thornveil
