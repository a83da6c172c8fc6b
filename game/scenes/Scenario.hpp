#pragma once
// A scenario file: a world, the save to start it from, node data rows of its own, the units placed
// on it with their buffs and timed moves, the game speed and where the camera looks. The runner
// plays one to watch units walk without orders. tests/app/fixtures/scenarios/README.md describes
// the format.
// thornveil:record
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/json/Json.hpp"
#include "game/autobattler/AutoBattlerData_Types.hpp"
#include "game/data/Resource_State_Data.hpp"
#include "game/units/Worker_Group_Types.hpp"

namespace thornveil {

class Scenario {
 public:
  // The two plain units, by their short names; any other template is an asset key.
  static constexpr const char* PLAIN_WORKER = "worker";
  static constexpr const char* PLAIN_VISITOR = "visitor";
  static constexpr int MAX_TIER = 2;  // 0 plain, 1 advanced, 2 hero
  // The most workers a scenario may bring, hired and placed together: each is a unit in the scene.
  static constexpr int MAX_WORKERS = 500;

  // A JSON object kept as its text, read later over a record the file cannot see yet.
  struct Json_Object {
    std::string text = "{}";
    void ReadJson(const engine::json::Element& e, engine::json::ReadContext& ctx) {
      if (!e.is_object()) return ctx.Fail("expected an object");
      text = simdjson::minify(e);
    }
    void WriteJson(engine::json::Writer& w) const { w.Raw(text); }
  };

  struct Move {
    glm::vec3 target{0.0f};
    float stopDistance = 0.1f;
    float time = 0.0f;  // game seconds after the units are placed
    template <class V>
    void Fields(V& v) {
      v.Field("target", target).Field("stopDistance", stopDistance).Field("time", time);
    }
  };
  // An effect of the system's kind, each one a record of its own.
  struct Buff {
    float movementSpeedBuff = 0.0f;
    float attackSpeedBuff = 0.0f;
    float damageBuff = 0.0f;
    float timer = 0.0f;
    bool isStun = false;
    bool isRemoveWhenMoved = false;
    template <class V>
    void Fields(V& v) {
      v.Field("movementSpeedBuff", movementSpeedBuff).Field("attackSpeedBuff", attackSpeedBuff);
      v.Field("damageBuff", damageBuff).Field("timer", timer).Field("isStun", isStun);
      v.Field("isRemoveWhenMoved", isRemoveWhenMoved);
    }
  };
  struct Unit {
    std::string name;
    std::string unitTemplate = PLAIN_WORKER;
    worker_group::Classes classes = worker_group::Classes::Miner;
    worker_group::SubClasses subClasses = worker_group::SubClasses::None;
    int tier = 0;
    glm::vec3 position{0.0f};
    float moveSpeed = 2.0f;
    // A drop uid whose icon the unit shows on its plate from the start; empty for none.
    std::string plate;
    std::vector<Buff> buffs;
    std::vector<Move> moves;
    // The name of the group in groups the worker joins; empty for none.
    std::string group;
    // Seconds of a buff caster's speed buff on the worker's record from the start; 0 for none.
    float casterBuff = 0.0f;
    template <class V>
    void Fields(V& v) {
      v.Field("name", name).Field("template", unitTemplate).Named("class", classes).Named("subClass", subClasses);
      v.Field("tier", tier).Field("position", position).Field("moveSpeed", moveSpeed).Field("plate", plate);
      v.Field("buffs", buffs).Field("moves", moves).Field("group", group).Field("casterBuff", casterBuff);
    }
  };
  // A worker group: its drop budget (the piles its job may make) and the nodes, by uid, its
  // workers are ordered onto once placed, one worker a node in turn.
  struct Group {
    std::string name;
    int dropBudget = 0;
    std::vector<std::string> order;
    template <class V>
    void Fields(V& v) {
      v.Field("name", name).Field("dropBudget", dropBudget).Field("order", order);
    }
  };
  // Workers the king hires once the world has started, in file order: each joins a group of its
  // class with room, or opens the next one.
  struct Hire {
    worker_group::Classes classes = worker_group::Classes::Woodcutter;
    int count = 1;
    template <class V>
    void Fields(V& v) {
      v.Named("class", classes).Field("count", count);
    }
  };
  // An accepted order handed to the king for one of his groups, by name or as the n-th group
  // (from 1) the file's hires filled: nodes by uid (a hunter group's beasts by uid), at a game
  // time after the units are placed.
  struct Job {
    std::string group;
    int hiredGroup = 0;
    std::vector<std::string> resources;
    std::vector<std::string> beasts;
    float eta = 0.0f;
    float time = 0.0f;
    template <class V>
    void Fields(V& v) {
      v.Field("group", group)
          .Field("hiredGroup", hiredGroup)
          .Field("resources", resources)
          .Field("beasts", beasts)
          .Field("eta", eta);
      v.Field("time", time);
    }
  };
  // A hit on a placed worker, as a beast with no record would land it: the amount off its hit
  // points at a game time after the units are placed (enough of them knock it out).
  struct Damage {
    std::string unit;
    float amount = 0.0f;
    float time = 0.0f;
    template <class V>
    void Fields(V& v) {
      v.Field("unit", unit).Field("amount", amount).Field("time", time);
    }
  };
  // A data row of a resource node: the fields given go over the database's row of that uid, or
  // over the kind's first row for a new uid. With states the row gets a hit-state table of its own.
  struct Node_Row {
    std::string kind;  // "tree", "bush", "rock" or "marble"
    Json_Object row;
    std::vector<Resource_State_Data> states;
    template <class V>
    void Fields(V& v) {
      v.Field("kind", kind).Field("row", row).Field("states", states);
    }
  };
  // A building site of the world file as the save holds it when the run starts: standing built,
  // or with its construction pile part delivered and hit, as a game closed mid-work leaves it.
  struct Site {
    std::string uid;  // "RES_Builder_14_0_-8"
    bool built = false;
    int delivered = 0;  // whole units on the pile
    int hits = 0;       // below the hits that complete it
    template <class V>
    void Fields(V& v) {
      v.Field("uid", uid).Field("built", built).Field("delivered", delivered).Field("hits", hits);
    }
  };
  // A dungeon of the world file (by its number) given its floors, artifact uids in order, and,
  // with seconds of rest left, resting after its first floor, as the save holds it when the run
  // starts: the world files give their dungeons no floors yet.
  struct Dungeon {
    int id = 0;
    std::vector<std::string> floors;
    float cooldown = 0.0f;
    template <class V>
    void Fields(V& v) {
      v.Field("id", id).Field("floors", floors).Field("cooldown", cooldown);
    }
  };
  // Where the camera looks once the world has started; a zoom of 0 leaves it to the game.
  struct Camera {
    glm::vec3 at{0.0f};
    float zoom = 0.0f;
    template <class V>
    void Fields(V& v) {
      v.Field("at", at).Field("zoom", zoom);
    }
  };

  // A fighter of the file's battle on a cell, by its index among its side's cells of the
  // battlefield file.
  struct Fighter {
    autobattler_data::Character character = autobattler_data::Character::None;
    int cell = 0;
    template <class V>
    void Fields(V& v) {
      v.Named("character", character).Field("cell", cell);
    }
  };
  // A practice match launched once the world has started, both line-ups fixed by the file.
  struct Battle {
    std::vector<Fighter> player;
    std::vector<Fighter> opponent;
    bool IsSet() const { return !player.empty() || !opponent.empty(); }
    template <class V>
    void Fields(V& v) {
      v.Field("player", player).Field("opponent", opponent);
    }
  };

  // A world file: in assets/worlds/ by its name, or a path (relative to the scenario file).
  std::string world;
  // A save folder to start from (its files are copied into the run's data folder); may be empty.
  std::string save;
  float gameSpeed = 1.0f;
  Camera camera;
  // The village is past its first hire-and-order lesson, so no lesson hint takes the camera.
  bool tutorialDone = false;
  std::vector<Node_Row> nodeRows;
  std::vector<Unit> units;
  std::vector<Group> groups;
  std::vector<Hire> hires;
  std::vector<Job> jobs;
  std::vector<Site> sites;
  std::vector<Damage> damages;
  std::vector<Dungeon> dungeons;
  Battle battle;

  template <class V>
  void Fields(V& v) {
    v.Field("world", world).Field("save", save).Field("gameSpeed", gameSpeed).Field("camera", camera);
    v.Field("tutorialDone", tutorialDone);
    v.Field("nodeRows", nodeRows).Field("units", units).Field("groups", groups);
    v.Field("hires", hires).Field("jobs", jobs).Field("sites", sites).Field("damages", damages);
    v.Field("battle", battle).Field("dungeons", dungeons);
  }

  // Whether a template name is one a unit can be built from (the plain two always are).
  using TemplateCheck = std::function<bool(const std::string& key)>;
  // Reads and checks a scenario; on a fault error reads "<file>: <JSON path>: <what>" and out is
  // left as it was.
  static bool Load(const std::filesystem::path& file, Scenario& out, std::string& error,
                   const TemplateCheck& isTemplate = {});
  // The reading and the checks of Load over the file's text, before any folder is looked at: on a
  // fault path is the JSON path and message says what, and out is left as it was.
  static bool Read(std::string_view text, Scenario& out, std::string& path, std::string& message,
                   const TemplateCheck& isTemplate = {});
  // The world file and save folder with the scenario's own folder resolved.
  std::filesystem::path WorldPath() const;
  std::filesystem::path SavePath() const;
  // The worker class whose nodes a row kind makes; Null for an unknown kind.
  static worker_group::Classes ClassesOfKind(const std::string& kind);

  std::filesystem::path file;    // the scenario file, set by Load
  std::filesystem::path folder;  // its folder
};

}  // namespace thornveil
