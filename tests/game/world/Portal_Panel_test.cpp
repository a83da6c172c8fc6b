#include "game/world/Portal_Panel.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/Storage.hpp"
#include "game/scenes/Game_Scenes.hpp"
#include "game/world/PortalWarping.hpp"
#include "tests/game/world/Portal_Panel_Fixture.hpp"

namespace thornveil {
namespace {

using Strings = std::vector<std::string>;

class PortalPanelTest : public testing::PortalMap {
 protected:
  void SetUp() override {
    PortalMap::SetUp();
    Save& save = Loaded();
    // World 1 opened with a token and visited; world 2 only paid at its portal.
    save.portal_Inventory.AddData(1);
    save.portal_Inventory.Unlock(1);
    save.InitializeWorldData(1, 0);
    AddWorker(*save.GetWorldData(1));
    save.portal_Inventory.AddData(2);
    save.portal_Inventory.GetData(2)->isUnlockedFake = true;
    save.portal_Inventory.GetData(2)->isComplete = true;
    subscriptions_ += Portal_Panel::onWarp.Subscribe([this] {
      log_.push_back(std::string("onWarp, warping ") + (PortalWarping::isWarping ? "yes" : "no") + ", world " +
                     std::to_string(Loaded().currentWorld));
    });
  }

  void Tap(int world) { items_[world]->btn->Click(); }

  // The switch's save reaches the loading scene; each frame waits for the writer, so the frame
  // of the switch does not depend on how busy the machine is.
  bool StepUntilLoadingScene() {
    const int before = loadingBuilds_;
    for (int i = 0; i < 120 && loadingBuilds_ == before; ++i) {
      Save_Writer::Instance().WaitForIdle();
      StepFrames(1);
    }
    return loadingBuilds_ > before && engine_->ActiveSceneIndex() == static_cast<int>(BuildIndex::Loading);
  }

  // The next world's scene: a new play-scene controller whose start runs in its first frames.
  void OpenArrivalScene() {
    play_ = engine::GameObject::Create("Play_Scene_Controller")->AddComponent<Play_Scene_Controller>();
    StepFrames(2);
    // The world's start-up ends the warp.
    Portal_Panel::isWarping = false;
  }

  // Warps from the world on screen to another, with loadSeconds between the save and the
  // arrival.
  void WarpTo(int world, double loadSeconds, const std::function<void()>& onLoadingScene = {}) {
    panel_->minimapSelected = &portals_[world];
    panel_->OnWarpButtonTap();
    ASSERT_TRUE(StepUntilLoadingScene());
    if (onLoadingScene) onLoadingScene();
    clock_->Advance(loadSeconds);
    OpenArrivalScene();
  }

  static Save FromFile() {
    Save_Writer::Instance().WaitForIdle();
    std::optional<Save> best;
    for (const char* file : {"qen", "qen_path_b"}) {
      auto loaded = Save::CreateFromJSON(engine::Storage::Read(Save::AppPath() / file).value_or(""), true);
      if (loaded && (!best || loaded->saveGeneration > best->saveGeneration)) best = std::move(loaded);
    }
    return best ? std::move(*best) : Save{};
  }

  static void AddEgg(Save::Data& world) { world.dinoEggInventory.datas.push_back({"egg", {}, 100000.0f, {}, false}); }
  static float EggTimer(Save& save, int world) {
    return save.GetWorldData(world)->dinoEggInventory.datas[0].hatchingTimer;
  }
};

// Each tap on the map as the player would make it: what it says, which page it leaves open and
// whether a warp was set off.
TEST_F(PortalPanelTest, ATapOnTheMapAnswersByTheWorldsState) {
  struct Case {
    int world;
    int tokens;
    const char* toastKey;  // null: no toast
    bool isUnlockPage;
    bool isNotEnoughShown;
    bool isWarping;
  };
  const Case cases[] = {
      {3, 5, "warning_coming_soon", false, false, false},
      {0, 5, "warning_that_is_current_world", false, false, false},
      // Paid at its portal only: still a token to spend on the map.
      {2, 1, nullptr, true, false, false},
      {2, 0, nullptr, true, true, false},
      {1, 0, nullptr, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("world " + std::to_string(c.world) + ", tokens " + std::to_string(c.tokens));
    Loaded().portalToken = c.tokens;
    toast_->_messageText->SetText("");
    panel_->CancelInvoke();
    OpenMap();
    Tap(c.world);
    StepSeconds(1.2);
    EXPECT_EQ(Toasted(), c.toastKey ? Tr(c.toastKey) : "");
    EXPECT_EQ(panel_->objUnlockPanel->ActiveSelf(), c.isUnlockPage);
    EXPECT_EQ(panel_->objMiniMapPanel->ActiveSelf(), !c.isUnlockPage);
    if (c.isUnlockPage) {
      EXPECT_EQ(panel_->objUnlockNotEnough->ActiveSelf(), c.isNotEnoughShown);
      EXPECT_EQ(panel_->_worldNameToUnlockText->text(),
                engine::Localization::Format(Tr("portal_panel_unlock_detail"), {Tr("world_title_2")}));
    }
    EXPECT_EQ(static_cast<bool>(PortalWarping::isWarping), c.isWarping);
    EXPECT_EQ(Loaded().currentWorld, c.isWarping ? 1 : 0);
    EXPECT_EQ(Loaded().portalToken, c.tokens) << "choosing spends no token";
  }
}

// The chosen world shows as current for the second before the warp, which then follows on the
// engine's clock.
TEST_F(PortalPanelTest, AnOpenWorldWarpsASecondAfterItsTapAndShowsAsCurrentMeanwhile) {
  OpenMap();
  EXPECT_EQ(ShownState(*items_[0]), "current");
  EXPECT_EQ(ShownState(*items_[1]), "unlocked");
  Tap(1);
  EXPECT_EQ(ShownState(*items_[0]), "unlocked");
  EXPECT_EQ(ShownState(*items_[1]), "current");
  StepSeconds(0.9);
  EXPECT_FALSE(PortalWarping::isWarping);
  EXPECT_EQ(Loaded().currentWorld, 0);
  StepSeconds(0.2);
  EXPECT_TRUE(PortalWarping::isWarping);
  EXPECT_EQ(Loaded().currentWorld, 1);
}

TEST_F(PortalPanelTest, UnlockingSpendsTheOneTokenAndWarpsAtOnceAndWithoutATokenOnlyToasts) {
  Save& save = Loaded();
  save.portalToken = 0;
  OpenMap();
  Tap(2);
  panel_->btnUnlock->Click();
  EXPECT_EQ(Toasted(), Tr(Portal_Panel::NEED_ONE_TOKEN_KEY));
  EXPECT_EQ(Tr(Portal_Panel::NEED_ONE_TOKEN_KEY), "Need 1 token!");
  EXPECT_FALSE(save.portal_Inventory.GetData(2)->isUnlocked);
  EXPECT_FALSE(PortalWarping::isWarping);
  EXPECT_EQ(save.currentWorld, 0);

  save.portalToken = 1;
  int unlocks = 0;
  std::vector<int> unseen;
  subscriptions_ += Portal_Inventory::onUnlock().Subscribe([&] { ++unlocks; });
  subscriptions_ += Portal_Inventory::onSeenChange().Subscribe([&](int n) { unseen.push_back(n); });
  panel_->btnUnlock->Click();
  EXPECT_EQ(save.portalToken, 0);
  EXPECT_EQ(unlocks, 1);
  EXPECT_TRUE(save.portal_Inventory.GetData(2)->isUnlocked);
  EXPECT_FALSE(save.portal_Inventory.GetData(2)->isComplete);
  ASSERT_FALSE(unseen.empty()) << "the badge hears of the unlock";
  EXPECT_EQ(unseen.back(), save.portal_Inventory.UnseenCount());
  EXPECT_TRUE(PortalWarping::isWarping) << "no second's wait after an unlock";
  EXPECT_EQ(save.currentWorld, 2);
}

TEST_F(PortalPanelTest, LeavingTheUnlockPageReturnsToTheMapHalfASecondLater) {
  OpenMap();
  Tap(2);
  ASSERT_TRUE(panel_->objUnlockPanel->ActiveSelf());
  panel_->btnUnlockClose->Click();
  StepSeconds(0.4);
  EXPECT_TRUE(panel_->objUnlockPanel->ActiveSelf());
  StepSeconds(0.2);
  EXPECT_FALSE(panel_->objUnlockPanel->ActiveSelf());
  EXPECT_TRUE(panel_->objMiniMapPanel->ActiveSelf());
}

// The switch in its order: the warp flag and its event while the old world is still current,
// the old world's leave stored, the new current world with its first record, the panel's flag,
// the save, then the loading scene.
TEST_F(PortalPanelTest, TheSwitchRunsItsStepsInOrderAndItsSaveHoldsTheLeftWorldsLeave) {
  Save& save = Loaded();
  // World 1 opened but never visited.
  save.datas.erase(save.datas.begin() + 1);
  ASSERT_EQ(save.GetWorldData(1), nullptr);
  clock_->Advance(7200);
  const std::string leftAt = Save_Time_Inventory::FormatUtc(engine::Clock::UtcNow());
  Save_Writer::Instance().WaitForIdle();
  const std::int64_t written = Save::CompletedSaveWriteCount();
  engine_->RegisterScene(static_cast<int>(BuildIndex::Loading), "Loading", [this, written](engine::Engine&) {
    Save& s = *SaveStatic::Save();
    ++loadingBuilds_;
    const Save::Data* w = s.GetWorldData(1);
    log_.push_back("loading scene: world " + std::to_string(s.currentWorld) + ", record " + (w ? "yes" : "no") +
                   ", panel warping " + (Portal_Panel::isWarping ? "yes" : "no") + ", saved " +
                   (Save::CompletedSaveWriteCount() > written ? "yes" : "no"));
  });

  panel_->minimapSelected = &portals_[1];
  panel_->OnWarpButtonTap();
  EXPECT_EQ(log_, (Strings{"onWarp, warping yes, world 0", "fog of world 0"}));
  ASSERT_TRUE(StepUntilLoadingScene());
  EXPECT_EQ(log_, (Strings{"onWarp, warping yes, world 0", "fog of world 0",
                           "loading scene: world 1, record yes, panel warping yes, saved yes"}));
  EXPECT_GT(Save::CompletedSaveWriteCount(), written);

  Save file = FromFile();
  EXPECT_EQ(file.currentWorld, 1);
  const Save::Data* left = file.GetWorldData(0);
  ASSERT_NE(left, nullptr);
  EXPECT_EQ(left->dtOnUnfocusGame, leftAt);
  EXPECT_EQ(file.save_Time_Inventory.dtOnUnfocusGame, leftAt);
  ASSERT_NE(left->fog_Of_War_Inventory.GetFoWSaveData("FOW_0_0_0"), nullptr);
  const Save::Data* first = file.GetWorldData(1);
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->dtOnUnfocusGame.empty());
  EXPECT_EQ(first->fog_Of_War_Inventory.GetFoWSaveData("FOW_0_0_0"), nullptr);
  // A first visit starts with the starting food and nothing else.
  EXPECT_EQ(first->inventory.GetStorageAmount(CurrencyType::Food), 50);
  int stored = 0;
  for (int c = 0; c <= static_cast<int>(CurrencyType::Bean); ++c)
    stored += first->inventory.GetStorageAmount(static_cast<CurrencyType>(c));
  EXPECT_EQ(stored, 50);
  EXPECT_FLOAT_EQ(first->aggressiveBeastTimer, 300.0f);
}

// Every span counted once: a switch passes only its own seconds to every record, while a quit
// and a restart pass the time the game was closed.
TEST_F(PortalPanelTest, AWarpPassesOnlyItsSecondsAndAClosedGameItsHours) {
  Save& save = Loaded();
  AddEgg(*save.GetWorldData(0));
  AddEgg(*save.GetWorldData(1));
  save.dungeon_Inventory.datas.push_back({"D1", 0, 90000, false, 100, false, false});
  auto cooldown = [&] { return save.dungeon_Inventory.datas[0].cooldown; };

  clock_->Advance(7200);
  WarpTo(1, 3.0);
  EXPECT_EQ(save.currentWorld, 1);
  EXPECT_EQ(save.save_Time_Inventory.totalSecondPassed, 3);
  EXPECT_NEAR(EggTimer(save, 0), 100000 - 3, 0.5);
  EXPECT_NEAR(EggTimer(save, 1), 100000 - 3, 0.5);
  EXPECT_NEAR(cooldown(), 90000 - 3, 0.5);

  // Back an hour later: world 0 was left three hours before its own stamp would say.
  clock_->Advance(3600);
  panel_ = engine::GameObject::Create("Portal_Panel")->AddComponent<Portal_Panel>();
  const std::string worldZeroLeftAt = save.GetWorldData(0)->dtOnUnfocusGame;
  const std::string worldOneLeftAt = Save_Time_Inventory::FormatUtc(engine::Clock::UtcNow());
  WarpTo(0, 3.0, [&] {
    // The switch's save stamps the world it leaves; the one it goes to keeps its own last leave.
    Save file = FromFile();
    EXPECT_EQ(file.currentWorld, 0);
    EXPECT_EQ(file.GetWorldData(1)->dtOnUnfocusGame, worldOneLeftAt);
    EXPECT_EQ(file.GetWorldData(0)->dtOnUnfocusGame, worldZeroLeftAt);
    EXPECT_NE(worldZeroLeftAt, worldOneLeftAt);
  });
  EXPECT_EQ(save.currentWorld, 0);
  EXPECT_EQ(save.save_Time_Inventory.totalSecondPassed, 3);
  EXPECT_NEAR(EggTimer(save, 0), 100000 - 6, 0.5);
  EXPECT_NEAR(EggTimer(save, 1), 100000 - 6, 0.5);
  EXPECT_NEAR(cooldown(), 90000 - 6, 0.5);

  // Over to world 1 again, an hour there, quit, and back an hour after.
  panel_ = engine::GameObject::Create("Portal_Panel")->AddComponent<Portal_Panel>();
  WarpTo(1, 3.0);
  clock_->Advance(3600);
  play_->OnApplicationQuit();
  Destroy(&play_->gameObject());
  StepFrames(1);
  clock_->Advance(3600);
  OpenArrivalScene();
  EXPECT_EQ(save.currentWorld, 1);
  EXPECT_EQ(save.save_Time_Inventory.totalSecondPassed, 3600);
  EXPECT_NEAR(EggTimer(save, 0), 100000 - 9 - 3600, 0.5);
  EXPECT_NEAR(EggTimer(save, 1), 100000 - 9 - 3600, 0.5);
  EXPECT_NEAR(cooldown(), 90000 - 9 - 3600, 0.5);
}

// The world switch through the game's own scenes: from the village of world 0 through the
// loading scene into world 1's village.
class PortalSwitchScenesTest : public testing::EngineTest {
 protected:
  void OpenVillage(const char* fixture) {
    const auto folder = std::filesystem::path(TEST_SOURCE_ROOT) / "tests/app/fixtures/saves" / fixture;
    for (const auto& e : std::filesystem::directory_iterator(folder))
      std::filesystem::copy_file(e.path(), data_.Path() / e.path().filename());
    RegisterGameScenes(*engine_);
    engine_->OpenFirstScene(0);
    StepUntilScene(BuildIndex::World1);
  }
  // The switch's save is written on the writer's thread: each frame waits for it, so the scene
  // changes at the same frame however busy the machine is.
  bool StepUntilScene(BuildIndex scene) {
    for (int i = 0; i < 2400 && engine_->ActiveSceneIndex() != static_cast<int>(scene); ++i) {
      Save_Writer::Instance().WaitForIdle();
      StepFrames(1);
    }
    return engine_->ActiveSceneIndex() == static_cast<int>(scene);
  }
};

TEST_F(PortalSwitchScenesTest, AnUnlockedWorldIsReachedWithItsFirstRecordAndOnlyTheSwitchsSeconds) {
  OpenVillage("world0_midgame_portal");
  ASSERT_EQ(engine_->ActiveSceneIndex(), static_cast<int>(BuildIndex::World1));
  Save& save = *SaveStatic::Save();
  ASSERT_EQ(save.GetWorldData(1), nullptr) << "world 1 not visited yet";
  save.portal_Inventory.AddData(1);
  save.portal_Inventory.Unlock(1);
  save.portalToken = 0;
  // Two hours in the village before the switch; any mask now stored is the switch's.
  StepSeconds(2);
  clock_->Advance(7200);
  const int workers = save.GetWorldData(0)->save_Workers.GetWorkerCountWithExtra();
  ASSERT_GT(workers, 0);
  save.GetWorldData(0)->fog_Of_War_Inventory.fowSaveDatas.Clear();

  Portal_Data world1;
  world1.worldIndex = 1;
  auto* panel = engine_->CreateObject("Portal_Panel")->AddComponent<Portal_Panel>();
  panel->minimapSelected = &world1;
  panel->OnWarpButtonTap();
  EXPECT_TRUE(PortalWarping::isWarping);
  EXPECT_TRUE(Portal_Panel::isWarping);
  ASSERT_TRUE(StepUntilScene(BuildIndex::World2));
  StepSeconds(3);

  EXPECT_EQ(save.currentWorld, 1);
  EXPECT_FALSE(PortalWarping::isWarping) << "the arrival took the warp over";
  EXPECT_LT(save.save_Time_Inventory.totalSecondPassed, 30) << "only the switch is time away";
  EXPECT_LT(Play_Scene_Controller::lastStartSecondPassed, 30);
  Save::Data* first = save.GetWorldData(1);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->inventory.GetStorageAmount(CurrencyType::Marble), 0);
  EXPECT_EQ(first->inventory.GetStorageAmount(CurrencyType::Wood), 0);
  EXPECT_GT(save.GetWorldData(0)->fog_Of_War_Inventory.fowSaveDatas.Count(), 0u) << "the left world's masks";

  // Back to world 0 an hour later: it comes back with its workers, and again only the switch
  // passes.
  clock_->Advance(3600);
  Portal_Data world0;
  world0.worldIndex = 0;
  panel = engine_->CreateObject("Portal_Panel")->AddComponent<Portal_Panel>();
  panel->minimapSelected = &world0;
  panel->OnWarpButtonTap();
  ASSERT_TRUE(StepUntilScene(BuildIndex::World1));
  StepSeconds(3);
  EXPECT_EQ(save.currentWorld, 0);
  EXPECT_LT(save.save_Time_Inventory.totalSecondPassed, 30);
  EXPECT_EQ(save.GetWorldData(0)->save_Workers.GetWorkerCountWithExtra(), workers);
}

}  // namespace
}  // namespace thornveil
