#include "game/autobattler/AutoBattlerSetupPanel.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/loc/Localization.hpp"
#include "engine/render/Camera.hpp"
#include "engine/storage/Storage.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/autobattler/AutoBattlerController.hpp"
#include "game/autobattler/AutoBattlerReportPanel.hpp"
#include "game/beasts/Invader.hpp"
#include "game/beasts/InvaderBubble.hpp"
#include "game/beasts/InvaderSpawner.hpp"
#include "game/foundation/BuildIndex.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/presentation/camera/Camera_Lerp_Zoom.hpp"
#include "game/presentation/effects/Fade_Screen.hpp"
#include "game/presentation/flow/Fog_Texture_Holder.hpp"
#include "game/presentation/input/Tap_Blocker.hpp"
#include "game/presentation/panels/ToastMessage.hpp"
#include "game/world/Fog_Of_War_Inventory.hpp"
#include "tests/game/foundation/Play_Scene_Fixture.hpp"

namespace thornveil {
namespace {

using namespace engine;
using Group = AutoBattlerSetListData::Group;
using Strings = std::vector<std::string>;

// A fog tile whose mask is the number of times it was stored.
class CountingFogTile : public Fog_Texture_Holder {
 public:
  // Doubles as the mask's only byte, so a mask read back as {1} proves that the tile was stored
  // exactly once.
  std::uint8_t stores = 0;
  void SaveTexture2D() override {
    // Without a world nothing is stored and the count stays as it is. The increment comes before
    // the use, so the first store writes 1 and not 0.
    if (Save::Data* w = SaveStatic::Save()->GetWorldData(-1))
      w->fog_Of_War_Inventory.UpdateFoWSaveData(gameObject().Name(), {++stores});
  }
};

// The newest save on disk.
std::optional<Save> Written() {
  // Reading before the writer is idle could return the save from before the tap under test.
  Save_Writer::Instance().WaitForIdle();
  std::optional<Save> newest;
  // Two files can hold a save, and the higher generation wins whichever file it is in: with 4 in
  // the first and 5 in the second, the second is returned. On a tie the first one read stays, as
  // the comparison is strict.
  for (const char* file : {"qen", "qen_path_b"}) {
    // A file that cannot be read is parsed as empty text, and a parse that gives no save is
    // skipped, so one good file is enough.
    auto loaded = Save::CreateFromJSON(Storage::Read(Save::AppPath() / file).value_or(""), true);
    if (loaded && (!newest || loaded->saveGeneration > newest->saveGeneration)) newest = std::move(*loaded);
  }
  return newest;
}

// A village whose play scene has started, with one worker fit to fight, a fog tile, the screen
// fade, the camera zoom, the tap blocker and a toast; the offer panel with five energy bars, the
// leader's picture and four illustrations, opened for an invader leader whose bubble is hidden.
class SetupPanelTest : public testing::PlayScene {
 protected:
  SetupPanelTest() {
    // The toast's text comes from this one-key table, which lets the refusal test compare a known
    // sentence.
    Localization::LoadTableText("Key,English\nCode,en\nnot_enough_workers,nobody can fight\n");
    // The scene is opened first because the lines below edit its world save and its fog list.
    play_ = Open(RunningGame(0));
    // The single worker is fit as it stands. A test makes the village unable to fight by spoiling
    // one field of it, such as isHurt, healTimer or isTire.
    World().save_Workers.datas.resize(1);
    World().save_Workers.datas[0].uid = "WORKER_1";
    fog_ = GameObject::Create("FOW_0_0_0")->AddComponent<CountingFogTile>();
    play_->fows = {fog_};

    // Created inactive so that the image is in place before SetActive(true) lets the component
    // start. The toast and the panel are built the same way.
    GameObject* fadeObject = GameObject::Create("Fade", nullptr, false);
    fade_ = fadeObject->AddComponent<Image>();
    fadeObject->AddComponent<Fade_Screen>()->imgFadeScreen = fade_;
    fadeObject->SetActive(true);
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    camera_ = cameraObject->AddComponent<Camera>();
    camera_->orthographicSize = 17.0f;
    cameraObject->AddComponent<Camera_Lerp_Zoom>()->m_Camera = camera_;
    blocker_ = GameObject::Create("TapBlocker")->AddComponent<Tap_Blocker>();
    GameObject* toastObject = GameObject::Create("Toast", nullptr, false);
    toast_ = toastObject->AddComponent<ToastMessage>();
    toast_->_objMain = GameObject::Create("ToastMain", toastObject);
    toast_->_messageText = GameObject::Create("ToastText", toast_->_objMain.Get())->AddComponent<Text>();
    toastObject->SetActive(true);

    GameObject* root = GameObject::Create("Setup", nullptr, false);
    panel_ = root->AddComponent<AutoBattlerSetupPanel>();
    for (int i = 0; i < 5; ++i) panel_->_energyBarObjects.emplace_back(GameObject::Create("Bar", root));
    GameObject* leader = GameObject::Create("Leader", root);
    leaderImage_ = leader->AddComponent<Image>();
    panel_->_leaderIllustrationObject = leader;
    // The order matters: Setup picks the picture by the group, so chicken, boar, zombie and
    // villager must line up with the groups of those names. The name is also the sprite's key,
    // which LeaderArt returns.
    for (const char* art : {"chicken", "boar", "zombie", "villager"}) {
      PanelIllustrationData look;
      look.sprite = std::make_shared<Sprite>(Sprite{art, "Idle_0"});
      panel_->_illustrationDatas.push_back(look);
    }
    panel_->_notEnoughImage = GameObject::Create("NotEnough", root);
    panel_->_backButton = GameObject::Create("Back", root)->AddComponent<Button>();
    panel_->_adButton = GameObject::Create("Fight", root)->AddComponent<Button>();
    root->SetActive(true);

    GameObject* leaderObject = GameObject::Create("InvaderLeader");
    invader_ = leaderObject->AddComponent<Invader>();
    bubble_ = leaderObject->AddComponent<InvaderBubble>();
    bubble_->_bubbleObject = GameObject::Create("Bubble", leaderObject);
    bubble_->SetInvader(invader_);
    invader_->_invaderBubble = bubble_;
    // The bubble starts hidden, so a test that later finds it shown knows that the panel brought
    // it back.
    bubble_->ShowBubble(false);
    StepFrames(1);
    // Takes the place of the real loading scene. A launch is seen as one more load, and the
    // battle's controllers are built only for the test that asks for them through buildBattle_.
    engine_->RegisterScene(static_cast<int>(BuildIndex::Loading), "Loading", [this](Engine&) {
      ++loads_;
      if (buildBattle_) {
        // The battle scene's own start of the game.
        GameObject::Create("AutoBattlerController")->AddComponent<AutoBattlerController>();
        GameObject::Create("Play_Scene_Controller")->AddComponent<Play_Scene_Controller>();
      }
    });
    // Drops what the village's own start reported, so later exact comparisons of events_ hold only
    // what the test caused.
    events_.clear();
  }
  // The text table is global and would otherwise reach the next test.
  ~SetupPanelTest() override { Localization::Reset(); }
  Save::Data& World() { return *holder_->SaveData(); }
  std::vector<bool> Shown(const std::vector<Handle<GameObject>>& objects) {
    std::vector<bool> shown;
    for (const auto& o : objects) shown.push_back(o->ActiveSelf());
    return shown;
  }
  // Gives an empty string while no sprite is set, so a missing picture fails a comparison instead
  // of crashing.
  std::string LeaderArt() const { return leaderImage_->sprite ? leaderImage_->sprite->key : std::string(); }

  Play_Scene_Controller* play_ = nullptr;
  CountingFogTile* fog_ = nullptr;
  Image* fade_ = nullptr;
  Camera* camera_ = nullptr;
  Tap_Blocker* blocker_ = nullptr;
  ToastMessage* toast_ = nullptr;
  AutoBattlerSetupPanel* panel_ = nullptr;
  Image* leaderImage_ = nullptr;
  Invader* invader_ = nullptr;
  InvaderBubble* bubble_ = nullptr;
  int loads_ = 0;
  bool buildBattle_ = false;
};

// Each case calls Setup again on the same panel, so this also shows that nothing of the last offer
// lingers: after level 5 lights five bars, level 1 must put four of them out.
TEST_F(SetupPanelTest, SetupLightsTheLevelShowsTheGroupsLeaderAndMarksAVillageWithNobodyToFight) {
  struct Case {
    int lv;
    // Kept as a number so that a case can pass 9, a group beyond the four pictures, through the
    // cast.
    int group;
    bool isHurt;
    std::vector<bool> bars;
    std::string art;
  } cases[] = {
      {3, static_cast<int>(Group::Boar), false, {true, true, true, false, false}, "boar"},
      {5, static_cast<int>(Group::Villager), true, {true, true, true, true, true}, "villager"},
      {1, static_cast<int>(Group::Chicken), false, {true, false, false, false, false}, "chicken"},
      // Outside the pictures: the first for a group below them, the last past them.
      {2, static_cast<int>(Group::None), false, {true, true, false, false, false}, "chicken"},
      {4, 9, false, {true, true, true, true, false}, "villager"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.art + " " + std::to_string(c.group));
    World().save_Workers.datas[0].isHurt = c.isHurt;
    panel_->Setup(c.lv, static_cast<Group>(c.group), invader_);
    EXPECT_EQ(Shown(panel_->_energyBarObjects), c.bars);
    EXPECT_EQ(LeaderArt(), c.art);
    EXPECT_EQ(panel_->_notEnoughImage->ActiveSelf(), c.isHurt);
    EXPECT_EQ(panel_->GetInvader(), invader_);
  }
  // A worker still healing or a pet cannot fight either.
  World().save_Workers.datas[0].isHurt = false;
  // The hurt flag was cleared just before, so the running heal timer alone must bring up the mark.
  World().save_Workers.datas[0].healTimer = 30.0f;
  panel_->Setup(1, Group::Chicken, invader_);
  EXPECT_TRUE(panel_->_notEnoughImage->ActiveSelf());

  // Without pictures the leader keeps what it shows.
  panel_->_illustrationDatas.clear();
  // The picture of the previous call, a chicken, has to stay: with an empty list there is no first
  // or last picture to fall back on.
  panel_->Setup(2, Group::Zombie, invader_);
  EXPECT_EQ(LeaderArt(), "chicken");
  EXPECT_TRUE(log_->Contains("no leader pictures"));
}

TEST_F(SetupPanelTest, BackLeavesNoPendingMatchAndShowsTheBubbleAgain) {
  panel_->Setup(3, Group::Zombie, invader_);
  // Set by hand to look like a match being prepared, so that Back has something to undo.
  AutoBattlerController::invaderId = 7;
  AutoBattlerController::isFocusInvader = true;
  InvaderSpawner::isInvaderSpawning = true;
  panel_->_backButton->Click();
  EXPECT_EQ(AutoBattlerController::invaderId.Get(), 0);
  EXPECT_FALSE(AutoBattlerController::isFocusInvader);
  EXPECT_FALSE(InvaderSpawner::isInvaderSpawning);
  EXPECT_TRUE(bubble_->IsShown());
  EXPECT_TRUE(bubble_->_bubbleObject->ActiveSelf());
  // Longer than the two seconds a launch takes, so a launch started by mistake would show up in
  // the flags or in loads_.
  StepSeconds(3);
  EXPECT_FALSE(AutoBattlerController::isWentToAutoBattler);
  EXPECT_FALSE(AutoBattlerController::isShowAutoBattlerReportPanel);
  EXPECT_EQ(loads_, 0);

  // With the leader gone Back still undoes the launch.
  AutoBattlerController::invaderId = 7;
  // The object is gone only after the next frame. The panel still refers to the leader from Setup
  // and must manage without it.
  Destroy(&invader_->gameObject());
  StepFrames(1);
  panel_->OnBackButtonTap();
  EXPECT_EQ(AutoBattlerController::invaderId.Get(), 0);
}

TEST_F(SetupPanelTest, FightWithNobodyFitToFightIsRefusedWithAToastAndGoesBack) {
  World().save_Workers.datas[0].isTire = true;
  panel_->Setup(2, Group::Boar, invader_);
  AutoBattlerController::invaderId = 7;
  AutoBattlerController::isFocusInvader = true;
  ASSERT_TRUE(panel_->_notEnoughImage->ActiveSelf());
  Save_Writer::Instance().WaitForIdle();
  // Taken once the writer is idle, so a write still under way from the setup cannot be counted
  // against the refused fight.
  const std::int64_t written = Save_Writer::Instance().CompletedWriteCount();
  panel_->_adButton->Click();
  EXPECT_EQ(toast_->_messageText->text(), "nobody can fight");
  EXPECT_EQ(AutoBattlerController::invaderId.Get(), 0);
  EXPECT_FALSE(AutoBattlerController::isFocusInvader);
  EXPECT_TRUE(bubble_->IsShown());
  // Gives a delayed launch time to appear before the checks that nothing was saved, flagged or
  // loaded.
  StepSeconds(3);
  Save_Writer::Instance().WaitForIdle();
  EXPECT_EQ(Save_Writer::Instance().CompletedWriteCount(), written) << "nothing is saved for a refused fight";
  EXPECT_FALSE(AutoBattlerController::isWentToAutoBattler);
  EXPECT_FALSE(AutoBattlerReportPanel::isShowing);
  EXPECT_EQ(loads_, 0);
}

TEST_F(SetupPanelTest, FightClosesFadesAndZoomsSavesAndWritesTheMatchTwoSecondsAfterTheSave) {
  panel_->Setup(1, Group::Chicken, invader_);
  // Flags an earlier match left behind.
  AutoBattlerController::isTrainingGround = true;
  AutoBattlerController::isFocusBosses = true;
  AutoBattlerController::isFocusDungeon = true;
  AutoBattlerController::isFocusInvader = true;
  int hides = 0;
  auto hidden = Base_Panel::onHidePanel().Subscribe([&] { ++hides; });
  panel_->_adButton->Click();
  // The second tap lands while the first launch is under way and must not close the panel or start
  // a launch again.
  panel_->_adButton->Click();
  EXPECT_EQ(hides, 1) << "the panel closes once";
  EXPECT_TRUE(blocker_->IsTapBlocking());
  // The two seconds run from the save's answer, so the write has to be finished before the steps
  // below can be measured against them.
  Save_Writer::Instance().WaitForIdle();
  StepSeconds(1.8);
  EXPECT_FALSE(bubble_->IsShown()) << "the bubble stays snoozed through the fight";
  EXPECT_FALSE(AutoBattlerController::isWentToAutoBattler);
  EXPECT_FALSE(AutoBattlerController::isShowAutoBattlerReportPanel);
  EXPECT_GT(fade_->color.a, 0.85f);
  StepSeconds(0.1);
  EXPECT_TRUE(blocker_->IsTapBlocking()) << "nothing can be tapped until the scene changes";
  EXPECT_EQ(loads_, 0);
  // Frame by frame up to the statics' frame: the scene change that follows takes the camera away.
  for (int frame = 0; frame < 18 && !AutoBattlerController::isWentToAutoBattler; ++frame) StepFrames(1);
  // The loop gives up after 18 frames, so a launch that never sets its flags fails here instead of
  // hanging.
  ASSERT_TRUE(AutoBattlerController::isWentToAutoBattler);
  EXPECT_FALSE(AutoBattlerController::isTrainingGround);
  EXPECT_TRUE(AutoBattlerController::isFocusInvader);
  EXPECT_FALSE(AutoBattlerController::isFocusBosses);
  EXPECT_FALSE(AutoBattlerController::isFocusDungeon);
  EXPECT_TRUE(AutoBattlerController::isShowAutoBattlerReportPanel) << "a report is pending however the fight is left";
  EXPECT_TRUE(AutoBattlerReportPanel::isShowing);
  // The zoom in real time, widened on a narrow screen as every zoom is.
  const float aspect = camera_->Aspect();
  // A view narrower than the limit gets a larger size in proportion: at half of NARROW_ASPECT the
  // factor is 2, at or above the limit it is 1.
  const float widen = aspect < Camera_Lerp_Zoom::NARROW_ASPECT ? Camera_Lerp_Zoom::NARROW_ASPECT / aspect : 1.0f;
  EXPECT_FLOAT_EQ(camera_->orthographicSize, AutoBattlerSetupPanel::ZOOM_VALUE * widen);
  StepFrames(3);
  EXPECT_EQ(loads_, 1);
}

// An hour in the village, then the fight: the launch's save is a leave, so the battle's start
// passes only the trip, and the way back only the ten minutes in battle; each span once.
TEST_F(SetupPanelTest, ALaunchIsNoTimeAwayAndTheReturnPassesOnlyTheTimeInBattle) {
  // Must be set before the tap, as the Loading stub reads it when the scene changes.
  buildBattle_ = true;
  panel_->Setup(1, Group::Chicken, invader_);
  clock_->Advance(3600);
  // Read after the hour has passed, so the stamps in the save must carry the moment of the tap and
  // not the time the village was opened.
  const WallTime fightTap = Clock::UtcNow();
  panel_->_adButton->Click();
  std::optional<Save> launch = Written();
  ASSERT_TRUE(launch);
  // The leave time is kept twice, in the world and for the whole game, and both must be stamped by
  // the launch.
  EXPECT_EQ(launch->GetWorldData(0)->dtOnUnfocusGame, Save_Time_Inventory::FormatUtc(fightTap));
  EXPECT_EQ(launch->save_Time_Inventory.dtOnUnfocusGame, Save_Time_Inventory::FormatUtc(fightTap));
  const auto* mask = launch->GetWorldData(0)->fog_Of_War_Inventory.GetFoWSaveData("FOW_0_0_0");
  ASSERT_NE(mask, nullptr) << "the fog is stored with the launch";
  EXPECT_EQ(mask->texture2D, std::vector<std::uint8_t>{1});

  // The trip: the 2 s from the save's answer to the scene load, on the test's clock.
  StepSeconds(2.5);
  ASSERT_EQ(loads_, 1);
  StepFrames(3);
  EXPECT_EQ(events_, (Strings{"timePassed 2", "init"})) << "the battle's start passes the trip only";

  events_.clear();
  clock_->Advance(600);
  // The battle leaves with the plain save: its start stamped the leave.
  SaveStatic::Save()->SaveGameProgress(nullptr);
  Save_Writer::Instance().WaitForIdle();
  // Both controllers of the battle are removed and a frame passes before the new one is made, so
  // the way back starts like a fresh village scene.
  Destroy(&AutoBattlerController::Instance->gameObject());
  Destroy(&Play_Scene_Controller::Instance->gameObject());
  StepFrames(1);
  GameObject::Create("Play_Scene_Controller")->AddComponent<Play_Scene_Controller>();
  StepFrames(3);
  EXPECT_EQ(events_, (Strings{"timePassed 600", "init"}));
  // 2 seconds of trip plus 600 in battle give 602. The 3600 seconds spent in the village before
  // the tap are not in it, since that was no time away.
  EXPECT_EQ(World().passiveIncomeSecondStack, 602) << "the trip and the battle, each once";
}

}  // namespace
}  // namespace thornveil
