/*
 * Checks what the start of the game, a leave, a return and a quit do to the save: time away is
 * passed to timers and incomes, older saves are migrated, and leaves are stamped and written. Open
 * hands a prepared save to a new play scene, and events_ records which steps ran and in what
 * order. PlaySceneStart tests prepare the save themselves, while PlaySceneAway begins in a running
 * game and moves the clock between leave and return. The stamp of the last leave links all of
 * these, since the time passed is counted from it.
 */
#include "game/presentation/flow/Play_Scene_Controller.hpp"

#include <gtest/gtest.h>

#include "engine/loc/Localization.hpp"
#include "engine/prefs/Prefs.hpp"
#include "engine/storage/Storage.hpp"
#include "engine/ui/Text.hpp"
#include "game/foundation/Save_Loader.hpp"
#include "game/foundation/Save_Work_Lists.hpp"
#include "game/museum/MuseumBuffController.hpp"
#include "game/presentation/panels/Lower_Panel.hpp"
#include "game/presentation/panels/ToastMessage.hpp"
#include "game/visitors/Wiseman_Healing_Controller.hpp"
#include "game/world/Fog_Of_War_Inventory.hpp"
#include "game/world/PortalWarping.hpp"
#include "tests/game/foundation/Play_Scene_Fixture.hpp"

namespace thornveil {
namespace {

using Strings = std::vector<std::string>;

// Seconds from a saved stamp to now; a stamp made in the frame just run is within one frame.
double Age(const std::string& stamp) {
  auto t = Save_Time_Inventory::ParseUtc(stamp);
  // A stamp that does not parse counts as 1e9 seconds old, so the checks for a fresh stamp fail on
  // it.
  return t ? engine::Clock::SecondsBetween(*t, engine::Clock::UtcNow()) : 1e9;
}

// Opens nothing itself, because the start of the game works on the save it is given: each test
// fills in its save first and then calls Open.
class PlaySceneStart : public testing::PlayScene {};

TEST_F(PlaySceneStart, TwoHoursAwayArePassedOnceBeforeInit) {
  Save s = RunningGame(7200);
  s.GetWorldData(0)->passiveIncomeSecondStack = 1000;
  s.freeSpeedBoostTimer = 600;
  s.iap_Inventory.AddTimeOut("IAP_001", 10000, false, false, false);
  s.dungeon_Inventory.datas.push_back({"D1", 0, 9000, false, 100, false, false});
  Open(std::move(s));

  // The time is passed before init is raised, so whoever listens to init finds the timers already
  // moved on. The 7200 s add to the passive seconds (1000 + 7200 = 8200) and come off the
  // countdowns: 10000 leaves 2800, 9000 leaves 1800, and 600 stops at 0.
  EXPECT_EQ(events_, (Strings{"timePassed 7200", "init"}));
  Save& save = Loaded();
  EXPECT_EQ(save.save_Time_Inventory.totalSecondPassed, 7200);
  EXPECT_EQ(save.GetWorldData(0)->passiveIncomeSecondStack, 8200);
  EXPECT_FLOAT_EQ(save.freeSpeedBoostTimer, 0);
  EXPECT_FLOAT_EQ(save.iap_Inventory.GetData("IAP_001")->timeLeft, 2800);
  EXPECT_FLOAT_EQ(save.dungeon_Inventory.datas[0].cooldown, 1800);
  EXPECT_EQ(engine::Prefs::GetInt("sessionCount"), 1);
  // The leave is stamped anew at the start, so the same two hours never pass twice.
  EXPECT_EQ(save.GetWorldData(0)->dtOnUnfocusGame, save.save_Time_Inventory.dtOnUnfocusGame);
  play_->StartGameNow();
  // The total is that of the latest start, not a sum over starts: 7200 gives way to 0.
  EXPECT_EQ(save.save_Time_Inventory.totalSecondPassed, 0);
  EXPECT_FALSE(save.save_Time_Inventory.dtOnEnterGame.empty());
}

TEST_F(PlaySceneStart, PassiveIncomeSecondsAreCappedAtFourHours) {
  Save s = RunningGame(10000);
  s.GetWorldData(0)->passiveIncomeSecondStack = 6000;
  Open(std::move(s));
  // 6000 + 10000 would be 16000; the cap is 4 * 3600 = 14400 and holds for the sum, not just for
  // the seconds added.
  EXPECT_EQ(Loaded().GetWorldData(0)->passiveIncomeSecondStack, 14400);
}

TEST_F(PlaySceneStart, TheDailyResetRunsOnlyWhenTheDateChanged) {
  for (bool isNewDay : {false, true}) {
    Save s = RunningGame(7200);
    // Both passes are away for the same two hours, so the saved date alone decides whether the
    // count of 3 goes back to 0.
    if (isNewDay) s.save_Time_Inventory.dtOnDailyReset = "2020/01/01";
    s.freeSpeedBoostUsedToday = 3;
    Open(std::move(s));
    EXPECT_EQ(Loaded().freeSpeedBoostUsedToday, isNewDay ? 0 : 3) << isNewDay;
    engine::Destroy(&play_->gameObject());
    StepFrames(1);
  }
}

// Healing is passed before the new-day reset, so a group that rested while away is reported.
TEST_F(PlaySceneStart, RestedGroupsAreRecordedBeforeTheNewDayHeals) {
  Save s = RunningGame(7200);
  s.save_Time_Inventory.dtOnDailyReset = "2020/01/01";
  auto& w = s.GetWorldData(0)->save_Workers.AddWorker(worker_group::Classes::Miner, "0", "GROUP_A", false, "", false,
                                                      false, worker_group::SubClasses::None);
  w.isHurt = true;
  // 100 s run out well within the 7200 s away. If the reset healed the worker first, the time-away
  // pass would find nobody hurt and the group would go unreported.
  w.healTimer = 100;
  Open(std::move(s));
  EXPECT_EQ(Wiseman_Healing_Controller::restedWorkerGroup.Get(), Strings{"GROUP_A"});
  EXPECT_FALSE(Loaded().GetWorldData(0)->save_Workers.datas[0].isHurt);
}

TEST_F(PlaySceneStart, OlderSavesAreMigratedOnce) {
  Save s = RunningGame(30);
  s.isGemMigrated = false;
  s.gem = 5;
  // The stored 20 takes the place of the save's 5; the two are not added to 25.
  s.GetWorldData(0)->inventory.gem_Inventory.storageAmount = 20;
  s.isExplorerMigrated = false;
  s.explorerCount = 2;
  s.isMuseumMigrated = false;
  s.museum_Inventory.artifactUIDs = {"ART_1"};
  s.isFirstHouseBuiltUIDMigrated = false;
  s.firstHouseBuiltUID = "HOUSE_1";
  s.isPassiveIncomeMigrated = false;
  // Carried over to the world before the time away is passed: 500 + 30 = 530.
  s.passiveIncomeSecondStack = 500;
  // Entries that are empty or hold just blanks or a tab are dropped, and the others keep their
  // order.
  s.readyToUnlockedFeatures = {"Miner", "", " ", "   ", "Boss"};
  s.unlockedFeatures = {"\t", "Hunter"};
  Open(std::move(s));
  Save& save = Loaded();
  auto* w0 = save.GetWorldData(0);
  EXPECT_EQ(save.gem, 20);
  ASSERT_EQ(w0->explorerWorkers.datas.size(), 2u);
  EXPECT_EQ(w0->explorerWorkers.datas[1].uid, "WORKER_1");
  EXPECT_EQ(w0->museum_Inventory.artifactUIDs, Strings{"ART_1"});
  EXPECT_EQ(w0->firstHouseBuiltUID, "HOUSE_1");
  EXPECT_EQ(w0->passiveIncomeSecondStack, 530);
  EXPECT_EQ(save.readyToUnlockedFeatures, (Strings{"Miner", "Boss"}));
  EXPECT_EQ(save.unlockedFeatures, Strings{"Hunter"});

  // A second start finds the flags set and changes nothing.
  save.gem = 5;
  play_->StartGameNow();
  EXPECT_EQ(save.gem, 5);
  EXPECT_EQ(w0->explorerWorkers.datas.size(), 2u);
}

TEST_F(PlaySceneStart, ANewGameGetsWorldZeroAndNoTimePasses) {
  Save s;
  s.InitializeWorldData(0, 0);
  // Leftovers in a save not yet initialised: the start must put its own 50 food in place of these
  // 999 and clear the ad-free time below, not build on them.
  s.GetWorldData(0)->inventory.StorageStore(999, CurrencyType::Food);
  s.freeFromAdDuration = 100;
  Open(std::move(s));
  Save& save = Loaded();
  // No time-passed event comes before init, since a new game has no earlier leave to count from.
  EXPECT_EQ(events_, Strings{"init"});
  EXPECT_TRUE(save.isInitialize);
  EXPECT_EQ(save.GetWorldData(0)->inventory.GetStorageAmount(CurrencyType::Food), 50);
  EXPECT_FLOAT_EQ(save.GetWorldData(0)->aggressiveBeastTimer, 300);
  ASSERT_EQ(save.portal_Inventory.datas.size(), 1u);
  EXPECT_TRUE(save.portal_Inventory.datas[0].isUnlocked);
  EXPECT_FLOAT_EQ(save.freeFromAdDuration, 0);
  EXPECT_FALSE(save.save_Time_Inventory.dtOnFirstTimeInstall.empty());
  EXPECT_FALSE(save.firstTimeVersion.empty());
  ASSERT_NE(save.GetWorldData(0)->wiseman_Inventory.GetData("wiseman"), nullptr);
  EXPECT_FLOAT_EQ(save.GetWorldData(0)->wiseman_Inventory.GetData("wiseman")->timeLeft, 600);
}

// The speed wiseman's countdown at each start: before his first visit the first cooldown, kept
// while it still runs; after it a new draw in the later range every time.
TEST_F(PlaySceneStart, TheSpeedWisemansTimerIsArmedByWhetherHeCameBefore) {
  struct Case {
    bool firstPassDone;
    float saved;  // below 0: no record
    bool savedTimedOut;
    float min, max;
  } cases[] = {
      {false, -1.0f, false, 900.0f, 900.0f},  {false, 5.0f, false, 5.0f, 5.0f},
      {false, 0.0f, true, 900.0f, 900.0f},    {true, 5.0f, false, 1800.0f, 3600.0f},
      {true, -1.0f, false, 1800.0f, 3600.0f},
  };
  GameSettingData& tuning = holder_->GameSetting->gameSettingData;
  // Set before Open, because the new timer is drawn during the start. A range well away from the
  // first cooldown of 900 shows which of the two rules set the timer.
  tuning.wisemanSpeedAdditionalCooldownMin = 1800.0f;
  tuning.wisemanSpeedAdditionalCooldownMax = 3600.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.firstPassDone) + " " + std::to_string(c.saved));
    Save s = RunningGame(0.0);
    s.isFirstWisemanSpeedPass = c.firstPassDone;
    if (c.saved >= 0.0f) {
      s.GetWorldData(0)->wiseman_Inventory.AddTimeOut("wisemanSpeedTimer", c.saved, true, false, false);
      // Turns the record into one that has run out. It must be armed again with 900, where a
      // record still running keeps its 5 s.
      s.GetWorldData(0)->wiseman_Inventory.GetData("wisemanSpeedTimer")->isTimeOut = c.savedTimedOut;
    }
    Play_Scene_Controller* play = Open(std::move(s));
    const auto* timer = Loaded().GetWorldData(0)->wiseman_Inventory.GetData("wisemanSpeedTimer");
    ASSERT_NE(timer, nullptr);
    EXPECT_FALSE(timer->isTimeOut);
    // The lower bound gives way by a second because the countdown may already run in the frames of
    // Open. The upper bound needs no slack, as the timer only falls.
    EXPECT_GE(timer->timeLeft, c.min - 1.0f);
    EXPECT_LE(timer->timeLeft, c.max);
    engine::Destroy(&play->gameObject());
    StepFrames(1);
  }
}

// A save left on world 2 before the intro was seen has no record of its world: the start of
// the game still ends and the world can spawn.
TEST_F(PlaySceneStart, AnUnseenIntroOnAnotherWorldStillInitialises) {
  Save s;
  s.isInitialize = true;
  // Worlds are counted from 0, so this is world 2, while the save holds data for world 0 alone.
  // The start has to get through to init without a record for the current world.
  s.currentWorld = 1;
  s.InitializeWorldData(0, 0);
  Open(std::move(s), true);
  StepFrames(6);
  EXPECT_EQ(events_, Strings{"init"});
  EXPECT_TRUE(play_->IsGameStarted());
}

TEST_F(PlaySceneStart, TheWorldSpawnsAfterTheStartOfTheGame) {
  Save s = RunningGame(100);
  bool worldInitSeenAfterPlayInit = false;
  // Notes at the moment the world starts whether the game had started. Asking after the frames
  // below would give true for either order.
  auto sub = World_Controller::onInit().Subscribe([&] { worldInitSeenAfterPlayInit = play_->IsGameStarted(); });
  Open(std::move(s), true);
  StepFrames(6);
  EXPECT_TRUE(worldInitSeenAfterPlayInit);
  EXPECT_GE(MuseumBuffController::Instance ? MuseumBuffController::Instance->calculateCount : 1, 1);
}

TEST_F(PlaySceneStart, TheOfflineReplayRunsWithTheTimeAway) {
  Save s = RunningGame(12);
  Save_Work_Lists::WorkData o;
  o.uid = "W1";
  o.isMigrated = true;
  o.worker_Group_Type = worker_group::Classes::Woodcutter;
  Save_Work_Lists::WorkData::ResourceData r;
  r.uid = "TREE";
  r.rewardDatas = {{5, 2}, {5, 2}, {5, 3}};
  o.resourceDatas = {r};
  // The three steps of 5 s make up this 15. In 12 s away two of them are complete, worth 2 + 2 =
  // 4; the third would end at 15 and pays nothing. The start then empties the list, so the work is
  // not replayed at the next one.
  o.eta = 15;
  s.GetWorldData(0)->save_Work_Lists.datas.push_back(o);
  Open(std::move(s));
  EXPECT_EQ(Save_Work_Lists::woodOfflineReward, 4);
  EXPECT_TRUE(Loaded().GetWorldData(0)->save_Work_Lists.datas.empty());
}

// The toast tells the truth: an older copy was loaded, or nothing readable was left and the game
// is new (the damaged file is kept either way).
struct SetAsideCase {
  bool readableBackup;
  const char* key;
};
class PlaySceneSetAside : public testing::PlayScene, public ::testing::WithParamInterface<SetAsideCase> {};

TEST_P(PlaySceneSetAside, ThePlayerIsToldOnceWhenADamagedSaveWasSetAside) {
  auto* toastObject = engine::GameObject::Create("Toast");
  auto* shown = engine::GameObject::Create("Main", toastObject, false);
  auto* text = engine::GameObject::Create("Text", shown)->AddComponent<engine::Text>();
  auto* toast = toastObject->AddComponent<ToastMessage>();
  toast->_objMain = shown;
  toast->_messageText = text;
  engine::Localization::Reset();
  for (const char* table : {"startup.csv", "save_recovery.csv"})
    ASSERT_TRUE(
        engine::Localization::LoadTable(std::filesystem::path(TEST_SOURCE_ROOT) / "assets/localization" / table));
  // The + 1 skips the first character of the path constant so the rest joins onto the test's
  // folder. In std::filesystem a right-hand side that begins with a slash would replace the
  // folder.
  ASSERT_TRUE(engine::Storage::Write(data_.Path() / (Save::MAIN_SAVE_SLOT_PATH_B + 1), "{ not a save"));
  if (GetParam().readableBackup) {
    ASSERT_TRUE(engine::Storage::Write(data_.Path() / (Save::BACKUP_SAVE_SLOT_PATH_A + 1), RunningGame(60).ToJSON()));
  }
  // Loading is what sets the damaged file aside and remembers it. The scene below is opened with
  // another, sound save, so the toast has to come from that memory and not from the save in play.
  auto loaded = Save_Loader::Load(data_.Path());
  ASSERT_EQ(Save_Loader::LastSetAside().size(), 1u);
  EXPECT_EQ(loaded.source.empty(), !GetParam().readableBackup);

  Open(RunningGame(60));
  EXPECT_TRUE(toast->IsShown());
  EXPECT_EQ(text->text(), engine::Localization::GetTranslation(GetParam().key, "English"));
  // If the lookup failed in the same way on both sides, the comparison above would still hold.
  // Words from the real sentence show that the table was loaded and used.
  EXPECT_NE(text->text().find("set aside"), std::string::npos);

  // The toast is hidden by hand first, so a second start that told the player again would bring it
  // back.
  shown->SetActive(false);
  play_->StartGameNow();
  StepFrames(2);
  EXPECT_FALSE(toast->IsShown());
  engine::Localization::Reset();
}

INSTANTIATE_TEST_SUITE_P(Copies, PlaySceneSetAside,
                         ::testing::Values(SetAsideCase{true, "save_recovered_warning"},
                                           SetAsideCase{false, "save_not_recovered_warning"}),
                         [](const auto& info) {
                           // GoogleTest needs a distinct name of letters and digits for each
                           // parameter.
                           return std::string(info.param.readableBackup ? "Recovered" : "NewGame");
                         });

class PlaySceneAway : public testing::PlayScene {
 protected:
  void SetUp() override {
    Open(RunningGame(0));
    // Drops what the start itself recorded, so a test sees the events of its own leaves and
    // returns.
    events_.clear();
  }
  std::int64_t Written() {
    // Saves are finished by a writer that may still be at work, so the count is read once it is
    // idle. The count is static and runs on, which is why tests compare a value from before with
    // one from after.
    Save_Writer::Instance().WaitForIdle();
    return Save::CompletedSaveWriteCount();
  }
  void Away(bool minimise, double seconds) {
    if (minimise)
      engine_->SetApplicationPause(true);
    else
      engine_->SetApplicationFocus(false);
    // The frame comes before the clock is moved, so the leave is stamped first and the seconds
    // then count as time away. The other way round the stamp would already include them and the
    // return would find nothing to pass.
    StepFrames(1);
    clock_->Advance(seconds);
  }
  void Back(bool minimise) {
    if (minimise)
      engine_->SetApplicationPause(false);
    else
      engine_->SetApplicationFocus(true);
    StepFrames(1);
  }
};

// Piles are never rebuilt after a restart: the start of the game hands every world's remembered
// floor rows to that world's floor storage, once, while a return of focus (the piles still lie
// on the ground) hands over nothing.
TEST_F(PlaySceneStart, TheStartHandsEveryWorldsFloorRowsToItsFloorAndAReturnOfFocusDoesNot) {
  Save s = RunningGame(60);
  s.InitializeWorldData(1, 0);
  s.GetWorldData(0)->inventory.FloorStore(2, CurrencyType::Wood);
  // Two rows lie at the same spot and both count: 2 already on the floor + 5 + 2 = 9 wood. The
  // rows are cleared once handed over, or the next start would add them again.
  s.GetWorldData(0)->floorDropHelper.AddFloorDropData("X_1.00_Z_2.00", CurrencyType::Wood, 5);
  s.GetWorldData(0)->floorDropHelper.AddFloorDropData("X_1.00_Z_2.00", CurrencyType::Wood, 2);
  s.GetWorldData(0)->floorDropHelper.AddFloorDropData("X_-3.50_Z_0.25", CurrencyType::Stone, 3);
  s.GetWorldData(1)->floorDropHelper.AddFloorDropData("X_8.00_Z_8.00", CurrencyType::Marble, 4);
  Open(std::move(s));
  Save& save = Loaded();
  const Inventory& world0 = save.GetWorldData(0)->inventory;
  EXPECT_EQ(world0.Store(CurrencyType::Wood)->FloorAmount(), 9);
  EXPECT_EQ(world0.Store(CurrencyType::Stone)->FloorAmount(), 3);
  EXPECT_EQ(save.GetWorldData(1)->inventory.Store(CurrencyType::Marble)->FloorAmount(), 4);
  EXPECT_TRUE(save.GetWorldData(0)->floorDropHelper.datas.empty());
  EXPECT_TRUE(save.GetWorldData(1)->floorDropHelper.datas.empty());

  // New piles fall; the player leaves and comes back long enough for the time-away pass.
  save.GetWorldData(0)->floorDropHelper.AddFloorDropData("X_4.00_Z_4.00", CurrencyType::Wood, 20);
  engine_->SetApplicationFocus(false);
  StepFrames(1);
  clock_->Advance(60);
  engine_->SetApplicationFocus(true);
  StepFrames(1);
  ASSERT_EQ(events_.back(), "focus") << "the time away was passed";
  EXPECT_EQ(world0.Store(CurrencyType::Wood)->FloorAmount(), 9);
  ASSERT_EQ(save.GetWorldData(0)->floorDropHelper.datas.size(), 1u);
  EXPECT_EQ(save.GetWorldData(0)->floorDropHelper.datas[0].amount, 20);
}

TEST_F(PlaySceneAway, LeavingSavesWithAFreshLeaveStamp) {
  for (bool minimise : {true, false}) {
    std::int64_t before = Written();
    // Makes the stamp of the start, or of the leave before, at least three seconds old, so an age
    // below 0.05 can only belong to a new one.
    clock_->Advance(3);
    Away(minimise, 0);
    EXPECT_TRUE(play_->IsPaused());
    EXPECT_GT(Written(), before);
    // The write lands in either member of the pair.
    auto loaded = Save::CreateFromJSON(engine::Storage::Read(Save::AppPath() / "qen").value_or(""), true);
    auto loadedB = Save::CreateFromJSON(engine::Storage::Read(Save::AppPath() / "qen_path_b").value_or(""), true);
    std::string stamp = Loaded().save_Time_Inventory.dtOnUnfocusGame;
    EXPECT_TRUE((loaded && loaded->GetWorldData(0)->dtOnUnfocusGame == stamp) ||
                (loadedB && loadedB->GetWorldData(0)->dtOnUnfocusGame == stamp));
    EXPECT_LT(Age(stamp), 0.05);
    Back(minimise);
  }
}

TEST_F(PlaySceneAway, AShortLeavePassesNothingAndALongOnePassesItsSeconds) {
  for (bool minimise : {true, false}) {
    events_.clear();
    // 19 s fall short of the least time that counts and 25 s reach it. The short leave is not
    // saved up for the next return either, which reports 25 and not 44.
    Away(minimise, 19);
    Back(minimise);
    EXPECT_TRUE(events_.empty()) << minimise;
    Away(minimise, 25);
    Back(minimise);
    EXPECT_EQ(events_, (Strings{"timePassedFocus 25", "focus"})) << minimise;
  }
  // Passive seconds grew by the two long leaves only.
  EXPECT_EQ(Loaded().GetWorldData(0)->passiveIncomeSecondStack, 50);
}

TEST_F(PlaySceneAway, GameTimeStopsWhileAway) {
  Away(true, 0);
  // Read after the leave has taken effect, so the 60 frames that follow must add nothing at all.
  double before = engine_->TimeSinceStart();
  StepFrames(60);
  EXPECT_DOUBLE_EQ(engine_->TimeSinceStart(), before);
  Back(true);
}

TEST_F(PlaySceneAway, ALeaveDuringAnAdSavesAndItsReturnPassesNoTime) {
  for (bool purchase : {false, true}) {
    events_.clear();
    (purchase ? IAP_Controller::isIAPDisplaying : Ads::isAdsDisplaying) = true;
    std::int64_t before = Written();
    Away(false, 120);
    EXPECT_GT(Written(), before);
    // The purchase is over before focus returns, yet its time must not be passed, so the flag as
    // it stands on return cannot decide that alone. The ad flag is left set here and is cleared by
    // the return itself.
    if (purchase) IAP_Controller::isIAPDisplaying = false;
    Back(false);
    EXPECT_FALSE(Ads::isAdsDisplaying);
    EXPECT_TRUE(events_.empty());
    EXPECT_FALSE(play_->IsPaused());
    // The leave was re-stamped on return, and the next leave saves and counts again.
    EXPECT_LT(Age(Loaded().GetWorldData(0)->dtOnUnfocusGame), 0.05);
    before = Written();
    // Passing 30 and not 150 shows that the 120 s of the ad were not left waiting for the next
    // return.
    Away(false, 30);
    EXPECT_GT(Written(), before);
    Back(false);
    EXPECT_EQ(events_, (Strings{"timePassedFocus 30", "focus"}));
  }
}

TEST_F(PlaySceneAway, AReturnReplaysWorkWithoutConsumingIt) {
  Save_Work_Lists::WorkData o;
  o.uid = "H1";
  o.worker_Group_Type = worker_group::Classes::Hunter;
  Save_Work_Lists::WorkData::ResourceData r;
  r.uid = "BEAST";
  r.rewardAmount = 10;
  o.resourceDatas = {r};
  o.eta = 64;
  Loaded().GetWorldData(0)->save_Work_Lists.datas.push_back(o);
  Away(true, 32);
  Back(true);
  // 32 of 64 s is half the work, so half of the 10 is shown as the reward. Unlike the start of the
  // game, a return leaves the entry in the list, because the work goes on in the running scene.
  EXPECT_EQ(Save_Work_Lists::foodOfflineReward, 5);
  EXPECT_EQ(Loaded().GetWorldData(0)->save_Work_Lists.datas.size(), 1u);
}

}  // namespace
}  // namespace thornveil

namespace thornveil {
namespace {

// Arriving through a portal: the HUD's menu goes away for the arrival show, and a tap on the
// map meanwhile does not bring it back.
TEST_F(PlaySceneStart, AWorldSwitchArrivalHidesTheMenuBars) {
  // Created inactive, so the two bars are set before the panel wakes with SetActive below.
  engine::GameObject* hud = engine::GameObject::Create("Lower_Panel", nullptr, false);
  engine::GameObject* menu = engine::GameObject::Create("MainMenu", hud);
  engine::GameObject* lowerBar = engine::GameObject::Create("LowerBar", menu);
  auto* bars = hud->AddComponent<Lower_Panel>();
  bars->_mainMenu = menu;
  bars->_lowerBar = lowerBar;
  hud->SetActive(true);
  // Set before Open, since the start reads it to choose the arrival show.
  PortalWarping::isWarping = true;
  Open(RunningGame(30));
  EXPECT_TRUE(Play_Scene_Controller::isCameraZoomWorldSwitching);
  // Plays the part of the tap on the map. The call asks for both bars, and the menu must still be
  // hidden 0.6 s later while the show runs.
  bars->SetActiveMainMenu(true, Lower_Panel::PanelControl::Both, false);
  StepSeconds(0.6);
  EXPECT_FALSE(menu->ActiveSelf());
  StepSeconds(8);
  EXPECT_FALSE(Play_Scene_Controller::isCameraZoomWorldSwitching);
}

// A fog tile that stores a new mask each time it is asked.
class StampingFogTile : public Fog_Texture_Holder {
 public:
  // Counts how often the tile was asked. The count is stored as a mask of one byte, so a mask read
  // back from a file tells which save it came from.
  std::uint8_t stamp = 0;
  void SaveTexture2D() override {
    if (Save::Data* w = SaveStatic::Save()->GetWorldData(-1))
      w->fog_Of_War_Inventory.UpdateFoWSaveData(gameObject().Name(), {++stamp});
  }
};

TEST_F(PlaySceneAway, ASaveStoresEveryTilesMaskInTheWrittenFileUnlessItSkipsTheFog) {
  StampingFogTile* a = engine_->CreateObject("FOW_0_0_0")->AddComponent<StampingFogTile>();
  StampingFogTile* b = engine_->CreateObject("FOW_8_0_0")->AddComponent<StampingFogTile>();
  play_->fows = {a, b};
  auto written = [this](const char* key) -> int {
    Save_Writer::Instance().WaitForIdle();
    // Either file of the pair may hold the latest write. Stamps only grow, so the highest one
    // found is the newest; -1 means that neither file had a mask of this form for the tile.
    int best = -1;
    for (const char* file : {"qen", "qen_path_b"}) {
      auto loaded = Save::CreateFromJSON(engine::Storage::Read(Save::AppPath() / file).value_or(""), true);
      if (!loaded) continue;
      const auto* d = loaded->GetWorldData(0)->fog_Of_War_Inventory.GetFoWSaveData(key);
      if (d && d->texture2D.size() == 1) best = std::max(best, static_cast<int>(d->texture2D[0]));
    }
    return best;
  };
  play_->Save(nullptr, false);
  EXPECT_EQ(written("FOW_0_0_0"), 1);
  EXPECT_EQ(written("FOW_8_0_0"), 1);
  play_->Save(nullptr, true);
  // The save that skips the fog neither asks the tiles nor removes their stored masks: both the
  // count and the stored mask stay at 1.
  EXPECT_EQ(a->stamp, 1);
  EXPECT_EQ(Loaded().GetWorldData(0)->fog_Of_War_Inventory.GetFoWSaveData("FOW_0_0_0")->texture2D[0], 1);
  play_->Save(nullptr, false);
  EXPECT_EQ(written("FOW_8_0_0"), 2);
}

// Leaving for another scene saves as a leave does where a play scene runs (fresh stamp, the fog
// stored), so the next scene's start counts only the trip; with none it is the plain save, and
// with no save at all the caller still hears back.
TEST_F(PlaySceneAway, TheSaveBeforeASceneSwitchStampsTheLeaveAndStoresTheFog) {
  StampingFogTile* tile = engine_->CreateObject("FOW_0_0_0")->AddComponent<StampingFogTile>();
  play_->fows = {tile};
  // An hour in the running game makes the old stamp 3600 s old, so an age near 0 shows that the
  // switch made a new one.
  clock_->Advance(3600);
  int answers = 0;
  std::int64_t before = Written();
  Play_Scene_Controller::SaveBeforeSceneSwitch([&] { ++answers; });
  EXPECT_GT(Written(), before);
  EXPECT_EQ(answers, 1);
  EXPECT_LT(Age(Loaded().GetWorldData(0)->dtOnUnfocusGame), 0.05);
  EXPECT_LT(Age(Loaded().save_Time_Inventory.dtOnUnfocusGame), 0.05);
  EXPECT_EQ(tile->stamp, 1);

  // From here no play scene runs. The tile is an object of its own and lives on, so its unchanged
  // count shows that the plain save did not ask it.
  Destroy(&play_->gameObject());
  StepFrames(1);
  clock_->Advance(60);
  before = Written();
  Play_Scene_Controller::SaveBeforeSceneSwitch([&] { ++answers; });
  EXPECT_GT(Written(), before);
  EXPECT_EQ(answers, 2);
  EXPECT_NEAR(Age(Loaded().GetWorldData(0)->dtOnUnfocusGame), 60.0, 0.05) << "the plain save keeps the stamp";
  EXPECT_EQ(tile->stamp, 1);

  SaveStatic::SetSave(nullptr);
  Play_Scene_Controller::SaveBeforeSceneSwitch([&] { ++answers; });
  EXPECT_EQ(answers, 3);
  // The pointer is shared state; it is put back before the fixture is torn down.
  SaveStatic::SetSave(&Loaded());
}

// A one-world game closed after an hour's play and started again an hour later: the hour it was
// closed passes, once, to the save-wide timers and the world's records.
TEST_F(PlaySceneAway, AQuitAfterAnHourAndARestartAnHourLaterPassTheClosedHour) {
  Save& save = Loaded();
  // Both countdowns are far longer than the time passed, so neither can stop at 0 and hide a
  // second pass: the egg would then show 92800 and not 96400.
  save.GetWorldData(0)->dinoEggInventory.datas.push_back({"egg", {}, 100000.0f, {}, false});
  save.dungeon_Inventory.datas.push_back({"D1", 0, 90000, false, 100, false, false});
  clock_->Advance(3600);
  // The quit stamps the leave after the hour of play. Counted from the older stamp, the restart
  // would pass 7200 s.
  play_->OnApplicationQuit();
  Destroy(&play_->gameObject());
  StepFrames(1);
  clock_->Advance(3600);
  events_.clear();
  // The save stays loaded while a new controller starts on it, as after a restart. The fixture's
  // pointer is renewed, since the old controller was destroyed.
  play_ = engine::GameObject::Create("Play_Scene_Controller")->AddComponent<Play_Scene_Controller>();
  StepFrames(2);
  EXPECT_EQ(events_, (Strings{"timePassed 3600", "init"}));
  EXPECT_EQ(save.save_Time_Inventory.totalSecondPassed, 3600);
  EXPECT_EQ(Play_Scene_Controller::lastStartSecondPassed, 3600);
  // The time is recorded for each world as well as for the whole save; in a game with one world
  // the two agree.
  EXPECT_EQ(Play_Scene_Controller::lastStartWorldSecondPassed.Get().at(0), 3600);
  EXPECT_NEAR(save.GetWorldData(0)->dinoEggInventory.datas[0].hatchingTimer, 100000 - 3600, 0.5);
  EXPECT_NEAR(save.dungeon_Inventory.datas[0].cooldown, 90000 - 3600, 0.5);
}

}  // namespace
}  // namespace thornveil
