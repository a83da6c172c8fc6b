/*
 * Takes one run from its options to its exit code. The script, game data, scenario and data folder
 * are settled first, and a non-zero code from any of them ends the run before a window opens. The
 * scenes then play on an engine that lives only inside PlayScenes, so it is gone by the time the
 * environment and scenario are wound up.
 */
#include "app/Runner.hpp"

#include <chrono>
#include <cstdio>
#include <optional>
#include <utility>

#include "app/RunChecks.hpp"
#include "app/RunEnvironment.hpp"
#include "app/RunnerSummary.hpp"
#include "app/ScenarioRun.hpp"
#include "app/SceneDriver.hpp"
#include "app/Script.hpp"
#include "app/StopSignals.hpp"
#include "engine/core/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/render/Visibility.hpp"

namespace thornveil::app {

using namespace thornveil::engine;

namespace {
// Plays the run's scenes from the first frame to the summary line; the exit code.
int PlayScenes(const RunnerOptions& options, RunEnvironment& environment, const ScenarioRun& scenario,
               std::optional<Script> script, std::chrono::steady_clock::time_point started) {
  Engine engine;
  Input::Attach(engine);
  Physics::Attach(engine);
  Visibility::Attach(engine);
  OpenScenes(engine, options, environment.window() != nullptr, scenario);
  SceneDriver driver(engine, environment.window(), options, std::move(script));
  // RunEnvironment::Start makes the manual clock whenever the run ends up headless, including when
  // no window could be opened, so the dereference holds.
  if (environment.headless())
    driver.PlayHeadless(environment.limit(), *environment.manualClock());
  else
    driver.PlayInWindow(environment.limit());
  driver.FrameLastView();
  driver.Quit(environment.headless(), scenario);
  if (options.screenshot) driver.SaveScreenshot(*options.screenshot);

  auto wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
  std::printf("%s\n", SummaryLine(engine, driver.GameSeconds(), wallMs, driver.SlowestPlayFrameMs(),
                                  driver.PlayFramesOverBudget())
                          .c_str());
  std::fflush(stdout);
  RemoveRunMembers();
  Visibility::Detach(engine);
  Physics::Detach(engine);
  Input::Detach(engine);
  // Read last, so that a failed quit save or screenshot can still count.
  return driver.ExitCode();
}
}  // namespace

int Run(const RunnerOptions& options) {
  // Taken before the checks, so the summary's wall time includes loading.
  const auto started = std::chrono::steady_clock::now();
  StopSignals signals;
  std::optional<Script> script;
  if (int code = LoadScript(options, script)) return code;
  if (int code = CheckGameData(options)) return code;
  ScenarioRun scenario;
  if (int code = scenario.Prepare(options)) return code;
  const std::filesystem::path folder = scenario.DataFolder(options);
  if (int code = scenario.Install(folder)) return code;
  RunEnvironment environment;
  if (int code = environment.OpenDataFolder(folder, options)) return code;
  environment.Start(options);

  const int exitCode = PlayScenes(options, environment, scenario, std::move(script), started);
  environment.Restore();
  scenario.Finish();
  // The log closes last, keeping its sinks in place while Restore and Finish run.
  environment.CloseLog();
  return exitCode;
}

}  // namespace thornveil::app
