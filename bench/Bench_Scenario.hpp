#pragma once
// The set-up the scenario benchmarks share: a scenario file loaded and checked against the build's
// design data, its village copied into a folder of this process, the world file it names, a fixed
// seed, and an engine opened on it as the scenario player runs it. Include only from a benchmark
// given THORNVEIL_SOURCE_DIR and THORNVEIL_DATA_DIR.
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "engine/core/Engine.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/RunState.hpp"
#include "engine/log/Log.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/render/Visibility.hpp"
#include "engine/storage/Storage.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/scenes/Game_Scenes.hpp"
#include "game/scenes/Scenario.hpp"
#include "game/scenes/Scenario_Player.hpp"
#include "game/scenes/World_Scene_Builder.hpp"

namespace thornveil::bench {

class Bench_Scenario {
 public:
  // Loads bench/scenarios/<file>; Error() says why it cannot be played.
  Bench_Scenario(const std::string& name, const std::string& file)
      : scenario_(std::make_shared<Scenario>()),
        folder_(std::filesystem::temp_directory_path() /
                ("thornveil_" + name + "_bench_" + std::to_string(::getpid()))) {
    engine::Log::SetMinLevel(engine::LogLevel::Error);
    engine::RunState::ResetAll();
    Scriptable_Object_Holder::designDataFolder = THORNVEIL_DATA_DIR;
    RegisterGameTemplates();
    const auto path = std::filesystem::path(THORNVEIL_SOURCE_DIR) / "bench" / "scenarios" / file;
    if (Scenario::Load(path, *scenario_, error_)) Scenario_Player::CheckWithDesignData(*scenario_, world_, error_);
  }
  ~Bench_Scenario() {
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }
  Bench_Scenario(const Bench_Scenario&) = delete;
  Bench_Scenario& operator=(const Bench_Scenario&) = delete;

  const std::string& Error() const { return error_; }
  // The loaded file, to change before Prepare.
  Scenario& Get() { return *scenario_; }

  // The scenario's village becomes the game's data folder and its world the world file read.
  void Prepare() {
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    std::filesystem::copy(scenario_->SavePath(), folder_, std::filesystem::copy_options::recursive);
    World_Scene_Builder::worldFileOverride.Get() = scenario_->WorldPath().string();
    engine::Storage::SetDataFolder(folder_);
    engine::Random::InitState(7);
  }

  // Physics, visibility and the game's scenes attached, and the scenario's world opened.
  void Open(engine::Engine& engine) {
    engine::Physics::Attach(engine);
    engine::Visibility::Attach(engine);
    RegisterGameScenes(engine);
    Scenario_Player::Open(engine, scenario_, world_);
  }

 private:
  std::shared_ptr<Scenario> scenario_;
  std::filesystem::path folder_;
  std::string error_;
  int world_ = 0;
};

}  // namespace thornveil::bench
