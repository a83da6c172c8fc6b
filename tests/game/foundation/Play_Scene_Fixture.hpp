#pragma once
// A play scene over a loaded holder: the holder is created and its (empty) load finished, then
// the test's save is handed in and the scene's controllers are created.
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/prefs/Prefs.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/foundation/Ads.hpp"
#include "game/foundation/Attribution.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Writer.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/presentation/flow/One_Second_Coroutine.hpp"
#include "game/presentation/flow/Play_Scene_Controller.hpp"
#include "game/scenes/World_Scene_Builder.hpp"
#include "game/shop/IAP_Controller.hpp"
#include "game/world/World_Controller.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil::testing {

class PlayScene : public EngineTest {
 protected:
  PlayScene() {
    Attribution::Reset();
    holder_ = engine::GameObject::Create("Holder")->AddComponent<Scriptable_Object_Holder>();
    auto settings = std::make_shared<Game_Settings>();
    settings->gameSettingData.initialFood = 50;
    settings->gameSettingData.aggressiveBeastSpawnTimer = 300;
    settings->gameSettingData.wisemanCooldown = 600;
    settings->gameSettingData.wisemanSpeedCooldown = 900;
    holder_->GameSetting = settings;
    for (int i = 0; i < 200 && (Scriptable_Object_Holder::isSaveLoading || !SaveStatic::Save()); ++i) StepFrames(1);
    subscriptions_ += Play_Scene_Controller::onTimePassed().Subscribe(
        [this](int s, bool f) { events_.push_back((f ? "timePassedFocus " : "timePassed ") + std::to_string(s)); });
    subscriptions_ += Play_Scene_Controller::onInit().Subscribe([this] { events_.push_back("init"); });
    subscriptions_ += Play_Scene_Controller::onFocus().Subscribe([this] { events_.push_back("focus"); });
  }
  ~PlayScene() override {
    Save_Writer::Instance().WaitForIdle();
    engine_->SetApplicationPause(false);
    engine_->SetApplicationFocus(true);
  }

  // A running game on world 0 whose player left secondsAway ago.
  static Save RunningGame(double secondsAway) {
    Save s;
    s.isInitialize = true;
    s.cutSceneWatched = {0};
    s.InitializeWorldData(0, 0);
    auto left = engine::Clock::UtcNow() - std::chrono::duration_cast<std::chrono::system_clock::duration>(
                                              std::chrono::duration<double>(secondsAway));
    s.save_Time_Inventory.SetDateTimeOnUnfocusGame(left);
    s.GetWorldData(0)->dtOnUnfocusGame = s.save_Time_Inventory.dtOnUnfocusGame;
    s.save_Time_Inventory.dtOnDailyReset = Save_Time_Inventory::FormatDate(engine::Clock::LocalCivil());
    return s;
  }

  Save& Loaded() { return holder_->Save(); }

  // Hands the save to the holder and opens the play scene; the start of the game runs at the
  // scene's first frames.
  Play_Scene_Controller* Open(Save save, bool withWorld = false) {
    holder_->SetSave(std::move(save));
    auto* o = engine::GameObject::Create("Play_Scene_Controller");
    play_ = o->AddComponent<Play_Scene_Controller>();
    second_ = o->AddComponent<One_Second_Coroutine>();
    if (withWorld) engine::GameObject::Create("World_Controller")->AddComponent<World_Controller>();
    StepFrames(2);
    return play_;
  }

  // Opens the play scene on a world file, its map built as the world scenes build theirs, over
  // the design data this build imported.
  World_Scene_Builder::Built OpenWorld(Save save, const std::filesystem::path& worldFile) {
    if (!holder_->GameDatabase) {
      std::string error;
      holder_->GameDatabase = Game_Database::LoadFromFile(
          std::filesystem::path(TEST_BIN_DIR).parent_path() / "data" / "Game_Database.json", error);
    }
    holder_->SetSave(std::move(save));
    auto* o = engine::GameObject::Create("Play_Scene_Controller");
    play_ = o->AddComponent<Play_Scene_Controller>();
    second_ = o->AddComponent<One_Second_Coroutine>();
    World_Scene_Builder::Built built =
        World_Scene_Builder::BuildFromFile(worldFile.string(), holder_->GameDatabase.get());
    StepFrames(2);
    return built;
  }

  Scriptable_Object_Holder* holder_ = nullptr;
  Play_Scene_Controller* play_ = nullptr;
  One_Second_Coroutine* second_ = nullptr;
  std::vector<std::string> events_;
  engine::Subscriptions subscriptions_;
};

}  // namespace thornveil::testing
