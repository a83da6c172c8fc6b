#include <gtest/gtest.h>

#include "engine/log/Log.hpp"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Tests inspect logs through capture sinks; keep the console quiet.
  thornveil::engine::Log::SetMinLevel(thornveil::engine::LogLevel::Debug);
  return RUN_ALL_TESTS();
}
