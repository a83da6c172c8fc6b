// A battle's launch and return as the player plays it, from the mid-game village: the offer's
// Fight on a group of invaders (and, apart, the Yes of a boss's request), the fade and the save,
// the loading screen, the battle scene's build and its start sequence up to the first placement,
// then leaving the battle back to the village. Every frame is timed, and every slice of a scene
// load as the loading screen runs it. It reports the slowest frame and its phase, the frames over
// 8 ms (aim: none), and the battle scene's build (the frames that build it; "ready": with those
// it then spends behind the loading screen) beside the world scene's, measured the same way in the
// same run: the village's return after the battle and its first open from the splash (aim: the
// battle under half the world). A button's click is timed with the frame that follows it, as a
// window handles a tap at the start of its frame. Each kind is played
// several times on a fresh copy of the village; the figures are their median and their maximum.
// Headless frames wait for each save's write at the start of the next frame: those waits are left
// out of the frame, as a window's frame never waits for the disk.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/Bench_Game.hpp"
#include "bench/Bench_Village.hpp"
#include "engine/core/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/prefs/Prefs.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/TouchCamera.hpp"
#include "engine/ui/Canvas.hpp"
#include "game/autobattler/AutoBattlerController.hpp"
#include "game/beasts/BeastBoss.hpp"
#include "game/beasts/BossController.hpp"
#include "game/beasts/Invader.hpp"
#include "game/beasts/InvaderBubble.hpp"
#include "game/beasts/InvaderSpawner.hpp"
#include "game/foundation/BuildIndex.hpp"
#include "game/foundation/Save_Writer.hpp"
#include "game/presentation/camera/Camera_Follow_Target.hpp"
#include "game/presentation/camera/Camera_Lerp_To_Target.hpp"
#include "game/presentation/flow/Loading_Screen_Dont_Destroy.hpp"
#include "game/world/World_Controller.hpp"

namespace {

using namespace thornveil;
using namespace thornveil::engine;
using Clock = std::chrono::steady_clock;

constexpr double STEP = 1.0 / 60.0;
constexpr double FRAME_BUDGET_MS = 8.0;
constexpr int REPEATS = 5;
// Game seconds from a tap on a bubble to the tap on its panel's button, as a player reads it.
constexpr double PANEL_READ_SECONDS = 2.5;
// Game seconds the village is played after its return, its report panel opening.
constexpr double BACK_IN_VILLAGE_SECONDS = 2.0;
// Upper bounds on waits, in frames, so a broken launch ends the benchmark instead of hanging it.
constexpr int MAX_WAIT_FRAMES = 60 * 90;

const char* const INVADER_FIGHT = "HudCanvas/panel_auto_battler_setup/Window/FightButton";
const char* const BOSS_YES = "HudCanvas/panel_request/Window/ActionPanel/Yes/Button";

enum class Phase {
  Village,
  Offer,
  Launch,
  LoadingScreen,
  BattleStart,
  Leaving,
  Return,
  // The loading scene's activation, which unloads the scene left (the village, or the battle).
  LoadingSceneBuild,
  BattleSceneBuild,
  WorldSceneBuild,
  Count
};
constexpr std::array<const char*, static_cast<int>(Phase::Count)> PHASE_NAMES = {"village",
                                                                                 "offer",
                                                                                 "launch",
                                                                                 "loading_screen",
                                                                                 "battle_start",
                                                                                 "leaving",
                                                                                 "return",
                                                                                 "loading_scene_build",
                                                                                 "battle_scene_build",
                                                                                 "world_scene_build"};

bool IsWorldScene(int scene) {
  for (BuildIndex world : {BuildIndex::World1, BuildIndex::World2, BuildIndex::World3, BuildIndex::World1LowSpec,
                           BuildIndex::World2LowSpec, BuildIndex::World3LowSpec})
    if (scene == static_cast<int>(world)) return true;
  return false;
}

double Ms(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

struct Phase_Figures {
  int frames = 0, overBudget = 0;
  // The slowest frame's place among the phase's frames, from 0.
  int slowestAt = 0;
  double slowestMs = 0.0, totalMs = 0.0;
};

// One launch and return: each frame's time by phase, and each scene build's frames summed.
struct Trip {
  std::array<Phase_Figures, static_cast<int>(Phase::Count)> phases{};
  double slowestMs = 0.0;
  Phase slowestPhase = Phase::Village;
  int overBudget = 0;
  // A scene's build: the frames of its load, from the one that starts it to the one that
  // activates the scene; and its build with the frames after it behind the loading screen, until
  // the screen is gone (a world's zones come in then). The battle's, then each world's in turn:
  // the first open's and the return's.
  double battleBuildMs = 0.0, battleReadyMs = 0.0;
  std::vector<double> worldBuildsMs, worldReadyMs;
  bool reachedPlacement = false, returned = false;
  std::string error;
};

// Steps the engine a frame at a time, the loading screen's slices of a scene load each counted as
// a frame of their own, and files each frame's time under the phase the caller names. The frames
// of a scene load (from the one that starts it to the one that activates the scene) are filed as
// that scene's build once it is known which scene they built.
class Frame_Recorder {
 public:
  Frame_Recorder(Engine& engine, Trip& trip) : engine_(engine), trip_(trip) {}

  // mark: whether the frame counts toward the trip's figures (the village's settling does not).
  void Frame(Phase phase, bool mark = true) {
    FrameWith(
        phase, [] {}, mark);
  }

  // A frame whose input (a button's click, run at once) is handled at its start, timed with it.
  template <typename Input>
  void FrameWith(Phase phase, Input input, bool mark = true) {
    const bool loadAtStart = engine_.IsSceneLoadUnderWay();
    const int loadsBefore = engine_.SceneLoadCount();
    Time(phase, mark, loadAtStart, loadsBefore, [this, &input] {
      input();
      engine_.Step(STEP);
    });
    while (engine_.IsSceneLoadUnderWay()) {
      const int before = engine_.SceneLoadCount();
      Time(phase, mark, true, before, [this] { engine_.ContinueSceneLoad(); });
    }
  }

  void Seconds(Phase phase, double seconds, bool mark = true) {
    const int frames = static_cast<int>(seconds / STEP + 0.5);
    for (int f = 0; f < frames; ++f) Frame(phase, mark);
  }

  // Frames until done() holds, at most MAX_WAIT_FRAMES; false if it never did.
  template <typename Done>
  bool Until(Phase phase, Done done, bool mark = true) {
    for (int f = 0; f < MAX_WAIT_FRAMES; ++f) {
      if (done()) return true;
      Frame(phase, mark);
    }
    return done();
  }

 private:
  template <typename Work>
  void Time(Phase phase, bool mark, bool loadAtStart, int loadsBefore, Work work) {
    const bool inLoadingScene = engine_.ActiveSceneIndex() == static_cast<int>(BuildIndex::Loading);
    const double waitBefore = Save_Writer::Instance().DiskWaitSeconds();
    const auto begin = Clock::now();
    work();
    const auto end = Clock::now();
    const double ms = Ms(begin, end) - (Save_Writer::Instance().DiskWaitSeconds() - waitBefore) * 1000.0;
    const bool activated = engine_.SceneLoadCount() != loadsBefore;
    // Slices outside the loading scene wait for work the scene handed on between its frames (its
    // walkable map's updates): they are that scene's frames, not a load's.
    if (activated || (inLoadingScene && (loadAtStart || engine_.IsSceneLoadUnderWay()))) {
      pendingLoad_.push_back(ms);
      if (!activated) return;
      const int scene = engine_.ActiveSceneIndex();
      building_ = scene == static_cast<int>(BuildIndex::AutoBattler) ? Phase::BattleSceneBuild
                  : IsWorldScene(scene)                              ? Phase::WorldSceneBuild
                                                                     : Phase::LoadingSceneBuild;
      double sum = 0.0;
      for (double load : pendingLoad_) {
        sum += load;
        if (mark) File(building_, load);
      }
      pendingLoad_.clear();
      if (building_ == Phase::BattleSceneBuild) {
        trip_.battleBuildMs += sum;
        trip_.battleReadyMs += sum;
      } else if (building_ == Phase::WorldSceneBuild) {
        trip_.worldBuildsMs.push_back(sum);
        trip_.worldReadyMs.push_back(sum);
      }
      return;
    }
    // Behind the loading screen the scene just built is still getting ready.
    if (building_ != Phase::Count && Loading_Screen_Dont_Destroy::isStillOnLoadingScreen) {
      if (building_ == Phase::BattleSceneBuild) trip_.battleReadyMs += ms;
      if (building_ == Phase::WorldSceneBuild) trip_.worldReadyMs.back() += ms;
      if (mark) File(building_ == Phase::LoadingSceneBuild ? phase : building_, ms);
      return;
    }
    building_ = Phase::Count;
    if (mark) File(phase, ms);
  }

  void File(Phase phase, double ms) {
    Phase_Figures& p = trip_.phases[static_cast<int>(phase)];
    if (ms > p.slowestMs) {
      p.slowestMs = ms;
      p.slowestAt = p.frames;
    }
    ++p.frames;
    p.totalMs += ms;
    const bool over = ms > FRAME_BUDGET_MS;
    p.overBudget += over ? 1 : 0;
    trip_.overBudget += over ? 1 : 0;
    if (ms > trip_.slowestMs) {
      trip_.slowestMs = ms;
      trip_.slowestPhase = phase;
    }
  }

  Engine& engine_;
  Trip& trip_;
  std::vector<double> pendingLoad_;
  // The scene whose build is under way or that is still behind the loading screen; Count: none.
  Phase building_ = Phase::Count;
};

GameObject* Child(GameObject* o, const std::string& name) {
  if (!o) return nullptr;
  for (GameObject* c : o->Children()) {
    if (c->Name() == name) return c;
    if (GameObject* deeper = Child(c, name)) return deeper;
  }
  return nullptr;
}

// The camera brought over the object and a tap at it on the screen, where its collider takes taps.
bool TapAt(GameObject* o) {
  Camera* cam = Camera::Main();
  if (!o || !o->ActiveInHierarchy() || !cam) return false;
  if (Camera_Lerp_To_Target* glide = Camera_Lerp_To_Target::Instance.Get()) glide->StopAll();
  if (Camera_Follow_Target* follow = Camera_Follow_Target::Instance.Get()) follow->UnfollowTarget();
  if (TouchCamera* touch = cam->gameObject().GetComponent<TouchCamera>()) touch->StopMomentum();
  glm::vec3 at = o->transform().Position();
  glm::vec3 p = cam->transform().Position();
  p.x = at.x;
  p.z = at.z + 1.5f;
  cam->transform().SetPosition(p);
  const Collider* c = o->GetComponent<Collider>();
  if (c && c->Center() != glm::vec3(0.0f)) at += c->transform().TransformPoint(c->Center()) - c->transform().Position();
  const glm::vec3 screen = cam->WorldToScreenPoint(at);
  const glm::vec2 size = Canvas::ScreenSize();
  if (screen.x < 0.0f || screen.y < 0.0f || screen.x > size.x || screen.y > size.y) return false;
  Input::InjectTap({screen.x, screen.y});
  return true;
}

enum class Kind { Invader, Boss };

// The bubble that opens the fight: a group's leader's once it stands at its spot, or the boss's.
GameObject* FightBubbleTap(Kind kind) {
  if (kind == Kind::Invader) {
    if (InvaderSpawner* spawner = InvaderSpawner::Instance.Get())
      for (Invader* invader : spawner->Invaders())
        if (InvaderBubble* bubble = invader->GetInvaderBubble(); bubble && bubble->IsShown())
          if (GameObject* tap = Child(&bubble->gameObject(), "TapListener"); tap && tap->ActiveInHierarchy())
            return tap;
    return nullptr;
  }
  if (BossController* director = BossController::Instance.Get())
    for (const auto& h : director->SpawnedBosses())
      if (auto* boss = dynamic_cast<BeastBoss*>(h.Get()))
        if (GameObject* tap = Child(boss->ObjectAttackBossBubble(), "Tap"); tap && tap->ActiveInHierarchy()) return tap;
  return nullptr;
}

bool InBattle(const Engine& engine) { return engine.ActiveSceneIndex() == static_cast<int>(BuildIndex::AutoBattler); }

Trip PlayTrip(Kind kind) {
  Trip trip;
  bench::Bench_Village village("battle_launch");
  bench::Bench_Game game;
  Engine& engine = game.engine;
  Frame_Recorder rec(engine, trip);
  const auto finish = [&] { game.Finish(); };

  // The village opens from the splash and settles; its first open's build is kept apart.
  const bool opened = rec.Until(
      Phase::Village, [] { return World_Controller::Instance && !Loading_Screen_Dont_Destroy::isStillOnLoadingScreen; },
      false);
  if (!opened) {
    trip.error = "the village did not open";
    finish();
    return trip;
  }
  rec.Seconds(Phase::Village, 10.0, false);
  if (kind == Kind::Invader)
    if (InvaderSpawner* spawner = InvaderSpawner::Instance.Get()) spawner->Spawn(-1, std::nullopt, true, 0);
  if (!rec.Until(
          Phase::Village, [kind] { return FightBubbleTap(kind) != nullptr; }, false)) {
    trip.error = kind == Kind::Invader ? "no group's bubble came up" : "no boss bubble";
    finish();
    return trip;
  }

  // The player's taps: the bubble, then the panel's button.
  if (!TapAt(FightBubbleTap(kind))) {
    trip.error = "the fight's bubble stands off the screen";
    finish();
    return trip;
  }
  rec.Seconds(Phase::Offer, PANEL_READ_SECONDS);
  bool clicked = false;
  rec.FrameWith(Phase::Launch, [&] { clicked = engine.Click(kind == Kind::Invader ? INVADER_FIGHT : BOSS_YES); });
  if (!clicked) {
    trip.error = kind == Kind::Invader ? "no Fight button on the offer" : "no Yes on the boss's request";
    finish();
    return trip;
  }

  rec.Until(Phase::Launch, [&] { return engine.ActiveSceneIndex() == static_cast<int>(BuildIndex::Loading); });
  rec.Until(Phase::LoadingScreen, [&] { return InBattle(engine); });
  trip.reachedPlacement = rec.Until(Phase::BattleStart, [&] {
    const AutoBattlerController* battle = AutoBattlerController::Instance.Get();
    return InBattle(engine) && battle && battle->CurrentState() == AutoBattlerController::State::Placement;
  });
  if (!trip.reachedPlacement) {
    trip.error = "the battle never reached its first placement";
    finish();
    return trip;
  }
  // The match must be the kind launched, so each kind's figures are its own.
  if (AutoBattlerController::IsBossMode() != (kind == Kind::Boss) ||
      AutoBattlerController::isFocusInvader != (kind == Kind::Invader)) {
    trip.error = "the battle is not of the kind launched";
    finish();
    return trip;
  }

  // Leaving: the battle's exit, back through the loading screen to the village.
  rec.FrameWith(Phase::Leaving, [] { AutoBattlerController::Instance->OnBackToNormalModeButtonTap(); });
  rec.Until(Phase::Leaving, [&] { return !InBattle(engine); });
  trip.returned = rec.Until(Phase::Return, [&] {
    return World_Controller::Instance && !InBattle(engine) && !Loading_Screen_Dont_Destroy::isStillOnLoadingScreen;
  });
  if (!trip.returned)
    trip.error = "the village did not come back";
  else
    rec.Seconds(Phase::Return, BACK_IN_VILLAGE_SECONDS);
  finish();
  return trip;
}

double Median(std::vector<double> v) {
  if (v.empty()) return 0.0;
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? v[n / 2] : 0.5 * (v[n / 2 - 1] + v[n / 2]);
}
double Max(const std::vector<double>& v) { return v.empty() ? 0.0 : *std::max_element(v.begin(), v.end()); }

void BM_BattleLaunchAndReturn(benchmark::State& state) {
  const Kind kind = static_cast<Kind>(state.range(0));
  std::vector<Trip> trips;
  for (auto _ : state) {
    trips.clear();
    double seconds = 0.0;
    for (int r = 0; r < REPEATS; ++r) {
      trips.push_back(PlayTrip(kind));
      const Trip& t = trips.back();
      if (!t.error.empty()) {
        state.SkipWithError(t.error.c_str());
        return;
      }
      for (const Phase_Figures& p : t.phases) seconds += p.totalMs / 1000.0;
    }
    state.SetIterationTime(seconds / REPEATS);
  }
  std::vector<double> slowest, over, battle, battleReady, worldReturn, worldReturnReady, worldOpen, worldOpenReady,
      ratioReturn, ratioReturnReady, ratioOpen, ratioOpenReady;
  std::array<std::vector<double>, static_cast<int>(Phase::Count)> phaseSlowest;
  std::array<int, static_cast<int>(Phase::Count)> phaseOver{}, slowestIn{};
  for (const Trip& t : trips) {
    slowest.push_back(t.slowestMs);
    over.push_back(t.overBudget);
    battle.push_back(t.battleBuildMs);
    battleReady.push_back(t.battleReadyMs);
    const auto nth = [](const std::vector<double>& v, std::size_t i) { return i < v.size() ? v[i] : 0.0; };
    const auto ratio = [](double part, double whole) { return whole > 0.0 ? part / whole : 0.0; };
    worldOpen.push_back(nth(t.worldBuildsMs, 0));
    worldReturn.push_back(nth(t.worldBuildsMs, 1));
    worldOpenReady.push_back(nth(t.worldReadyMs, 0));
    worldReturnReady.push_back(nth(t.worldReadyMs, 1));
    ratioOpen.push_back(ratio(t.battleBuildMs, worldOpen.back()));
    ratioReturn.push_back(ratio(t.battleBuildMs, worldReturn.back()));
    ratioOpenReady.push_back(ratio(t.battleReadyMs, worldOpenReady.back()));
    ratioReturnReady.push_back(ratio(t.battleReadyMs, worldReturnReady.back()));
    ++slowestIn[static_cast<int>(t.slowestPhase)];
    for (int p = 0; p < static_cast<int>(Phase::Count); ++p) {
      if (t.phases[p].frames) phaseSlowest[p].push_back(t.phases[p].slowestMs);
      phaseOver[p] += t.phases[p].overBudget;
    }
  }
  const char* label = kind == Kind::Invader ? "invader_fight" : "boss_yes";
  // Per phase, over every repeat: the median and the worst of its slowest frame with the worst's
  // place in the phase, and its frames over the budget in all.
  std::fprintf(stderr,
               "%s: phase, frames a trip, slowest frame median/max ms, the max's frame, frames over %.0f ms in all\n",
               label, FRAME_BUDGET_MS);
  for (int p = 0; p < static_cast<int>(Phase::Count); ++p) {
    if (phaseSlowest[p].empty()) continue;
    const auto worstTrip = std::max_element(trips.begin(), trips.end(), [p](const Trip& a, const Trip& b) {
      return a.phases[p].slowestMs < b.phases[p].slowestMs;
    });
    std::fprintf(stderr, "  %-20s %6d %8.2f %8.2f %6d %4d\n", PHASE_NAMES[p], trips.front().phases[p].frames,
                 Median(phaseSlowest[p]), Max(phaseSlowest[p]), worstTrip->phases[p].slowestAt, phaseOver[p]);
  }
  const int worst = static_cast<int>(std::max_element(slowestIn.begin(), slowestIn.end()) - slowestIn.begin());
  state.SetLabel(std::string(label) + " slowest in " + PHASE_NAMES[worst]);
  state.counters["slowest_frame_ms"] = Median(slowest);
  state.counters["slowest_frame_max_ms"] = Max(slowest);
  state.counters["frames_over_8ms"] = Median(over);
  state.counters["frames_over_8ms_max"] = Max(over);
  state.counters["battle_build_ms"] = Median(battle);
  state.counters["battle_build_max_ms"] = Max(battle);
  state.counters["battle_ready_ms"] = Median(battleReady);
  state.counters["world_return_build_ms"] = Median(worldReturn);
  state.counters["world_return_ready_ms"] = Median(worldReturnReady);
  state.counters["world_open_build_ms"] = Median(worldOpen);
  state.counters["world_open_ready_ms"] = Median(worldOpenReady);
  state.counters["ratio_to_return"] = Median(ratioReturn);
  state.counters["ratio_to_return_max"] = Max(ratioReturn);
  state.counters["ratio_to_open"] = Median(ratioOpen);
  state.counters["ready_ratio_to_return"] = Median(ratioReturnReady);
  state.counters["ready_ratio_to_return_max"] = Max(ratioReturnReady);
  state.counters["ready_ratio_to_open"] = Median(ratioOpenReady);
}
// The invader offer's Fight (0) and the boss request's Yes (1).
BENCHMARK(BM_BattleLaunchAndReturn)
    ->ArgName("boss")
    ->DenseRange(0, 1)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The other worlds' villages opened from the splash, their world scene's build measured as the
// launch's builds are (worlds 1 and 2; world 0's is the launch's own first open).
const char* const OTHER_WORLDS[] = {"world1_zone5", "world2_zone6"};

void BM_WorldSceneBuild(benchmark::State& state) {
  std::vector<double> builds, ready, slowest;
  for (auto _ : state) {
    for (int r = 0; r < REPEATS; ++r) {
      Trip trip;
      bench::Bench_Village village("battle_launch_world", OTHER_WORLDS[state.range(0) - 1]);
      bench::Bench_Game game;
      Engine& engine = game.engine;
      Frame_Recorder rec(engine, trip);
      const bool opened = rec.Until(Phase::Village, [] {
        return World_Controller::Instance && !Loading_Screen_Dont_Destroy::isStillOnLoadingScreen;
      });
      game.Finish();
      if (!opened || trip.worldBuildsMs.empty()) {
        state.SkipWithError("the village did not open");
        return;
      }
      builds.push_back(trip.worldBuildsMs.front());
      ready.push_back(trip.worldReadyMs.front());
      slowest.push_back(trip.phases[static_cast<int>(Phase::WorldSceneBuild)].slowestMs);
    }
    state.SetIterationTime(Median(builds) / 1000.0);
  }
  state.SetLabel(OTHER_WORLDS[state.range(0) - 1]);
  state.counters["world_build_ms"] = Median(builds);
  state.counters["world_build_max_ms"] = Max(builds);
  state.counters["world_ready_ms"] = Median(ready);
  state.counters["slowest_build_frame_ms"] = Median(slowest);
}
BENCHMARK(BM_WorldSceneBuild)
    ->ArgName("world")
    ->DenseRange(1, 2)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
