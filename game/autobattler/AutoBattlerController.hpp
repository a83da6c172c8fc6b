#pragma once
// The battle scene's controller: the match the village launched (its statics), the scene's
// start with its intro camera, the match state, the battlefield's cells with their claims and
// colours, the camera's modes, and the way back to the village. Also what the fighters' senses
// tell it: the fallen, and the end of the fight when a side is all down.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/RunValue.hpp"
#include "engine/core/Singleton.hpp"
#include "engine/render/TouchCamera.hpp"
#include "game/autobattler/AbilitySkinData.hpp"
#include "game/autobattler/AutoBattlerSetupData.hpp"
#include "game/autobattler/Card_Count.hpp"
#include "game/data/CurrencyType.hpp"
#include "game/foundation/AutoBattler_Launch.hpp"
#include "game/foundation/Battle_Scene_Link.hpp"
#include "game/foundation/Save_Workers.hpp"
#include "game/foundation/Scene_Events.hpp"
#include "game/foundation/Scene_Modes.hpp"
#include "game/units/WorkerSense.hpp"

namespace thornveil {

class AutoBattlerSlot;
class AutoBattlerVisual;
class Pooling;

class AutoBattlerController : public Battle_Scene_Link, public WorkerSense::BattleLink {
 public:
  enum class State { None = 0, Placement = 1, Battle = 2, Ending = 3 };
  enum class BossMode { None = 0, Short = 1, Realtime = 2 };
  enum class CameraMode {
    None = 0,
    Intro = 1,
    IntroZoomIn = 2,
    Placement = 3,
    Battle = 4,
    Test = 5,
    Reinforcement = 6
  };
  enum class RandomGridSide { Both = 0, Player = 1, Opponent = 2 };

  static constexpr float TALL_SCREEN_HELPER = 3.0f;
  static constexpr float CAMERA_HIGH_START = 25.0f;
  static constexpr float CAMERA_HIGH_START_ZOOM = 17.0f;
  static constexpr float CAMERA_HIGH_INTRO_ZOOM = 15.5f;
  static constexpr float CAMERA_HIGH_LOCK = 18.0f;
  static constexpr float CAMERA_HIGH_LOCK_BATTLE = 16.0f;
  static constexpr float CAMERA_HIGH_REINFORCEMENT = 18.0f;
  static constexpr float CAMERA_Z_POSITION_PLACEMENT_MODE = -3.0f;
  static constexpr float CAMERA_MOVE_TIMER = 1.0f;
  static constexpr float CAMERA_TEST_ZOOM_TIMER = 2.0f;
  static constexpr float INTRO_ZOOM_DELAY = 0.75f;
  static constexpr float INTRO_ZOOM_TIMER = 2.5f;
  static constexpr float FADE_IN_TIMER = 1.0f;
  static constexpr float READY_TO_SCROLL_DELAY = 1.0f;
  static constexpr float LEAVING_TAP_BLOCK = 30.0f;
  static constexpr float BATTLE_END_HANG_TIMER = 4.0f;
  static constexpr float IS_TRAINING_BATTLE_END_HANG_TIMER = 0.5f;
  static constexpr float BACK_NORMAL_MODE_DELAY_WIN = 3.0f;
  static constexpr float BACK_NORMAL_MODE_DELAY_LOSE = 3.25f;
  static constexpr int INSTANT_RESPAWN_INVADER_AMOUNT = 2;
  static constexpr BossMode BOSS_MODE = BossMode::Realtime;

  static engine::InstanceSlot<AutoBattlerController> Instance;
  static inline auto& isWentToAutoBattler = Scene_Modes::isWentToAutoBattler;
  // After a battle the village camera first looks at the invader.
  static inline auto& isFocusInvader = Scene_Modes::isFocusInvader;
  static inline auto& isFocusBosses = Scene_Modes::isFocusBosses;
  static inline auto& isFocusDungeon = Scene_Modes::isFocusDungeon;
  static inline auto& isTrainingGround = Scene_Modes::isTrainingGround;
  static inline auto& invaderId = AutoBattler_Launch::invaderId;
  static inline auto& dungeonId = AutoBattler_Launch::dungeonId;
  // The dungeon's floor fought, counted from 0.
  static inline engine::RunValue<int> dungeonFloor = 0;
  static inline auto& bossPosition = AutoBattler_Launch::bossPosition;
  // Where the units that fought a dungeon or a boss gather on the return.
  static inline auto& dungeonPosition = AutoBattler_Launch::dungeonPosition;
  // The record of the invader group fought; its stand position is where returning units gather.
  static inline auto& opponentData = AutoBattler_Launch::opponentData;
  static inline auto& isPlayerWinAutoBattler = AutoBattler_Launch::isPlayerWinAutoBattler;
  static inline auto& isShowAutoBattlerReportPanel = AutoBattler_Launch::isShowAutoBattlerReportPanel;
  // Units of each kind that may still be placed while the round runs.
  static inline engine::RunValue<int> normalUnitRefillAmount = 0;
  static inline engine::RunValue<int> specialUnitRefillAmount = 0;
  static inline engine::RunValue<float> roundDuration = 0.0f;
  // Test switches of the battle's debug buttons.
  static inline engine::RunValue<bool> isOneEnemy = false;
  static inline engine::RunValue<bool> isOneLife = false;
  static inline engine::RunValue<bool> isUseBattlefieldCollider = false;
  static inline engine::RunValue<bool> isTerrainStopKnockback = false;

  // What the run summary tells of each match of the run: its kind and launch, its lives, its
  // state changes by frame, the camera and the cells at its first placement, and its leaving.
  struct BattleLog {
    struct StateChange {
      State state = State::None;
      std::uint64_t frame = 0;
    };
    std::string kind;
    int invaderId = 0, dungeonId = 0, dungeonFloor = 0;
    bool isTrainingGround = false;
    AutoBattlerSetupData launch;
    int life = 0;
    std::vector<StateChange> states;
    float placementCameraHigh = 0.0f;
    int placementCellsFree = 0, placementCellsClaimed = 0;
    bool isSavedBeforeLoad = false;
    // The seconds counted as time away by the battle's start and by the village's start after
    // it; -1 until that start.
    int startSecondsPassed = -1, returnSecondsPassed = -1;
    bool hasLeft = false;
    // The fight itself: the units placed at each round's start, the rounds, the fallen in order,
    // the result and what a won match wrote.
    struct Placed {
      autobattler_data::Character character = autobattler_data::Character::None;
      int round = 0;
    };
    struct Round {
      bool isPlayerWin = false, isForced = false, isStopped = false;
      std::uint64_t startFrame = 0, endFrame = 0;
      int lifeAfter = 0, stageAfter = 0;
      // The effect pools still holding a copy out with no return time left once the round's end
      // was handled, by name: left out for good.
      std::vector<std::string> effectsOut;
    };
    struct Death {
      autobattler_data::Character character = autobattler_data::Character::None;
      bool isPlayer = false;
      std::uint64_t frame = 0;
    };
    struct WriteBack {
      std::vector<std::pair<CurrencyType, int>> storageDeltas;
      int invaderWinCount = 0, autoBattlerSafeRound = 0;
      std::string artifact, bossPiece;
      std::vector<std::string> removedWorkers, hurtWorkers;
    };
    // The abilities acted, by the slot that launched them ("charge", "start", "kill", "hit",
    // "dead"), in the order first seen.
    struct Cast {
      autobattler_data::Ability ability = autobattler_data::Ability::None;
      std::string slot;
      int count = 0;
    };
    // Fighters an ability called onto the field, by character and side.
    struct Summon {
      autobattler_data::Character character = autobattler_data::Character::None;
      bool isPlayer = false;
      int count = 0;
    };
    // An effect pool's copies handed out and taken back so far.
    struct Pool {
      std::string name;
      int taken = 0, returned = 0;
    };
    // The placement panel: the cards of the first placement, every drop let go, the limit texts
    // as they changed, and the Fight taps the panel took.
    struct Placement {
      using Card = Card_Count;
      struct Drop {
        autobattler_data::Character character = autobattler_data::Character::None;
        // The cell's place in its side's list, -1 for none.
        int cell = -1;
        bool isPlayerCell = true, isFromCard = true, isPlaced = false;
      };
      bool hasCards = false;
      std::vector<Card> cards;
      std::vector<Drop> drops;
      std::vector<std::string> limitTexts;
      int fightTaps = 0;
    };
    Placement placement;
    std::vector<Cast> casts;
    std::vector<Summon> summons;
    std::vector<Pool> pools;
    std::vector<Placed> placed;
    std::vector<Round> rounds;
    std::vector<Death> deaths;
    // Each round's ending cinematic: the frames it took, the fallen fighter it dove onto (None
    // without one), and whether the screen was kept dark.
    struct Ending {
      std::uint64_t frames = 0;
      autobattler_data::Character lastDead = autobattler_data::Character::None;
      bool isKeptDark = false;
    };
    std::vector<Ending> endings;
    // "win", "lose" or empty while the match runs.
    std::string result;
    bool hasWriteBack = false;
    WriteBack writeBack;
    // The village's report of the match: its title key, its rows ("x" amount, the advert's row),
    // the fallen it counts, whether the advert doubled it and whether it was settled.
    struct Report {
      struct Row {
        std::string amount;
        bool isAd = false;
      };
      std::string title;
      std::vector<Row> rows;
      int dead = 0, permanentDead = 0;
      bool isDouble = false, isSettled = false;
    };
    bool hasReport = false;
    Report report;
  };
  static inline engine::RunValue<std::vector<BattleLog>> battleLogs;
  static void RegisterSummary();
  // An ability a fighter's slot acted, counted in the running match's log.
  static void NoteCast(autobattler_data::Ability ability, const char* slot);
  // The running match's placement record; none outside a logged match.
  static BattleLog::Placement* PlacementLog();
  // A cell's place in its side's list, -1 for none.
  int CellIndex(const engine::GameObject* grid) const;

  // A line-up the run fixes (a scenario's battle): characters on cells by their index among the
  // side's cells, placed in place of the opening line-up and the stand-in's. Empty: none.
  struct FixedUnit {
    autobattler_data::Character character = autobattler_data::Character::None;
    int cell = 0;
  };
  static inline engine::RunValue<std::vector<FixedUnit>> fixedPlayerLineUp;
  static inline engine::RunValue<std::vector<FixedUnit>> fixedOpponentLineUp;
  static bool HasFixedLineUp() { return !fixedPlayerLineUp->empty() || !fixedOpponentLineUp->empty(); }
  // The side's fixed units whose cells are free, each on its cell.
  void PlaceFixedLineUp(bool isPlayerSide);
  // A scene start's time away, noted in the match it begins or follows.
  static void OnSceneTimePassed(int secondsPassed, bool isFromFocus);

  static bool IsBossMode() { return isFocusBosses; }
  static bool IsBossModeRealtime() { return isFocusBosses; }
  static bool IsBossModeShort() { return BOSS_MODE == BossMode::Short; }

  // A won match's write-back, in order: the safe count, the report's flags, the invader win
  // count (up to three), the chest's artifact, one random piece of the boss, the currency rows
  // into the current world's storage and the invader group beaten. Its record goes to the run's
  // log when one is open.
  static void OnPlayerWin();
  // The end card's announcement of a round's or a match's victor at a point, with its word, made
  // while the scene has a panel spawner; the scene assembly hands it the end card's, and without
  // it nothing is announced.
  static inline engine::RunValue<std::function<void(bool isPlayerWin, glm::vec3 position, const std::string& word)>>
      announceVictor;
  // Raised once the battle scene is set up; the HUD's currency widgets refresh on it.
  static inline engine::Event<>& onAutoBattlerInit = Scene_Events::onAutoBattlerInit;

  // A new battle starts with the test switches of the last one's button panel off.
  AutoBattlerController() {
    Instance.Claim(this);
    Current.Claim(this);
    WorkerSense::battle = []() -> WorkerSense::BattleLink* { return Instance.Get(); };
    isPlayer1HitFullSp = false;
    isEnemy1HitFullSp = false;
    // Only this match's fallen are reported; the used units are the village's to take back.
    deadUnits.Get().clear();
    permanentDeadUnits.Get().clear();
  }
  ~AutoBattlerController() override {
    Instance.Release(this);
    Current.Release(this);
  }

  // Scene data; each may be missing.
  glm::vec3 _startPosition{0.0f};
  glm::vec3 _centerPosition{0.0f};
  std::vector<engine::Handle<engine::GameObject>> _spawnPositions;
  std::vector<engine::Handle<engine::GameObject>> _opponentSpawnPositions;
  std::vector<engine::Handle<engine::GameObject>> _bossSpawnPositions;
  std::vector<engine::Handle<AutoBattlerSlot>> _playerSlots;
  std::vector<engine::Handle<AutoBattlerSlot>> _enemySlots;
  std::vector<engine::Handle<AutoBattlerSlot>> _bossSlots;
  engine::Handle<AutoBattlerVisual> _autoBattlerVisual;
  // The pools of the fighters' effects, whose copies the run's log counts; set with the scene.
  std::vector<engine::Handle<Pooling>> _effectPools;
  engine::Handle<engine::GameObject> _collider;
  // The looks of the thrown items (a carrot, an egg), set with the battlefield.
  AbilitySkinData _abilitySkinData;
  // The player's pan and zoom, off while the battle scene runs.
  engine::Handle<engine::TouchCamera> touchCamera;

  glm::vec3 CenterPosition() const { return _centerPosition; }
  State CurrentState() const { return _currentState; }
  int CurrentStage() const { return _currentStage; }

  // The battle camera's zoom: 16 in battle, 18 otherwise; 19 and 21 on tall screens.
  float GetCameraHigh() const override;

  void Awake() override;
  void Start() override;

  // The scene's start: dressing, limits, lives, the intro camera, then the timed sequence.
  void OnZoomIn();
  engine::Routine PreloadCoroutine();
  void OnEndInformation();
  void OnReadyToScroll();
  // ---- the round and the match ----
  // Both sides hold a unit.
  bool IsPlayable() const;
  // Starts a round; an empty side refuses with a toast.
  void BattleStart();
  // The fighters start a second after the round.
  void OnBattleStart();
  void BattleEnded(bool isPlayerLose, bool isForceClear);
  void OnClearAllUnitButtonTap() { BattleEnded(true, true); }
  // Stops the running round: its deaths are taken back and no life is lost.
  void StopBattle();
  // Every fighter still hiding backstage is brought back before a round's end is handled.
  void ReturnFromBackStage();
  // Counts the round: a lost one costs a life, a won one advances the stage; then the next
  // placement or the match's end.
  void OnEndingCinematicEnded(bool isPlayerLose, bool isForceClear, bool isStopBattle);
  // Returns to placement for the next round or stage, or writes the won match.
  void OnBattleEnded();
  // Returns a body to its pool, leaving its list first when asked.
  void ReturnToPool(WorkerSense* workerSense, bool isRemoveFromList);
  // The match is lost: the report's flags, the safe count, and the village 3.25 s later.
  void MatchLost();
  bool IsMatchOver() const { return _isShowReportPanel || _isMatchLost; }
  bool IsStopBattle() const { return _isStopBattle; }
  bool IsForceClear() const { return _isForceClear; }
  // Spawns the opening line-up.
  void SpawnDungeon();

  void SetupCamera(CameraMode cameraMode);
  void CameraTest() { SetupCamera(CameraMode::Test); }

  // Cells.
  engine::GameObject* GetRandomGrid(RandomGridSide randomGridSide) const;
  engine::GameObject* GetGridFromPosition(glm::vec3 position, bool isPlayerSide, bool isUnclaimOnly) const override;
  engine::GameObject* GetAnyGridFromPosition(glm::vec3 position, bool isUnclaimOnly, const glm::vec3* startPosition,
                                             float minimumDistance, bool isCheckUnitRender) const override;
  bool IsGridUsable(const engine::GameObject* grid) const;
  bool IsPlayerGrid(const engine::GameObject* grid) const;
  void SetClaimGrid(engine::GameObject* grid, bool isClaim);
  void ResetGridClaimStatus();
  const std::vector<engine::Handle<engine::GameObject>>& UnusedGrids() const { return _unusedGrids; }
  const std::vector<engine::Handle<engine::GameObject>>& UsedGrids() const { return _usedGrids; }
  void SetEnemyGridColor(bool isLight, bool isHide, bool isSkipClaimed);
  void SetPlayerGridColor(bool isLight, bool isHide);
  void SetBossGridColor(bool isLight, bool isHide);
  void FetchBossSlot(engine::GameObject& bossObject);
  void OnCheckBattlefieldCollider();

  // Leaving for the village (once): taps blocked, the game saved, then the loading scene.
  void OnBackToNormalModeButtonTap();
  void OnGameSaved();
  void OnReadyToLoadScene();
  bool IsLeaving() const { return _isLeaving; }
  // The completed save count when the leaving save was asked for.
  std::int64_t LeavingSaveCount() const { return _leavingSaveCount; }

  // The saved workers a round removed from one world, put back when the round is stopped.
  struct ReviveData {
    int world = 0;
    std::vector<Save_Workers::Data> deadWorkerList;
  };
  // The test switches isPlayer1HitFullSp and isEnemy1HitFullSp are the link's, for the units.
  // Every hit of that side starts at the sense's infinite damage.
  static inline auto& isPlayerInfiniteDamage = WorkerSense::isPlayerInfiniteDamage;
  static inline auto& isEnemyInfiniteDamage = WorkerSense::isEnemyInfiniteDamage;

  void AddReviveData(int world, const Save_Workers::Data& data) override;
  // Puts every remembered record back into its world's saved workers, once.
  void ReviveAllNow() override;
  const std::vector<ReviveData>& ReviveDatas() const { return reviveDatas; }
  std::vector<ReviveData> reviveDatas;
  // Set only by the state's own operations and the stages' progress; tests set them directly.
  State _currentState = State::None;
  int _currentStage = 0;
  int life = 0;
  // A round whose fallen keep their saved records as they were.
  static inline engine::RunValue<bool> isSafeRound = false;
  std::vector<engine::Handle<WorkerSense>> playerUnits;
  std::vector<engine::Handle<WorkerSense>> opponentUnits;
  std::vector<engine::Handle<WorkerSense>> environmentUnits;
  // Fallen fighters by character, the holder's lists that the village's report reads: hurt ones
  // and ones gone for good; a count at 0 leaves its row.
  using DeadCount = AutoBattler_Launch::AutoBattlerUnitListData;
  static inline auto& deadUnits = AutoBattler_Launch::autoBattlerDeadDatas;
  static inline auto& permanentDeadUnits = AutoBattler_Launch::autoBattlerPermanentDeadDatas;
  engine::Handle<WorkerSense> lastDeadUnit;

  bool IsSafeRound() const override { return isSafeRound; }
  // During the fight: a boss's fall takes its whole side down, and the fight ends once every
  // player unit or every opponent is down.
  void CheckBattleEnded(WorkerSense& lastDead, bool isBoss) override;
  // Nothing on the training ground.
  void AddDeadUnit(const AutoBattlerData& character, bool isAdd) override;
  void AddPermanentDeadUnit(const AutoBattlerData& character, bool isAdd) override;
  // What the fighters ask of the battle.
  const std::vector<engine::Handle<WorkerSense>>& PlayerUnits() const override { return playerUnits; }
  const std::vector<engine::Handle<WorkerSense>>& OpponentUnits() const override { return opponentUnits; }
  const std::vector<engine::Handle<WorkerSense>>& EnvironmentUnits() const override { return environmentUnits; }
  int BattleState() const override { return static_cast<int>(_currentState); }
  void SetGridSlotColor(engine::GameObject& grid, bool isDark) override;
  bool IsPositionAvailableToSpawn(glm::vec3 position) const override;
  engine::Component* FindOrAddFighter(engine::GameObject& unit) override;
  engine::Component* AddTerrain(engine::GameObject& unit) override;
  engine::GameObject* CreateSlotClaimer(const AutoBattlerData& character, glm::vec3 position, bool isPlayer) override;

  // ---- spawning ----
  // Spawns one fighter on a cell (or at a test position without one): a player's placement, a
  // line-up's unit, a summon or a reinforcement. Character None draws a random opponent. False
  // when refused: no cell, no record, a placement limit, or no body to dress.
  bool SpawnUnit(bool isPlayerSide, engine::GameObject* grid, AutoBattlerData::Character inputCharacter,
                 std::optional<glm::vec3> testSpawnPosition, bool isSummon);
  // One to three random opponents for the player's progress.
  void SpawnRandomOpponentByCurrentLevel();
  // One random opponent on the free cell of the half nearest to a random cell of it.
  void TestSpawnPlayerUnit();
  void TestSpawnOpponentUnit();
  // Placed player units: normal ones standing, special ones standing or fallen.
  int GetPlayerNormalUnitAmount() const;
  int GetPlayerSpecialUnitAmount() const;
  void PlacementBarUpdate(bool isAnimateNormalUnitLimitation, bool isAnimateSpecialUnitLimitation);
  // The player can place nothing more.
  bool IsAllUnitPlaced() const;
  // From the second stage of a match with a chest reward on, the survivors stay as they are.
  bool IsChangeUnitLocked() const;
  // The holder's count of the units the village lent, by character; nothing on the training
  // ground.
  static void AddUsedUnit(AutoBattlerData::Character character, bool isAdd);
  // Test hooks: every character at once on the x axis, a test cast of every player unit, and
  // every unit's bar with a full skill bar.
  void SpawnAllUnit();
  void TestChargeAttackAllUnit();
  void TestShowHUDAllUnit();
  // The toast of a full grid, kept as it is in every language.
  static constexpr const char* NO_MORE_SLOT = "No more slot..";
  static constexpr float SPAWN_POP_LENGTH = 0.15f;
  static constexpr float SPAWN_POP_SCALE = 1.2f;
  static constexpr float SPAWN_MOVE_SPEED = 2.0f;
  static constexpr float TEXT_POP_SCALE = 2.0f;
  static constexpr float SPAWN_ALL_UNIT_SPACING = 7.0f;

 private:
  // A won match's end card, then the village.
  void AnnounceWin();
  // The end card naming the victor.
  void ShowEndCard(bool isPlayerWin);
  std::string VictorWord(bool isPlayerWin) const;
  void LeaveAfter(float delay);
  static void Colour(const std::vector<engine::Handle<AutoBattlerSlot>>& slots, bool isLight, bool isHide);
  void SetState(State state);
  BattleLog* CurrentLog();
  // The effect pools' counts into this match's log.
  void NotePools();
  // A battle scene start counted before this match's row existed.
  static inline engine::RunValue<int> _pendingStartSeconds = -1;
  bool IsFree(const engine::GameObject* grid) const;
  // A line-up template's units for a side, each on the free cell nearest to its preset.
  void PlaceTemplate(const std::string& templateName, bool isPlayerSide);
  // A unit on the free cell of a half nearest to a random cell of that half.
  bool SpawnNearRandomCell(bool isPlayerSide, AutoBattlerData::Character character);

  std::vector<engine::Handle<engine::GameObject>> _unusedGrids;
  std::vector<engine::Handle<engine::GameObject>> _usedGrids;
  bool _isShowReportPanel = false;
  bool _isMatchLost = false;
  bool _isForceClear = false;
  bool _isStopBattle = false;
  bool _isBossDead = false;
  // The cinematic running for the round being ended, for the run's log.
  struct PendingEnding {
    std::uint64_t startFrame = 0;
    autobattler_data::Character lastDead = autobattler_data::Character::None;
    bool isKeptDark = false;
    bool isPlaying = false;
  } _ending;
  std::uint64_t _roundStartFrame = 0;
  // For the run's log: the saved workers this match removed and not put back, and the ones hurt
  // before it.
  std::vector<std::string> _removedWorkers;
  std::vector<std::string> _hurtAtStart;
  bool _isLeaving = false;
  std::int64_t _leavingSaveCount = 0;
  engine::RoutineHandle _preloadCoroutine;
  // This match's row of battleLogs; -1 before the scene has started.
  int _logIndex = -1;
};

}  // namespace thornveil
