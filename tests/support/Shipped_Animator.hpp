#pragma once
// One of the game's own animation controllers, as the game ships it, registered from a copy in a
// folder of the test's, so a scene test plays the states the players see.
#include <filesystem>

#include "engine/assets/AssetFolder.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil::testing {

// True when the one controller registered.
inline bool RegisterShippedAnimator(const TempFolder& assets, const char* file) {
  std::filesystem::create_directories(assets.Path() / "animators");
  std::filesystem::copy_file(std::filesystem::path(TEST_SOURCE_ROOT) / "assets" / "animators" / file,
                             assets.Path() / "animators" / file);
  return engine::AssetFolder::Register(assets.Path()) == 1;
}

}  // namespace thornveil::testing
