#pragma once
// The set-up the village benchmarks share: a committed village copied into a data folder of this
// process, the build's design data, a fixed seed, and an engine with the game's scenes, as the
// game starts them. Include only from a benchmark given THORNVEIL_SOURCE_DIR and THORNVEIL_DATA_DIR.
#include <unistd.h>

#include <filesystem>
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

namespace thornveil::bench {

// A copy of a committed village under the temporary folder, removed again on destruction; the game
// under benchmark reads and writes it as its data folder.
class Bench_Village {
 public:
  explicit Bench_Village(const std::string& name, const std::string& fixture = "world0_midgame")
      : folder_(std::filesystem::temp_directory_path() /
                ("thornveil_" + name + "_bench_" + std::to_string(::getpid()))) {
    engine::Log::SetMinLevel(engine::LogLevel::Error);
    engine::RunState::ResetAll();
    Scriptable_Object_Holder::designDataFolder = THORNVEIL_DATA_DIR;
    std::filesystem::remove_all(folder_);
    std::filesystem::copy(
        std::filesystem::path(THORNVEIL_SOURCE_DIR) / "tests" / "app" / "fixtures" / "saves" / fixture, folder_,
        std::filesystem::copy_options::recursive);
    engine::Storage::SetDataFolder(folder_);
    engine::Random::InitState(7);
  }
  ~Bench_Village() {
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }
  Bench_Village(const Bench_Village&) = delete;
  Bench_Village& operator=(const Bench_Village&) = delete;

  const std::filesystem::path& Folder() const { return folder_; }

  // Physics and visibility attached, the game's templates and scenes registered: ready for
  // OpenFirstScene.
  static void AttachGame(engine::Engine& engine) {
    engine::Physics::Attach(engine);
    engine::Visibility::Attach(engine);
    RegisterGameTemplates();
    RegisterGameScenes(engine);
  }

 private:
  std::filesystem::path folder_;
};

}  // namespace thornveil::bench
