// The world switch through the game's own scenes: from the village of world 0 through the
// loading scene into world 1's village.
#include <gtest/gtest.h>

#include <filesystem>

#include "game/data/Portal_Data.hpp"
#include "game/foundation/BuildIndex.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Save_Writer.hpp"
#include "game/presentation/flow/Play_Scene_Controller.hpp"
#include "game/scenes/Game_Scenes.hpp"
#include "game/world/PortalWarping.hpp"
#include "game/world/Portal_Panel.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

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
  // Two hours in the village before the switch.
  StepSeconds(2);
  clock_->Advance(7200);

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
}

}  // namespace
}  // namespace thornveil
