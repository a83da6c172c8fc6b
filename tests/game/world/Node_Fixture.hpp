#pragma once
// A world-0 game with its save loaded and no world scene: nodes are made by hand from data rows
// of (hit count, drop) state rows, the last row being the stump.
#include <memory>
#include <tuple>
#include <vector>

#include "engine/core/Object.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Object_Resources_Data.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/world/Object_Resources.hpp"
#include "game/world/Object_Resources_Templates.hpp"
#include "game/world/StumpController.hpp"
#include "tests/game/foundation/Play_Scene_Fixture.hpp"

namespace thornveil::testing {

class NodeScene : public PlayScene {
 protected:
  NodeScene() {
    db_ = std::make_shared<Game_Database>();
    holder_->GameDatabase = db_;
    holder_->SetSave(RunningGame(0));
    stumps_ = engine::GameObject::Create("Stumps")->AddComponent<StumpController>();
  }

  Object_Resources_Data* Data(std::vector<std::pair<int, int>> rows,
                              Object_Resources_Data::BuildingsType type = Object_Resources_Data::BuildingsType::Wood,
                              int level = 1) {
    auto& states = states_.emplace_back(std::make_unique<Resources_State_Data>());
    for (auto [hits, drop] : rows) {
      Resource_State_Data s;
      s.hitCount = hits;
      s.dropQuantity = drop;
      s.dropResourceUID = drop ? "DROP_WOOD" : "";
      states->resource_State_Datas.push_back(s);
    }
    auto& data = datas_.emplace_back(std::make_unique<Object_Resources_Data>());
    data->resources_State_Data.Link(states.get());
    data->buildingsType = type;
    data->level = level;
    return data.get();
  }

  // A node of the template kind ("tree", "rock", "marble", "farm", ...), active and spawned.
  Object_Resources* Node(worker_group::Classes c, const Object_Resources_Data* data, glm::vec3 at,
                         const char* kind = "tree", bool spawn = true) {
    auto* o = engine::GameObject::Create("Node", nullptr, false);
    o->transform().SetPosition(at);
    Object_Resources_Templates::BuildNode(*o, c, kind);
    auto* node = o->GetComponent<Object_Resources>();
    node->ObjectResourceData(data);
    o->SetActive(true);
    if (spawn) node->Spawn(true, 0);
    return node;
  }

  Save_Damaged_Resources& Damaged() { return Loaded().GetWorldData(0)->save_Damaged_Resources; }

  std::shared_ptr<Game_Database> db_;
  std::vector<std::unique_ptr<Resources_State_Data>> states_;
  std::vector<std::unique_ptr<Object_Resources_Data>> datas_;
  StumpController* stumps_ = nullptr;
};

}  // namespace thornveil::testing
