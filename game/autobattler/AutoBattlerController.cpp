/*
 * Runs one match from scene start to departure. Start opens a log row and the intro,
 * PreloadCoroutine puts the line-ups on the field, then placement and battle alternate until
 * OnPlayerWin or MatchLost settles the match and the scene is left after a save. A round's end
 * passes through OnEndingCinematicEnded, which decides between OnBattleEnded, the next placement,
 * and defeat. The unit lists and the used and unused cell lists are shared by these steps and must
 * agree with each other. Along the way the steps fill the log row that RegisterSummary writes out
 * as JSON.
 */
#include "game/autobattler/AutoBattlerController.hpp"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <limits>
#include <string>

#include "engine/assets/TemplateLibrary.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/RunSummary.hpp"
#include "engine/json/Json.hpp"
#include "engine/loc/Localization.hpp"
#include "engine/log/Log.hpp"
#include "engine/physics/Physics.hpp"
#include "game/autobattler/AutoBattler.hpp"
#include "game/autobattler/AutoBattlerBossPack.hpp"
#include "game/autobattler/AutoBattlerButtonsPanel.hpp"
#include "game/autobattler/AutoBattlerData.hpp"
#include "game/autobattler/AutoBattlerDungeon.hpp"
#include "game/autobattler/AutoBattlerDungeonPack.hpp"
#include "game/autobattler/AutoBattlerEnding.hpp"
#include "game/autobattler/AutoBattlerInformationsPanel.hpp"
#include "game/autobattler/AutoBattlerPanel.hpp"
#include "game/autobattler/AutoBattlerReinforcement.hpp"
#include "game/autobattler/AutoBattlerReportPanel.hpp"
#include "game/autobattler/AutoBattlerSlot.hpp"
#include "game/autobattler/AutoBattlerSlotClaimer.hpp"
#include "game/autobattler/AutoBattlerUtillities.hpp"
#include "game/autobattler/AutoBattlerVisual.hpp"
#include "game/autobattler/Terrain.hpp"
#include "game/beasts/Beast.hpp"
#include "game/beasts/BossController.hpp"
#include "game/beasts/InvaderSpawner.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/data/SettingConst.hpp"
#include "game/foundation/AddressableLoading.hpp"
#include "game/foundation/BuildIndex.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/Pooling.hpp"
#include "game/foundation/Pooling_Returner.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/presentation/camera/Camera_Follow_Target.hpp"
#include "game/presentation/camera/Camera_Lerp_To_Target.hpp"
#include "game/presentation/camera/Camera_Lerp_Zoom.hpp"
#include "game/presentation/cutscenes/Cutscene.hpp"
#include "game/presentation/effects/Fade_Screen.hpp"
#include "game/presentation/effects/Take_Damage_Animation.hpp"
#include "game/presentation/flow/Load_Scene_Controller.hpp"
#include "game/presentation/flow/Loading_Screen_Dont_Destroy.hpp"
#include "game/presentation/flow/Play_Scene_Controller.hpp"
#include "game/presentation/hud/Hider.hpp"
#include "game/presentation/hud/Worker_Count.hpp"
#include "game/presentation/input/RapidTapFix.hpp"
#include "game/presentation/input/Tap_Blocker.hpp"
#include "game/presentation/panels/PanelSpawner.hpp"
#include "game/presentation/panels/ToastMessage.hpp"
#include "game/units/Base_Object.hpp"
#include "game/units/Object_Facing.hpp"
#include "game/units/Worker.hpp"
#include "game/units/Worker_Hurt.hpp"
#include "game/world/Fog_Of_War_Revealer.hpp"

namespace thornveil {

engine::InstanceSlot<AutoBattlerController> AutoBattlerController::Instance;

using Grids = std::vector<engine::Handle<engine::GameObject>>;

namespace {

// Compares the resolved pointers, so a null grid would match a handle whose object is gone.
// IsGridUsable and IsPlayerGrid therefore test for null before they ask.
bool Contains(const Grids& grids, const engine::GameObject* grid) {
  return std::any_of(grids.begin(), grids.end(), [grid](const auto& g) { return g.Get() == grid; });
}

void Append(Grids& to, const Grids& from) {
  for (const auto& g : from)
    if (g) to.push_back(g);
}

}  // namespace

float AutoBattlerController::GetCameraHigh() const {
  // The height depends on the current state, so a caller must set the state before it moves the
  // camera. BattleStart and OnBattleEnded both keep that order.
  const float high = _currentState == State::Battle ? CAMERA_HIGH_LOCK_BATTLE : CAMERA_HIGH_LOCK;
  return SettingConst::IsTallScreen() ? high + TALL_SCREEN_HELPER : high;
}

// Static switches and lists keep their values from one match to the next, so they are put back
// before Start and the button strip read them. The battlefield collider starts switched off for
// boss matches, the same rule by which the strip sets its toggle.
void AutoBattlerController::Awake() {
  isPlayerWinAutoBattler = false;
  playerUnits.clear();
  opponentUnits.clear();
  _currentStage = 0;
  isEnemyInfiniteDamage = false;
  isPlayerInfiniteDamage = false;
  isOneEnemy = false;
  isOneLife = false;
  isUseBattlefieldCollider = !isFocusBosses;
  // Only this match's fallen are reported; the used units stay for the village to bring back.
  deadUnits = std::vector<DeadCount>{};
  permanentDeadUnits = std::vector<DeadCount>{};
  roundDuration = 0.0f;
}

void AutoBattlerController::Start() {
  InvaderSpawner::isReadyToFocus = true;
  BattleLog entry;
  // The first flag that is set names the match, so a training ground that also carries the boss
  // flag is logged as training.
  entry.kind = isTrainingGround ? "training"
               : isFocusBosses  ? "boss"
               : isFocusDungeon ? "dungeon"
               : isFocusInvader ? "invader"
                                : "none";
  entry.invaderId = invaderId;
  entry.dungeonId = dungeonId;
  entry.dungeonFloor = dungeonFloor;
  entry.isTrainingGround = isTrainingGround;
  battleLogs.Get().push_back(std::move(entry));
  // The row is remembered by index and not by pointer, since the container may move its rows when
  // a later one is added.
  _logIndex = static_cast<int>(battleLogs.Get().size()) - 1;
  // The time passed can be reported before this row exists; OnSceneTimePassed then parks it in
  // _pendingStartSeconds. A negative value means nothing is waiting.
  if (_pendingStartSeconds.Get() >= 0) {
    battleLogs.Get().back().startSecondsPassed = _pendingStartSeconds.Get();
    _pendingStartSeconds = -1;
  }
  // Remembers who was hurt before the match, so that OnPlayerWin can log only the workers hurt
  // during it.
  if (Scriptable_Object_Holder* holder = DataHolder::Data())
    if (const Save::Data* world = holder->SaveData())
      for (const auto& data : world->save_Workers.datas)
        if (data.isHurt) _hurtAtStart.push_back(data.uid);
  OnZoomIn();
  // Read after OnZoomIn, which may replace the unit limits with those of the dungeon floor and
  // which sets the starting lives. Taken earlier, the log would show the values from before that.
  if (BattleLog* row = CurrentLog()) {
    if (Scriptable_Object_Holder* holder = DataHolder::Data()) row->launch = holder->GetCurrentAutoBattlerSetupData();
    row->life = life;
  }
}

// Gives null before Start has added the row, so callers test the result. The pointer is fetched
// anew at each use and should not be kept while rows are being added.
AutoBattlerController::BattleLog* AutoBattlerController::CurrentLog() {
  auto& logs = battleLogs.Get();
  return _logIndex >= 0 && _logIndex < static_cast<int>(logs.size()) ? &logs[static_cast<std::size_t>(_logIndex)]
                                                                     : nullptr;
}

AutoBattlerController::BattleLog::Placement* AutoBattlerController::PlacementLog() {
  AutoBattlerController* battle = Instance.Get();
  BattleLog* row = battle ? battle->CurrentLog() : nullptr;
  return row ? &row->placement : nullptr;
}

// The numbers start again at 0 on each side, so the fifth cell of either side gives 4; the summary
// writes isPlayerCell beside a drop's cell to tell them apart. A null grid, or one on neither side
// such as a boss cell, gives -1.
int AutoBattlerController::CellIndex(const engine::GameObject* grid) const {
  for (const auto* side : {&_spawnPositions, &_opponentSpawnPositions})
    for (std::size_t i = 0; i < side->size(); ++i)
      if ((*side)[i].Get() == grid && grid) return static_cast<int>(i);
  return -1;
}

// Casts are tallied by the pair of ability and slot: three casts of one ability from one slot
// leave a single row with count 3, and the same ability from another slot opens a row of its own.
void AutoBattlerController::NoteCast(autobattler_data::Ability ability, const char* slot) {
  AutoBattlerController* battle = Instance.Get();
  BattleLog* row = battle ? battle->CurrentLog() : nullptr;
  if (!row) return;
  for (BattleLog::Cast& cast : row->casts)
    if (cast.ability == ability && cast.slot == slot) {
      ++cast.count;
      return;
    }
  row->casts.push_back({ability, slot, 1});
}

// Overwrites each row with the pool's present counters and adds nothing to them. That lets it run
// after each round, on leaving and from the summary without counting a copy twice. Rows are
// matched by the pool object's name.
void AutoBattlerController::NotePools() {
  BattleLog* row = CurrentLog();
  if (!row) return;
  for (const auto& handle : _effectPools) {
    const Pooling* pool = handle.Get();
    if (!pool) continue;
    const std::string& name = pool->gameObject().Name();
    auto it =
        std::find_if(row->pools.begin(), row->pools.end(), [&](const BattleLog::Pool& p) { return p.name == name; });
    if (it == row->pools.end()) it = row->pools.insert(row->pools.end(), BattleLog::Pool{name, 0, 0});
    it->taken = pool->TakenCount();
    it->returned = pool->ReturnedCount();
  }
}

// State changes go through here so that the log gets each one with its frame. Writing
// _currentState directly would leave a gap in the logged sequence.
void AutoBattlerController::SetState(State state) {
  _currentState = state;
  if (BattleLog* row = CurrentLog()) row->states.push_back({state, Owner().FrameCount()});
}

void AutoBattlerController::OnZoomIn() {
  if (AutoBattlerVisual* visual = _autoBattlerVisual.Get()) visual->Refresh(isFocusDungeon, isFocusBosses);
  Scriptable_Object_Holder* holder = DataHolder::Data();
  const Save* save = SaveStatic::Save();
  // The floor's unit limits must be in place before the setup is read below, by Start's log and by
  // the placement checks in SpawnUnit. A pack, dungeon or floor that is not found leaves the
  // launch limits as they were.
  if (isFocusDungeon && holder)
    if (const AutoBattlerDungeonPack* pack = AutoBattlerDungeonPack::Instance.Get())
      if (const AutoBattlerDungeonPack::DungeonData* data = pack->GetData(save ? save->currentWorld : 0, dungeonId))
        if (const AutoBattlerDungeonPack::FloorData* floor = AutoBattlerDungeonPack::GetFloor(*data, dungeonFloor))
          holder->OverrideMaxUnit(floor->normalUnit, floor->specialUnit);
  if (holder) life = holder->GetCurrentAutoBattlerSetupData().maximumLife;
  if (engine::TouchCamera* touch = touchCamera.Get()) touch->SetEnabled(false);
  SetupCamera(CameraMode::Intro);
  // Starts loading the fighters' animators that are not loaded yet.
  if (holder && holder->GameDatabase)
    for (const AutoBattlerData& data : holder->GameDatabase->autoBattlerDatas) data.GetRuntimeAnimatorController();
  onAutoBattlerInit.Raise();
  if (Worker_Count* count = Worker_Count::Instance.Get(); count && save)
    count->UpdateWorkerCount(std::to_string(save->GetAllWorldWorkerAmount()));
  if (Hider* hider = Hider::Instance.Get()) hider->HideBubble();
  // A preload still running from an earlier call is stopped first; two of them would each place a
  // line-up on the field.
  StopRoutine(_preloadCoroutine);
  _preloadCoroutine = StartRoutine(PreloadCoroutine());
}

engine::Routine AutoBattlerController::PreloadCoroutine() {
  co_await engine::WaitFrame{};
  // The card panel is made while the loading screen is still up, and the wait below then covers
  // the assets its cards ask for as well.
  if (PanelSpawner* spawner = PanelSpawner::Instance.Get())
    spawner->Spawn(PanelSpawner::PanelType::AutoBattlerPanel, [] {
      if (AutoBattlerPanel* panel = AutoBattlerPanel::Instance.Get()) panel->CreateCardFromSave();
    });
  co_await engine::WaitWhile{[] {
    const AddressableLoading* loading = AddressableLoading::Instance.Get();
    return loading && !loading->LoadingAssets().empty();
  }};
  // SpawnDungeon finds its cells through _unusedGrids, so the list must be full before it runs.
  // Each fighter placed there then claims its cell, which moves it to _usedGrids. Filling the
  // lists afterwards would offer occupied cells again.
  _unusedGrids.clear();
  Append(_unusedGrids, _spawnPositions);
  Append(_unusedGrids, _opponentSpawnPositions);
  _usedGrids.clear();
  SpawnDungeon();
  co_await engine::WaitFrame{};
  // Painted after the spawn on purpose: with the last argument false, the cells that the opponents
  // have just claimed keep the look they have.
  SetEnemyGridColor(true, false, false);
  SetPlayerGridColor(false, false);
  SetBossGridColor(true, false);
  // From here the scene is presented as ready. The player's cells stay unlit until the zoom has
  // run its time, and are lit just before the banner or the placement.
  if (Load_Scene_Controller* loader = Load_Scene_Controller::Instance.Get()) loader->OnGameReadyToPlay();
  if (Loading_Screen_Dont_Destroy* screen = Loading_Screen_Dont_Destroy::Instance.Get()) screen->OnSceneLoaded();
  if (Fade_Screen* fade = Fade_Screen::Instance.Get()) fade->Fade(false, FADE_IN_TIMER);
  co_await engine::WaitSeconds{INTRO_ZOOM_DELAY};
  SetupCamera(CameraMode::IntroZoomIn);
  co_await engine::WaitSeconds{INTRO_ZOOM_TIMER};
  SetPlayerGridColor(true, false);
  // A match of several stages is presented first; without the banner it goes straight to its
  // placement, as a single stage does.
  Scriptable_Object_Holder* holder = DataHolder::Data();
  const AutoBattlerSetupData* setup = holder ? &holder->GetCurrentAutoBattlerSetupData() : nullptr;
  AutoBattlerInformationsPanel* banner = AutoBattlerInformationsPanel::Instance.Get();
  if (!setup || setup->maximumStage < 2 || !banner) {
    OnEndInformation();
    co_return;
  }
  engine::Handle<AutoBattlerController> self(this);
  banner->ShowStage(setup->stageName, setup->stageDescription, _currentStage, setup->maximumStage, [self] {
    if (AutoBattlerController* battle = self.Get()) battle->OnEndInformation();
  });
}

void AutoBattlerController::OnEndInformation() {
  if (PanelSpawner* spawner = PanelSpawner::Instance.Get()) {
    engine::Handle<AutoBattlerController> self(this);
    spawner->Spawn(PanelSpawner::PanelType::AutoBattlerPanel, [self] {
      AutoBattlerController* battle = self.Get();
      AutoBattlerPanel* panel = AutoBattlerPanel::Instance.Get();
      // The panel may be delivered later than it was asked for, so both the match and the panel
      // are looked up again, and either may be gone.
      if (!battle || !panel) return;
      panel->SetStatus(true);
      // The limits read from the start, not only once the first fighter is placed; a banner's end
      // has refreshed them already.
      battle->PlacementBarUpdate(false, false);
      if (isTrainingGround) panel->SetupTrainingGroundCard();
      battle->Invoke("OnReadyToScroll", READY_TO_SCROLL_DELAY, [self] {
        if (AutoBattlerController* b = self.Get()) b->OnReadyToScroll();
      });
      // The first placement takes the same path as the later ones. With no round logged yet,
      // OnBattleEnded sets the Placement state, rebuilds the claims, shows both panels and moves
      // the camera; an empty opponent side gets another try at its line-up.
      battle->OnBattleEnded();
    });
  }
  if (Hider* hider = Hider::Instance.Get()) hider->ShowBubble();
}

void AutoBattlerController::OnReadyToScroll() {
  Cutscene::isUsing = false;
  Cutscene::isScreenFadeInNow = false;
}

// Move and zoom are separate helpers and either may be absent, so each mode works with whichever
// is there. The intro gives both a duration of 0, so later modes start from a known position and
// height.
void AutoBattlerController::SetupCamera(CameraMode cameraMode) {
  Camera_Lerp_To_Target* lerp = Camera_Lerp_To_Target::Instance.Get();
  Camera_Lerp_Zoom* zoom = Camera_Lerp_Zoom::Instance.Get();
  const glm::vec3 placement = _centerPosition + glm::vec3(0.0f, 0.0f, CAMERA_Z_POSITION_PLACEMENT_MODE);
  switch (cameraMode) {
    case CameraMode::Intro:
      if (lerp) lerp->LerpTo(_startPosition, 0.0f, {}, true);
      if (zoom) zoom->Zoom(CAMERA_HIGH_START, 0.0f, 0.0f, true);
      break;
    case CameraMode::IntroZoomIn:
      if (zoom)
        zoom->Zoom(isFocusBosses ? CAMERA_HIGH_START_ZOOM : CAMERA_HIGH_INTRO_ZOOM, INTRO_ZOOM_TIMER, CAMERA_HIGH_START,
                   true);
      break;
    case CameraMode::Placement:
      // When a won match is about to show its report, the camera keeps its place and only its
      // height changes.
      if (lerp && !_isShowReportPanel) lerp->LerpTo(placement, CAMERA_MOVE_TIMER, {}, true);
      if (zoom) zoom->Zoom(GetCameraHigh(), CAMERA_MOVE_TIMER, 0.0f, true);
      break;
    case CameraMode::Battle: {
      // In a boss match the camera follows the first opponent that reports itself as a boss. If
      // none does, it moves to the world origin like in other battles, and not to the placement
      // point, which is shifted along z.
      WorkerSense* boss = nullptr;
      if (isFocusBosses)
        for (const auto& unit : opponentUnits)
          if (WorkerSense* sense = unit.Get(); sense && sense->IsBoss(false)) {
            boss = sense;
            break;
          }
      if (boss) {
        if (Camera_Follow_Target* follow = Camera_Follow_Target::Instance.Get())
          follow->Follow(&boss->gameObject(), false, true);
      } else if (lerp) {
        lerp->LerpTo(glm::vec3(0.0f), CAMERA_MOVE_TIMER, {}, true);
      }
      if (zoom) zoom->Zoom(GetCameraHigh(), CAMERA_MOVE_TIMER, 0.0f, true);
      break;
    }
    case CameraMode::Test:
      if (zoom) zoom->Zoom(GetCameraHigh(), CAMERA_TEST_ZOOM_TIMER, 0.0f, true);
      if (lerp) lerp->LerpTo(placement, CAMERA_MOVE_TIMER, {}, true);
      break;
    case CameraMode::Reinforcement:
      if (zoom) zoom->Zoom(CAMERA_HIGH_REINFORCEMENT, CAMERA_MOVE_TIMER, 0.0f, true);
      break;
    case CameraMode::None:
      break;
  }
}

// ---------------------------------------------------------------- cells

bool AutoBattlerController::IsFree(const engine::GameObject* grid) const { return Contains(_unusedGrids, grid); }

// Claims are not looked at, so the cell may be occupied: SpawnNearRandomCell uses it merely as a
// starting point for a search. An empty side gives null. The list size serves as the exclusive
// upper end of the range, so the index stays inside the list.
engine::GameObject* AutoBattlerController::GetRandomGrid(RandomGridSide randomGridSide) const {
  bool isPlayer = randomGridSide == RandomGridSide::Player;
  if (randomGridSide == RandomGridSide::Both) isPlayer = SettingConst::RandomBoolean();
  const Grids& grids = isPlayer ? _spawnPositions : _opponentSpawnPositions;
  if (grids.empty()) return nullptr;
  return grids[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(grids.size())))].Get();
}

// The infinite start distance lets the first fitting cell win, and the comparison with equality
// lets the last of equally near cells replace it. A cell exactly at the position ends the walk, as
// nothing can be nearer. Null means that the side has no cell that fits, for example when all are
// claimed and a free one was asked for.
engine::GameObject* AutoBattlerController::GetGridFromPosition(glm::vec3 position, bool isPlayerSide,
                                                               bool isUnclaimOnly) const {
  engine::GameObject* best = nullptr;
  float bestDistance = std::numeric_limits<float>::infinity();
  for (const auto& g : isPlayerSide ? _spawnPositions : _opponentSpawnPositions) {
    engine::GameObject* grid = g.Get();
    if (!grid || (isUnclaimOnly && !IsFree(grid))) continue;
    const float distance = glm::distance(grid->transform().Position(), position);
    if (distance <= bestDistance) {
      best = grid;
      bestDistance = distance;
    }
    if (distance == 0.0f) break;
  }
  return best;
}

engine::GameObject* AutoBattlerController::GetAnyGridFromPosition(glm::vec3 position, bool isUnclaimOnly,
                                                                  const glm::vec3* startPosition, float minimumDistance,
                                                                  bool isCheckUnitRender) const {
  // Two points are in play: nearness is measured to position, while minimumDistance is measured
  // from startPosition. With a minimum of 2, a cell 1 away from the start is refused even if it
  // lies exactly at position. Without a start both are the same point.
  const glm::vec3 from = startPosition ? *startPosition : position;
  engine::GameObject* best = nullptr;
  float bestDistance = std::numeric_limits<float>::infinity();
  // Each list's winner, as a walk in list order would pick it: the nearest usable cell, the last
  // of equals, but the first at distance 0, which ends that list's walk. The costly overlap query
  // is asked nearest first and only until one cell passes: a summon asks this of the whole field.
  struct Candidate {
    engine::GameObject* grid;
    glm::vec3 at;
    float distance;
    std::size_t index;
  };
  std::vector<Candidate> candidates;
  auto scan = [&](const Grids& grids) {
    candidates.clear();
    for (std::size_t i = 0; i < grids.size(); ++i) {
      engine::GameObject* grid = grids[i].Get();
      if (!grid) continue;
      const glm::vec3 at = grid->transform().Position();
      if (glm::distance(at, from) < minimumDistance) continue;
      if (isUnclaimOnly && !IsFree(grid)) continue;
      const float distance = glm::distance(at, position);
      // The best distance carries over from the lists already scanned, so a later list has to
      // offer a cell at least as near. If the player's side found one at 3.0, an opponent cell at
      // 3.0 still replaces it and one at 3.5 is not even queried.
      if (distance <= bestDistance) candidates.push_back({grid, at, distance, i});
    }
    std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
      if (a.distance != b.distance) return a.distance < b.distance;
      // If cells 2 and 5 both lie at distance 3.0, cell 5 sorts first; if both lie at 0, cell 2
      // does.
      return a.distance == 0.0f ? a.index < b.index : a.index > b.index;
    });
    for (const Candidate& c : candidates) {
      if (isCheckUnitRender && !AutoBattlerUtillities::IsPositionAvailableToSpawn(c.at)) continue;
      best = c.grid;
      bestDistance = c.distance;
      break;
    }
  };
  scan(_spawnPositions);
  scan(_opponentSpawnPositions);
  // Boss cells take part only while a boss fight is running; in placement they are not offered.
  if (isFocusBosses && _currentState == State::Battle) scan(_bossSpawnPositions);
  return best;
}

bool AutoBattlerController::IsGridUsable(const engine::GameObject* grid) const { return grid && IsFree(grid); }

bool AutoBattlerController::IsPlayerGrid(const engine::GameObject* grid) const {
  return grid && Contains(_spawnPositions, grid);
}

// Moves a cell between the two lists, so that it stands in just one of them. A cell missing from
// the source list changes nothing, which makes a repeated claim or release harmless; a boss cell
// is likewise ignored until ResetGridClaimStatus has put it on the free list.
void AutoBattlerController::SetClaimGrid(engine::GameObject* grid, bool isClaim) {
  if (!grid) return;
  Grids& from = isClaim ? _unusedGrids : _usedGrids;
  Grids& to = isClaim ? _usedGrids : _unusedGrids;
  auto at = std::find_if(from.begin(), from.end(), [grid](const auto& g) { return g.Get() == grid; });
  if (at == from.end()) return;
  from.erase(at);
  if (!Contains(to, grid)) to.emplace_back(grid);
}

// Frees the cells of standing fighters too. Whoever calls this with fighters that stay must claim
// their cells again afterwards, as OnBattleEnded does; otherwise a new fighter could be put on top
// of one.
void AutoBattlerController::ResetGridClaimStatus() {
  _unusedGrids.clear();
  Append(_unusedGrids, _spawnPositions);
  Append(_unusedGrids, _opponentSpawnPositions);
  if (isFocusBosses) Append(_unusedGrids, _bossSpawnPositions);
  _usedGrids.clear();
}

void AutoBattlerController::Colour(const std::vector<engine::Handle<AutoBattlerSlot>>& slots, bool isLight,
                                   bool isHide) {
  for (const auto& s : slots) {
    AutoBattlerSlot* slot = s.Get();
    if (!slot) continue;
    if (isHide)
      slot->Hide();
    else
      slot->SetColor(isLight);
  }
}

void AutoBattlerController::SetPlayerGridColor(bool isLight, bool isHide) { Colour(_playerSlots, isLight, isHide); }

// With isSkipClaimed false, claimed cells are left as they are; with true, every enemy slot is
// painted or hidden whether it is claimed or not.
void AutoBattlerController::SetEnemyGridColor(bool isLight, bool isHide, bool isSkipClaimed) {
  for (const auto& s : _enemySlots) {
    AutoBattlerSlot* slot = s.Get();
    if (!slot || (!isSkipClaimed && !IsFree(&slot->gameObject()))) continue;
    if (isHide)
      slot->Hide();
    else
      slot->SetColor(isLight);
  }
}

void AutoBattlerController::SetBossGridColor(bool isLight, bool isHide) {
  if (isFocusBosses) Colour(_bossSlots, isLight, isHide);
}

// Both lists are filled in one walk, so the same index means the same slot in each. The old
// entries are dropped first, since they belong to the previous boss object. The new cells become
// claimable at the next ResetGridClaimStatus.
void AutoBattlerController::FetchBossSlot(engine::GameObject& bossObject) {
  _bossSlots.clear();
  _bossSpawnPositions.clear();
  for (AutoBattlerSlot* slot : bossObject.GetComponentsInChildren<AutoBattlerSlot>(true)) {
    _bossSlots.emplace_back(slot);
    _bossSpawnPositions.emplace_back(&slot->gameObject());
  }
}

void AutoBattlerController::OnCheckBattlefieldCollider() {
  if (engine::GameObject* collider = _collider.Get()) collider->SetActive(isUseBattlefieldCollider);
}

// ---------------------------------------------------------------- leaving

void AutoBattlerController::OnBackToNormalModeButtonTap() {
  // The exit tap and the delayed call from LeaveAfter can both end up here. The latch lets the
  // first one through, so the game is saved and the scene loaded once.
  if (_isLeaving) return;
  _isLeaving = true;
  SetState(State::None);
  RapidTapFix::Tap(LEAVING_TAP_BLOCK);
  if (Tap_Blocker* blocker = Tap_Blocker::Instance.Get()) blocker->BlockNow(LEAVING_TAP_BLOCK);
  // Taken before the save begins. OnReadyToLoadScene compares it with the count at that time: 7
  // here and 8 there means that a write was completed in between.
  _leavingSaveCount = Save::CompletedSaveWriteCount();
  engine::Handle<AutoBattlerController> self(this);
  auto saved = [self] {
    if (AutoBattlerController* battle = self.Get()) battle->OnGameSaved();
  };
  // The scene is loaded from the save's callback, so that the load does not overtake the save.
  // Without a save object the same callback is run directly, and the player can still leave.
  if (Save* save = SaveStatic::Save())
    save->SaveGameProgress(saved);
  else
    saved();
}

void AutoBattlerController::OnGameSaved() { OnReadyToLoadScene(); }

void AutoBattlerController::OnReadyToLoadScene() {
  // The last chance to read the effect pools while their scene still stands.
  NotePools();
  if (BattleLog* row = CurrentLog()) {
    row->isSavedBeforeLoad = Save::CompletedSaveWriteCount() > _leavingSaveCount;
    row->hasLeft = true;
  }
  if (engine::TouchCamera* touch = touchCamera.Get()) touch->SetEnabled(true);
  isWentToAutoBattler = false;
  if (Load_Scene_Controller* loader = Load_Scene_Controller::Instance.Get()) loader->OnLoadScene();
  Owner().LoadSceneAsync(static_cast<int>(BuildIndex::Loading));
}

// ---------------------------------------------------------------- the run summary

namespace {

const char* StateName(AutoBattlerController::State state) {
  switch (state) {
    case AutoBattlerController::State::Placement:
      return "Placement";
    case AutoBattlerController::State::Battle:
      return "Battle";
    case AutoBattlerController::State::Ending:
      return "Ending";
    case AutoBattlerController::State::None:
      break;
  }
  return "None";
}

}  // namespace

// With a match in the scene, the seconds belong to the trip into it. Without one, they belong to
// the way back from the last battle that was left, and are written once: a negative
// returnSecondsPassed marks the field as still open. Calls that come from a change of focus are
// ignored.
void AutoBattlerController::OnSceneTimePassed(int secondsPassed, bool isFromFocus) {
  if (isFromFocus) return;
  if (AutoBattlerController* battle = Instance.Get()) {
    if (BattleLog* row = battle->CurrentLog())
      row->startSecondsPassed = secondsPassed;
    else
      _pendingStartSeconds = secondsPassed;
    return;
  }
  auto& logs = battleLogs.Get();
  if (!logs.empty() && logs.back().hasLeft && logs.back().returnSecondsPassed < 0)
    logs.back().returnSecondsPassed = secondsPassed;
}

void AutoBattlerController::RegisterSummary() {
  // Kept for the process: the event outlives every scene.
  static const engine::Subscription timePassed = Play_Scene_Controller::onTimePassed().Subscribe(
      [](int secondsPassed, bool isFromFocus) { OnSceneTimePassed(secondsPassed, isFromFocus); });
  // Reports the launch lists as they stand when the callback runs, without needing a match in the
  // scene.
  engine::RunSummary::Contribute("battleUnitLists", [] {
    std::string out;
    engine::json::Writer w(out);
    const auto list = [&w](const char* key, const std::vector<AutoBattler_Launch::AutoBattlerUnitListData>& units) {
      w.Key(key);
      w.BeginArray();
      for (const auto& unit : units) {
        w.BeginObject();
        w.Key("character");
        w.String(engine::json::EnumToName(unit.character));
        w.Key("amount");
        w.Int(unit.amount);
        w.EndObject();
      }
      w.EndArray();
    };
    w.BeginObject();
    list("used", AutoBattler_Launch::autoBattlerUsedUnitDatas.Get());
    list("dead", AutoBattler_Launch::autoBattlerDeadDatas.Get());
    list("permanentDead", AutoBattler_Launch::autoBattlerPermanentDeadDatas.Get());
    w.EndObject();
    return out;
  });
  engine::RunSummary::Contribute("battles", [] {
    // A match still running shows its pools as they stand.
    if (AutoBattlerController* battle = Instance.Get()) battle->NotePools();
    std::string out;
    engine::json::Writer w(out);
    // Fields are written in a fixed pattern: a Key and then its value, with every Begin closed by
    // its matching End. A new field has to go between the Begin and End of the object it belongs
    // to, or the nesting of what follows shifts.
    w.BeginArray();
    for (const BattleLog& log : battleLogs.Get()) {
      w.BeginObject();
      w.Key("kind");
      w.String(log.kind);
      w.Key("invaderId");
      w.Int(log.invaderId);
      w.Key("dungeonId");
      w.Int(log.dungeonId);
      w.Key("dungeonFloor");
      w.Int(log.dungeonFloor);
      w.Key("isTrainingGround");
      w.Bool(log.isTrainingGround);
      w.Key("launch");
      w.BeginObject();
      w.Key("stageName");
      w.String(log.launch.stageName);
      w.Key("maximumNormalUnit");
      w.Int(log.launch.maximumNormalUnit);
      w.Key("maximumSpecialUnit");
      w.Int(log.launch.maximumSpecialUnit);
      w.Key("maximumStage");
      w.Int(log.launch.maximumStage);
      w.Key("maximumLife");
      w.Int(log.launch.maximumLife);
      w.Key("opponentAmount");
      w.Int(log.launch.opponentAmount);
      w.Key("rewards");
      w.Int(static_cast<long long>(log.launch.rewardDatas.size()));
      w.EndObject();
      w.Key("life");
      w.Int(log.life);
      w.Key("states");
      w.BeginArray();
      for (const auto& change : log.states) {
        w.BeginObject();
        w.Key("state");
        w.String(StateName(change.state));
        w.Key("frame");
        w.Int(static_cast<long long>(change.frame));
        w.EndObject();
      }
      w.EndArray();
      w.Key("placementCameraHigh");
      w.Float(log.placementCameraHigh);
      w.Key("placementCellsFree");
      w.Int(log.placementCellsFree);
      w.Key("placementCellsClaimed");
      w.Int(log.placementCellsClaimed);
      w.Key("isSavedBeforeLoad");
      w.Bool(log.isSavedBeforeLoad);
      w.Key("startSecondsPassed");
      w.Int(log.startSecondsPassed);
      w.Key("returnSecondsPassed");
      w.Int(log.returnSecondsPassed);
      w.Key("placed");
      w.BeginArray();
      // One entry per player fighter and round: a fighter that survives the round numbered 0 is
      // listed again with round 1.
      for (const auto& unit : log.placed) {
        w.BeginObject();
        w.Key("character");
        w.String(engine::json::EnumToName(unit.character));
        w.Key("round");
        w.Int(unit.round);
        w.EndObject();
      }
      w.EndArray();
      w.Key("rounds");
      w.BeginArray();
      for (const auto& round : log.rounds) {
        w.BeginObject();
        w.Key("winner");
        // A round stopped by the player is written as the opponent's win; isForced and isStopped
        // tell it apart from a loss that was fought out.
        w.String(round.isPlayerWin ? "player" : "opponent");
        w.Key("isForced");
        w.Bool(round.isForced);
        w.Key("isStopped");
        w.Bool(round.isStopped);
        w.Key("frames");
        // The end frame is the one at which the round was decided, so the cinematic is not part of
        // this number. A round ended before its fight began has equal frames and gives 0.
        w.Int(static_cast<long long>(round.endFrame - round.startFrame));
        w.Key("life");
        w.Int(round.lifeAfter);
        w.Key("stage");
        w.Int(round.stageAfter);
        w.Key("effectsOut");
        w.BeginArray();
        for (const std::string& pool : round.effectsOut) w.String(pool);
        w.EndArray();
        w.EndObject();
      }
      w.EndArray();
      w.Key("deaths");
      w.BeginArray();
      for (const auto& death : log.deaths) {
        w.BeginObject();
        w.Key("character");
        w.String(engine::json::EnumToName(death.character));
        w.Key("isPlayer");
        w.Bool(death.isPlayer);
        w.Key("frame");
        w.Int(static_cast<long long>(death.frame));
        w.EndObject();
      }
      w.EndArray();
      w.Key("endings");
      w.BeginArray();
      for (const auto& ending : log.endings) {
        w.BeginObject();
        w.Key("frames");
        w.Int(static_cast<long long>(ending.frames));
        w.Key("lastDead");
        w.String(engine::json::EnumToName(ending.lastDead));
        w.Key("isKeptDark");
        w.Bool(ending.isKeptDark);
        w.EndObject();
      }
      w.EndArray();
      w.Key("casts");
      w.BeginArray();
      for (const auto& cast : log.casts) {
        w.BeginObject();
        w.Key("ability");
        w.String(engine::json::EnumToName(cast.ability));
        w.Key("slot");
        w.String(cast.slot);
        w.Key("count");
        w.Int(cast.count);
        w.EndObject();
      }
      w.EndArray();
      w.Key("summons");
      w.BeginArray();
      for (const auto& summon : log.summons) {
        w.BeginObject();
        w.Key("character");
        w.String(engine::json::EnumToName(summon.character));
        w.Key("isPlayer");
        w.Bool(summon.isPlayer);
        w.Key("count");
        w.Int(summon.count);
        w.EndObject();
      }
      w.EndArray();
      const BattleLog::Placement& placement = log.placement;
      w.Key("placement");
      w.BeginObject();
      w.Key("cards");
      w.BeginArray();
      for (const auto& card : placement.cards) card.Write(w);
      w.EndArray();
      w.Key("drops");
      w.BeginArray();
      for (const auto& drop : placement.drops) {
        w.BeginObject();
        w.Key("character");
        w.String(engine::json::EnumToName(drop.character));
        w.Key("cell");
        w.Int(drop.cell);
        w.Key("isPlayerCell");
        w.Bool(drop.isPlayerCell);
        w.Key("from");
        w.String(drop.isFromCard ? "card" : "field");
        w.Key("placed");
        w.Bool(drop.isPlaced);
        w.EndObject();
      }
      w.EndArray();
      w.Key("limitTexts");
      w.BeginArray();
      for (const auto& text : placement.limitTexts) w.String(text);
      w.EndArray();
      w.Key("fightTaps");
      w.Int(placement.fightTaps);
      w.EndObject();
      w.Key("effects");
      w.BeginArray();
      for (const auto& pool : log.pools) {
        if (pool.taken == 0) continue;
        w.BeginObject();
        w.Key("pool");
        w.String(pool.name);
        w.Key("taken");
        w.Int(pool.taken);
        w.Key("returned");
        w.Int(pool.returned);
        w.EndObject();
      }
      w.EndArray();
      w.Key("result");
      w.String(log.result);
      // This block appears for won matches, since OnPlayerWin is where the flag is set. A lost
      // match has a result but no write-back.
      if (log.hasWriteBack) {
        const BattleLog::WriteBack& back = log.writeBack;
        w.Key("writeBack");
        w.BeginObject();
        w.Key("storage");
        w.BeginObject();
        for (const auto& [currency, delta] : back.storageDeltas) {
          w.Key(engine::json::EnumToName(currency));
          w.Int(delta);
        }
        w.EndObject();
        w.Key("invaderWinCount");
        w.Int(back.invaderWinCount);
        w.Key("autoBattlerSafeRound");
        w.Int(back.autoBattlerSafeRound);
        w.Key("artifact");
        w.String(back.artifact);
        w.Key("bossPiece");
        w.String(back.bossPiece);
        const auto uids = [&w](const char* key, const std::vector<std::string>& list) {
          w.Key(key);
          w.BeginArray();
          for (const std::string& uid : list) w.String(uid);
          w.EndArray();
        };
        uids("removedWorkers", back.removedWorkers);
        uids("hurtWorkers", back.hurtWorkers);
        w.EndObject();
      }
      if (log.hasReport) {
        const BattleLog::Report& report = log.report;
        w.Key("report");
        w.BeginObject();
        w.Key("title");
        w.String(report.title);
        w.Key("rows");
        w.BeginArray();
        for (const BattleLog::Report::Row& row : report.rows) {
          w.BeginObject();
          w.Key("amount");
          w.String(row.amount);
          w.Key("isAd");
          w.Bool(row.isAd);
          w.EndObject();
        }
        w.EndArray();
        w.Key("dead");
        w.Int(report.dead);
        w.Key("permanentDead");
        w.Int(report.permanentDead);
        w.Key("isDouble");
        w.Bool(report.isDouble);
        w.Key("isSettled");
        w.Bool(report.isSettled);
        w.EndObject();
      }
      w.EndObject();
    }
    w.EndArray();
    return out;
  });
}

// ---------------------------------------------------------------- the round and the match

namespace {

bool AnyAlive(const std::vector<engine::Handle<WorkerSense>>& units) {
  return std::any_of(units.begin(), units.end(), [](const auto& unit) {
    const WorkerSense* sense = unit.Get();
    return sense && !sense->IsDead(false);
  });
}

// Asks whether a handle still holds a unit and does not look at its health, unlike AnyAlive.
bool AnyUnit(const std::vector<engine::Handle<WorkerSense>>& units) {
  return std::any_of(units.begin(), units.end(), [](const auto& unit) { return static_cast<bool>(unit); });
}

void Toast(const std::string& message) {
  if (ToastMessage* toast = ToastMessage::Instance.Get()) toast->Show(message);
}

// A snapshot, so that units a call removes or adds do not disturb the walk.
std::vector<WorkerSense*> Senses(const std::vector<engine::Handle<WorkerSense>>& units) {
  std::vector<WorkerSense*> out;
  for (const auto& unit : units)
    if (WorkerSense* sense = unit.Get()) out.push_back(sense);
  return out;
}

std::string Lower(std::string text) {
  // The lambda takes an unsigned char because tolower is undefined for negative values, which a
  // plain char can have for bytes outside ASCII.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

}  // namespace

// Scenery is kept in environmentUnits and does not count here, so rocks alone cannot make a side
// ready for a round.
bool AutoBattlerController::IsPlayable() const { return AnyUnit(playerUnits) && AnyUnit(opponentUnits); }

void AutoBattlerController::BattleStart() {
  const Save* save = SaveStatic::Save();
  const Scriptable_Object_Holder* holder = DataHolder::Data();
  const int safeRound = holder && holder->GameSetting ? holder->GameSetting->gameSettingData.safeRound : 0;
  // Judged before this match is counted: with a limit of 3, a saved count of 2 makes the match a
  // safe round and a count of 3 does not. The count itself rises in OnPlayerWin or MatchLost,
  // which rely on the answer stored here.
  isSafeRound = save && save->autoBattlerSafeRound < safeRound;
  // A refused start returns before the panels, the cells or the state have changed, so the
  // placement simply goes on.
  if (!IsPlayable()) return Toast(engine::Localization::GetTranslation("please_place_unit"));
  OnCheckBattlefieldCollider();
  if (AutoBattlerPanel* panel = AutoBattlerPanel::Instance.Get()) {
    panel->SetStatus(false);
    if (isFocusBosses) ResetGridClaimStatus();
    if (IsBossMode()) panel->ShowBossHpBar(nullptr);
  }
  if (AutoBattlerButtonsPanel* strip = AutoBattlerButtonsPanel::Instance.Get()) strip->ShowPanel(false);
  Toast(engine::Localization::GetTranslation("battle_start"));
  engine::Handle<AutoBattlerController> self(this);
  // The fighters start one second after the round does. StopBattle cancels this call, and
  // OnBattleStart tests the state again, so a round ended within that second starts nobody.
  Invoke("OnBattleStart", 1.0f, [self] {
    if (AutoBattlerController* battle = self.Get()) battle->OnBattleStart();
  });
  SetEnemyGridColor(false, true, true);
  SetPlayerGridColor(false, true);
  SetBossGridColor(false, true);
  _roundStartFrame = Owner().FrameCount();
  if (BattleLog* row = CurrentLog()) {
    // The round number is the number of rounds already finished, so the first fight is logged as
    // round 0.
    const int round = static_cast<int>(row->rounds.size());
    for (WorkerSense* sense : Senses(playerUnits))
      if (sense->autoBattlerData) row->placed.push_back({sense->autoBattlerData->character, round});
  }
  // The state has to change before the camera moves, because SetupCamera takes its height from
  // GetCameraHigh, which reads the state.
  SetState(State::Battle);
  SetupCamera(CameraMode::Battle);
}

void AutoBattlerController::OnBattleStart() {
  if (_currentState != State::Battle) return;
  for (WorkerSense* sense : Senses(playerUnits)) sense->StartAutoBattler();
  for (WorkerSense* sense : Senses(opponentUnits)) sense->StartAutoBattler();
}

// Called for a death. A death outside the Battle state is ignored. During the fight it is logged
// even when the boss has already decided the round, but only the deaths before that point go on to
// the question of who has won.
void AutoBattlerController::CheckBattleEnded(WorkerSense& lastDead, bool isBoss) {
  if (_currentState != State::Battle) return;
  if (BattleLog* row = CurrentLog())
    row->deaths.push_back(
        {lastDead.autoBattlerData ? lastDead.autoBattlerData->character : autobattler_data::Character::None,
         lastDead.isAutoBattlerPlayer, Owner().FrameCount()});
  if (_isBossDead) return;
  lastDeadUnit = engine::Handle<WorkerSense>(&lastDead);
  const bool playerAlive = AnyAlive(playerUnits);
  if (isBoss) {
    // The boss's side falls with it; their deaths call back here and are passed over.
    _isBossDead = true;
    for (WorkerSense* sense : Senses(opponentUnits))
      if (!sense->IsDead(false)) sense->TakeDamage(WorkerSense::INFINITE_DAMAGE, nullptr, true, false);
    // The boss's fall is the player's win whether or not a player fighter still stands, so
    // playerAlive is not asked in this branch.
    return BattleEnded(false, false);
  }
  const bool opponentAlive = AnyAlive(opponentUnits);
  // The round goes on while both sides have someone alive. With player and opponent alive as yes
  // and no, the player wins; no and yes is a loss; no and no is a win.
  if (playerAlive && opponentAlive) return;
  // Both sides falling together is the player's round.
  BattleEnded(!playerAlive && opponentAlive, false);
}

// Closes a round that was decided or forced, while StopBattle closes one that the player breaks
// off. Both put the state to Ending before the fighters are ended, so deaths reported from then on
// are ignored by CheckBattleEnded.
void AutoBattlerController::BattleEnded(bool isPlayerLose, bool isForceClear) {
  _isBossDead = false;
  _isStopBattle = false;
  // Kept in a member because OnBattleEnded needs it, and that may run only after the cinematic or
  // a delay.
  _isForceClear = isForceClear;
  // A round ended before its fight began lasted no frame.
  if (_currentState != State::Battle) _roundStartFrame = Owner().FrameCount();
  ReturnFromBackStage();
  SetState(State::Ending);
  for (const auto* list : {&playerUnits, &opponentUnits, &environmentUnits})
    for (WorkerSense* sense : Senses(*list)) sense->EndAutoBattler(false);
  // The screen stays dark when this round ends the match: a loss with no life left to lose, or
  // the last stage won.
  Scriptable_Object_Holder* holder = DataHolder::Data();
  const int maximumStage = holder ? holder->GetCurrentAutoBattlerSetupData().maximumStage : 0;
  // A win looks one stage ahead, because _currentStage is raised later, in OnEndingCinematicEnded.
  // With three stages, a win at _currentStage 1 compares 2 with 3 and the screen comes back; at 2
  // it compares 3 with 3 and the screen stays dark.
  const bool isAlwayBlack =
      !isTrainingGround && (isPlayerLose ? !isForceClear && life <= 0 : _currentStage + 1 >= maximumStage);
  AutoBattlerEnding* ending = AutoBattlerEnding::Instance.Get();
  // A forced end, or a scene without the cinematic, counts the round at once.
  if (!ending || isForceClear) return OnEndingCinematicEnded(isPlayerLose, isForceClear, false);
  // Opens the record of the cinematic. OnEndingCinematicEnded closes it and takes its start frame
  // as the moment at which the round was decided.
  _ending = {Owner().FrameCount(),
             lastDeadUnit && lastDeadUnit->autoBattlerData ? lastDeadUnit->autoBattlerData->character
                                                           : autobattler_data::Character::None,
             isAlwayBlack, true};
  engine::Handle<AutoBattlerController> self(this);
  ending->ShowCinematic(
      lastDeadUnit.Get(),
      [self](bool lose, bool forced, bool stopped) {
        if (AutoBattlerController* battle = self.Get()) battle->OnEndingCinematicEnded(lose, forced, stopped);
      },
      isPlayerLose, false, false, isAlwayBlack);
}

// Both ways of ending a round run this before EndAutoBattler, so fighters are back before they are
// told that the round is over. Scenery is not asked.
void AutoBattlerController::ReturnFromBackStage() {
  for (const auto* list : {&playerUnits, &opponentUnits})
    for (WorkerSense* sense : Senses(*list))
      if (auto* fighter = sense->gameObject().GetComponent<AutoBattler>()) fighter->ReturnFromBackStage();
}

// Goes to the end of the round without a cinematic, as a forced loss. That costs no life: with
// lives left the placement opens again, except in a boss match, where stopping loses the match.
void AutoBattlerController::StopBattle() {
  if (_currentState != State::Battle) return;
  _isStopBattle = true;
  ReturnFromBackStage();
  SetState(State::Ending);
  // Without this, a stop in the first second would leave the delayed start of the fighters
  // waiting.
  CancelInvoke("OnBattleStart");
  for (const auto* list : {&playerUnits, &opponentUnits, &environmentUnits})
    for (WorkerSense* sense : Senses(*list)) sense->EndAutoBattler(true);
  OnEndingCinematicEnded(true, true, false);
}

void AutoBattlerController::OnEndingCinematicEnded(bool isPlayerLose, bool isForceClear, bool /*isStopBattle*/) {
  // A round lasts its fight: the cinematic after it is counted as the ending's.
  std::uint64_t decidedFrame = Owner().FrameCount();
  // The flag is set only when a cinematic was really started; forced ends and stops arrive here
  // without one and use the current frame. If the round was decided at frame 500 and the cinematic
  // ends at 620, the round ends at 500 and the ending counts 120 frames.
  if (_ending.isPlaying) {
    _ending.isPlaying = false;
    decidedFrame = _ending.startFrame;
    if (BattleLog* row = CurrentLog())
      row->endings.push_back({Owner().FrameCount() - _ending.startFrame, _ending.lastDead, _ending.isKeptDark});
  }
  if (!isPlayerLose) {
    ++_currentStage;
    Scriptable_Object_Holder* holder = DataHolder::Data();
    const int maximumStage = holder ? holder->GetCurrentAutoBattlerSetupData().maximumStage : 0;
    // Outside a dungeon the first win settles the match. In a dungeon with three stages the count
    // after each win is 1, 2 and 3, and just the last one opens the report. The training ground
    // has no report at all.
    _isShowReportPanel = !isTrainingGround && (dungeonId <= 0 || _currentStage >= maximumStage);
  } else if (!isForceClear) {
    // A forced loss does not come through here and so costs no life. The one-life switch takes
    // whatever is left at once: 3 lives become 0 where they would otherwise become 2.
    life = isOneLife ? 0 : life - 1;
    ShowEndCard(false);
  }
  // Logged after the life and the stage have changed, so the row holds the values the next round
  // starts from. The empty list at its end is filled by OnBattleEnded.
  if (BattleLog* row = CurrentLog())
    row->rounds.push_back(
        {!isPlayerLose, isForceClear, _isStopBattle, _roundStartFrame, decidedFrame, life, _currentStage, {}});
  // A win goes on to OnBattleEnded at once, and so does a forced end outside a boss match. A
  // fought loss with lives left waits a moment first, so that the end card can be seen. A loss
  // against a boss, or without lives, falls through to MatchLost. The training ground does not
  // look at the lives.
  if (life > 0 || isTrainingGround) {
    if (!isPlayerLose || (isForceClear && !isFocusBosses)) return OnBattleEnded();
    if (!isFocusBosses) {
      engine::Handle<AutoBattlerController> self(this);
      Invoke("OnBattleEnded", isTrainingGround ? IS_TRAINING_BATTLE_END_HANG_TIMER : BATTLE_END_HANG_TIMER, [self] {
        if (AutoBattlerController* battle = self.Get()) battle->OnBattleEnded();
      });
      return;
    }
  } else if (!isPlayerLose) {
    return OnBattleEnded();
  }
  MatchLost();
}

void AutoBattlerController::MatchLost() {
  _isMatchLost = true;
  isShowAutoBattlerReportPanel = true;
  isPlayerWinAutoBattler = false;
  AutoBattlerReportPanel::isShowing = true;
  // isSafeRound was settled when the round began, so a lost match adds one to the saved count just
  // as a won one does in OnPlayerWin.
  if (isSafeRound)
    if (Save* save = SaveStatic::Save()) ++save->autoBattlerSafeRound;
  if (BattleLog* row = CurrentLog()) row->result = "lose";
  LeaveAfter(BACK_NORMAL_MODE_DELAY_LOSE);
}

void AutoBattlerController::LeaveAfter(float delay) {
  // A departure already waiting is replaced, so the latest delay counts and the two do not run
  // side by side.
  CancelInvoke("OnBackToNormalModeButtonTap");
  engine::Handle<AutoBattlerController> self(this);
  Invoke("OnBackToNormalModeButtonTap", delay, [self] {
    if (AutoBattlerController* battle = self.Get()) battle->OnBackToNormalModeButtonTap();
  });
}

std::string AutoBattlerController::VictorWord(bool isPlayerWin) const {
  using engine::Localization;
  if (isPlayerWin) return Localization::GetTranslation("you_win");
  std::string victor = Localization::GetTranslation("invader");
  // For a boss match the beast's title becomes part of the translation key: a title of "Wolf" asks
  // for beast_name_wolf. The translated name is then put into the any_win sentence.
  if (isFocusBosses) {
    const Scriptable_Object_Holder* holder = DataHolder::Data();
    const Beast_Data* beast = holder && holder->GameDatabase
                                  ? holder->GameDatabase->GetBeastDataByBossType(BossController::currentBossType)
                                  : nullptr;
    // A boss type without a beast record is announced as an invader.
    if (beast) victor = Localization::GetTranslation("beast_name_" + Lower(beast->title));
  }
  return Localization::Format(Localization::GetTranslation("any_win"), {victor});
}

// Turns the end of a round into the next placement, or into the settlement of a won match. It
// sorts out who stays, rebuilds the lists and the cell claims, places new opponents if the side is
// empty and then shows the panels' new state. The order of the later steps matters, since each
// reads what the one before has left.
void AutoBattlerController::OnBattleEnded() {
  NotePools();
  if (BattleLog* row = CurrentLog(); row && !row->rounds.empty())
    for (const auto& handle : _effectPools)
      if (const Pooling* pool = handle.Get())
        if (std::any_of(pool->UsingObjects().begin(), pool->UsingObjects().end(), [](const auto& copy) {
              // A copy still counting down goes back by itself; one with no time left never would.
              const auto* returner = copy ? copy->template GetComponent<Pooling_Returner>() : nullptr;
              // A copy counts as left behind when it is still active and has no running timer that
              // would bring it back.
              return copy && copy->ActiveSelf() &&
                     !(returner && returner->IsUsing() && returner->CurrentTimer() > 0.0f);
            }))
          row->rounds.back().effectsOut.push_back(pool->gameObject().Name());
  SetEnemyGridColor(false, false, true);
  SetPlayerGridColor(true, false);
  SetBossGridColor(false, false);
  // With a report due the state stays at Ending, so no further placement opens behind it.
  if (!_isShowReportPanel) SetState(State::Placement);
  // A forced clear sends everyone back to the pool, while a round stopped by the player keeps the
  // survivors on the field. In both cases summons and the fallen leave.
  const bool isReturnAll = _isForceClear && !_isStopBattle;
  const auto goes = [isReturnAll](const WorkerSense& sense) {
    return sense.isSummon || sense.IsDead(true) || isReturnAll;
  };
  std::vector<engine::Handle<WorkerSense>> players, opponents, environment;
  for (WorkerSense* sense : Senses(playerUnits)) {
    if (goes(*sense)) {
      // The second argument is false because the lists are being rebuilt here anyway. It also
      // leaves the used-unit count alone, so a fallen fighter still counts as used.
      ReturnToPool(sense, false);
      continue;
    }
    sense->SetGridColor(false);
    players.emplace_back(sense);
  }
  for (WorkerSense* sense : Senses(opponentUnits)) {
    if (goes(*sense)) {
      ReturnToPool(sense, false);
      continue;
    }
    sense->SetGridColor(false);
    opponents.emplace_back(sense);
  }
  // The first stage's rocks do not stand in the next stages of a dungeon.
  const bool isLaterStage = dungeonId > 0 && _currentStage > 0;
  for (WorkerSense* sense : Senses(environmentUnits)) {
    if (goes(*sense) || isLaterStage) {
      ReturnToPool(sense, false);
      continue;
    }
    environment.emplace_back(sense);
  }
  // Frees every cell, including those of fighters who have just gone back. The claims for the ones
  // who stay are made again below, once the new lists are in place.
  ResetGridClaimStatus();
  if (!_isShowReportPanel) {
    if (AutoBattlerPanel* panel = AutoBattlerPanel::Instance.Get()) panel->SetStatus(true);
    if (AutoBattlerButtonsPanel* strip = AutoBattlerButtonsPanel::Instance.Get()) strip->ShowPanel(true);
  }
  playerUnits = std::move(players);
  opponentUnits = std::move(opponents);
  environmentUnits = std::move(environment);
  for (const auto* list : {&playerUnits, &opponentUnits, &environmentUnits})
    for (WorkerSense* sense : Senses(*list)) SetClaimGrid(sense->myGrid.Get(), true);
  // Runs after the claims above, so that new opponents land only on cells that are really free.
  // Opponents who survived a lost round stay instead, and no new line-up is added to them.
  if (opponentUnits.empty() && !_isShowReportPanel) SpawnDungeon();
  SetupCamera(CameraMode::Placement);
  if (AutoBattlerButtonsPanel* strip = AutoBattlerButtonsPanel::Instance.Get()) strip->LifeBarUpdate(false);
  // A height of 0 means that the values have not been taken yet, so the log keeps those of the
  // first placement and later ones do not overwrite them.
  if (BattleLog* row = CurrentLog(); row && row->placementCameraHigh == 0.0f) {
    row->placementCameraHigh = GetCameraHigh();
    row->placementCellsFree = static_cast<int>(_unusedGrids.size());
    row->placementCellsClaimed = static_cast<int>(_usedGrids.size());
  }
  if (_isShowReportPanel) {
    // The rewards are written before the win is announced, because AnnounceWin leads to the
    // departure and with it to the save. Without a panel spawner it leaves at once, so in the
    // other order the save could begin without them.
    OnPlayerWin();
    AnnounceWin();
  }
  // The saved workers removed or hurt in a finished round stay so: a later stop takes back only
  // its own round's.
  reviveDatas.clear();
  hurtMarks.clear();
}

void AutoBattlerController::AnnounceWin() {
  if (!PanelSpawner::Instance.Get()) return OnBackToNormalModeButtonTap();
  ShowEndCard(true);
  LeaveAfter(BACK_NORMAL_MODE_DELAY_WIN);
}

void AutoBattlerController::ShowEndCard(bool isPlayerWin) {
  // The end card opens through the scene's panel spawner; without one there is none.
  if (!PanelSpawner::Instance.Get() || !announceVictor.Get()) return;
  announceVictor.Get()(isPlayerWin, transform().Position(), VictorWord(isPlayerWin));
}

// Books a won match into the save object and notes each change for the log. The result is saved
// when the scene is left. Without a data holder nothing is booked and the report flags stay unset.
void AutoBattlerController::OnPlayerWin() {
  Scriptable_Object_Holder* holder = DataHolder::Data();
  if (!holder) return;
  Save& save = holder->Save();
  Save::Data* world = save.GetWorldData(-1);
  AutoBattlerController* battle = Instance.Get();
  BattleLog* row = battle ? battle->CurrentLog() : nullptr;
  BattleLog::WriteBack record;
  if (isSafeRound) ++save.autoBattlerSafeRound;
  isShowAutoBattlerReportPanel = true;
  isPlayerWinAutoBattler = true;
  AutoBattlerReportPanel::isShowing = true;
  const AutoBattlerSetupData& setup = holder->GetCurrentAutoBattlerSetupData();
  // Never beyond one more than the invaders that come back at once.
  if (setup.opponentAmount > 0 && save.invaderWinCount <= INSTANT_RESPAWN_INVADER_AMOUNT) ++save.invaderWinCount;
  // The chest goes into the current world's museum and so needs the world's data, while the boss
  // piece below goes into the save's own inventory together with the current world's number.
  if (const std::string chest = setup.GetArtifactChest(); !chest.empty() && world) {
    world->museum_Inventory.CollectArtifact(chest);
    record.artifact = chest;
  }
  if (const std::string bossUid = setup.GetBossUid(); !bossUid.empty()) {
    const Beast_Data* beast = holder->GameDatabase ? holder->GameDatabase->GetBeastDataByUID(bossUid) : nullptr;
    const auto* pieces = beast ? &beast->bossPieceData.datas : nullptr;
    if (!pieces || pieces->empty()) {
      engine::Log::Warning("battle: the won boss " + bossUid + " has no piece to give");
    } else {
      // One piece is drawn with equal chance. The list is known to hold something here, so the
      // range is not empty.
      const auto& piece =
          (*pieces)[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(pieces->size())))];
      save.bossPieceInventory.AddDeliveryData(piece.uid, save.currentWorld);
      record.bossPiece = piece.uid;
    }
  }
  if (world)
    for (const auto& reward : setup.rewardDatas)
      // A chest or a boss piece row names no currency: its amount and default kind pay nothing.
      if (reward.amount > 0 && reward.artifactChestUid.empty() && reward.bossUid.empty()) {
        // The log gets the difference measured around the store and not the reward's amount, so it
        // shows what the storage has really gained.
        const int before = world->inventory.GetStorageAmount(reward.currencyType);
        world->inventory.StorageStore(reward.amount, reward.currencyType);
        record.storageDeltas.emplace_back(reward.currencyType,
                                          world->inventory.GetStorageAmount(reward.currencyType) - before);
      }
  if (invaderId > 0 && world) world->invaderInventory.Dead(invaderId);
  record.invaderWinCount = save.invaderWinCount;
  record.autoBattlerSafeRound = save.autoBattlerSafeRound;
  if (row) {
    row->result = "win";
    row->hasWriteBack = true;
    // battle can be used without a test here, since the row was fetched through it and would be
    // null otherwise.
    record.removedWorkers = battle->_removedWorkers;
    if (world)
      for (const auto& data : world->save_Workers.datas)
        if (data.isHurt &&
            std::find(battle->_hurtAtStart.begin(), battle->_hurtAtStart.end(), data.uid) == battle->_hurtAtStart.end())
          record.hurtWorkers.push_back(data.uid);
    row->writeBack = std::move(record);
  }
}

// The general way off the field. OnBattleEnded keeps the lists itself and passes false; with true,
// the unit also leaves its list and is taken off the used units. The cell is released in either
// case, even if no pool takes the body afterwards.
void AutoBattlerController::ReturnToPool(WorkerSense* workerSense, bool isRemoveFromList) {
  if (!workerSense) return;
  const auto leave = [workerSense](std::vector<engine::Handle<WorkerSense>>& list) {
    auto at = std::find_if(list.begin(), list.end(), [workerSense](const auto& u) { return u.Get() == workerSense; });
    if (at == list.end()) return false;
    list.erase(at);
    return true;
  };
  if (isRemoveFromList) {
    // Scenery is looked for among the environment units first. If it is not found there, it is
    // treated like a fighter and taken from its side's list.
    if (!(workerSense->IsDecorationUnit() && leave(environmentUnits)))
      leave(workerSense->isAutoBattlerPlayer ? playerUnits : opponentUnits);
    if (workerSense->autoBattlerData) AddUsedUnit(workerSense->autoBattlerData->character, false);
  }
  SetClaimGrid(workerSense->myGrid.Get(), false);
  if (!workerSense->autoBattler || !workerSense->autoBattlerData) return;
  const auto pool = [](const auto& hook) -> Pooling* { return hook.Get() ? hook.Get()() : nullptr; };
  // The pool is chosen by range, with the worker pool as the fallback when no hunter pool is
  // hooked up. SpawnUnit picks through IsRangeUnit, so the two tests must agree if a body is to
  // return to the pool it came from.
  Pooling* hunters = workerSense->autoBattlerData->range > 1.0f ? pool(WorkerSense::zombieHunterPool) : nullptr;
  Pooling* to = hunters ? hunters : pool(WorkerSense::zombieWorkerPool);
  if (!to) return;
  Base_Object* body = workerSense->Body();
  to->Return(body ? &body->gameObject() : &workerSense->gameObject());
}

namespace {

// Keeps one row per character with its amount. Adding twice gives a row of 2, taking back twice
// brings it to 0, and the row is removed so that no empty one gets reported.
void Count(std::vector<AutoBattlerController::DeadCount>& rows, const AutoBattlerData& record, bool isAdd) {
  const auto character = record.character;
  for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
    if (row->character != character) continue;
    row->amount += isAdd ? 1 : -1;
    // The base of a reverse iterator points one past its element, so it is advanced by one before
    // the conversion. The erase invalidates the iterator, which is why the method returns right
    // after it.
    if (row->amount <= 0) rows.erase(std::next(row).base());
    return;
  }
  // Taking back a fall never counted leaves the list as it was.
  if (isAdd) rows.push_back({character, 1});
}

}  // namespace

void AutoBattlerController::AddDeadUnit(const AutoBattlerData& character, bool isAdd) {
  // Practice deaths have no consequences and are kept out of the report.
  if (isTrainingGround) return;
  Count(deadUnits.Get(), character, isAdd);
}

void AutoBattlerController::AddPermanentDeadUnit(const AutoBattlerData& character, bool isAdd) {
  if (isTrainingGround) return;
  // A worker gone for good does not come back from the battle.
  if (isAdd) AddUsedUnit(character.character, false);
  Count(permanentDeadUnits.Get(), character, isAdd);
}

// ---------------------------------------------------------------- what the fighters ask

void AutoBattlerController::SetGridSlotColor(engine::GameObject& grid, bool isDark) {
  if (AutoBattlerSlot* slot = grid.GetComponent<AutoBattlerSlot>()) slot->SetColor(isDark);
}

bool AutoBattlerController::IsPositionAvailableToSpawn(glm::vec3 position) const {
  return AutoBattlerUtillities::IsPositionAvailableToSpawn(engine::Physics::OverlapSphere(
      position, WorkerSense::CROWD_PROBE_RADIUS, engine::LayerMask(SettingConst::LAYERMASK_DETECT)));
}

engine::Component* AutoBattlerController::FindOrAddFighter(engine::GameObject& unit) {
  // Bodies are pooled and may still carry the component from an earlier use, so one that is there
  // is reused and a second is not added. AddTerrain follows the same rule.
  if (AutoBattler* fighter = unit.GetComponent<AutoBattler>()) return fighter;
  return unit.AddComponent<AutoBattler>();
}

engine::Component* AutoBattlerController::AddTerrain(engine::GameObject& unit) {
  if (Terrain* terrain = unit.GetComponent<Terrain>()) return terrain;
  return unit.AddComponent<Terrain>();
}

// Gives null when the character has no claimer or its template cannot be made. Position and side
// are set before the object is activated, so that they are in place when it starts to act.
engine::GameObject* AutoBattlerController::CreateSlotClaimer(const AutoBattlerData& character, glm::vec3 position,
                                                             bool isPlayer) {
  if (!character.slotClaimer.RuntimeKeyIsValid()) return nullptr;
  const engine::Template t{character.slotClaimer.runtimeKey, nullptr};
  engine::GameObject* claimer = engine::TemplateLibrary::Instantiate(&t, nullptr, false);
  if (!claimer) return nullptr;
  claimer->transform().SetPosition(position);
  if (auto* slots = claimer->GetComponent<AutoBattlerSlotClaimer>()) slots->isPlayer = isPlayer;
  claimer->SetActive(true);
  return claimer;
}

}  // namespace thornveil

// ---------------------------------------------------------------- spawning

namespace thornveil {

namespace {

const AutoBattlerData* FighterRecord(AutoBattlerData::Character character) {
  const Scriptable_Object_Holder* holder = DataHolder::Data();
  return holder && holder->GameDatabase ? holder->GameDatabase->GetAutoBattlerData(character) : nullptr;
}

// A record with an aspd of 0 or less is scenery: it is kept in environmentUnits, is not held to
// the placement limits and does not make a side playable.
bool IsDecoration(const AutoBattlerData& record) { return record.aspd <= 0.0f; }

// Two things can be absent: the hook itself and the pool it answers with. Both come out as null.
Pooling* BodyPool(const engine::RunValue<std::function<Pooling*()>>& hook) {
  return hook.Get() ? hook.Get()() : nullptr;
}

const AutoBattlerSetupData* Launch() {
  Scriptable_Object_Holder* holder = DataHolder::Data();
  return holder ? &holder->GetCurrentAutoBattlerSetupData() : nullptr;
}

}  // namespace

// The checks come first: a place, the body pools, a character, its record and the placement
// limits. Only then is a body taken, so a false result means that no unit has joined a list and no
// cell has been claimed. A test position replaces the cell, in which case grid may be null.
bool AutoBattlerController::SpawnUnit(bool isPlayerSide, engine::GameObject* grid,
                                      AutoBattlerData::Character inputCharacter,
                                      std::optional<glm::vec3> testSpawnPosition, bool isSummon) {
  if (!testSpawnPosition && !grid) {
    if (isPlayerSide) Toast(NO_MORE_SLOT);
    return false;
  }
  Pooling* hunters = BodyPool(WorkerSense::zombieHunterPool);
  Pooling* workers = BodyPool(WorkerSense::zombieWorkerPool);
  // Without a body nothing is spawned, and the caller must not take it as placed (a card would
  // be spent for nothing).
  if (!hunters || !workers) {
    engine::Log::Warning("battle: no body pool, nothing spawned");
    return false;
  }
  AutoBattlerData::Character character = inputCharacter;
  // None asks for a random opponent. If there is no source for one, or it has none to give,
  // nothing is spawned.
  if (character == AutoBattlerData::Character::None) {
    AutoBattlerReinforcement* reinforcement = AutoBattlerReinforcement::Instance.Get();
    character = reinforcement ? reinforcement->GetCurrentRandomOpponent() : AutoBattlerData::Character::None;
    if (character == AutoBattlerData::Character::None) return false;
  }
  const AutoBattlerData* record = FighterRecord(character);
  if (!record) return false;
  const bool isDecoration = IsDecoration(*record);
  const bool isNormal = record->isNormal;
  const bool isBattle = _currentState == State::Battle;
  // Summons, test spawns, scenery and the opponent's side are not held to the limits.
  if (isPlayerSide && !isSummon && !testSpawnPosition && !isDecoration) {
    const AutoBattlerSetupData* launch = Launch();
    // During placement the fighters standing are compared with the launch maximum: with a maximum
    // of 5, a fifth is accepted and a sixth refused. During battle the refill amount alone
    // decides, and 1 is enough. Without launch data the maximum is 0, so the placement is refused.
    bool isRefused;
    if (!isBattle)
      isRefused = isNormal ? GetPlayerNormalUnitAmount() >= (launch ? launch->maximumNormalUnit : 0)
                           : GetPlayerSpecialUnitAmount() >= (launch ? launch->maximumSpecialUnit : 0);
    else
      isRefused = isNormal ? normalUnitRefillAmount < 1 : specialUnitRefillAmount < 1;
    if (isRefused) {
      PlacementBarUpdate(isNormal, !isNormal);
      Toast(engine::Localization::GetTranslation(isNormal ? "no_more_slot_normal" : "no_more_slot_special"));
      return false;
    }
  }

  const glm::vec3 position = testSpawnPosition ? *testSpawnPosition : grid->transform().Position();
  engine::GameObject* body = (record->IsRangeUnit() ? hunters : workers)->SpawnAndReturnObject(position, 1.0f);
  if (!body) return false;
  // Taken by reference, as the unit is added to this very list further down; a copy would lose it.
  auto& list = isDecoration ? environmentUnits : isPlayerSide ? playerUnits : opponentUnits;
  // The number is the size of the list before the unit joins it, so the first player fighter's
  // name ends in P0.
  body->SetName(std::string(engine::json::EnumToName(character)) + " " +
                (isDecoration   ? "D"
                 : isPlayerSide ? "P"
                                : "O") +
                std::to_string(list.size()));

  // The body may come from an earlier fighter. The projectile is therefore written each time, also
  // with null, so that a fighter without one does not keep its predecessor's.
  if (Beast* beast = body->GetComponent<Beast>()) {
    beast->isSenseUsing = true;
    beast->Initialize(nullptr);
    beast->ClearProjectile();
    beast->objProjectile =
        record->projectilePrefab.RuntimeKeyIsValid()
            ? std::make_shared<engine::Template>(engine::Template{record->projectilePrefab.runtimeKey, nullptr})
            : nullptr;
    if (Object_Facing* facing = beast->ObjectFacing()) facing->IsReverseFacing(record->isReverseFacing);
  }
  WorkerSense* sense = nullptr;
  if (Worker* worker = body->GetComponent<Worker>()) {
    if (Worker_Hurt* hurt = worker->WorkerHurt())
      if (Take_Damage_Animation* pop = hurt->TakeDamageAnimation())
        pop->PlayTakeDamage(true, Take_Damage_Animation::AnimationType::Normal, SPAWN_POP_LENGTH, SPAWN_POP_SCALE);
    worker->isSenseUsing = true;
    const Scriptable_Object_Holder* holder = DataHolder::Data();
    worker->Initialize(holder && holder->GameDatabase ? holder->GameDatabase->GetWorkerByType(character) : nullptr,
                       worker_group::Classes::Null, SPAWN_MOVE_SPEED, nullptr, worker_group::SubClasses::None, 0.0f,
                       nullptr);
    if (Fog_Of_War_Revealer* revealer = body->GetComponentInChildren<Fog_Of_War_Revealer>(true))
      revealer->IsRevealable(true);
    // Cells are claimed during placement only. In a running battle a spawned unit leaves the
    // claims as they are.
    if (!isBattle) SetClaimGrid(grid, true);
    sense = worker->GetWorkerSense();
    if (!sense) sense = body->GetComponentInChildren<WorkerSense>(true);
    if (sense) sense->TurnToAutoBattler(isPlayerSide, character, grid, isSummon);
    if (Object_Facing* facing = worker->ObjectFacing()) facing->IsReverseFacing(record->isReverseFacing);
  }
  // A body without a Worker, or one whose worker has given no sense, is searched once more.
  // Without a sense it would join no list and take no part in the counts.
  if (!sense) sense = body->GetComponentInChildren<WorkerSense>(true);

  if (sense) {
    list.emplace_back(sense);
    if (!isDecoration && isPlayerSide) {
      if (isBattle) {
        if (isNormal)
          normalUnitRefillAmount = normalUnitRefillAmount - 1;
        else
          specialUnitRefillAmount = specialUnitRefillAmount - 1;
      }
      PlacementBarUpdate(isNormal, !isNormal);
      AddUsedUnit(character, true);
      if (!isBattle && !record->textPop.empty())
        if (AutoBattler* fighter = body->GetComponentInChildren<AutoBattler>(true))
          fighter->ShowAbilityName(engine::Localization::GetTranslation("abh_" + record->textPop), false,
                                   TEXT_POP_SCALE);
    }
  }
  // Summons are tallied by character and side, so the same creature summoned by both sides has two
  // rows.
  if (BattleLog* row = isSummon ? CurrentLog() : nullptr) {
    auto it = std::find_if(row->summons.begin(), row->summons.end(), [&](const BattleLog::Summon& s) {
      return s.character == character && s.isPlayer == isPlayerSide;
    });
    if (it == row->summons.end())
      it = row->summons.insert(row->summons.end(), BattleLog::Summon{character, isPlayerSide, 0});
    ++it->count;
  }
  if (isBattle)
    if (AutoBattlerPanel* panel = AutoBattlerPanel::Instance.Get()) panel->CheckToShowReinforcementPanel();
  return true;
}

// Picks a random cell and then the free cell nearest to it. If the random one is free, its
// distance is 0 and it is taken itself. On a full side the search gives null, and SpawnUnit
// refuses.
bool AutoBattlerController::SpawnNearRandomCell(bool isPlayerSide, AutoBattlerData::Character character) {
  engine::GameObject* random = GetRandomGrid(isPlayerSide ? RandomGridSide::Player : RandomGridSide::Opponent);
  engine::GameObject* grid = random ? GetGridFromPosition(random->transform().Position(), isPlayerSide, true) : nullptr;
  return SpawnUnit(isPlayerSide, grid, character, std::nullopt, false);
}

// The line-up template is created inactive just to read where its presets stand and which
// characters they name, and is destroyed afterwards. During placement each spawn claims its cell,
// so presets close to each other still end up on different ones.
void AutoBattlerController::PlaceTemplate(const std::string& templateName, bool isPlayerSide) {
  if (templateName.empty()) return;
  const engine::Template lineup{AutoBattlerLineups::TEMPLATE_KEY_PREFIX + templateName, nullptr};
  engine::GameObject* copy = engine::TemplateLibrary::Instantiate(&lineup, nullptr, false);
  if (!copy) {
    engine::Log::Warning("battle: no line-up template " + templateName);
    return;
  }
  // Presets go through SpawnUnit like hand-placed fighters, so those on the player's side are held
  // to the same limits, and one that is refused is left out.
  if (const AutoBattlerDungeon* dungeon = copy->GetComponent<AutoBattlerDungeon>())
    for (const auto& p : dungeon->AutoBattlerPresets())
      if (const AutoBattlerPreset* preset = p.Get())
        SpawnUnit(isPlayerSide, GetGridFromPosition(preset->transform().Position(), isPlayerSide, true),
                  preset->Character(), std::nullopt, false);
  engine::Destroy(copy);
}

void AutoBattlerController::PlaceFixedLineUp(bool isPlayerSide) {
  const auto& cells = isPlayerSide ? _spawnPositions : _opponentSpawnPositions;
  for (const FixedUnit& unit : isPlayerSide ? fixedPlayerLineUp.Get() : fixedOpponentLineUp.Get()) {
    // An index outside the side's cells is passed over, and so is a cell that is already claimed:
    // if two entries name the same cell, the first one gets it.
    engine::GameObject* cell = unit.cell >= 0 && unit.cell < static_cast<int>(cells.size())
                                   ? cells[static_cast<std::size_t>(unit.cell)].Get()
                                   : nullptr;
    if (cell && IsGridUsable(cell)) SpawnUnit(isPlayerSide, cell, unit.character, std::nullopt, false);
  }
}

// The first source that applies provides the line-up: a fixed one, the invader's own fighters, the
// one-enemy switch, the dungeon floor, the boss arena and at last a random group. The order
// decides when several apply; an invader's fighters, for example, go before the one-enemy switch.
void AutoBattlerController::SpawnDungeon() {
  using C = AutoBattlerData::Character;
  if (HasFixedLineUp()) {
    PlaceFixedLineUp(false);
    PlaceFixedLineUp(true);
    return;
  }
  const auto& invader = opponentData.Get();
  if (invader && !invader->opponents.empty()) {
    for (C character : invader->opponents) SpawnNearRandomCell(false, character);
    for (bool isPlayerSide : {false, true}) {
      // The upper end is exclusive, so each side gets one to three rocks. They come after the
      // invader's fighters, which therefore have the first choice of cells.
      const int rocks = engine::Random::Range(1, 4);
      for (int i = 0; i < rocks; ++i) SpawnNearRandomCell(isPlayerSide, C::Rock);
    }
    return;
  }
  if (isOneEnemy) {
    TestSpawnOpponentUnit();
    return;
  }
  if (isFocusDungeon) {
    const AutoBattlerDungeonPack* pack = AutoBattlerDungeonPack::Instance.Get();
    const Save* save = SaveStatic::Save();
    const AutoBattlerDungeonPack::DungeonData* dungeon =
        pack ? pack->GetData(save ? save->currentWorld : 0, dungeonId) : nullptr;
    const AutoBattlerDungeonPack::FloorData* floor =
        dungeon ? AutoBattlerDungeonPack::GetFloor(*dungeon, dungeonFloor) : nullptr;
    if (floor) {
      // Stages are counted from 0: the first uses stage1, the second stage2, and the third and any
      // later one stage3.
      PlaceTemplate(_currentStage <= 0 ? floor->stage1 : _currentStage == 1 ? floor->stage2 : floor->stage3, false);
      PlaceTemplate(floor->player, true);
    }
    return;
  }
  if (IsBossMode()) {
    const AutoBattlerBossPack* pack = AutoBattlerBossPack::Instance.Get();
    const AutoBattlerDungeonPack::FloorData* floor =
        pack ? pack->GetBossFloor(BossController::currentBossType) : nullptr;
    if (!floor) {
      engine::Log::Warning("battle: no arena for the boss");
      return;
    }
    // Gives 0, 1 or 2, so each of the arena's three line-ups has the same chance.
    const int lineup = engine::Random::Range(0, 3);
    PlaceTemplate(lineup == 0 ? floor->stage1 : lineup == 1 ? floor->stage2 : floor->stage3, false);
    PlaceTemplate(floor->player, true);
    return;
  }
  SpawnRandomOpponentByCurrentLevel();
}

void AutoBattlerController::SpawnRandomOpponentByCurrentLevel() {
  // One to three opponents, each drawn separately, so the same character can come up more than
  // once.
  const int amount = engine::Random::Range(1, 4);
  for (int i = 0; i < amount; ++i) TestSpawnOpponentUnit();
}

void AutoBattlerController::TestSpawnPlayerUnit() { SpawnNearRandomCell(true, AutoBattlerData::Character::None); }

void AutoBattlerController::TestSpawnOpponentUnit() { SpawnNearRandomCell(false, AutoBattlerData::Character::None); }

int AutoBattlerController::GetPlayerNormalUnitAmount() const {
  return static_cast<int>(std::count_if(playerUnits.begin(), playerUnits.end(), [](const auto& unit) {
    const WorkerSense* sense = unit.Get();
    return sense && !sense->IsDead(true) && sense->autoBattlerData && sense->autoBattlerData->isNormal;
  }));
}

int AutoBattlerController::GetPlayerSpecialUnitAmount() const {
  return static_cast<int>(std::count_if(playerUnits.begin(), playerUnits.end(), [](const auto& unit) {
    const WorkerSense* sense = unit.Get();
    return sense && sense->autoBattlerData && !sense->autoBattlerData->isNormal;
  }));
}

void AutoBattlerController::PlacementBarUpdate(bool isAnimateNormalUnitLimitation,
                                               bool isAnimateSpecialUnitLimitation) {
  AutoBattlerPanel* panel = AutoBattlerPanel::Instance.Get();
  if (!panel) return;
  // During battle the bar shows what may still be sent in, as 0 of the refill amounts. During
  // placement it shows the fighters standing against the launch limits, such as 3 of 5.
  if (_currentState == State::Battle) {
    panel->TextUpdate(0, normalUnitRefillAmount, 0, specialUnitRefillAmount, isAnimateNormalUnitLimitation,
                      isAnimateSpecialUnitLimitation);
    return;
  }
  const AutoBattlerSetupData* launch = Launch();
  panel->TextUpdate(GetPlayerNormalUnitAmount(), launch ? launch->maximumNormalUnit : 0, GetPlayerSpecialUnitAmount(),
                    launch ? launch->maximumSpecialUnit : 0, isAnimateNormalUnitLimitation,
                    isAnimateSpecialUnitLimitation);
}

// True when no further fighter can be put down. Without a panel there are no cards to place, so
// the three card tests are false and the answer is true in either state.
bool AutoBattlerController::IsAllUnitPlaced() const {
  if (IsChangeUnitLocked()) return true;
  const AutoBattlerPanel* panel = AutoBattlerPanel::Instance.Get();
  const bool placeable = panel && panel->GetPlaceableAmount() > 0;
  const bool normalLeft = panel && panel->GetNormalUnitLeft() > 0;
  const bool specialLeft = panel && panel->GetSpecialUnitLeft() > 0;
  if (_currentState == State::Battle) {
    const bool nr = normalUnitRefillAmount > 0;
    const bool sr = specialUnitRefillAmount > 0;
    // More can be placed when cards and refills are left and their kinds match. With one normal
    // refill, no special one and only special cards, the test normalLeft or sr fails, so
    // everything counts as placed. With a normal card in that same case, all four parts hold and
    // the answer is false.
    return !(placeable && (nr || sr) && (normalLeft || sr) && (specialLeft || nr));
  }
  if (!(placeable && (normalLeft || specialLeft))) return true;
  const AutoBattlerSetupData* launch = Launch();
  const bool normalFull = GetPlayerNormalUnitAmount() >= (launch ? launch->maximumNormalUnit : 0);
  const bool specialFull = GetPlayerSpecialUnitAmount() >= (launch ? launch->maximumSpecialUnit : 0);
  // A full kind matters only together with the other kind's cards. With 5 of 5 normal fighters and
  // special cards left, placing is finished only once the special limit is reached too.
  if (normalFull && !specialLeft) return true;
  if (specialFull && !normalLeft) return true;
  return normalFull && specialFull;
}

// In a match that rewards an artifact chest, the line-up is fixed once the first stage is won.
// IsAllUnitPlaced then answers true whatever cards remain.
bool AutoBattlerController::IsChangeUnitLocked() const {
  const AutoBattlerSetupData* launch = Launch();
  return launch && !launch->GetArtifactChest().empty() && _currentStage > 0;
}

void AutoBattlerController::AddUsedUnit(AutoBattlerData::Character character, bool isAdd) {
  if (isTrainingGround) return;
  auto& used = AutoBattler_Launch::autoBattlerUsedUnitDatas.Get();
  // The row is looked for from the end of the list and removed when its amount falls to 0. As in
  // Count, the method returns straight after, because the iterator is no longer valid.
  for (auto row = used.rbegin(); row != used.rend(); ++row) {
    if (row->character != character) continue;
    if (isAdd) {
      ++row->amount;
    } else if (--row->amount <= 0) {
      used.erase(std::next(row).base());
    }
    return;
  }
  used.push_back({character, 1});
}

void AutoBattlerController::SpawnAllUnit() {
  // Forcing the round to an end first clears the field, as OnBattleEnded sends everyone back to
  // the pool on a forced clear.
  BattleEnded(true, true);
  const int first = static_cast<int>(AutoBattlerData::Character::Hunter);
  const int last = static_cast<int>(AutoBattlerData::Character::BlueChicken);
  // Walks the enum values from Hunter to BlueChicken and sets the units in a row along the x axis.
  // Test positions need no cell and skip the limits. A value without a fighter record is refused
  // by SpawnUnit, and its place in the row stays empty.
  for (int c = first; c <= last; ++c)
    SpawnUnit(true, nullptr, static_cast<AutoBattlerData::Character>(c),
              glm::vec3(SPAWN_ALL_UNIT_SPACING * static_cast<float>(c - first), 0.0f, 0.0f), false);
}

void AutoBattlerController::TestChargeAttackAllUnit() {
  for (const auto& unit : playerUnits)
    if (WorkerSense* sense = unit.Get())
      if (AutoBattler* fighter = sense->gameObject().GetComponent<AutoBattler>()) fighter->TestChargeAttack();
}

void AutoBattlerController::TestShowHUDAllUnit() {
  for (const auto* list : {&playerUnits, &opponentUnits})
    for (const auto& unit : *list) {
      WorkerSense* sense = unit.Get();
      if (!sense) continue;
      if (Base_Object* body = sense->Body()) body->senseMaxSp = 1.0f;
      if (WorkerSense::FightingBody* hunter = sense->FightingUnit()) hunter->BodySenseMaxSp() = 1.0f;
      sense->SpUpdate(WorkerSense::INFINITE_DAMAGE);
      sense->UpdateHUD();
      sense->HUDSetActive(true);
    }
}

void AutoBattlerController::AddReviveData(int world, const Save_Workers::Data& data) {
  // One entry per world gathers the workers removed there. The iterator is replaced by the result
  // of the insert, as inserting can invalidate the old one.
  auto at = std::find_if(reviveDatas.begin(), reviveDatas.end(), [world](const auto& r) { return r.world == world; });
  if (at == reviveDatas.end()) at = reviveDatas.insert(reviveDatas.end(), ReviveData{world, {}});
  at->deadWorkerList.push_back(data);
  _removedWorkers.push_back(data.uid);
}

// Puts the workers removed in the current round back into their own worlds. Those of finished
// rounds are out of reach, because OnBattleEnded empties reviveDatas.
void AutoBattlerController::ReviveAllNow() {
  if (Save* save = SaveStatic::Save())
    for (const ReviveData& removed : reviveDatas)
      if (Save::Data* world = save->GetWorldData(removed.world))
        for (const auto& data : removed.deadWorkerList) {
          world->save_Workers.datas.push_back(data);
          // A returned worker must also leave this list, or a later win would log it among the
          // removed ones.
          _removedWorkers.erase(std::remove(_removedWorkers.begin(), _removedWorkers.end(), data.uid),
                                _removedWorkers.end());
        }
  // Each removed worker returns once however often a stop asks.
  reviveDatas.clear();
}

}  // namespace thornveil
