/*
 * Carries out a loaded scenario: it checks the file against the design data, lays its node rows
 * over the game database, edits the save, has the world's scene loaded and then plays the file's
 * timed events there. Open makes an object that outlives scene loads; its Update waits for the
 * save, changes it and asks for the scene, and the zone-spawn event then sets off PlaceUnits. From
 * that point one clock, _time, drives hires, jobs, hits and moves. _units and _groups run index
 * for index with the scenario's own lists, so an entry is kept even where nothing usable was
 * built. The JSON summaries are static and reach the running player through current_.
 */
#include "game/scenes/Scenario_Player.hpp"

#include "game/data/Game_Settings.hpp"
#include "game/units/WorkerBuffCasterBuff.hpp"
#include "game/units/Worker_Hurt.hpp"

#include <algorithm>

#include "engine/anim/Animator.hpp"
#include "engine/assets/TemplateLibrary.hpp"
#include "engine/json/Json.hpp"
#include "engine/log/Log.hpp"
#include "game/autobattler/AutoBattlerButton.hpp"
#include "game/autobattler/AutoBattlerController.hpp"
#include "game/beasts/Beast.hpp"
#include "game/beasts/Beast_Data.hpp"
#include "game/beasts/BossController.hpp"
#include "game/buildings/Building_Built.hpp"
#include "game/buildings/Building_Inventory.hpp"
#include "game/data/Game_Database.hpp"
#include "game/foundation/BuildIndex.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/Debugger.hpp"
#include "game/foundation/Game_Clock.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/king/King.hpp"
#include "game/king/King_Spawn_From_Save.hpp"
#include "game/king/Request_Panel.hpp"
#include "game/museum/Dungeon.hpp"
#include "game/presentation/camera/Camera_Lerp_To_Target.hpp"
#include "game/presentation/camera/Camera_Lerp_Zoom.hpp"
#include "game/presentation/input/RapidTapFix.hpp"
#include "game/scenes/Battle_Field.hpp"
#include "game/scenes/Game_Scenes.hpp"
#include "game/scenes/World_Scene_Builder.hpp"
#include "game/units/Base_Object.hpp"
#include "game/units/Object_Animation.hpp"
#include "game/units/Object_Command.hpp"
#include "game/units/Object_Movement.hpp"
#include "game/units/Object_Plate.hpp"
#include "game/units/Unit_Templates.hpp"
#include "game/units/Work.hpp"
#include "game/units/Worker.hpp"
#include "game/units/Worker_Data.hpp"
#include "game/units/Worker_Group.hpp"
#include "game/units/Worker_Group_Work_Holder.hpp"
#include "game/world/Object_Resources.hpp"
#include "game/world/World_Controller.hpp"
#include "game/world/World_File.hpp"
#include "game/world/World_File_Loader.hpp"

namespace thornveil {

using engine::GameObject;

namespace {

// The result points at the database's own list, so a caller can add to it. A kind other than these
// four gives null, which ApplyNodeRows reports as a fault of the file.
std::vector<Object_Resources_Data>* RowsOfKind(Game_Database& db, const std::string& kind) {
  if (kind == "tree") return &db.treeDatas;
  if (kind == "bush") return &db.bushDatas;
  if (kind == "rock") return &db.rockDatas;
  if (kind == "marble") return &db.marbleDatas;
  return nullptr;
}

// The pointer goes into the vector and holds only until the vector grows, so callers look a row up
// again by uid rather than keep it. With duplicate uids the first row wins.
Object_Resources_Data* RowByUid(std::vector<Object_Resources_Data>& rows, const std::string& uid) {
  for (auto& r : rows)
    if (r.uid == uid) return &r;
  return nullptr;
}

// As with RowByUid, the pointer is good only until another table is added.
Resources_State_Data* StatesByUid(Game_Database& db, const std::string& uid) {
  for (auto& s : db.resources_State_Datas)
    if (s.uid == uid) return &s;
  return nullptr;
}

// Row 2 gives "$.nodeRows[2]", to which callers append the field at fault.
std::string RowPath(std::size_t i) { return "$.nodeRows[" + std::to_string(i) + "]"; }

// The state table a row with states of its own gets.
std::string OwnStatesUid(const std::string& rowUid) { return rowUid + "_STATES"; }

}  // namespace

// World numbers count from 0 while the scene names count from 1: 0 gives World1 and 2 gives
// World3. Any number outside 0 to 2 falls back to World1.
int Scenario_Player::SceneOfWorld(int world) {
  switch (world) {
    case 1:
      return static_cast<int>(BuildIndex::World2);
    case 2:
      return static_cast<int>(BuildIndex::World3);
    default:
      return static_cast<int>(BuildIndex::World1);
  }
}

// Works in two passes. The first builds every finished row in ready and may fail at any point with
// the database untouched; the second writes, and after it only the final linking can fail.
bool Scenario_Player::ApplyNodeRows(const Scenario& scenario, Game_Database& db, std::string& error) {
  const std::string file = scenario.file.string();
  auto fail = [&](const std::string& path, const std::string& what) {
    error = file + ": " + path + ": " + what;
    return false;
  };
  // Every row is read and checked before the first is written.
  struct Ready {
    // Kept as a pointer to the whole list, not to a row in it, because the second pass may grow
    // the list and move its rows.
    std::vector<Object_Resources_Data>* rows;
    Object_Resources_Data row;
  };
  // One entry per node row of the file, in file order; the second pass relies on that to find each
  // entry's states by the same index.
  std::vector<Ready> ready;
  for (std::size_t i = 0; i < scenario.nodeRows.size(); ++i) {
    const Scenario::Node_Row& r = scenario.nodeRows[i];
    std::vector<Object_Resources_Data>* rows = RowsOfKind(db, r.kind);
    if (!rows) return fail(RowPath(i) + ".kind", "no node rows of kind \"" + r.kind + "\"");
    // The row is first read on its own, because its uid has to be known before the row it goes
    // over can be chosen.
    Object_Resources_Data probe;
    // The inner path starts with its own "$", which is cut off before joining: "$.uid" in row 0 is
    // reported as "$.nodeRows[0].row.uid".
    if (auto read = engine::json::FromJson(r.row.text, probe); !read)
      return fail(RowPath(i) + ".row" + read.path.substr(1), read.message);
    const Object_Resources_Data* base = RowByUid(*rows, probe.uid);
    if (!base) {
      // A uid missing from its own kind's list may still belong to another kind. It is refused,
      // since one uid would then name two rows.
      if (db.GetObjectResourcesData(probe.uid))
        return fail(RowPath(i) + ".row.uid", "the uid \"" + probe.uid + "\" is a row of another kind");
      // A new uid borrows the kind's first row, so fields the file leaves out get working values.
      // If the kind has no rows at all, the defaults of the type are used.
      if (!rows->empty()) base = &rows->front();
    }
    Object_Resources_Data row = base ? *base : Object_Resources_Data{};
    // The second read goes over the copy, so only the fields named in the file change. Its result
    // needs no check because the same text was already read into probe.
    engine::json::FromJson(r.row.text, row);
    // The flag may have come along with the copied row, where it spoke for the base row's values
    // and not for the ones just read.
    row._isMaxDropCalculated = false;
    for (std::size_t k = 0; k < r.states.size(); ++k) {
      const Resource_State_Data& s = r.states[k];
      const std::string at = RowPath(i) + ".states[" + std::to_string(k) + "]";
      // An empty uid means no drop and passes; only a uid that is given has to exist.
      if (!s.dropResourceUID.empty() && !db.GetResourcesDrop(s.dropResourceUID))
        return fail(at + ".dropResourceUID", "no drop record with uid \"" + s.dropResourceUID + "\"");
      if (!s.additionalDrop01.empty() && !db.GetResourcesDrop(s.additionalDrop01))
        return fail(at + ".additionalDrop01", "no drop record with uid \"" + s.additionalDrop01 + "\"");
    }
    // The row's table reference matters only when the file gives no states; otherwise the second
    // pass replaces it with the row's own table.
    if (r.states.empty() && row.resources_State_Data.IsSet() && !StatesByUid(db, row.resources_State_Data.Uid()))
      return fail(RowPath(i) + ".row.resources_State_Data",
                  "no hit-state table with uid \"" + row.resources_State_Data.Uid() + "\"");
    ready.push_back({rows, std::move(row)});
  }
  // Each row was built from the database as it stood before any write. If the file lists one uid
  // twice, the later row therefore replaces the earlier one whole and does not add to it.
  for (std::size_t i = 0; i < ready.size(); ++i) {
    Object_Resources_Data& row = ready[i].row;
    const auto& states = scenario.nodeRows[i].states;
    if (!states.empty()) {
      // A row "oak" gets the table "oak_STATES". A table already under that uid is filled anew
      // instead of being added a second time.
      const std::string uid = OwnStatesUid(row.uid);
      Resources_State_Data* table = StatesByUid(db, uid);
      if (!table) {
        // Adding a table may move all the others, which is why the pointer is taken from the new
        // element and used only within this turn of the loop.
        table = &db.resources_State_Datas.emplace_back();
        table->uid = uid;
      }
      table->worker_Group_Type = Scenario::ClassesOfKind(scenario.nodeRows[i].kind);
      table->resource_State_Datas = states;
      // Only the uid is set here; the Link call at the end ties it to the table once nothing moves
      // any more.
      row.resources_State_Data = Data_Ref<Resources_State_Data>(uid);
    }
    // A known uid is overwritten in place and keeps its position in the list, while a new one goes
    // to the end.
    if (Object_Resources_Data* existing = RowByUid(*ready[i].rows, row.uid))
      *existing = std::move(row);
    else
      ready[i].rows->push_back(std::move(row));
  }
  // The rows moved and the state tables grew: every reference is found again by uid.
  return db.Link(file, error);
}

// Runs the checks on a database of its own, loaded from the file and dropped on return, so a
// running game's data is not touched. With no design data folder db stays null and the checks that
// need records are skipped; battle cells, dungeon ids and the world file are still checked. On a
// fault error is filled and the result is false.
bool Scenario_Player::CheckWithDesignData(const Scenario& scenario, int& world, std::string& error) {
  std::unique_ptr<Game_Database> db;
  const auto& folder = Scriptable_Object_Holder::designDataFolder.Get();
  if (!folder.empty()) {
    db = Game_Database::LoadFromFile(folder / "Game_Database.json", error);
    if (!db) return false;
    if (!ApplyNodeRows(scenario, *db, error)) return false;
    for (std::size_t i = 0; i < scenario.units.size(); ++i) {
      const std::string& plate = scenario.units[i].plate;
      // Looked up after the node rows went in, in the same state of the database the run will
      // have. An empty plate means the unit shows none.
      if (plate.empty() || db->GetResourcesDrop(plate)) continue;
      error = scenario.file.string() + ": $.units[" + std::to_string(i) + "].plate: no drop record with uid \"" +
              plate + "\"";
      return false;
    }
  }
  if (scenario.battle.IsSet()) {
    Battle_Field field;
    if (!Battle_Field::ReadFile(Battle_Field::DefaultPath(), field, error)) return false;
    for (const auto* side : {&scenario.battle.player, &scenario.battle.opponent}) {
      // The side is told by its address, so the two line-ups stay apart even when they hold the
      // same fighters.
      const bool isPlayer = side == &scenario.battle.player;
      const std::size_t cells = isPlayer ? field.playerCells.size() : field.opponentCells.size();
      for (std::size_t i = 0; i < side->size(); ++i) {
        const Scenario::Fighter& f = (*side)[i];
        const std::string at =
            scenario.file.string() + ": $.battle." + (isPlayer ? "player" : "opponent") + "[" + std::to_string(i) + "]";
        // The cast turns a negative cell into a huge number, so one comparison catches both ends.
        // With 12 cells, 0 to 11 pass while 12 and -1 fail.
        if (static_cast<std::size_t>(f.cell) >= cells) {
          error = at + ".cell: the " + (isPlayer ? "player's" : "opponent's") + " side has " + std::to_string(cells) +
                  " cells, from 0";
          return false;
        }
        if (db && !db->GetAutoBattlerData(f.character)) {
          error =
              at + ".character: no fighter record of \"" + std::string(engine::json::EnumToName(f.character)) + "\"";
          return false;
        }
      }
    }
  }
  // The loader is given the database with the scenario's rows already in it, or null when there is
  // no design data.
  World_File map;
  if (!World_File_Loader::Load(scenario.WorldPath(), db.get(), map, error)) return false;
  // Set as soon as the world file is read, so world may already be changed when a dungeon or site
  // check below fails.
  world = map.world;
  for (std::size_t i = 0; i < scenario.dungeons.size(); ++i) {
    const Scenario::Dungeon& d = scenario.dungeons[i];
    const std::string at = scenario.file.string() + ": $.dungeons[" + std::to_string(i) + "]";
    if (std::none_of(map.dungeons.begin(), map.dungeons.end(),
                     [&](const World_File::Dungeon& w) { return w.id == d.id; })) {
      error = at + ".id: no dungeon " + std::to_string(d.id) + " in " + scenario.WorldPath().string();
      return false;
    }
    // The test of db sits in the loop condition: without design data no floor is looked at.
    for (std::size_t f = 0; db && f < d.floors.size(); ++f)
      if (!db->GetArtifactData(d.floors[f])) {
        error = at + ".floors[" + std::to_string(f) + "]: no artifact record with uid \"" + d.floors[f] + "\"";
        return false;
      }
  }
  // A site's uid follows its row's kind, so it is checked where the rows are known.
  if (db)
    for (std::size_t i = 0; i < scenario.sites.size(); ++i) {
      const std::string& uid = scenario.sites[i].uid;
      // A site counts as found when its old uid matches or, if it has none, when the uid made from
      // its class, its row's building type and its position does. A site whose row is unknown
      // cannot match.
      const bool found = std::any_of(map.sites.begin(), map.sites.end(), [&](const World_File::Site& site) {
        const Object_Resources_Data* row = site.row.empty() ? nullptr : World_File_Loader::FindRow(*db, site.row);
        if (!row) return false;
        const std::string own =
            site.oldUid.empty()
                ? World_File_Loader::NodeUID(World_File_Loader::SiteClass(site.kind), row->buildingsType, site.position)
                : site.oldUid;
        return own == uid;
      });
      if (found) continue;
      error = scenario.file.string() + ": $.sites[" + std::to_string(i) + "].uid: no building site with uid \"" + uid +
              "\" in " + scenario.WorldPath().string();
      return false;
    }
  return true;
}

// Changes the row in place if the save has one and adds it otherwise, so a save that already went
// through the lesson does not end up with two rows of the same id.
void Scenario_Player::MarkTutorialDone(Save& save) {
  for (Tutorial_Inventory::Data& row : save.tutorial_Inventory.datas)
    if (row.id == 1) {
      row.progress = -1;
      row.isDone = true;
      return;
    }
  save.tutorial_Inventory.datas.push_back({1, -1, true});
}

// Has to run after the save holds data for this world, since without it nothing is written, and
// before the scene is loaded, so that the world starts from these records.
void Scenario_Player::ApplySites(Save& save) const {
  Save::Data* data = save.GetWorldData(world);
  if (!data || !scenario) return;
  for (const Scenario::Site& site : scenario->sites) {
    // A built site needs only its damage record; the pile fields below are for a site still under
    // construction.
    if (site.built) {
      // A site's damage is its construction: past every site's hit points it stands built.
      data->save_Damaged_Resources.StoreDamagedResources(site.uid, Building_Built::COMPLETION_DAMAGE, 0.0f, true);
      continue;
    }
    // The entry is added before it is fetched, because the pointer GetData returns is used
    // straight away.
    data->building_Inventory.AddData(site.uid);
    PileInventory& pile = data->building_Inventory.GetData(site.uid)->pileInventory;
    pile.pileType = PileInventory::PileType::Build;
    pile.deliveryAmount = site.delivered;
    pile.pileHit = static_cast<float>(site.hits);
  }
}

// Writes a record only for dungeons with rest left. One listed just for its floors keeps whatever
// the save says about it.
void Scenario_Player::ApplyDungeonRecords(Save& save) const {
  if (!scenario) return;
  for (const Scenario::Dungeon& d : scenario->dungeons) {
    // Written as a negated comparison, so zero, negative values and NaN are all passed over.
    if (!(d.cooldown > 0.0f)) continue;
    // Resting after its first floor: bought, cleared once, the rest running.
    Dungeon_Inventory::Data record;
    record.uid = World_Scene_Builder::DungeonUID(world, d.id);
    record.deadCount = 1;
    record.cooldown = d.cooldown;
    record.isBought = true;
    record.isCooldown = true;
    auto& rows = save.dungeon_Inventory.datas;
    // Any older record of this dungeon goes first, leaving exactly one afterwards. The uid holds
    // the world number too, so a dungeon with the same id in another world is not touched.
    rows.erase(std::remove_if(rows.begin(), rows.end(), [&](const auto& r) { return r.uid == record.uid; }),
               rows.end());
    rows.push_back(record);
  }
}

// Needs the world's dungeons to exist already, so PlaceUnits calls it once the zone has spawned.
void Scenario_Player::GiveDungeonsFloors() {
  Scriptable_Object_Holder* holder = DataHolder::Data();
  World_Controller* controller = World_Controller::Instance.Get();
  if (!scenario || !holder || !holder->GameDatabase || !controller) return;
  for (const Scenario::Dungeon& d : scenario->dungeons)
    for (const engine::Handle<Dungeon>& handle : controller->Dungeons()) {
      Dungeon* dungeon = handle.Get();
      if (!dungeon || dungeon->Id() != d.id) continue;
      // The floors are replaced, not added to. A dungeon the file lists only for its cooldown
      // therefore ends up with an empty list.
      dungeon->artifact_Datas.clear();
      for (const std::string& uid : d.floors)
        dungeon->artifact_Datas.push_back(holder->GameDatabase->GetArtifactData(uid));
    }
}

// The scenario must not be null, and world picks both the scene and the save data the run uses.
void Scenario_Player::Open(engine::Engine& engine, std::shared_ptr<const Scenario> scenario, int world) {
  BuildKeptObjects();
  // The rows go in before the holder starts, so everything that reads the database sees them.
  if (auto* holder = engine.FindObjectOfType<Scriptable_Object_Holder>(true);
      holder && !holder->GameDatabase && !Scriptable_Object_Holder::designDataFolder->empty() &&
      holder->LoadDesignData()) {
    // Reached only when the design data was loaded by the call just above; a holder that already
    // has a database is left as it is. A faulty row is logged and the run goes on without any of
    // the file's rows.
    std::string error;
    if (!ApplyNodeRows(*scenario, *holder->GameDatabase, error)) engine::Log::Error("scenario: " + error);
  }
  // Created inactive, so that the scenario, world and scene index are in place before the
  // component starts; SetActive at the end lets it run.
  GameObject* o = GameObject::Create("Scenario", nullptr, false);
  engine.DontDestroyOnLoad(o);
  auto* player = o->AddComponent<Scenario_Player>();
  player->scenario = std::move(scenario);
  player->world = world;
  player->sceneIndex = SceneOfWorld(world);
  o->SetActive(true);
}

void Scenario_Player::Start() {
  current_ = this;
  // The event may be raised more than once in a run, and _isPlaced lets only the first one place
  // units.
  _worldStarted = World_Controller::onZoneSpawnDone().Subscribe([this] {
    if (!_isPlaced) PlaceUnits();
  });
}

void Scenario_Player::OnDestroy() {
  // The handler captures this, so the subscription is dropped before the player goes away.
  _worldStarted = {};
  // Cleared only if it still points here, so that an old player's end does not wipe out a newer
  // one's entry.
  if (current_ == this) current_ = nullptr;
}

// Setting _isPlaced also starts the scenario's clock, since Update adds to _time only once it is
// true.
void Scenario_Player::PlaceUnits() {
  _isPlaced = true;
  if (!scenario) return;
  GiveDungeonsFloors();
  Debugger::SetGameSpeed(scenario->gameSpeed);
  // The groups first, so that each worker naming one joins it as it is placed.
  for (const Scenario::Group& g : scenario->groups) {
    // The object carries the group's name, which is what GiveDueJobs compares a job's group with.
    GameObject* o = GameObject::Create(g.name);
    auto* group = o->AddComponent<Worker_Group>();
    group->_work = o->AddComponent<Work>();
    group->_workerGroupWorkHolder = o->AddComponent<Worker_Group_Work_Holder>();
    group->dropLeft = g.dropBudget;
    _groups.emplace_back(group);
  }
  for (const Scenario::Unit& u : scenario->units) {
    Base_Object* unit = BuildUnit(u);
    Object_Movement* movement = unit ? unit->gameObject().GetComponent<Object_Movement>() : nullptr;
    // An entry is added even when there is no movement to hold. Skipping it would shift every
    // later unit onto its neighbour's moves and hits.
    _units.push_back({engine::Handle<Object_Movement>(movement), 0});
    auto* worker = dynamic_cast<Worker*>(unit);
    // The cast also gives null for a null unit, so bosses and standing figures drop out here
    // together with units that are not workers.
    if (!worker || u.group.empty()) continue;
    for (std::size_t i = 0; i < scenario->groups.size(); ++i)
      if (scenario->groups[i].name == u.group && _groups[i]) {
        Worker_Group* group = _groups[i].Get();
        // The tie is made from both sides: the worker holds a handle to the group, and the group
        // takes the worker into its list.
        worker->workerGroup = engine::Handle<Worker_Group>(group);
        worker->ObjectInventory()->ResetInventory(Worker::MAX_INVENTORY);
        group->AddWorkerToGroup(worker);
      }
  }
  // Orders are dealt out among a group's members, so every unit has to have joined first.
  OrderGroups();
  AimCamera();
}

void Scenario_Player::ApplyDueDamages() {
  if (!scenario) return;
  // The size changes only on the first call; after that the flags already set are kept.
  _damageDone.resize(scenario->damages.size(), false);
  for (std::size_t d = 0; d < scenario->damages.size(); ++d) {
    const Scenario::Damage& hit = scenario->damages[d];
    // Each hit is tested by itself, so unlike jobs the hits may stand in any order in the file.
    if (_damageDone[d] || hit.time > _time) continue;
    // Marked before a target is looked for, so a hit whose unit is gone is spent and not tried
    // again every frame.
    _damageDone[d] = true;
    for (std::size_t i = 0; i < _units.size() && i < scenario->units.size(); ++i) {
      // The name is matched against the file's entry and not the object's, and every placed worker
      // with that name takes the hit.
      if (scenario->units[i].name != hit.unit || !_units[i].movement) continue;
      auto* worker = _units[i].movement->gameObject().GetComponent<Worker>();
      if (Worker_Hurt* hurt = worker ? worker->WorkerHurt() : nullptr) hurt->TakeDamage(nullptr, hit.amount, 0.0f);
    }
  }
}

void Scenario_Player::HireWorkers() {
  // Set before the king is looked for, so hiring is tried once and the jobs are let through either
  // way.
  _isHired = true;
  King* king = King::Instance.Get();
  if (!king) return;
  for (const Scenario::Hire& h : scenario->hires)
    for (int i = 0; i < h.count; ++i) {
      Worker* w = king->AddWorker(h.classes, nullptr, false, false, nullptr, false, false, glm::vec3(0.0f), 0.0f, 0.0f,
                                  false, worker_group::SubClasses::None, false);
      Worker_Group* group = w ? w->WorkerGroup() : nullptr;
      // Each group is listed once, in the order the hires first reached it. If three hires land in
      // groups A, A and B, the list is A, B and a job's hiredGroup of 2 means B.
      if (group && std::none_of(_hiredGroups.begin(), _hiredGroups.end(),
                                [&](const engine::Handle<Worker_Group>& g) { return g.Raw() == group; }))
        _hiredGroups.emplace_back(group);
    }
}

// Jobs are given strictly in file order. With times 10 and 5 the second waits behind the first,
// and both go out once the clock reaches 10.
void Scenario_Player::GiveDueJobs() {
  engine::Engine* engine = engine::Engine::CurrentOrNull();
  King* king = King::Instance.Get();
  // Nothing is given before the hires are done, as a job may name a group that only they fill.
  if (!engine || !king || !_isHired) return;
  auto fail = [&](const std::string& path, const std::string& what) {
    orderError = scenario->file.string() + ": " + path + ": " + what;
    engine::Log::Error("scenario: " + orderError.Get());
    engine->RequestQuit();
    // Moves past the last job, so that no later frame gives an order while the engine is closing
    // down. Each caller returns right after, before the loop can step the index again.
    _nextJob = scenario->jobs.size();
  };
  for (; _nextJob < scenario->jobs.size() && scenario->jobs[_nextJob].time <= _time; ++_nextJob) {
    const Scenario::Job& job = scenario->jobs[_nextJob];
    const std::string at = "$.jobs[" + std::to_string(_nextJob) + "]";
    Worker_Group* group = nullptr;
    if (job.hiredGroup > 0) {
      const auto n = static_cast<std::size_t>(job.hiredGroup);
      // hiredGroup counts from 1 and the list from 0. A number past the end leaves group null and
      // ends in the error below.
      if (n <= _hiredGroups.size()) group = _hiredGroups[n - 1].Get();
      if (!group)
        return fail(at + ".hiredGroup", "the hires filled " + std::to_string(_hiredGroups.size()) + " groups, not " +
                                            std::to_string(job.hiredGroup));
    } else {
      for (const auto& h : king->WorkerGroups())
        if (h && h->gameObject().Name() == job.group) group = h.Get();
      if (!group) return fail(at + ".group", "no group named \"" + job.group + "\" in the king's registry");
    }
    // Beasts are read only when the job names no resources.
    if (!job.resources.empty()) {
      const auto nodes = engine->FindObjectsOfType<Object_Resources>(false);
      std::vector<Object_Resources*> targets;
      for (std::size_t j = 0; j < job.resources.size(); ++j) {
        // All uids are resolved before the order is raised, so one wrong uid means no order at all
        // and never a part of one.
        auto it =
            std::find_if(nodes.begin(), nodes.end(), [&](Object_Resources* n) { return n->UID() == job.resources[j]; });
        if (it == nodes.end())
          return fail(at + ".resources[" + std::to_string(j) + "]",
                      "no node with uid \"" + job.resources[j] + "\" on the map");
        targets.push_back(*it);
      }
      Request_Panel::onOrderOnResources.Raise(group, targets, false, false, -1, -1, false, false, {}, job.eta, false);
    } else {
      const auto beasts = engine->FindObjectsOfType<Beast>(false);
      std::vector<Fight_Target*> targets;
      for (std::size_t j = 0; j < job.beasts.size(); ++j) {
        auto it = std::find_if(beasts.begin(), beasts.end(), [&](Beast* b) {
          // A beast answers to its own uid or to its record's. Where several share a record, the
          // first one found is taken.
          return b->UID() == job.beasts[j] || (b->beast_Data && b->beast_Data->uid == job.beasts[j]);
        });
        if (it == beasts.end())
          return fail(at + ".beasts[" + std::to_string(j) + "]",
                      "no beast with uid \"" + job.beasts[j] + "\" on the map");
        targets.push_back(*it);
      }
      Request_Panel::onOrderOnBeasts.Raise(group, targets, job.eta);
    }
  }
}

// Returns without setting _isBattleLaunched while there is no button or taps are blocked, and
// Update calls it again the next frame.
void Scenario_Player::LaunchBattle() {
  engine::Engine* engine = engine::Engine::CurrentOrNull();
  if (!engine) return;
  const auto buttons = engine->FindObjectsOfType<AutoBattlerButton>(true);
  // A tap in the short block after another is dropped: the button is tapped once it is over.
  if (buttons.empty() || RapidTapFix::IsTapBlockingNow()) return;
  _isBattleLaunched = true;
  const auto fixed = [](const std::vector<Scenario::Fighter>& side) {
    std::vector<AutoBattlerController::FixedUnit> units;
    for (const Scenario::Fighter& f : side) units.push_back({f.character, f.cell});
    return units;
  };
  // Both line-ups go into the controller's static fields ahead of the tap, so they are there when
  // the tap starts the match.
  AutoBattlerController::fixedPlayerLineUp = fixed(scenario->battle.player);
  AutoBattlerController::fixedOpponentLineUp = fixed(scenario->battle.opponent);
  // The training ground's button is hidden in the village; shown, it is tapped as a player would.
  AutoBattlerButton* button = buttons.front();
  button->gameObject().SetActive(true);
  button->OnButtonTap();
}

// Runs once, at placement. A uid with no node on the map ends the whole run, and the groups after
// it get no orders.
void Scenario_Player::OrderGroups() {
  engine::Engine* engine = engine::Engine::CurrentOrNull();
  if (!engine) return;
  const auto nodes = engine->FindObjectsOfType<Object_Resources>(false);
  for (std::size_t i = 0; i < scenario->groups.size(); ++i) {
    Worker_Group* group = _groups[i].Get();
    const Scenario::Group& g = scenario->groups[i];
    if (!group) continue;
    std::size_t next = 0;
    for (std::size_t j = 0; j < g.order.size(); ++j) {
      auto it = std::find_if(nodes.begin(), nodes.end(), [&](Object_Resources* n) { return n->UID() == g.order[j]; });
      if (it == nodes.end()) {
        orderError = scenario->file.string() + ": $.groups[" + std::to_string(i) + "].order[" + std::to_string(j) +
                     "]: no node with uid \"" + g.order[j] + "\" on the map";
        engine::Log::Error("scenario: " + orderError.Get());
        engine->RequestQuit();
        return;
      }
      const auto& members = group->Workers();
      if (members.empty()) continue;
      // The nodes are dealt out in turn: with 2 workers and 5 nodes, the first worker gets nodes
      // 0, 2 and 4 and the second 1 and 3. The count moves on even when a handle turns out empty,
      // so that node is left without a worker.
      Worker* worker = members[next++ % members.size()].Get();
      if (!worker) continue;
      group->_work->_workData.isJobDone = false;
      // The callback runs later, when the worker has finished, so it holds handles instead of raw
      // pointers and does nothing if the group is gone by then.
      engine::Handle<Worker_Group> gh(group);
      engine::Handle<Worker> wh(worker);
      worker->ObjectCommand()->OrderToAction(
          *it,
          [gh, wh] {
            if (gh) gh->IsJobDone(wh.Get(), false, false, false);
          },
          false);
    }
  }
}

// Lists only workers that are in a group, so the entries need not line up with the file's units.
// With no player running the result is an empty array.
std::string Scenario_Player::WorkersJson() {
  std::string out;
  engine::json::Writer w(out);
  w.BeginArray();
  if (Scenario_Player* player = current_)
    for (const Placed& p : player->_units) {
      Object_Movement* movement = p.movement.Get();
      auto* worker = movement ? movement->gameObject().GetComponent<Worker>() : nullptr;
      if (!worker || !worker->DynamicWorkerGroup()) continue;
      w.BeginObject();
      w.Key("name");
      w.String(worker->gameObject().Name());
      w.Key("class");
      w.String(std::string(engine::json::EnumToName(worker->Classes())));
      w.Key("state");
      w.Int(static_cast<int>(worker->ObjectState()->CurrentState()));
      w.Key("carried");
      w.Int(worker->ObjectInventory()->currentResources);
      w.Key("claimedPiles");
      w.Int(static_cast<int>(worker->PickupDatas().size()));
      w.Key("dropLeft");
      w.Int(worker->DynamicWorkerGroup()->dropLeft);
      w.EndObject();
    }
  w.EndArray();
  return out;
}

// Returns null when a boss was handed to the director, when the template is missing and when the
// figure cannot walk. In those cases the unit gets no buffs, moves, hits or group, though
// something may still stand in the world.
Base_Object* Scenario_Player::BuildUnit(const Scenario::Unit& u) {
  // Only the two short names are translated; anything else is already an asset key.
  const std::string key = u.unitTemplate == Scenario::PLAIN_WORKER    ? Unit_Templates::WORKER_TEMPLATE
                          : u.unitTemplate == Scenario::PLAIN_VISITOR ? Unit_Templates::VISITOR_TEMPLATE
                                                                      : u.unitTemplate;
  // A boss's body comes from the boss director, as in play: with its saved record, so its hit
  // points, bubble and aura work; a bare copy of the template would have none of them.
  if (BossController* director = BossController::Instance.Get()) {
    Scriptable_Object_Holder* data = DataHolder::Data();
    if (const Game_Database* db = data ? data->GameDatabase.get() : nullptr)
      for (const Beast_Data& row : db->beast_Data)
        if (row.IsBoss() && row.beastTemplateAA.runtimeKey == key) {
          director->SpawnAt(u.position, row.uid);
          engine::Log::Info("scenario: boss " + row.uid + " placed by the boss director");
          return nullptr;
        }
  }
  engine::Template t{key, nullptr};
  // Instantiated inactive, so all the set-up below is done before the unit's components start.
  GameObject* o = engine::TemplateLibrary::Instantiate(&t, nullptr, false);
  if (!o) {
    engine::Log::Error("scenario: no unit template " + key);
    return nullptr;
  }
  // Both parts are needed for a unit that can take moves; if either is missing the object is only
  // named, put in place and shown.
  auto* unit = o->GetComponent<Base_Object>();
  auto* movement = o->GetComponent<Object_Movement>();
  if (!unit || !movement) {
    // A figure that cannot walk yet (a beast's or a boss's stand-in) is placed as it is, idling.
    o->SetName(u.name.empty() ? u.unitTemplate : u.name);
    o->transform().SetPosition(u.position);
    o->SetActive(true);
    auto* animator = o->GetComponent<engine::Animator>();
    auto graph = animator ? animator->Graph() : nullptr;
    // The state is looked up first, because not every template's graph has an "Idle" to play.
    if (graph && graph->FindState("Idle")) animator->Play("Idle");
    engine::Log::Info("scenario: template " + key + " builds no walking unit; placed standing");
    return nullptr;
  }
  o->SetName(u.name.empty() ? u.unitTemplate : u.name);
  o->transform().SetPosition(u.position);

  Scriptable_Object_Holder* holder = DataHolder::Data();
  // May be null, without a database or without a record for this class and subclass. The worker is
  // still initialized then, but the state machine step further down is left out.
  const Worker_Data* classData =
      holder && holder->GameDatabase ? holder->GameDatabase->GetWorkerByType(u.classes, u.subClasses) : nullptr;
  if (auto* worker = dynamic_cast<Worker*>(unit)) {
    // A worker with no saved record keeps its tier on its own one.
    worker->SaveData()->isAdvanced = u.tier == 1;
    // Tier 1 sets only the advanced flag, tier 2 only the hero flag and tier 0 neither. Both are
    // written ahead of Initialize, which thus runs with the tier in place.
    worker->SaveData()->isHero = u.tier == 2;
    worker->Initialize(classData, u.classes, u.moveSpeed, nullptr, u.subClasses, 0.0f, nullptr);
    // Added before Setup, so that the buff is already in the inventory when it is bound to the
    // worker.
    if (u.casterBuff > 0.0f)
      worker->SaveData()->workerBuffsInventory.Add(WorkerBuffsInventory::BuffType::BuffCasterSpeed, u.casterBuff);
    worker->SaveData()->workerBuffsInventory.Setup(worker);
    if (Worker_Hurt* hurt = worker->WorkerHurt()) hurt->Initialize(worker);
    const GameSettingData* tuning = holder && holder->GameSetting ? &holder->GameSetting->gameSettingData : nullptr;
    if (auto* look = o->GetComponent<WorkerBuffCasterBuff>()) look->Initialize(tuning);
  }
  // The class's state machine for the tier, where neither the template nor the worker's set-up
  // gave the animator one, so the key follows what the unit does.
  if (Object_Animation* animation = o->GetComponent<Object_Animation>();
      animation && animation->animator && !animation->animator->runtimeAnimatorController && classData) {
    // Starts from the plain controller and changes it only where the tier has a key of its own. A
    // hero without one uses the plain controller, not the advanced one.
    const engine::AssetReference* controller = &classData->animatorControllerAA;
    if (u.tier == 1 && !classData->animatorControllerAdvancedAA.runtimeKey.empty())
      controller = &classData->animatorControllerAdvancedAA;
    if (u.tier == 2 && !classData->animatorControllerHeroAA.runtimeKey.empty())
      controller = &classData->animatorControllerHeroAA;
    if (!controller->runtimeKey.empty())
      animation->Setup(
          std::make_shared<engine::AnimatorController>(engine::AnimatorController{controller->runtimeKey}));
  }
  // A beast's body takes the record of its kind, found by its template.
  if (auto* beast = dynamic_cast<Beast*>(unit); beast && !beast->beast_Data && holder && holder->GameDatabase)
    for (const Beast_Data& record : holder->GameDatabase->beast_Data)
      if (record.beastTemplateAA.runtimeKey == key) {
        // Points into the database's own list, so the record is shared, and that list must not
        // grow or move while the beast is alive.
        beast->beast_Data = &record;
        break;
      }
  movement->moveSpeed = u.moveSpeed;
  movement->isUsingNextZoneCheck = true;
  if (!u.plate.empty()) {
    // A uid with no drop record or a unit with no plate part gives a warning, and the unit is
    // placed all the same.
    const Resources_Drop_Data* drop =
        holder && holder->GameDatabase ? holder->GameDatabase->GetResourcesDrop(u.plate) : nullptr;
    if (Object_Plate* plate = o->GetComponent<Object_Plate>(); plate && drop) {
      plate->isNotTurnOffOnStart = true;  // shown before the unit starts
      plate->TurnOn(nullptr, glm::vec3(1.0f), 0.0f, 0.0f);
      plate->Parse(drop);
    } else {
      engine::Log::Warning("scenario: " + o->Name() + " shows no plate of " + u.plate);
    }
  }
  o->SetActive(true);

  // The buffs go on after SetActive, unlike the caster buff, which belongs to the worker's record
  // and is set before Initialize.
  for (const Scenario::Buff& b : u.buffs) {
    Object_Buff::BuffData data;
    data.buffType = Object_Buff::BuffType::System;
    data.movementSpeedBuff = b.movementSpeedBuff;
    data.attackSpeedBuff = b.attackSpeedBuff;
    data.damageBuff = b.damageBuff;
    data.timer = b.timer;
    data.isStun = b.isStun;
    data.isRemoveWhenMoved = b.isRemoveWhenMoved;
    unit->ObjectBuff()->AddBuff(data, true, false);
  }
  return unit;
}

void Scenario_Player::AimCamera() {
  // The zoom decides for both: when it is 0, the at position is ignored too and the camera stays
  // with the game.
  if (!scenario || !(scenario->camera.zoom > 0.0f)) return;
  if (Camera_Lerp_To_Target* glide = Camera_Lerp_To_Target::Instance.Get())
    glide->LerpTo(scenario->camera.at, 0.0f, {}, true);
  if (Camera_Lerp_Zoom* zoom = Camera_Lerp_Zoom::Instance.Get()) zoom->Zoom(scenario->camera.zoom, 0.0f, 0.0f, true);
}

// Goes through stages: wait for the save, prepare it and ask for the scene, wait for the units to
// be placed, then run the timed events each frame.
void Scenario_Player::Update() {
  if (!scenario) return;
  if (!_isSceneLoading) {
    // The world scene loads once the holder has its save, as the loading scene would wait.
    Scriptable_Object_Holder* holder = DataHolder::Data();
    if (!holder || !SaveStatic::Save() || Scriptable_Object_Holder::isSaveLoading) return;
    // Set before the work, so the save is edited and the scene requested only once.
    _isSceneLoading = true;
    // The save plays on the scenario's world, as a portal would have left it.
    Save& save = holder->Save();
    // A scenario plays its own units only: the miner's unlock brings it no free miner.
    save.isFreeMinerGet = true;
    if (scenario->tutorialDone) MarkTutorialDone(save);
    // A save from another world is switched over. World data is made only where the save has none,
    // so progress it already holds there is kept.
    if (save.currentWorld != world) {
      save.currentWorld = world;
      if (!save.GetWorldData(world))
        save.InitializeWorldData(
            world, holder->GameDatabase ? holder->GameDatabase->StaminaList().freeStaminaRequestPerUser : 0);
      holder->LoadWorldSprite();
    }
    // Comes after the switch above, which makes sure there is world data to write into.
    ApplySites(save);
    ApplyDungeonRecords(save);
    engine::Engine::Current().LoadSceneAsync(sceneIndex);
    return;
  }
  if (!_isPlaced) return;
  // Starts at 0 with the placing of the units and counts game time, so the file's times follow the
  // game clock and not the wall clock.
  _time += Game_Clock::Delta();
  // The hires wait for the village's restore from the save, which would list them a second time.
  if (!_isHired && !King_Spawn_From_Save::isSpawningFromSave) HireWorkers();
  if (!_isBattleLaunched && scenario->battle.IsSet() && !King_Spawn_From_Save::isSpawningFromSave) LaunchBattle();
  // Follows the hiring, so a job due at time 0 can find its hired group within the same frame.
  GiveDueJobs();
  ApplyDueDamages();
  for (std::size_t i = 0; i < _units.size() && i < scenario->units.size(); ++i) {
    Placed& p = _units[i];
    const auto& moves = scenario->units[i].moves;
    Object_Movement* movement = p.movement.Get();
    // The next move waits for its time and for the one before it to end.
    while (movement && p.nextMove < moves.size() && moves[p.nextMove].time <= _time && !movement->IsMoving()) {
      // A late move is put off, not dropped: with moves at 0 and 5 and the first walk lasting 8
      // seconds, the second starts at 8. If a move ends at once, the loop gives the next due one
      // in the same frame.
      const Scenario::Move& m = moves[p.nextMove++];
      movement->Move(m.target, nullptr, m.stopDistance, movement->gameObject().GetComponent<Worker>());
    }
  }
}

// Reports the units that can walk and still exist. Bosses and standing figures have no movement
// entry and do not appear.
std::string Scenario_Player::SummaryJson() {
  std::string out;
  engine::json::Writer w(out);
  w.BeginArray();
  if (Scenario_Player* player = current_) {
    for (const Placed& p : player->_units) {
      Object_Movement* m = p.movement.Get();
      if (!m) continue;
      const glm::vec3 at = m->transform().Position();
      auto* unit = m->gameObject().GetComponent<Base_Object>();
      const auto* animation = m->gameObject().GetComponent<Object_Animation>();
      w.BeginObject();
      w.Key("name");
      w.String(m->gameObject().Name());
      w.Key("position");
      w.BeginObject();
      w.Key("x");
      w.Double(at.x);
      w.Key("y");
      w.Double(at.y);
      w.Key("z");
      w.Double(at.z);
      w.EndObject();
      w.Key("state");
      // 0 stands in when the unit has no state, and the key below is -1 when it has no animation
      // part.
      w.Int(unit && unit->ObjectState() ? static_cast<int>(unit->ObjectState()->CurrentState()) : 0);
      w.Key("key");
      w.Int(animation ? animation->Key() : -1);
      w.Key("moving");
      w.Bool(m->IsMoving() || m->IsCutsceneWalking());
      // Slowed by a boss's aura it stands in.
      w.Key("bossDebuffed");
      w.Bool(m->IsBossDebuffed());
      w.EndObject();
    }
  }
  w.EndArray();
  return out;
}

// Reports the nodes on the map that use one of the rows the scenario gives; without node rows, or
// before a player is running, the array is empty.
std::string Scenario_Player::NodesSummaryJson() {
  std::string out;
  engine::json::Writer w(out);
  w.BeginArray();
  Scenario_Player* player = current_;
  engine::Engine* engine = engine::Engine::CurrentOrNull();
  if (player && player->scenario && engine && !player->scenario->nodeRows.empty()) {
    std::vector<std::string> uids;
    for (const Scenario::Node_Row& r : player->scenario->nodeRows) {
      // The row's text is read again just for its uid, because the scenario keeps rows as JSON and
      // not as records.
      Object_Resources_Data row;
      if (engine::json::FromJson(r.row.text, row)) uids.push_back(row.uid);
    }
    for (Object_Resources* node : engine->FindObjectsOfType<Object_Resources>(true)) {
      const Object_Resources_Data* row = node->ObjectResourceData();
      // Nodes on their way out are left out, so one that is being replaced is not reported
      // alongside its successor.
      if (!row || node->IsDestroyPending() || std::find(uids.begin(), uids.end(), row->uid) == uids.end()) continue;
      w.BeginObject();
      w.Key("uid");
      // This is the node's own uid, and "row" below is the uid of its data row; several nodes may
      // share a row, and each gets its own entry.
      w.String(node->UID());
      w.Key("row");
      w.String(row->uid);
      w.Key("state");
      w.Int(node->State());
      w.Key("maxState");
      w.Int(node->MaxState());
      w.Key("damage");
      w.Double(node->Damage());
      w.Key("maxHp");
      w.Double(node->MaxHp());
      w.Key("dead");
      w.Bool(node->IsDead());
      w.EndObject();
    }
  }
  w.EndArray();
  return out;
}

}  // namespace thornveil
