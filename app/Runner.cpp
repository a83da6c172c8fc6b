#include "app/Runner.hpp"

#include <signal.h>
#include <stdlib.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <thread>
#include <utility>

#include "app/Autoplay.hpp"
#include "app/Player_Hands.hpp"
#include "app/SaveLoop.hpp"
#include "app/Script.hpp"
#include "engine/assets/AssetFolder.hpp"
#include "engine/assets/TemplateLibrary.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/core/Clock.hpp"
#include "engine/core/CommandLine.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/RunSummary.hpp"
#include "engine/device/Device.hpp"
#include "engine/device/LinkOpener.hpp"
#include "engine/input/Input.hpp"
#include "engine/json/Json.hpp"
#include "engine/log/Log.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/prefs/Prefs.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/TouchCamera.hpp"
#include "engine/render/Visibility.hpp"
#include "engine/sdk/AdvertPlaceholder.hpp"
#include "engine/sdk/ConsentForm.hpp"
#include "engine/sdk/InAppReviewNotice.hpp"
#include "engine/sdk/SandboxStore.hpp"
#include "engine/sdk/SandboxStoreDialog.hpp"
#include "engine/sdl/Sound.hpp"
#include "engine/sdl/Window.hpp"
#include "engine/storage/Storage.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "game/autobattler/BattleStandIn.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/Save_Loader.hpp"
#include "game/foundation/Save_Writer.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/presentation/Base_Panel.hpp"
#include "game/presentation/Camera_Follow_Target.hpp"
#include "game/presentation/Camera_Lerp_To_Target.hpp"
#include "game/presentation/Loading_Screen_Dont_Destroy.hpp"
#include "game/scenes/Game_Scenes.hpp"
#include "game/scenes/Scenario.hpp"
#include "game/scenes/Scenario_Player.hpp"
#include "game/scenes/Worker_Group_Summary.hpp"
#include "game/scenes/World_Scene_Builder.hpp"
#include "game/shop/IAP_Controller.hpp"
#include "game/world/CalculateDistance.hpp"
#include "game/world/World_Controller.hpp"

namespace thornveil::app {

using namespace thornveil::engine;

namespace {
constexpr double FIXED_STEP = 1.0 / 60.0;
constexpr double NO_DISPLAY_SECONDS = 5.0;
// Ground around the map's edge that an overview keeps in view.
constexpr float OVERVIEW_MARGIN = 8.0f;
// How far from the centre, and how wide, a framed view may be.
constexpr float MAX_CAMERA_REACH = 1000.0f;

bool ParseDouble(const std::string& s, double& out) {
  auto r = std::from_chars(s.data(), s.data() + s.size(), out);
  return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

bool ParseReach(const std::string& s, float& out) {
  double d;
  if (!ParseDouble(s, d) || !std::isfinite(d) || std::fabs(d) > MAX_CAMERA_REACH) return false;
  out = static_cast<float>(d);
  return true;
}

// The half-height of a view that holds the whole disc of the map and its margin: on a screen
// narrower than tall the width decides.
float OverviewZoom(const Camera& camera) {
  float half = CalculateDistance::MAXIMUM_GAME_DISTANCE + OVERVIEW_MARGIN;
  float aspect = camera.Aspect();
  return aspect < 1.0f ? half / aspect : half;
}

// Aims the main camera for the last frame. The game's camera moves on it and its parents (touch,
// follow, glide, zoom, shake) are switched off first, or they would pull it back within the
// player's limits; the extra frame lets the visibility pass show what the new view holds.
void FrameLastView(Engine& engine, const RunnerOptions& options) {
  if (!options.overview && !options.cameraAt && !options.cameraZoom) return;
  Camera* camera = Camera::Main();
  if (!camera) {
    Log::Warning("the scene has no camera to frame");
    return;
  }
  for (GameObject* o = &camera->gameObject(); o; o = o->Parent())
    for (auto& c : o->Components()) {
      if (c.get() == camera) continue;
      c->StopAllRoutines();
      c->SetEnabled(false);
    }
  if (World_Controller* world = World_Controller::Instance.Get(); options.overview && world && world->PhaseFrame(3) < 0)
    Log::Warning("the overview shows the map before every zone of the save has spawned");
  glm::vec3 at = camera->transform().Position();
  if (options.overview) {
    at.x = 0.0f;
    at.z = 0.0f;
    camera->orthographicSize = OverviewZoom(*camera);
  }
  if (options.cameraAt) {
    at.x = options.cameraAt->x;
    at.z = options.cameraAt->z;
  }
  if (options.cameraZoom) camera->orthographicSize = *options.cameraZoom;
  camera->transform().SetPosition(at);
  engine.Step(0.0);
}

// The last frame's view: where the main camera looks, how much it shows and how many pictures
// it draws; null without a camera.
std::string CameraJson(const Engine& engine) {
  Camera* camera = Camera::Main();
  if (!camera) return "null";
  glm::vec3 at = camera->transform().Position();
  std::string out;
  json::Writer w(out);
  w.BeginObject();
  w.Key("x");
  w.Double(at.x);
  w.Key("z");
  w.Double(at.z);
  w.Key("size");
  w.Double(camera->orthographicSize);
  w.Key("drawn");
  w.Int(static_cast<long long>(DrawList::Build(engine, *camera).size()));
  w.EndObject();
  return out;
}

// Set by SIGTERM or SIGINT: the run leaves its loop and quits through the normal path (save,
// wait for the write, summary). The handler resets itself, so a second signal ends at once.
volatile std::sig_atomic_t g_stopSignal = 0;
extern "C" void OnStopSignal(int signal) { g_stopSignal = signal; }

class StopSignals {
 public:
  StopSignals() {
    g_stopSignal = 0;
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND;
    sigaction(SIGTERM, &action, &previousTerm_);
    sigaction(SIGINT, &action, &previousInt_);
  }
  ~StopSignals() {
    sigaction(SIGTERM, &previousTerm_, nullptr);
    sigaction(SIGINT, &previousInt_, nullptr);
  }
  static bool Raised() { return g_stopSignal != 0; }

 private:
  struct sigaction previousTerm_ = {};
  struct sigaction previousInt_ = {};
};

std::string SecondsLimit() {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.0f", MAX_SECONDS);
  return buf;
}

std::string JsonNumber(double v) {
  std::string out;
  json::Writer w(out);
  w.Double(v);
  return out;
}
std::string JsonString(const std::string& s) {
  std::string out;
  json::Writer w(out);
  w.String(s);
  return out;
}

// What a script may click in the scene the run ended in.
std::string ClickableList(const Engine& engine) {
  std::string out;
  json::Writer w(out);
  w.BeginArray();
  for (auto& p : engine.ClickablePaths()) w.String(p);
  w.EndArray();
  return out;
}

class ScriptPlayer {
 public:
  explicit ScriptPlayer(Script script) : script_(std::move(script)) {}

  // Runs the steps due by this much game time.
  void RunDue(Engine& engine, double gameSeconds, ManualWallClock* clock) {
    while (next_ < script_.steps.size() && script_.steps[next_].at <= gameSeconds + 1e-9) {
      const ScriptStep& s = script_.steps[next_++];
      if (s.command == "click") {
        if (!engine.Click(s.args[0]))
          Log::Warning("script line " + std::to_string(s.line) + ": nothing to click at " + s.args[0]);
      } else if (s.command == "tap") {
        Input::InjectTap({static_cast<float>(s.numbers[0]), static_cast<float>(s.numbers[1])});
      } else if (s.command == "tapobject") {
        const TapObjectResult tap = TapObject(engine, s.args[0]);
        if (tap == TapObjectResult::Missing)
          Log::Warning("script line " + std::to_string(s.line) + ": nothing to tap at " + s.args[0]);
        else if (tap == TapObjectResult::OffScreen)
          Log::Warning("script line " + std::to_string(s.line) + ": " + s.args[0] + " stands off the screen");
      } else if (s.command == "focus") {
        if (!FocusOn(engine.Find(s.args[0])))
          Log::Warning("script line " + std::to_string(s.line) + ": nothing to focus on at " + s.args[0]);
      } else if (s.command == "touch") {
        TouchPhase phase = s.args[3] == "down" ? TouchPhase::Began
                           : s.args[3] == "up" ? TouchPhase::Ended
                                               : TouchPhase::Moved;
        Input::InjectTouch(static_cast<int>(s.numbers[0]),
                           {static_cast<float>(s.numbers[1]), static_cast<float>(s.numbers[2])}, phase);
      } else if (s.command == "scroll") {
        Input::InjectScroll(static_cast<float>(s.numbers[0]));
      } else if (s.command == "pan") {
        Input::InjectPan({static_cast<float>(s.numbers[0]), static_cast<float>(s.numbers[1])});
      } else if (s.command == "ad") {
        AdNetwork::QueueTokens({*AdNetwork::ParseToken(s.args[0])});
      } else if (s.command == "store") {
        if (s.args[0] == "buy") {
          if (IAP_Controller* shop = IAP_Controller::Instance.Get()) shop->BuyProductID(s.args[1]);
        } else if (!SandboxStore::Answer(*SandboxStore::ParseAnswer(s.args[0]))) {
          Log::Warning("script line " + std::to_string(s.line) + ": no store purchase is open");
        }
      } else if (s.command == "key") {
        KeyCode k = Input::KeyFromName(s.args[0]);
        if (k == KeyCode::None)
          Log::Warning("script line " + std::to_string(s.line) + ": unknown key " + s.args[0]);
        else
          Input::InjectKeyDown(k);
      } else if (s.command == "watch") {
        watches_.push_back({s.args[0] == "tag", s.args[1], {}, false});
      } else if (s.command == "scrollto") {
        if (!ScrollTo(engine, s.args[0]))
          Log::Warning("script line " + std::to_string(s.line) + ": no scroll view holds " + s.args[0]);
      } else if (s.command == "close") {
        CloseOpenWindows(engine);
      } else if (s.command == "screenshot") {
        shots_.push_back(s.args[0]);
      } else if (s.command == "pause" || s.command == "unfocus") {
        double away = s.numbers[0];
        bool pause = s.command == "pause";
        if (pause)
          engine.SetApplicationPause(true);
        else
          engine.SetApplicationFocus(false);
        // Away: no frames run; only the wall clock and the time since app start move on.
        if (clock) clock->Advance(away);
        engine.AddRealtimeSinceStartup(away);
        if (pause)
          engine.SetApplicationPause(false);
        else
          engine.SetApplicationFocus(true);
      }
    }
    for (Watch& w : watches_) RunWatch(engine, w);
  }

  // The pictures asked for by the steps run so far and not yet taken, oldest first; emptied.
  std::vector<std::string> TakeShots() { return std::exchange(shots_, {}); }

 private:
  // A standing step: acts once on each object of a tag that comes into view, or on each turn of
  // one object from hidden to active. Pool objects come back under the same tag, so the set is
  // what was in view last frame, not everything ever tapped.
  struct Watch {
    bool isTag = true;
    std::string target;
    std::vector<const GameObject*> inView;
    bool wasActive = false;
  };
  // Scrolls the nearest scroll view above the object so the object shows at its top.
  static bool ScrollTo(Engine& engine, const std::string& path) {
    GameObject* o = engine.Find(path);
    auto* element = o ? o->GetComponent<RectTransform>() : nullptr;
    if (!element) return false;
    for (GameObject* up = o->Parent(); up; up = up->Parent())
      if (auto* view = up->GetComponent<ScrollRect>(); view && view->ScrollTo(*element)) return true;
    return false;
  }
  static void RunWatch(Engine& engine, Watch& w) {
    if (!w.isTag) {
      GameObject* o = engine.Find(w.target);
      const bool active = o && o->ActiveInHierarchy() && !o->IsDestroyPending();
      if (active && !w.wasActive) engine.Click(w.target);
      w.wasActive = active;
      return;
    }
    std::vector<const GameObject*> now;
    for (Collider* c : engine.FindObjectsOfType<Collider>()) {
      GameObject* o = &c->gameObject();
      if (!o->CompareTag(w.target) || !o->ActiveInHierarchy() || o->IsDestroyPending()) continue;
      const bool seen = std::find(w.inView.begin(), w.inView.end(), o) != w.inView.end();
      // Off the screen it is tried again next frame, as a finger would wait for it.
      if (seen || TapAt(o) == TapObjectResult::Tapped) now.push_back(o);
    }
    w.inView = std::move(now);
  }

  Script script_;
  std::size_t next_ = 0;
  std::vector<Watch> watches_;
  std::vector<std::string> shots_;
};

}  // namespace

std::string Usage() {
  return "usage: thornveil [--headless] [--seconds S] [--seed N] [--data-dir DIR] [--script FILE] "
         "[--screenshot FILE] [--overview | --camera-at X,Z] [--camera-zoom S] [--design-data DIR] [--scenario FILE] "
         "[--asset-dir DIR] [--auto-order] [--autoplay] [--battle-outcome win|lose] [--verbose] [--ads LIST] "
         "[--consent accept|decline|error] [--date YYYY/MM/DD[ HH:MM[:SS]]] [--network up|down]\n"
         "  --headless        no window; fixed 60 Hz step as fast as the machine allows\n"
         "  --seconds S       quit after S seconds of game time (headless default 10)\n"
         "  --seed N          seed of the random source\n"
         "  --data-dir DIR    folder for saves, preferences and logs\n"
         "  --script FILE     timed inputs: '<seconds> "
         "click|tap|tapobject|focus|touch|scroll|pan|key|pause|unfocus|watch|close "
         "args'\n"
         "  --screenshot FILE write a PNG of the last frame\n"
         "  --overview        frame the last frame on the whole map, past the player's zoom limit\n"
         "  --camera-at X,Z   centre the last frame's view on the ground point (X, Z)\n"
         "  --camera-zoom S   show S world units from the last frame's centre to its top edge\n"
         "  --design-data DIR imported design data to play with (default: the build's)\n"
         "  --asset-dir DIR   the asset folder: texts, worlds, art and sounds (default: the build's)\n"
         "  --scenario FILE   start straight in a scenario's world scene with its save, node rows, units,\n"
         "                    moves and game speed (a fresh data folder unless --data-dir names one\n"
         "                    without a save; format: tests/app/fixtures/scenarios/README.md)\n"
         "  --startup-seconds S  pretend the app spent S seconds starting before its first frame\n"
         "  --date YYYY/MM/DD headless: the run's clock starts at noon of that local day, or at the\n"
         "                    local time given after it (HH:MM or HH:MM:SS, after a space or a T)\n"
         "  --auto-order      tap and answer the workers' requests for the player\n"
         "  --autoplay        headless: the player's side too, once a game second (throne taps, hires,\n"
         "                    windows shut without paying); no purchase is started\n"
         "  --battle-outcome win|lose  every battle ends at once, won or lost (headless default: lose;\n"
         "                    in a window without it, Win and Lose buttons decide)\n"
         "  --verbose         every log line on standard error too, not only warnings and errors\n"
         "  --ads LIST        outcomes of the headless adverts in order, comma-separated: rewarded, closed\n"
         "                    (early) or failed (to open) for shows, nofill for loads; beyond them shows pay\n"
         "                    and loads fill\n"
         "  --consent ANSWER  the region requires ad consent; the headless form answers accept or decline,\n"
         "                    or error fails the consent update\n"
         "  --network up|down whether the internet counts as reachable (default: up in a window, down\n"
         "                    headless); nothing is sent either way\n";
}

std::optional<RunnerOptions> ParseArguments(const std::vector<std::string>& args, std::string& error) {
  RunnerOptions o;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string& out) { return engine::TakeOptionValue(args, i, out, error); };
    std::string v;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--seconds") {
      double s;
      if (!value(v)) return std::nullopt;
      if (!ParseDouble(v, s) || !(s >= 0) || s > MAX_SECONDS) {
        error = "--seconds takes a number of seconds from 0 to " + SecondsLimit() + ", got '" + v + "'";
        return std::nullopt;
      }
      o.seconds = s;
    } else if (a == "--seed") {
      if (!value(v)) return std::nullopt;
      std::uint32_t n;
      auto r = std::from_chars(v.data(), v.data() + v.size(), n);
      if (r.ec != std::errc() || r.ptr != v.data() + v.size()) {
        error = "--seed takes a whole number, got '" + v + "'";
        return std::nullopt;
      }
      o.seed = n;
    } else if (a == "--data-dir") {
      if (!value(v)) return std::nullopt;
      o.dataDir = v;
    } else if (a == "--script") {
      if (!value(v)) return std::nullopt;
      o.script = v;
    } else if (a == "--startup-seconds") {
      double s;
      if (!value(v)) return std::nullopt;
      if (!ParseDouble(v, s) || !(s >= 0) || s > MAX_SECONDS) {
        error = "--startup-seconds takes a number of seconds from 0 to " + SecondsLimit() + ", got '" + v + "'";
        return std::nullopt;
      }
      o.startupSeconds = s;
    } else if (a == "--date") {
      if (!value(v)) return std::nullopt;
      // A day alone starts at noon; a time of day lets the sessions of one day follow each other.
      engine::CivilTime day;
      day.hour = 12;
      char tail = 0;
      const bool dayOnly = v.size() == 10;
      const bool withTime = (v.size() == 16 || v.size() == 19) && (v[10] == ' ' || v[10] == 'T');
      bool ok = (dayOnly || withTime) &&
                std::sscanf(v.c_str(), "%4d/%2d/%2d%c", &day.year, &day.month, &day.day, &tail) == (dayOnly ? 3 : 4);
      if (ok && withTime) {
        day.second = 0;
        char end = 0;
        const std::string time = v.substr(11);
        ok = time.size() == 5 ? std::sscanf(time.c_str(), "%2d:%2d%c", &day.hour, &day.minute, &end) == 2
                              : std::sscanf(time.c_str(), "%2d:%2d:%2d%c", &day.hour, &day.minute, &day.second, &end) == 3;
        ok = ok && std::isdigit(static_cast<unsigned char>(time[0])) && time[2] == ':' && day.hour >= 0 &&
             day.hour < 24 && day.minute >= 0 && day.minute < 60 && day.second >= 0 && day.second < 60;
      }
      if (!ok || day.year < 1970 || day.month < 1 || day.month > 12 || day.day < 1 || day.day > 31) {
        error = "--date takes a day YYYY/MM/DD or a day and time YYYY/MM/DD HH:MM[:SS], got '" + v + "'";
        return std::nullopt;
      }
      o.date = day;
    } else if (a == "--screenshot") {
      if (!value(v)) return std::nullopt;
      o.screenshot = v;
    } else if (a == "--overview") {
      o.overview = true;
    } else if (a == "--camera-at") {
      if (!value(v)) return std::nullopt;
      auto comma = v.find(',');
      GroundPoint p;
      if (comma == std::string::npos || !ParseReach(v.substr(0, comma), p.x) || !ParseReach(v.substr(comma + 1), p.z)) {
        error = "--camera-at takes a ground point X,Z (each within " +
                std::to_string(static_cast<int>(MAX_CAMERA_REACH)) + " of the centre), got '" + v + "'";
        return std::nullopt;
      }
      o.cameraAt = p;
    } else if (a == "--camera-zoom") {
      if (!value(v)) return std::nullopt;
      float z;
      if (!ParseReach(v, z) || !(z > 0.0f)) {
        error = "--camera-zoom takes a view half-height above 0 and up to " +
                std::to_string(static_cast<int>(MAX_CAMERA_REACH)) + ", got '" + v + "'";
        return std::nullopt;
      }
      o.cameraZoom = z;
    } else if (a == "--design-data") {
      if (!value(v)) return std::nullopt;
      o.designData = v;
    } else if (a == "--asset-dir") {
      if (!value(v)) return std::nullopt;
      o.assetDir = v;
    } else if (a == "--scenario") {
      if (!value(v)) return std::nullopt;
      o.scenario = v;
    } else if (a == "--auto-order") {
      o.autoOrder = true;
    } else if (a == "--autoplay") {
      o.autoplay = true;
    } else if (a == "--battle-outcome") {
      if (!value(v)) return std::nullopt;
      if (v != "win" && v != "lose") {
        error = "--battle-outcome takes win or lose, got '" + v + "'";
        return std::nullopt;
      }
      o.battleWin = v == "win";
    } else if (a == "--verbose") {
      o.verbose = true;
    } else if (a == "--ads") {
      if (!value(v)) return std::nullopt;
      std::vector<AdToken> tokens;
      std::string why;
      if (!AdNetwork::ParseTokenList(v, tokens, why)) {
        error = "--ads: " + why;
        return std::nullopt;
      }
      o.adTokens = tokens;
    } else if (a == "--store-answer") {
      if (!value(v)) return std::nullopt;
      o.storeAnswer = SandboxStore::ParseAnswer(v);
      if (!o.storeAnswer) {
        error = "--store-answer: expected confirm, cancel or fail, got '" + v + "'";
        return std::nullopt;
      }
    } else if (a == "--network") {
      if (!value(v)) return std::nullopt;
      if (v != "up" && v != "down") {
        error = "--network: expected up or down, got '" + v + "'";
        return std::nullopt;
      }
      o.networkUp = v == "up";
    } else if (a == "--consent") {
      if (!value(v)) return std::nullopt;
      if (v == "accept")
        o.consent = ConsentAnswer::Accept;
      else if (v == "decline")
        o.consent = ConsentAnswer::Decline;
      else if (v == "error")
        o.consent = ConsentAnswer::Error;
      else {
        error = "--consent takes accept, decline or error, got '" + v + "'";
        return std::nullopt;
      }
    } else if (a == "--save-loop") {
      o.saveLoop = true;
    } else {
      error = "unknown argument '" + a + "'";
      return std::nullopt;
    }
  }
  if (o.overview && (o.cameraAt || o.cameraZoom)) {
    error = "--overview frames the whole map; it takes no --camera-at or --camera-zoom";
    return std::nullopt;
  }
  return o;
}

int Run(const RunnerOptions& options) {
  auto started = std::chrono::steady_clock::now();
  StopSignals signals;

  std::optional<Script> script;
  if (options.script) {
    auto text = Storage::Read(*options.script);
    if (!text) {
      std::fprintf(stderr, "thornveil: cannot read script %s\n", options.script->c_str());
      return 2;
    }
    std::string error;
    script = Script::Parse(*text, error);
    if (!script) {
      std::fprintf(stderr, "thornveil: %s: %s\n", options.script->c_str(), error.c_str());
      return 2;
    }
  }

  // Without its asset folder every text would be empty and no world would load: stop before
  // anything is written, naming the folder looked for.
  if (options.assetDir) AssetFolder::SetFolder(*options.assetDir);
  {
    std::error_code ec;
    const std::filesystem::path assets = AssetFolder::Default();
    if (!std::filesystem::is_directory(assets, ec)) {
      std::fprintf(stderr, "thornveil: no asset folder at %s\n", assets.c_str());
      return 1;
    }
  }

  // Without its design data the game would play on empty: stop before anything is written.
  if (options.designData) Scriptable_Object_Holder::designDataFolder = *options.designData;
  if (options.autoOrder)
    Scriptable_Object_Holder::onTuningLoaded = [](Game_Settings& settings) {
      settings.gameSettingData.isAutomaticOrder = true;
    };
  if (!Scriptable_Object_Holder::designDataFolder->empty()) {
    std::string error;
    if (!Scriptable_Object_Holder::CheckDesignData(error)) {
      std::fprintf(stderr, "thornveil: the design data cannot be used: %s\n", error.c_str());
      return 1;
    }
  }

  // A scenario never touches a player's save: it is refused a folder that holds one, and without
  // a folder it plays in a fresh one. All its checks come before anything is written.
  std::shared_ptr<Scenario> scenario;
  std::optional<std::filesystem::path> scenarioFolder;
  int scenarioWorld = 0;
  if (options.scenario) {
    scenario = std::make_shared<Scenario>();
    std::string error;
    // Template names are checked against the builders the scenes register.
    RegisterGameTemplates();
    if (!Scenario::Load(*options.scenario, *scenario, error,
                        [](const std::string& key) { return TemplateLibrary::Has(key); }) ||
        !Scenario_Player::CheckWithDesignData(*scenario, scenarioWorld, error)) {
      std::fprintf(stderr, "thornveil: %s\n", error.c_str());
      return 2;
    }
    if (options.dataDir) {
      for (const char* slot : {Save::MAIN_SAVE_SLOT_PATH_A, Save::MAIN_SAVE_SLOT_PATH_B, Save::BACKUP_SAVE_SLOT_PATH_A,
                               Save::BACKUP_SAVE_SLOT_PATH_B}) {
        std::error_code ec;
        if (std::filesystem::exists(*options.dataDir / (slot + 1), ec)) {
          std::fprintf(stderr, "thornveil: %s already holds a save; a scenario needs a folder without one\n",
                       options.dataDir->c_str());
          return 2;
        }
      }
      // The older form of a save lives in the preferences; the game would take it up as well.
      std::error_code ec;
      if (std::filesystem::is_regular_file(*options.dataDir / Prefs::FILE_NAME, ec)) {
        Prefs::Open(*options.dataDir);
        const bool older = Prefs::HasKey(Save::OLD_SAVE_NAME) || Prefs::HasKey(Save::OLD_BACKUP_SAVE_NAME);
        Prefs::Close();
        if (older) {
          std::fprintf(stderr,
                       "thornveil: %s already holds a save in its preferences; a scenario needs a folder without one\n",
                       options.dataDir->c_str());
          return 2;
        }
      }
    } else {
      std::string pattern = (std::filesystem::temp_directory_path() / "thornveil_scenario_XXXXXX").string();
      if (!::mkdtemp(pattern.data())) {
        std::fprintf(stderr, "thornveil: cannot make a data folder for the scenario\n");
        return 1;
      }
      scenarioFolder = pattern;
    }
  }

  auto folder = options.dataDir ? *options.dataDir : scenarioFolder ? *scenarioFolder : Storage::DefaultDataFolder();
  if (scenario && !scenario->save.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    std::filesystem::copy(scenario->SavePath(), folder,
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing, ec);
    if (ec) {
      std::fprintf(stderr, "thornveil: cannot copy the scenario's save: %s\n", ec.message().c_str());
      return 1;
    }
  }
  if (scenario) World_Scene_Builder::worldFileOverride.Get() = scenario->WorldPath().string();
  if (auto r = Storage::SetDataFolder(folder); !r) {
    std::fprintf(stderr, "thornveil: cannot use data folder %s: %s\n", folder.c_str(), r.message.c_str());
    return 1;
  }
  auto fileSink = std::make_shared<FileLogSink>(folder / "thornveil.log");
  auto errSink = std::make_shared<StderrLogSink>(options.verbose ? LogLevel::Info : LogLevel::Warning);
  Log::AddSink(fileSink);
  Log::AddSink(errSink);
  Prefs::Open(folder);
  Random::InitState(options.seed
                        ? *options.seed
                        : static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()));

  bool headless = options.headless;
  std::unique_ptr<Window> window;
  if (!headless) {
    std::string error;
    if (Window::DisplayAvailable()) window = Window::Open(WindowOptions{}, error);
    if (!window) {
      std::fprintf(stderr, "thornveil: no display available (%s); running %.0f s headless instead\n",
                   error.empty() ? "DISPLAY is not set" : error.c_str(), options.seconds.value_or(NO_DISPLAY_SECONDS));
      headless = true;
    }
  }
  if (options.battleWin)
    BattleStandIn::outcome = *options.battleWin ? BattleStandIn::Outcome::Win : BattleStandIn::Outcome::Lose;
  else
    BattleStandIn::outcome = headless ? BattleStandIn::Outcome::Lose : BattleStandIn::Outcome::Ask;
  std::shared_ptr<AudioBackend> previousAudio;
  if (window) {
    if (auto device = OpenDeviceAudio())
      previousAudio = Audio::SetBackend(device);
    else
      std::fprintf(stderr, "thornveil: no sound device could be opened; sound is off\n");
  }
  double limit = options.seconds.value_or(headless ? (options.headless ? 10.0 : NO_DISPLAY_SECONDS) : -1.0);

  // Headless runs keep the wall clock in step with game time, so runs are repeatable.
  std::shared_ptr<ManualWallClock> manual;
  std::shared_ptr<WallClockSource> previousClock;
  if (headless) {
    // On a whole second: saved times keep whole seconds, so a start mid-second would shift what a
    // reload reads back of them (the time away its work replays) by a second from run to run.
    WallTime start = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    if (options.date) {
      tm local{};
      local.tm_year = options.date->year - 1900;
      local.tm_mon = options.date->month - 1;
      local.tm_mday = options.date->day;
      local.tm_hour = options.date->hour;
      local.tm_min = options.date->minute;
      local.tm_sec = options.date->second;
      local.tm_isdst = -1;
      start = std::chrono::system_clock::from_time_t(::mktime(&local));
    }
    manual = std::make_shared<ManualWallClock>(start);
    previousClock = Clock::SetSource(manual);
  }
  // The save loop measures writes left queued behind each other; every other headless run waits
  // for its writes so it plays the same whatever the machine's load.
  Save_Writer::isWaitingNextFrame = headless && !options.saveLoop;
  // Headless runs open no browser: the links the game asks for are listed in the summary.
  std::vector<std::string> openedLinks;
  if (headless)
    LinkOpener::SetOpener([&openedLinks](const std::string& url) {
      openedLinks.push_back(url);
      return true;
    });
  RunSummary::Contribute("links", [&openedLinks] {
    std::string out;
    json::Writer w(out);
    w.BeginArray();
    for (const std::string& url : openedLinks) w.String(url);
    w.EndArray();
    return out;
  });

  int exitCode = 0;
  double gameSeconds = 0.0;
  {
    Engine engine;
    Input::Attach(engine);
    Physics::Attach(engine);
    Visibility::Attach(engine);
    if (options.startupSeconds) engine.AddRealtimeSinceStartup(*options.startupSeconds);
    RegisterGameScenes(engine);
    AdNetwork::QueueTokens(options.adTokens);
    SandboxStore::SetStandingAnswer(options.storeAnswer);
    Device::Facts().internetReachable = options.networkUp.value_or(window != nullptr);
    if (options.consent) Consent::RequireConsent(*options.consent);
    // In a window the player answers the consent form, watches or closes the advert and
    // confirms or cancels a store purchase.
    if (window) {
      AdvertPlaceholder::Install();
      ConsentForm::Install();
      SandboxStoreDialog::Install();
      InAppReviewNotice::Install();
    }
    RunSummary::Contribute("units", Scenario_Player::SummaryJson);
    RunSummary::Contribute("nodes", Scenario_Player::NodesSummaryJson);
    RunSummary::Contribute("workers", Scenario_Player::WorkersJson);
    RunSummary::Contribute("groups", Worker_Group_Summary::GroupsJson);
    RunSummary::Contribute("idleQueue", Worker_Group_Summary::IdleQueueJson);
    if (scenario)
      Scenario_Player::Open(engine, scenario, scenarioWorld);
    else
      engine.OpenFirstScene(0);
    std::optional<ScriptPlayer> player;
    if (script) player.emplace(std::move(*script));
    std::optional<SaveLoop> saveLoop;
    if (options.saveLoop) saveLoop.emplace();

    // The scene's object count after each whole hour of play: long runs show whether it grows.
    std::vector<std::size_t> objectsByHour;
    RunSummary::Contribute("sceneObjectsByHour", [&objectsByHour] {
      std::string out = "[";
      for (std::size_t n : objectsByHour) out += (out.size() > 1 ? "," : "") + std::to_string(n);
      return out + "]";
    });
    std::optional<Autoplay> autoplay;
    if (options.autoplay) {
      autoplay.emplace();
      RunSummary::Contribute("autoplay", [&autoplay] { return autoplay ? autoplay->SummaryJson() : "null"; });
    }
    // What a player sees at the end of each whole hour: the stores, the floor and the orders
    // accepted so far, so a run shows an hour in which play stopped.
    std::vector<std::string> byHour;
    RunSummary::Contribute("hours", [&byHour] {
      std::string out = "[";
      for (const std::string& h : byHour) out += (out.size() > 1 ? "," : "") + h;
      return out + "]";
    });
    // The pictures a script asks for, each of the frame just drawn: the window's own, or an
    // off-screen target's, opened at the first one, without a window.
    std::unique_ptr<Window> offscreen;
    auto takeShots = [&](const std::vector<std::string>& files) {
      for (const std::string& file : files) {
        std::string error;
        bool ok = false;
        if (window) {
          ok = window->SaveScreenshot(file, error);
        } else {
          if (!offscreen) offscreen = Window::OpenOffscreen(WindowOptions{}, error);
          if (offscreen) {
            offscreen->Present(engine);
            ok = offscreen->SaveScreenshot(file, error);
          }
        }
        if (!ok) {
          std::fprintf(stderr, "thornveil: screenshot %s failed: %s\n", file.c_str(), error.c_str());
          exitCode = 1;
        }
      }
    };
    // The slowest headless step once no loading screen shows, and the steps over the budget a
    // late-game frame is held to: what a run can be held to.
    constexpr double PLAY_FRAME_BUDGET_MS = 8.0;
    double slowestPlayFrameMs = 0.0;
    long long playFramesOverBudget = 0;
    if (headless) {
      // Whole frames of the fixed step, counted exactly so 60 s is 3600 frames.
      const std::uint64_t frames = static_cast<std::uint64_t>(limit / FIXED_STEP + 0.5);
      const std::uint64_t hourFrames = static_cast<std::uint64_t>(3600.0 / FIXED_STEP + 0.5);
      for (std::uint64_t f = 0;
           f < frames && !engine.QuitRequested() && !StopSignals::Raised() && Save_Loader::Forbidden().empty(); ++f) {
        if (player) player->RunDue(engine, gameSeconds, manual.get());
        if (autoplay) autoplay->Frame(engine, gameSeconds);
        if (saveLoop) saveLoop->Frame();
        const auto stepBegin = std::chrono::steady_clock::now();
        engine.Step(FIXED_STEP);
        if (!Loading_Screen_Dont_Destroy::isStillOnLoadingScreen) {
          const double ms =
              std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - stepBegin).count();
          slowestPlayFrameMs = std::max(slowestPlayFrameMs, ms);
          playFramesOverBudget += ms > PLAY_FRAME_BUDGET_MS ? 1 : 0;
        }
        if (player) takeShots(player->TakeShots());
        manual->Advance(FIXED_STEP);
        gameSeconds = static_cast<double>(f + 1) * FIXED_STEP;
        if ((f + 1) % hourFrames == 0) {
          objectsByHour.push_back(engine.ObjectCount());
          byHour.push_back("{\"storage\":" + RunSummary::Value("storage") + ",\"floor\":" +
                           RunSummary::Value("floor") + ",\"requestOrder\":" + RunSummary::Value("requestOrder") +
                           ",\"beasts\":" + RunSummary::Value("beasts") + "}");
          Log::Info("Runner >> hour " + std::to_string(objectsByHour.size()) + ": scene objects " +
                    std::to_string(engine.ObjectCount()));
        }
      }
    } else {
      auto last = std::chrono::steady_clock::now();
      while (!engine.QuitRequested() && !StopSignals::Raised() && Save_Loader::Forbidden().empty()) {
        if (!window->PumpEvents(engine)) break;
        auto now = std::chrono::steady_clock::now();
        double dt = std::chrono::duration<double>(now - last).count();
        last = now;
        if (player) player->RunDue(engine, gameSeconds, nullptr);
        engine.Step(dt);
        if (!engine.IsAway()) gameSeconds += std::min(dt, engine.maximumDeltaTime);
        window->Present(engine);
        if (player) takeShots(player->TakeShots());
        if (limit >= 0 && gameSeconds >= limit) break;
        auto spent = std::chrono::steady_clock::now() - now;
        auto target = std::chrono::microseconds(16667);
        if (spent < target) std::this_thread::sleep_for(target - spent);
      }
    }

    FrameLastView(engine, options);
    engine.NotifyQuit();
    Prefs::Save();
    if (const auto& forbidden = Save_Loader::Forbidden(); !forbidden.empty()) {
      std::fprintf(stderr,
                   "thornveil: the save %s may not be read (permission denied); it is left as it is and no new game "
                   "starts over it\n",
                   forbidden.string().c_str());
      exitCode = 1;
    } else if (headless) {
      // The quit save: a run that cannot keep its play says so.
      Save_Writer::Instance().WaitForIdle();
      if (Save_Writer::Instance().LastWriteFailed()) {
        std::fprintf(stderr, "thornveil: the game could not be saved: %s\n",
                     Save_Writer::Instance().LastWriteError().c_str());
        if (exitCode == 0) exitCode = 3;
      }
    }
    // A group's order onto a node the map does not hold.
    if (scenario && !Scenario_Player::orderError.Get().empty()) {
      std::fprintf(stderr, "thornveil: %s\n", Scenario_Player::orderError.Get().c_str());
      exitCode = 2;
    }

    if (options.screenshot) {
      std::string error;
      bool ok = false;
      if (window) {
        window->Present(engine);
        ok = window->SaveScreenshot(*options.screenshot, error);
      } else {
        // One off-screen target per run: closing one shuts SDL down under any other.
        if (!offscreen) offscreen = Window::OpenOffscreen(WindowOptions{}, error);
        if (offscreen) {
          offscreen->Present(engine);
          ok = offscreen->SaveScreenshot(*options.screenshot, error);
        }
      }
      if (!ok) {
        std::fprintf(stderr, "thornveil: screenshot failed: %s\n", error.c_str());
        exitCode = 1;
      }
    }

    auto wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    std::string line = RunSummary::Build({{"scene", std::to_string(engine.ActiveSceneIndex())},
                                          {"sceneName", JsonString(engine.ActiveSceneName())},
                                          {"frames", std::to_string(engine.FrameCount())},
                                          {"gameSeconds", JsonNumber(gameSeconds)},
                                          {"wallMs", JsonNumber(static_cast<double>(static_cast<long long>(wallMs)))},
                                          {"slowestFrameMs", JsonNumber(std::round(slowestPlayFrameMs * 1000.0) / 1000.0)},
                                          {"framesOver8Ms", std::to_string(playFramesOverBudget)},
                                          {"clickable", ClickableList(engine)},
                                          {"camera", CameraJson(engine)}});
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
    RunSummary::Remove("sceneObjectsByHour");
    RunSummary::Remove("hours");
    RunSummary::Remove("autoplay");
    RunSummary::Remove("links");
    Visibility::Detach(engine);
    Physics::Detach(engine);
    Input::Detach(engine);
  }
  if (previousAudio) Audio::SetBackend(previousAudio);
  window.reset();
  if (manual) Clock::SetSource(previousClock);
  Save_Writer::isWaitingNextFrame = false;
  if (headless) LinkOpener::SetOpener(nullptr);
  if (scenario) World_Scene_Builder::worldFileOverride.Get().clear();
  if (scenarioFolder) {
    std::error_code ec;
    std::filesystem::remove_all(*scenarioFolder, ec);
  }
  Log::RemoveSink(fileSink);
  Log::RemoveSink(errSink);
  return exitCode;
}

}  // namespace thornveil::app
