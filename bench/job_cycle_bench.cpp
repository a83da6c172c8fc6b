// A worker group's job cycle: an order of 10 nodes for 10 members marked, recorded in the save's
// work list and shared out; and the look for more targets, 10 members over 2,000 registered nodes.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Object_Resources_Data.hpp"
#include "game/data/Resources_State_Data.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/king/King.hpp"
#include "game/units/Object_Command.hpp"
#include "game/units/Object_Movement.hpp"
#include "game/units/Work.hpp"
#include "game/units/Worker.hpp"
#include "game/units/Worker_Group.hpp"
#include "game/units/Worker_Group_Work_Holder.hpp"
#include "game/world/Object_Resources.hpp"
#include "game/world/Object_Resources_Templates.hpp"

namespace {

using namespace thornveil;
using namespace thornveil::engine;
using Classes = worker_group::Classes;

// Only the Village constructor reads this. The benchmark names and the ten-node order write out
// their own 10, so changing it means changing those as well.
constexpr int MEMBERS = 10;

// A running world-0 game with a king at the origin, one woodcutter row and a group of 10.
struct Village {
  Engine engine;
  Scriptable_Object_Holder* holder = nullptr;
  King* king = nullptr;
  Worker_Group* group = nullptr;
  Resources_State_Data states;
  // The row links to `states` by address and every node is given the row's address, so a Village
  // must stay where it was constructed while its nodes are in use.
  Object_Resources_Data row;

  Village() {
    holder = engine.CreateObject("Holder")->AddComponent<Scriptable_Object_Holder>();
    holder->GameDatabase = std::make_shared<Game_Database>();
    Costs::Data gather;
    gather.classes = Classes::Woodcutter;
    gather.resourcePerWorker = 3;
    holder->GameDatabase->costs.datas.push_back(gather);
    // Steps at most 200 frames, about 3.3 seconds of game time, until loading has ended and a save
    // exists. If the limit runs out, setup carries on regardless.
    for (int i = 0; i < 200 && (Scriptable_Object_Holder::isSaveLoading || !SaveStatic::Save()); ++i)
      engine.Step(1.0 / 60.0);
    Save save;
    // World 0 has to exist in the save, because WorkList() dereferences its data without a check.
    save.InitializeWorldData(0, 0);
    holder->SetSave(std::move(save));
    Resource_State_Data stage;
    stage.hitCount = 5;
    stage.dropQuantity = 2;
    states.resource_State_Datas = {stage, stage, Resource_State_Data{}};
    row.resources_State_Data.Link(&states);
    row.level = 1;
    king = engine.CreateObject("King")->AddComponent<King>();
    GameObject* g = engine.CreateObject("Group");
    group = g->AddComponent<Worker_Group>();
    group->_work = g->AddComponent<Work>();
    group->_workerGroupWorkHolder = g->AddComponent<Worker_Group_Work_Holder>();
    group->Initialize(Classes::Woodcutter, worker_group::SubClasses::None, false, false);
    for (int m = 0; m < MEMBERS; ++m) {
      GameObject* o = engine.CreateObject("Worker");
      // Members start in a line at x = -4 with z from 0 to 9, so no two share a spot.
      o->transform().SetPosition({-4.0f, 0, static_cast<float>(m)});
      o->AddComponent<Object_Movement>()->moveSpeed = 2.0f;
      auto* w = o->AddComponent<Worker>();
      w->classes = Classes::Woodcutter;
      Save_Workers::Data record;
      record.uid = "WORKER_" + std::to_string(m);
      w->SaveData(record);
      w->workerGroup = Handle<Worker_Group>(group);
      group->AddWorkerToGroup(w);
    }
  }
  Object_Resources* Node(glm::vec3 at, int i) {
    // Created inactive, so the template's components are all on the object before it is switched
    // on below.
    GameObject* o = engine.CreateObject("Node", nullptr, false);
    o->transform().SetPosition(at);
    Object_Resources_Templates::BuildNode(*o, Classes::Woodcutter, "tree");
    o->SetActive(true);
    auto* node = o->GetComponent<Object_Resources>();
    node->ObjectResourceData(&row);
    node->_uid = "RES_" + std::to_string(i);
    // Equals the hits of the two filled stages in `states`, 5 + 5.
    node->_maxHp = 10.0f;
    return node;
  }
  Save_Work_Lists& WorkList() { return SaveStatic::Save()->GetWorldData(0)->save_Work_Lists; }
};

void BM_DispatchAndMark10MembersOnto10Nodes(benchmark::State& state) {
  Village v;
  Worker_Group::NodeList order;
  for (int i = 0; i < 10; ++i) {
    // Ten steps of 0.6 radians end at 5.4, short of a full turn (6.28), so the nodes stand on a
    // ring of radius 20 without overlapping, neighbours about 11.8 apart.
    const float a = 0.6f * static_cast<float>(i);
    order.emplace_back(v.Node({20.0f * std::cos(a), 0, 20.0f * std::sin(a)}, i));
  }
  // One untimed frame, so the new objects' first step is not part of any measurement.
  v.engine.Step(1.0 / 60.0);
  std::size_t records = 0;
  for (auto _ : state) {
    const auto begin = std::chrono::steady_clock::now();
    v.group->AddQueueList(Classes::Woodcutter, order, false, false, -1, -1, false, false, 60.0f, false);
    // The benchmark runs on manual time, so only this span counts and the clean-up below stays out
    // of the result.
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
    // Has to be read before ClearWork takes the record away; the sum is divided by the iterations
    // at the end.
    records += v.WorkList().datas.size();
    // Untimed: the job is cleared (record and marks go) and the members let go of their spots.
    v.group->ClearWork(true, false, false);
    for (const auto& h : v.group->Workers())
      if (Worker* w = h.Get()) {
        w->StopAllWork();
        w->ObjectCommand()->TryReturnPositionToPool();
      }
  }
  const double runs = static_cast<double>(state.iterations());
  state.counters["records_per_order"] = runs ? static_cast<double>(records) / runs : 0.0;
  // Read once after the last round was cleared, so unlike the records it is not an average.
  state.counters["drop_budget"] = v.group->dropLeft;
}
BENCHMARK(BM_DispatchAndMark10MembersOnto10Nodes)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_FindMoreTarget10MembersOver2000Nodes(benchmark::State& state) {
  Village v;
  for (int i = 0; i < 2000; ++i) {
    const float a = 0.37f * static_cast<float>(i);
    // The nodes form a spiral: the radius grows from 6 to about 106 over 2,000 nodes, with roughly
    // 17 nodes to a turn.
    const float r = 6.0f + 0.05f * static_cast<float>(i);
    v.king->OnResourceSync(v.Node({r * std::cos(a), 0, r * std::sin(a)}, i));
  }
  v.engine.Step(1.0 / 60.0);
  std::size_t found = 0;
  for (auto _ : state) {
    const auto begin = std::chrono::steady_clock::now();
    v.group->FindMoreTarget();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
    // Counted before CleanUp, which runs untimed so that one round's targets are not carried into
    // the next.
    found += v.group->WorkerGroupWorkHolder()->Resources().size();
    v.group->WorkerGroupWorkHolder()->CleanUp();
  }
  const double runs = static_cast<double>(state.iterations());
  state.counters["targets_found"] = runs ? static_cast<double>(found) / runs : 0.0;
  // The size of the king's own list, which shows how many of the 2,000 synced nodes the search
  // really had before it.
  state.counters["registered"] = static_cast<double>(v.king->_cutterResources.size());
}
BENCHMARK(BM_FindMoreTarget10MembersOver2000Nodes)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
