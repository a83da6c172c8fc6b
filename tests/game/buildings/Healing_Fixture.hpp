/*
 * Assembles small healing scenes from parts that a test picks and combines. Make comes first,
 * because it installs the save and the database and creates the registry that registered houses
 * and the waiting line work with. House and Group then add buildings and workers, Sick marks the
 * members as needing rest, and StepUntil runs frames until an expected state is reached. Workers
 * are tied to the save by their uid, which is taken from their name.
 */
#pragma once
// A village of world 0 for the healing houses: the king, the healing registry, the no-house
// list, one idle area, a stamina table whose hotspring-row heal times are 60 s tired and 120 s
// hurt, and houses of a fixed bed count with their door, waiting ring and action timer.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/TemplateLibrary.hpp"
#include "engine/ui/Text.hpp"
#include "game/buildings/Healing_No_House_Queue.hpp"
#include "game/buildings/House_Queue.hpp"
#include "game/buildings/House_Queue_Position.hpp"
#include "game/data/Game_Database.hpp"
#include "game/king/King.hpp"
#include "game/king/Worker_Group_Templates.hpp"
#include "game/presentation/bubbles/Action_Timer.hpp"
#include "game/units/Idle_Position.hpp"
#include "game/units/Object_Movement.hpp"
#include "game/units/Worker.hpp"
#include "game/units/Worker_Group.hpp"
#include "game/units/Worker_Hurt.hpp"
#include "game/units/Worker_Temporary_Group.hpp"
#include "game/visitors/Wiseman_Healing_Controller.hpp"
#include "game/world/Action_Positions.hpp"
#include "game/world/Object_Resources.hpp"
#include "tests/game/foundation/Play_Scene_Fixture.hpp"

namespace thornveil::testing {

class HealingVillage : public PlayScene {
 protected:
  static constexpr float TIRED_SECONDS = 60.0f;
  static constexpr float HURT_SECONDS = 120.0f;

  // The save and the database go into the holder before the components are created, so whatever
  // these read on waking is already there. Turning a flag off leaves the matching pointer null,
  // which lets a test check behaviour without the registry or the line.
  void Make(bool withRegistry = true, bool withLine = true, int healerCap = 5) {
    holder_->SetSave(RunningGame(0));
    auto db = std::make_shared<Game_Database>();
    Stamina_List& table = db->stamina_List;
    // The table holds minutes while the constants are seconds: 60 s is stored as 1.0 and 120 s as
    // 2.0.
    table.ShortRest_RestTime_Hotspring = TIRED_SECONDS / 60.0f;
    table.LongRest_RestTime_Hotspring = HURT_SECONDS / 60.0f;
    table.restTimeFormula1 = 1.0f;
    table.restTimeFormula2 = 0.0f;
    table.hotspringCapacity = 2;
    table.wisemanHealerMaxHealCount = healerCap;
    holder_->GameDatabase = db;
    king_ = engine::GameObject::Create("King")->AddComponent<King>();
    if (withRegistry)
      registry_ = engine::GameObject::Create("Wiseman_Healing_Controller")->AddComponent<Wiseman_Healing_Controller>();
    if (withLine) line_ = engine::GameObject::Create("Healing_No_House_Queue")->AddComponent<Healing_No_House_Queue>();
    engine::GameObject* area = engine::GameObject::Create("IdleArea");
    std::vector<glm::vec3> points;
    // Gives five idle spots at x -6, with z running from 0 to 4.
    for (int p = 0; p < 5; ++p) points.push_back({-6.0f, 0, 1.0f * p});
    Action_Positions::AddSpotSet(*engine::GameObject::Create("Center_0", area), "idle", points);
    Action_Positions::AddWithPoints<Action_Positions>(*engine::GameObject::Create("Queue", area), {{1, 0, 0}});
    // Build comes last, when the spot set and the queue point already hang under the area it is
    // given.
    Idle_Position::Build(*area);
  }

  // A built house at x of `beds` beds, registered when the registry stands.
  House_Queue* House(const std::string& name, float x, int beds = 2, bool registered = true) {
    engine::GameObject* o = engine::GameObject::Create(name);
    o->transform().SetPosition({x, 0, 10});
    auto* node = o->AddComponent<Object_Resources>();
    auto* queue = o->AddComponent<House_Queue>();
    queue->_objectResources = node;
    queue->bedAmount = beds;
    engine::GameObject* door = engine::GameObject::Create("Door", o);
    // The door stands two units in front of the house, at z 8 against z 10, so the walking target
    // differs from the building's own position.
    door->transform().SetPosition({x, 0, 8});
    queue->_infrontOfBuilding = door;
    queue->_houseQueuePosition = engine::GameObject::Create("Queue", o)->AddComponent<House_Queue_Position>();
    engine::GameObject* bubble = engine::GameObject::Create("Timer", o);
    auto* timer = bubble->AddComponent<Action_Timer>();
    timer->_messageText = bubble->AddComponent<engine::Text>();
    queue->_actionTimer = timer;
    // Hidden after wiring, so a visible timer in a test means that the house itself turned it on.
    bubble->SetActive(false);
    // Seven objects of each sort are made whatever `beds` says, so a house of up to seven beds has
    // one per bed; a larger count would need more here.
    for (int i = 0; i < 7; ++i) {
      queue->_objZzBox.emplace_back(engine::GameObject::Create("Bed", o));
      queue->_objZzBoxUsing.emplace_back(engine::GameObject::Create("Using", o));
    }
    // Registration waits until beds, door, queue and timer are set, because from then on the house
    // can be given workers. A house left unregistered has to be initialized by the test if it is
    // to take part.
    if (registered) queue->Initialize();
    return queue;
  }

  Worker_Group* Group(const std::string& name, int members,
                      worker_group::Classes c = worker_group::Classes::Woodcutter) {
    // The template must be registered before Instantiate, which is given nothing but its name. The
    // group is initialized with its class before the first member joins.
    Worker_Group_Templates::RegisterTemplates();
    const engine::Template prefab{Worker_Group_Templates::WORKER_GROUP_TEMPLATE, nullptr};
    engine::GameObject* o = engine::TemplateLibrary::Instantiate(&prefab);
    o->SetName(name);
    auto* g = o->GetComponent<Worker_Group>();
    g->Initialize(c, worker_group::SubClasses::None, false, false);
    for (int i = 0; i < members; ++i) AddMember(g, name + " " + std::to_string(i), c);
    return g;
  }

  // The name doubles as the save uid, so it should be unique within a test; Group ensures this
  // within a group by appending an index, as in "Woodcutters 0". The save record and the group
  // handle are set before the worker joins, so the group receives a complete member.
  Worker* AddMember(Worker_Group* g, const std::string& name, worker_group::Classes c) {
    auto* o = engine::GameObject::Create(name, &g->gameObject());
    o->transform().SetPosition({0, 0, 0});
    o->AddComponent<Object_Movement>()->moveSpeed = 40.0f;
    auto* w = o->AddComponent<Worker>();
    w->classes = c;
    w->worker_Hurt = o->AddComponent<Worker_Hurt>();
    w->worker_Temporary_Group = o->AddComponent<Worker_Temporary_Group>();
    Save_Workers::Data record;
    record.uid = name;
    w->SaveData(record);
    w->workerGroup = engine::Handle<Worker_Group>(g);
    g->AddWorkerToGroup(w);
    return w;
  }

  // Members of a group, each tired (or hurt) with no saved heal time.
  std::vector<Worker*> Sick(Worker_Group* g, bool hurt = false) {
    // Handles that no longer resolve are skipped, so the result can be shorter than the group.
    // Setting the flag does not send anyone to a house or the line; the test does that itself.
    std::vector<Worker*> out;
    for (const auto& h : g->Workers())
      if (Worker* w = h.Get()) {
        (hurt ? w->SaveData()->isHurt : w->SaveData()->isTire) = true;
        out.push_back(w);
      }
    return out;
  }

  // Compares addresses and never reads through `w`.
  static bool Holds(const std::vector<engine::Handle<Worker>>& list, const Worker* w) {
    for (const auto& h : list)
      if (h.Raw() == w) return true;
    return false;
  }

  // Steps until the condition holds, at most `frames` frames.
  template <class F>
  bool StepUntil(F done, int frames = 600) {
    // The condition is tested before each step, so one that already holds costs no frame. The test
    // after the loop covers the last step: with a limit of 1 the order is check, step, check.
    for (int i = 0; i < frames; ++i) {
      if (done()) return true;
      StepFrames(1);
    }
    return done();
  }

  King* king_ = nullptr;
  Wiseman_Healing_Controller* registry_ = nullptr;
  Healing_No_House_Queue* line_ = nullptr;
};

}  // namespace thornveil::testing
