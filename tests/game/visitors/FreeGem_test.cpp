#include "game/visitors/FreeGem.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/Animator.hpp"
#include "engine/assets/TemplateLibrary.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/data/SettingConst.hpp"
#include "game/foundation/AddressableLoading.hpp"
#include "game/foundation/GetAsset.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/presentation/bubbles/BubbleReductionInventory.hpp"
#include "game/presentation/camera/Camera_Lerp_To_Target.hpp"
#include "game/presentation/camera/Camera_Lerp_Zoom.hpp"
#include "game/presentation/tutorial/HintTutorial.hpp"
#include "game/presentation/panels/PanelSpawner.hpp"
#include "game/presentation/input/Touch_Tap.hpp"
#include "game/visitors/FreeGemInventory.hpp"
#include "game/visitors/FreeGemPanel.hpp"
#include "game/world/Object_Resources.hpp"
#include "tests/game/presentation/Panel_Builder.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;
using Reduction = BubbleReductionInventory::ReductionType;

// One world with a totem on a building site, its bubble and tap listener, and a spawner that
// knows the free-gem panel. No ad service: a claim that needs an ad cannot be made.
class FreeGemTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    save_.InitializeWorldData(0, 0);
    SaveStatic::SetSave(&save_);
    GameObject::Create("Loader")->AddComponent<GetAsset>();
    GameObject::Create("Loading")->AddComponent<AddressableLoading>();
    TemplateLibrary::Register("panel_free_gem", [](GameObject& root) {
      RectTransform::Of(root)->Stretch();
      auto* body = GameObject::Create("Body", &root);
      auto* p = root.AddComponent<FreeGemPanel>();
      p->objsPanel = {Handle<GameObject>(body)};
      p->objsPanelToHide = {Handle<GameObject>(body)};
      p->_closeButton = testing::MakeButton(body, "Close");
      p->_watchAdButton = testing::MakeButton(body, "WatchAd");
      p->_freeButton = testing::MakeButton(body, "Free");
      p->_tutorialObject = GameObject::Create("Tutorial", body);
      p->animator = body->AddComponent<Animator>();
    });
    GameObject* canvas = testing::MakeCanvas();
    auto* spawnerObject = GameObject::Create("Spawner", canvas);
    RectTransform::Of(*spawnerObject)->Stretch();
    spawnerObject->AddComponent<PanelSpawner>()->_editorDatas.push_back(
        {PanelSpawner::PanelType::FreeGem, AssetReference{"panel_free_gem", ""}});
    site_ = GameObject::Create("Site")->AddComponent<Object_Resources>();
    site_->_maxHp = 1.0f;
    site_->transform().SetPosition({4.0f, 0.0f, 2.0f});
    GameObject* root = GameObject::Create("Totem", nullptr, false);
    bubble_ = GameObject::Create("Bubble", root, false);
    tap_ = GameObject::Create("Tap", root, false);
    totem_ = root->AddComponent<FreeGem>();
    totem_->_objectResource = site_;
    totem_->_bubbleObject = bubble_;
    totem_->_tapListenerObject = tap_;
    had_ = FreeGem::onGemTotemHad.Subscribe([this](glm::vec3) { ++hadCount_; });
    root->SetActive(true);
    StepFrames(1);
  }
  void TearDown() override {
    SaveStatic::SetSave(nullptr);
    GetAsset::Instance.Reset();
    AddressableLoading::Instance.Reset();
    FreeGemPanel::Instance.Reset();
    TemplateLibrary::Reset();
    AssetService::Reset();
  }
  void Build() {
    site_->_damage = 1.0f;
    totem_->Refresh();
  }
  void Buy() {
    save_.iap_Inventory.MarkAsBought(SettingConst::GEM_TOTEM_UPGRADE_UID());
    FreeGem::onProductGranted.Raise(SettingConst::GEM_TOTEM_UPGRADE_SKU());
  }
  // A tap on the totem, then the frames the panel takes to arrive.
  void Tap() {
    Touch_Tap::onFreeGemBubbleTap.Raise(tap_);
    StepFrames(5);
  }
  FreeGemPanel* Panel() const {
    FreeGemPanel* p = FreeGemPanel::Instance.Get();
    return p && p->IsAnyPanelOpen() ? p : nullptr;
  }
  // Opens the panel and takes the claim the way its buttons do once the save is written.
  void Claim() {
    Tap();
    ASSERT_NE(Panel(), nullptr);
    Panel()->OnGameSaved();
    StepSeconds(1.5);
  }
  int Gems() { return save_.GetWorldData(0)->inventory.Store(CurrencyType::Gem)->StorageAmount(); }
  FreeGemData* Record() { return save_.GetWorldData(0)->freeGemInventory.GetData(site_->UID()); }

  Save save_;
  Object_Resources* site_ = nullptr;
  GameObject* bubble_ = nullptr;
  GameObject* tap_ = nullptr;
  FreeGem* totem_ = nullptr;
  Subscription had_;
  int hadCount_ = 0;
};

TEST_F(FreeGemTest, AnUnbuiltTotemIgnoresTapsAndBringsNoSeller) {
  EXPECT_FALSE(bubble_->ActiveSelf());
  EXPECT_FALSE(tap_->ActiveSelf());
  Tap();
  EXPECT_EQ(Panel(), nullptr);
  EXPECT_EQ(hadCount_, 0);
  Build();
  EXPECT_TRUE(bubble_->ActiveSelf());
  EXPECT_GE(hadCount_, 1);
}

// Without the upgrade a claim pays 10 and rests a day; with it 100 and ten hours.
TEST_F(FreeGemTest, AClaimPaysAndRestsByWhetherTheUpgradeIsOwned) {
  struct Case {
    bool upgraded;
    int gems;
    float cooldown;
  };
  Build();
  // Not bought first: buying cannot be undone.
  for (const Case c : {Case{false, 10, 86400.0f}, Case{true, 100, 36000.0f}}) {
    SCOPED_TRACE(c.upgraded);
    save_.isFreeGemTotemPanelSeen = false;  // the claim needs no ad either way
    if (FreeGemData* d = Record()) *d = {d->uid, 0, 1, 0.0f};
    totem_->Refresh();
    if (c.upgraded) Buy();
    const int before = Gems();
    Claim();
    EXPECT_EQ(Gems() - before, c.gems);
    ASSERT_NE(Record(), nullptr);
    EXPECT_EQ(Record()->adWatchAmount, 1);
    EXPECT_FLOAT_EQ(Record()->cooldown, c.cooldown);
    EXPECT_FALSE(bubble_->ActiveSelf());
    EXPECT_EQ(Panel(), nullptr);
  }
}

// The very first claim is free and marks the panel seen; the next needs an ad, and with no ad
// to show nothing is paid and the claim stays available.
TEST_F(FreeGemTest, OnlyTheFirstClaimIsFreeWithoutTheUpgrade) {
  Build();
  Tap();
  ASSERT_NE(Panel(), nullptr);
  EXPECT_TRUE(Panel()->_freeButton->gameObject().ActiveSelf());
  EXPECT_FALSE(Panel()->_watchAdButton->gameObject().ActiveSelf());
  EXPECT_TRUE(Panel()->_tutorialObject->ActiveSelf());
  Panel()->OnGameSaved();
  StepSeconds(1.5);
  EXPECT_TRUE(save_.isFreeGemTotemPanelSeen);
  save_.GetWorldData(0)->freeGemInventory.OnTimePass(86400.0f);
  EXPECT_TRUE(bubble_->ActiveSelf()) << "the cooldown's end brings the bubble back";
  Tap();
  ASSERT_NE(Panel(), nullptr);
  EXPECT_FALSE(Panel()->_freeButton->gameObject().ActiveSelf());
  EXPECT_TRUE(Panel()->_watchAdButton->gameObject().ActiveSelf());
  EXPECT_FALSE(Panel()->_tutorialObject->ActiveSelf());
  Panel()->OnGameSaved();
  StepSeconds(1.5);
  EXPECT_EQ(Gems(), 10);
  EXPECT_EQ(Record()->adWatchAmount, 0);
}

// Two taps and a late ad callback reach the panel before it is gone: one payout, one claim.
TEST_F(FreeGemTest, AClaimPaysOnceHoweverManyCallbacksArrive) {
  Build();
  Tap();
  ASSERT_NE(Panel(), nullptr);
  FreeGemPanel* panel = Panel();
  panel->OnGameSaved();
  panel->OnGameSaved();
  panel->OnAdWatched(true);
  StepSeconds(2.0);
  EXPECT_EQ(Gems(), 10);
  EXPECT_EQ(Record()->adWatchAmount, 1);
}

// The payout itself checks the claim: a panel opened again before the first payout lands, or a
// payout reaching a totem whose claim is already spent, gives nothing more.
TEST_F(FreeGemTest, ThePayoutGivesNothingOnceTheClaimIsUsedUp) {
  struct Case {
    bool upgraded;
    int gems;
  };
  Build();
  for (const Case c : {Case{false, 10}, Case{true, 100}}) {
    SCOPED_TRACE(c.upgraded);
    save_.isFreeGemTotemPanelSeen = false;
    if (FreeGemData* d = Record()) *d = {d->uid, 0, 1, 0.0f};
    totem_->Refresh();
    if (c.upgraded) Buy();
    const int before = Gems();
    Tap();
    ASSERT_NE(Panel(), nullptr);
    Panel()->OnGameSaved();
    // Reopened and claimed again while the first payout is on its way.
    Tap();
    ASSERT_NE(Panel(), nullptr);
    save_.isFreeGemTotemPanelSeen = false;
    Panel()->OnGameSaved();
    StepSeconds(2.0);
    EXPECT_EQ(Gems() - before, c.gems);
    EXPECT_EQ(Record()->adWatchAmount, 1);
    // A late payout on the spent claim.
    FreeGemPanel::Instance->OnRewarded();
    EXPECT_EQ(Gems() - before, c.gems);
    EXPECT_EQ(Record()->adWatchAmount, 1);
  }
}

// The panel's own animation closes one way after a claim and another after a decline.
TEST_F(FreeGemTest, ThePanelClosesWithTheClaimOrTheDeclineLook) {
  Build();
  Tap();
  ASSERT_NE(Panel(), nullptr);
  Panel()->_closeButton->onClick.Raise();
  EXPECT_EQ(FreeGemPanel::Instance->animator->GetInteger("key"), 1);
  StepSeconds(1.0);
  save_.GetWorldData(0)->bubbleReductionInventory.TimePass(1e7f);
  Tap();
  ASSERT_NE(Panel(), nullptr);
  EXPECT_EQ(Panel()->animator->GetInteger("key"), 0);
  Panel()->OnGameSaved();
  StepSeconds(1.5);
  EXPECT_EQ(Gems(), 10);
  EXPECT_EQ(FreeGemPanel::Instance->animator->GetInteger("key"), 2);
}

TEST_F(FreeGemTest, TheUpgradeMakesARestingTotemAvailableAtOnce) {
  Build();
  Claim();
  ASSERT_EQ(Record()->adWatchAmount, 1);
  save_.GetWorldData(0)->bubbleReductionInventory.Add(site_->UID(), Reduction::FreeGemTotem, 0.0f);
  Buy();
  EXPECT_EQ(Record()->adWatchAmount, 0);
  EXPECT_FLOAT_EQ(Record()->cooldown, 0.0f);
  EXPECT_TRUE(bubble_->ActiveSelf());
  EXPECT_TRUE(totem_->IsUpgradedLook());
  EXPECT_EQ(save_.GetWorldData(0)->bubbleReductionInventory.GetData(site_->UID(), Reduction::FreeGemTotem), nullptr);
  Claim();
  EXPECT_EQ(Gems(), 110) << "an owned upgrade needs no ad";
}

TEST_F(FreeGemTest, ADeclineSnoozesTheBubbleUntilTheSnoozeRunsOut) {
  Build();
  Tap();
  ASSERT_NE(Panel(), nullptr);
  Panel()->_closeButton->onClick.Raise();
  StepSeconds(1.0);
  EXPECT_EQ(Panel(), nullptr);
  EXPECT_FALSE(bubble_->ActiveSelf());
  EXPECT_EQ(Gems(), 0);
  totem_->Refresh();
  EXPECT_FALSE(bubble_->ActiveSelf()) << "a refresh keeps a snoozed bubble hidden";
  save_.GetWorldData(0)->bubbleReductionInventory.TimePass(1e7f);
  EXPECT_TRUE(bubble_->ActiveSelf());
}

TEST_F(FreeGemTest, ATapOnARestingTotemOpensNoPanel) {
  Build();
  Claim();
  Tap();
  EXPECT_EQ(Panel(), nullptr);
  EXPECT_EQ(Gems(), 10);
}

TEST_F(FreeGemTest, ImpossibleSavedValuesAreMendedWhenTheTotemStarts) {
  FreeGemData& d = save_.GetWorldData(0)->freeGemInventory.AddData("other", 1);
  d.adWatchAmount = -2;
  d.cooldown = 9e9f;
  auto* t = GameObject::Create("Second")->AddComponent<FreeGem>();
  (void)t;
  StepFrames(1);
  const FreeGemData* m = save_.GetWorldData(0)->freeGemInventory.GetData("other");
  EXPECT_EQ(m->adWatchAmount, 0);
  EXPECT_FLOAT_EQ(m->cooldown, 86400.0f);
}

// The totem with its looks, a hint system and a map camera that glides and zooms.
class FreeGemLookTest : public FreeGemTest {
 protected:
  void SetUp() override {
    FreeGemTest::SetUp();
    TemplateLibrary::Register("hint_world", [](GameObject&) {});
    hints_ = GameObject::Create("Hints")->AddComponent<HintTutorial>();
    hints_->worldHintTemplate = std::make_shared<Template>(Template{"hint_world", nullptr});
    GameObject* cam = GameObject::Create("Main Camera");
    cam->transform().SetPosition({0.0f, 30.0f, 0.0f});
    camera_ = cam->AddComponent<Camera>();
    camera_->orthographicSize = 17.0f;
    cam->AddComponent<Camera_Lerp_To_Target>();
    cam->AddComponent<Camera_Lerp_Zoom>()->m_Camera = camera_;
    totemLook_ = GameObject::Create("Look")->AddComponent<SpriteRenderer>();
    base_ = GameObject::Create("Base", &totem_->gameObject(), false);
    baseLook_ = base_->AddComponent<SpriteRenderer>();
    totem_->_totemRenderer = totemLook_;
    totem_->_baseRenderer = baseLook_;
    totem_->_shadowObject = base_;
    auto sprite = [](const char* name) { return std::make_shared<Sprite>(Sprite{"sites", name}); };
    totem_->_totemFreeSprite = sprite("totem_free");
    totem_->_totemSprite = sprite("totem_upgraded");
    totem_->_totemCooldownSprite = sprite("totem_resting");
    totem_->_baseFreeSprite = sprite("base_free");
    totem_->_baseSprite = sprite("base_upgraded");
    totem_->transform().SetPosition({4.0f, 0.0f, 2.0f});
  }
  void TearDown() override {
    HintTutorial::Instance.Reset();
    Camera_Lerp_To_Target::Instance.Reset();
    Camera_Lerp_Zoom::Instance.Reset();
    FreeGemTest::TearDown();
  }
  glm::vec3 CameraAt() const { return camera_->transform().Position(); }
  bool HintShown() { return hints_->IsAlreadyHadSameHintType(HintTutorial::HintType::FreeGemTotem); }
  bool HintDone() const {
    const auto& done = save_.hintTutorialInventory.doneHintTypes;
    return std::find(done.begin(), done.end(), HintTutorial::HintType::FreeGemTotem) != done.end();
  }

  HintTutorial* hints_ = nullptr;
  Camera* camera_ = nullptr;
  SpriteRenderer* totemLook_ = nullptr;
  GameObject* base_ = nullptr;
  SpriteRenderer* baseLook_ = nullptr;
};

// Plain while it waits or rests without the upgrade, gilded with it, and dimmed only when an
// upgraded totem rests; the plinth only once the site is built.
TEST_F(FreeGemLookTest, TheLooksFollowTheBuildTheClaimAndTheUpgrade) {
  EXPECT_FALSE(base_->ActiveSelf()) << "an unbuilt site shows no plinth";
  EXPECT_TRUE(totemLook_->spriteKey.empty()) << "an unbuilt site keeps its own look";
  struct Case {
    const char* state;
    bool upgraded;
    bool resting;
    const char* totem;
    const char* base;
  };
  Build();
  for (const Case c : {Case{"available", false, false, "totem_free", "base_free"},
                       Case{"resting", false, true, "totem_free", "base_free"},
                       Case{"upgraded, available", true, false, "totem_upgraded", "base_upgraded"},
                       Case{"upgraded, resting", true, true, "totem_resting", "base_upgraded"}}) {
    SCOPED_TRACE(c.state);
    if (c.upgraded) save_.iap_Inventory.MarkAsBought(SettingConst::GEM_TOTEM_UPGRADE_UID());
    if (FreeGemData* d = Record()) *d = {d->uid, c.resting ? 1 : 0, 1, c.resting ? 100.0f : 0.0f};
    totem_->Refresh();
    EXPECT_TRUE(base_->ActiveSelf());
    EXPECT_EQ(totemLook_->spriteKey, c.totem);
    EXPECT_EQ(baseLook_->spriteKey, c.base);
    EXPECT_EQ(totem_->IsUpgradedLook(), c.upgraded);
  }
}

// The first built totem points itself out once, the camera gliding and zooming onto the hint;
// the tap that answers it marks it done for good and brings the camera over the totem.
TEST_F(FreeGemLookTest, TheFirstTimeHintShowsOnceAndTheTapRetiresIt) {
  StepFrames(2);
  EXPECT_FALSE(HintShown()) << "no hint before the site is built";
  Build();
  ASSERT_TRUE(HintShown());
  EXPECT_NEAR(hints_->GetWorldHintPosition(HintTutorial::HintType::FreeGemTotem).z, 2.0f + FreeGem::HEIGHT_OFFSET,
              1e-4f);
  StepSeconds(1.5);
  EXPECT_NEAR(CameraAt().x, 4.0f, 1e-3f);
  EXPECT_NEAR(CameraAt().z, 2.0f + FreeGem::HEIGHT_OFFSET, 1e-3f);
  EXPECT_NEAR(camera_->orthographicSize, FreeGem::HINT_ZOOM, 1e-3f);
  totem_->Refresh();
  EXPECT_EQ(hints_->Datas().size(), 1u) << "a refresh while the hint stands adds none";

  totem_->_tapFocusOffset = 2.0f;
  Tap();
  StepSeconds(1.5);
  EXPECT_FALSE(HintShown());
  EXPECT_TRUE(HintDone());
  EXPECT_NEAR(CameraAt().z, 4.0f, 1e-3f) << "the tap frames the totem with its focus offset";
  totem_->Refresh();
  EXPECT_FALSE(HintShown()) << "a done hint never comes back";
}

// A tap that comes before any hint was shown (no hint system then) leaves the hint to come.
TEST_F(FreeGemLookTest, ATapWithoutAShownHintDoesNotMarkItDone) {
  HintTutorial::Instance.Reset();
  Build();
  HintTutorial::Instance.Claim(hints_);
  Tap();
  EXPECT_FALSE(HintDone());
}

}  // namespace
}  // namespace thornveil
