#pragma once
// Plays a scenario: the run starts on the objects kept for the whole run, puts the scenario's node
// rows into the design data before anything reads them, loads the world scene straight away, and
// once the world has started places the units, sets the game speed and the camera and gives each
// unit its moves when their time comes.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/RunValue.hpp"
#include "game/scenes/Scenario.hpp"

namespace thornveil {

class Base_Object;
class Save;
class Game_Database;
class Object_Movement;
class Worker_Group;

class Scenario_Player : public engine::Component {
 public:
  // Checks what the file names against the design data in Scriptable_Object_Holder's folder (the
  // node rows, the world file); world is the world file's index. Errors name the file at fault
  // and the JSON path.
  static bool CheckWithDesignData(const Scenario& scenario, int& world, std::string& error);
  // Writes the node rows into the database and links it again; error names the scenario file
  // and the row's JSON path. The database is unchanged unless every row applies.
  static bool ApplyNodeRows(const Scenario& scenario, Game_Database& database, std::string& error);
  // Opens the run on the scenario in place of the first scene.
  static void Open(engine::Engine& engine, std::shared_ptr<const Scenario> scenario, int world);
  // The world scene a world file's index plays in.
  static int SceneOfWorld(int world);
  // The placed units: name, position, state, animation key and whether each is moving.
  static std::string SummaryJson();
  // The workers in the file's groups: name, class, state, units carried, piles claimed and the
  // group's drops left.
  static std::string WorkersJson();
  // Set when a group's order names no node on the map; the run then quits and exits 2.
  static inline engine::RunValue<std::string> orderError;
  // The nodes that stand on the file's own rows: uid, row, drop steps done, damage, death.
  static std::string NodesSummaryJson();

  std::shared_ptr<const Scenario> scenario;
  int world = 0;  // the world file's
  int sceneIndex = 0;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  struct Placed {
    engine::Handle<Object_Movement> movement;
    std::size_t nextMove = 0;
  };
  // The file's sites go into the save before the world scene reads it: built, or with their
  // construction piles' counts, as a save closed there would hold them.
  void ApplySites(Save& save) const;
  // The file's resting dungeons go into the save the same way; the floors of its dungeons are
  // given once the world has built them.
  void ApplyDungeonRecords(Save& save) const;
  void GiveDungeonsFloors();
  // Marks the first lesson (hiring, then ordering) as learnt in the save.
  static void MarkTutorialDone(Save& save);
  void PlaceUnits();
  void OrderGroups();
  // The file's hires go through the king, and each job, once its time comes, through the order
  // the request panel hands him; a job naming no group or target of the map ends the run.
  void HireWorkers();
  void GiveDueJobs();
  // The file's hits whose time has come land on their units, each once.
  void ApplyDueDamages();
  Base_Object* BuildUnit(const Scenario::Unit& unit);
  // The file's battle: its line-ups fixed for the match, launched by the training ground's button.
  void LaunchBattle();
  void AimCamera();

  std::vector<Placed> _units;
  std::vector<engine::Handle<Worker_Group>> _groups;
  float _time = 0.0f;
  std::size_t _nextJob = 0;
  std::vector<bool> _damageDone;
  bool _isHired = false;
  // The groups the file's hires filled, in the order they were first joined.
  std::vector<engine::Handle<Worker_Group>> _hiredGroups;
  bool _isSceneLoading = false;
  bool _isPlaced = false;
  bool _isBattleLaunched = false;
  engine::Subscription _worldStarted;

  static inline Scenario_Player* current_ = nullptr;  // the one playing, cleared when it goes
};

}  // namespace thornveil
