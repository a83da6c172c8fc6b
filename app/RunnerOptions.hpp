#pragma once
// The runner's command line: what each option asks of the run, its parser and the help text.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Clock.hpp"
#include "engine/sdk/AdNetwork.hpp"
#include "engine/sdk/Consent.hpp"
#include "engine/sdk/SandboxStore.hpp"

namespace thornveil::app {

// A point on the ground: world x and z.
struct GroundPoint {
  float x = 0.0f;
  float z = 0.0f;
};

struct RunnerOptions {
  bool headless = false;
  std::optional<double> seconds;
  std::optional<std::uint32_t> seed;
  std::optional<std::filesystem::path> dataDir;
  std::optional<std::filesystem::path> script;
  std::optional<std::filesystem::path> screenshot;
  std::optional<std::filesystem::path> designData;  // imported design data; default: the build's
  std::optional<std::filesystem::path> assetDir;    // texts, worlds, art and sounds; default: the build's
  // Requests are tapped and answered for the player (the tuning value isAutomaticOrder).
  bool autoOrder = false;
  // A headless run plays the player's side too (taps, hires, windows): playtests.
  bool autoplay = false;
  // How the battles are fought: Fight is pressed at every placement, and with Win or Lose that
  // side's every hit is fatal; unset, every match waits for the player.
  enum class BattleOutcome { Win, Lose, Play };
  std::optional<BattleOutcome> battleOutcome;
  // The headless adverts' outcomes, and the consent the region asks for (none by default).
  std::vector<engine::AdToken> adTokens;
  std::optional<engine::ConsentAnswer> consent;
  // The headless store's answer to every purchase; without one a script line answers.
  std::optional<engine::StoreAnswer> storeAnswer;
  // Whether the internet counts as reachable (nothing goes out either way); unset, up in a window
  // and down headless.
  std::optional<bool> networkUp;
  bool saveLoop = false;  // test-only: save every frame (the save kill test)
  bool verbose = false;   // information lines reach standard error as well as the log file
  // Time the device spent before the first frame (tests of the slow-start rules).
  std::optional<double> startupSeconds;
  // Headless: the local calendar day the run's clock starts on (at noon), "YYYY/MM/DD".
  std::optional<engine::CivilTime> date;
  // A scenario file: the run starts on its world and save with its units.
  std::optional<std::filesystem::path> scenario;
  // How the last frame (the screenshot's) is framed, whatever the player's camera limits: the
  // whole map, or a ground point and a half-height of the view. The game's own camera moves
  // stay still for that frame.
  bool overview = false;
  std::optional<GroundPoint> cameraAt;
  std::optional<float> cameraZoom;
};

// Parses the command line; on a fault returns nullopt and sets error.
std::optional<RunnerOptions> ParseArguments(const std::vector<std::string>& args, std::string& error);
std::string Usage();

}  // namespace thornveil::app
