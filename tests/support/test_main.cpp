#include <gtest/gtest.h>

#include "engine/core/RunState.hpp"
#include "engine/log/Log.hpp"
#include "tests/support/Test_Home.hpp"

namespace {
// Every test starts as a fresh launch: the run-wide values a test before it changed go back.
class FreshRun : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { thornveil::engine::RunState::ResetAll(); }
};
}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Before any test: nothing may write the player's own folder.
  thornveil::testing::UseScratchHome();
  // Tests inspect logs through capture sinks; keep the console quiet.
  thornveil::engine::Log::SetMinLevel(thornveil::engine::LogLevel::Debug);
  ::testing::UnitTest::GetInstance()->listeners().Append(new FreshRun);
  int result = RUN_ALL_TESTS();
  thornveil::testing::RemoveScratchHome();
  return result;
}
