#include <gtest/gtest.h>

#include "engine/log/Log.hpp"
#include "tests/support/Test_Home.hpp"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Before any test: nothing may write the player's own folder.
  thornveil::testing::UseScratchHome();
  // Tests inspect logs through capture sinks; keep the console quiet.
  thornveil::engine::Log::SetMinLevel(thornveil::engine::LogLevel::Debug);
  int result = RUN_ALL_TESTS();
  thornveil::testing::RemoveScratchHome();
  return result;
}
