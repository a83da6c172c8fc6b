// The request panel as the HUD builds it answers boss requests with its boss header and asks its
// explorer sub-panel about the ad offer, from the first request on.
#include "game/scenes/Request_Panel_Template.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetFolder.hpp"
#include "engine/assets/TemplateLibrary.hpp"
#include "engine/loc/Localization.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/beasts/BossFightPanel.hpp"
#include "game/data/Game_Database.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/foundation/SpriteLoader.hpp"
#include "game/king/NewWorkerPanel.hpp"
#include "game/king/Request_Panel.hpp"
#include "game/museum/Dungeon.hpp"
#include "game/museum/DungeonTakedown.hpp"
#include "game/museum/ExplorerPanel.hpp"
#include "game/museum/Museum.hpp"
#include "game/presentation/input/Tap_Parent_Object.hpp"
#include "game/presentation/input/Touch_Tap.hpp"
#include "game/presentation/tutorial/HintTutorial.hpp"
#include "game/scenes/Hiring_Templates.hpp"
#include "game/scenes/Hud_Templates.hpp"
#include "tests/support/Museum_Unlocked.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

class RequestPanelTemplateTest : public testing::EngineTest {
 protected:
  RequestPanelTemplateTest() {
    Request_Panel_Template::RegisterTemplate();
    Request_Panel_Template::Build(*GameObject::Create("Hud"));
    StepFrames(1);
    panel_ = Request_Panel::Instance.Get();
  }
  Request_Panel* panel_ = nullptr;
};

TEST_F(RequestPanelTemplateTest, TheBossHeaderFollowsEachRequestBeforeTheActionSubPanelEverShowed) {
  ASSERT_NE(panel_, nullptr);
  auto* header = panel_->gameObject().GetComponent<BossFightPanel>();
  ASSERT_NE(header, nullptr);
  ASSERT_FALSE(panel_->objActionPanel->ActiveSelf());
  panel_->onBossHeader.Raise(true, nullptr);
  EXPECT_TRUE(header->bossRelatedObjects->ActiveSelf());
  panel_->onBossHeader.Raise(false, nullptr);
  EXPECT_FALSE(header->bossRelatedObjects->ActiveSelf());
}

TEST_F(RequestPanelTemplateTest, TheExplorersAdOfferHidesTheBanner) {
  ASSERT_NE(panel_, nullptr);
  auto* explorer = panel_->gameObject().GetComponent<ExplorerPanel>();
  ASSERT_NE(explorer, nullptr);
  panel_->btnActionRewardedRequest->gameObject().SetActive(false);
  EXPECT_FALSE(panel_->GetIsHideBannerAdWhenActive());
  explorer->isAdAboutToWatch = true;
  EXPECT_TRUE(panel_->GetIsHideBannerAdWhenActive());
}

// The tired header, the healing and resting pictures and the explorer trips' pictures wait for
// the first request that shows them, and each names a picture the asset folder holds.
TEST_F(RequestPanelTemplateTest, OnDemandPicturesWaitForTheirFirstRequestAndResolve) {
  ASSERT_NE(panel_, nullptr);
  AssetFolder::Register(std::filesystem::path(TEST_SOURCE_ROOT) / "assets");
  for (SpriteLoader* loader : {panel_->_tiredHeaderLoader.Get(), panel_->_healIllustrationLoader.Get(),
                               panel_->_restIllustrationLoader.Get(), panel_->_museumIllustrationLoader.Get(),
                               panel_->_dungeonIllustrationLoader.Get(), panel_->_pinkBeanIllustrationLoader.Get()}) {
    ASSERT_NE(loader, nullptr);
    EXPECT_FALSE(loader->IsLoaded());
    ASSERT_NE(loader->_image.Get(), nullptr);
    EXPECT_TRUE(AssetService::Resolves(loader->spriteAA, AssetService::Kind::Sprite)) << loader->spriteAA.subObjectName;
  }
}

// Each illustration slot, from the builder's to the hero miner's, names a picture the asset
// folder holds, so no request opens on an empty frame.
TEST_F(RequestPanelTemplateTest, EveryIllustrationSlotNamesAPictureTheAssetFolderHolds) {
  ASSERT_NE(panel_, nullptr);
  AssetFolder::Register(std::filesystem::path(TEST_SOURCE_ROOT) / "assets");
  ASSERT_EQ(panel_->_actionIllustrationDatas.size(), static_cast<std::size_t>(Request_Panel_Template::ILLUSTRATION_COUNT));
  for (const PanelIllustrationData& d : panel_->_actionIllustrationDatas) {
    ASSERT_NE(d.sprite, nullptr);
    EXPECT_TRUE(AssetService::Resolves({d.sprite->key, d.sprite->name}, AssetService::Kind::Sprite)) << d.sprite->name;
  }
}

// The tutorial's hand at a free answer, as the HUD builds the panels and the hand: it still
// reaches the button, and leaves the line of its "Free" clear.
class FreeAnswerHintTest : public testing::EngineTest {
 protected:
  FreeAnswerHintTest() {
    Hud_Templates::RegisterTemplates();
    Request_Panel_Template::RegisterTemplate();
    GameObject* hud = GameObject::Create("HudCanvas", nullptr, false);
    RectTransform::Of(*hud)->Stretch();
    hud->AddComponent<Canvas>();
    hud->AddComponent<CanvasScaler>();
    Request_Panel_Template::Build(*hud);
    Hiring_Templates::BuildPanel(*hud);
    hud->SetActive(true);
    hints_ = GameObject::Create("HintTutorial")->AddComponent<HintTutorial>();
    hints_->canvasHintTemplate = std::make_shared<Template>(Template{"hint_canvas", nullptr});
    StepFrames(1);
  }
  HintTutorial* hints_ = nullptr;
};

// The screen rectangle of a button's caption line: as wide as the caption's box, as tall as one
// line of its font, centred where the caption centres it.
Rect CaptionLine(Text& caption) {
  float scale = 1.0f;
  Rect box;
  RectTransform::Of(caption.gameObject())->Resolve(box, scale);
  const float line = caption.fontSize * 1.25f * scale;
  return {box.x, box.Center().y - line / 2.0f, box.width, line};
}

TEST_F(FreeAnswerHintTest, TheHandTouchesTheFreeButtonAndLeavesItsCaptionClear) {
  Request_Panel* panel = Request_Panel::Instance.Get();
  NewWorkerPanel* hiring = NewWorkerPanel::Instance.Get();
  ASSERT_NE(panel, nullptr);
  ASSERT_NE(hiring, nullptr);
  struct Case {
    const char* name;
    std::function<GameObject*()> show;
  };
  const Case cases[] = {
      {"the request's free answer",
       [&] {
         panel->gameObject().SetActive(true);
         panel->objActionPanel->SetActive(true);
         panel->objActionYesFree->SetActive(true);
         panel->OnActionTutorialTap();
         return &panel->btnActionYesFree->gameObject();
       }},
      {"the newcomer's free answer",
       [&] {
         panel->gameObject().SetActive(true);
         panel->objNewWorkerPanel->SetActive(true);
         panel->objNewWorkerYesFree->SetActive(true);
         panel->OnNewWorkerTutorialTap();
         return &panel->btnNewWorkerYesFree->gameObject();
       }},
      {"the hiring trade's free price",
       [&] {
         for (auto& o : hiring->objsPanel) o->SetActive(true);
         hiring->_freeCostObject->SetActive(true);
         hints_->ShowInCanvas({50.0f, 50.0f}, HintTutorial::HintType::NewWorkerHireTap, hiring->_freeCostObject.Get());
         hints_->PointAtButtonRim(HintTutorial::HintType::NewWorkerHireTap, hiring->_tradeButton->gameObject());
         return &hiring->_tradeButton->gameObject();
       }},
  };
  for (const Case& c : cases) {
    for (const auto& d : std::vector<HintTutorial::Data>(hints_->Datas())) hints_->DeleteHint(d.hintType);
    StepFrames(1);
    GameObject* button = c.show();
    for (GameObject* o = button; o; o = o->Parent()) o->SetActive(true);
    ASSERT_EQ(hints_->Datas().size(), 1u) << c.name;
    GameObject* hand = hints_->Datas().front().hint.Get();
    ASSERT_NE(hand, nullptr) << c.name;
    ASSERT_TRUE(hand->ActiveInHierarchy()) << c.name;
    const Rect handRect = RectTransform::Of(*hand)->ScreenRect();
    const Rect buttonRect = RectTransform::Of(*button)->ScreenRect();
    EXPECT_FALSE(handRect.Intersection(buttonRect).Empty()) << c.name << ": the hand reaches the button";
    std::vector<Text*> captions;
    for (Text* t : button->GetComponentsInChildren<Text>(true))
      if (t->gameObject().ActiveInHierarchy()) captions.push_back(t);
    ASSERT_FALSE(captions.empty()) << c.name;
    for (Text* caption : captions)
      EXPECT_TRUE(handRect.Intersection(CaptionLine(*caption)).Empty())
          << c.name << ": the hand covers \"" << caption->text() << "\"";
  }
}

// The run summary lists the accepted trips in order, with what each paid and who took it on.
TEST_F(RequestPanelTemplateTest, TheSummaryListsEachAcceptedTrip) {
  ASSERT_NE(panel_, nullptr);
  EXPECT_EQ(Request_Panel_Template::ExplorerTripsJson(), "[]");
  panel_->explorerTrips.push_back({1, CurrencyType::Food, 5, "museum", true});
  panel_->explorerTrips.push_back({3, CurrencyType::Marble, 0, "onExplore", false});
  const auto trips = nlohmann::json::parse(Request_Panel_Template::ExplorerTripsJson());
  ASSERT_EQ(trips.size(), 2u);
  EXPECT_EQ(trips[0],
            nlohmann::json::parse(R"({"type":1,"currency":"Food","pricePaid":5,"receiver":"museum","received":true})"));
  EXPECT_EQ(trips[1]["receiver"], "onExplore");
  EXPECT_EQ(trips[1]["received"], false);
  EXPECT_EQ(trips[1]["pricePaid"], 0);
}

// Through the HUD's panel, a tap on a bought dungeon of the scene's own opens the trip with the
// free answer reading "Fight", and that answer sends the explorer into the dungeon.
TEST_F(RequestPanelTemplateTest, ABoughtDungeonsFreeAnswerReadsFightAndSendsTheExplorerIn) {
  ASSERT_NE(panel_, nullptr);
  Localization::Reset();
  Localization::LoadTableText("Key,English\nCode,en\nfree_btn,Free\nfight,Fight\n");
  auto* holder = GameObject::Create("Holder")->AddComponent<Scriptable_Object_Holder>();
  holder->GameDatabase = std::make_shared<Game_Database>();
  Save save;
  save.InitializeWorldData(0, 0);
  testing::UnlockMuseum(*holder->GameDatabase, save);
  StepFrames(1);
  save.dungeon_Inventory.datas.push_back({"D7", 0, 0.0f, true, 0.0f, false, false});
  holder->SetSave(std::move(save));
  SaveStatic::SetSave(&holder->Save());
  GameObject::Create("Museum")->AddComponent<Museum>();
  GameObject* o = GameObject::Create("Dungeon");
  auto* dungeon = o->AddComponent<Dungeon>();
  dungeon->uid = "D7";
  dungeon->_id = 7;
  dungeon->_dungeonTakedown = o->AddComponent<DungeonTakedown>();
  Artifact_Data artifact;
  artifact.uid = "A7";
  dungeon->artifact_Datas = {&artifact};
  GameObject* collider = GameObject::Create("Collider", o);
  collider->AddComponent<Tap_Parent_Object>(o);

  Touch_Tap::onDungeonTap.Raise(collider);
  StepFrames(1);
  ASSERT_TRUE(panel_->objExplorerPanel->ActiveSelf());
  ASSERT_TRUE(panel_->btnExplorerYesFree->gameObject().ActiveInHierarchy());
  auto* part = panel_->gameObject().GetComponent<ExplorerPanel>();
  ASSERT_NE(part, nullptr);
  EXPECT_EQ(part->_freeText->text(), "Fight");
  panel_->btnExplorerYesFree->Click();
  EXPECT_EQ(dungeon->GetDungeonTakedown()->takedownCount, 1);
  SaveStatic::SetSave(nullptr);
  Localization::Reset();
}

}  // namespace
}  // namespace thornveil
