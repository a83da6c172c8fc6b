#pragma once
// A fresh engine per test: run-wide values as at launch, fixed-step clock, seeded random, a
// manual wall clock, a temporary data folder and a log capture. No test sleeps; time moves
// only through Step.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/core/Clock.hpp"
#include "engine/core/Engine.hpp"
#include "engine/log/Log.hpp"
#include "engine/render/Camera.hpp"

namespace thornveil::testing {

// A temporary folder removed at the end of the scope.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// 2026-01-15 09:00:00 UTC: a fixed start for wall-clock dependent tests.
engine::WallTime DefaultTestStart();

class EngineTest : public ::testing::Test {
 protected:
  static constexpr double STEP = 1.0 / 60.0;
  EngineTest();
  ~EngineTest() override;

  // Runs frames of the fixed step; the wall clock moves with them.
  void StepFrames(int frames, double dt = STEP);
  void StepSeconds(double seconds, double dt = STEP);
  // The main camera looking down on the ground from 30 up; with a pixel size, its screen too.
  engine::Camera* CreateMainCamera(float orthographicSize, int pixelWidth = 0, int pixelHeight = 0);

  TempFolder data_;
  engine::ScopedManualClock clock_{DefaultTestStart()};
  engine::ScopedLogCapture log_;
  std::unique_ptr<engine::Engine> engine_;
};

}  // namespace thornveil::testing
