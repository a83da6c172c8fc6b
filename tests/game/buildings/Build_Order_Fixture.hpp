/*
 * Sets up a world whose sites are placed, built and marked by hand instead of being spawned. Site
 * makes a data row and a node and files the node in its kind's list; Slot does the same and also
 * appends it to the build order. Build then finishes a site in one blow. The helpers write
 * straight into the live save and the controller's own lists, so a change is seen by the next
 * query without any event.
 */
#pragma once
// A world scene of building sites in build order: a world controller that never starts spawning,
// the three build-order components, a loaded save and a design database whose unlock list knows
// the miner feature. Rows and sites are added per test.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "game/buildings/BuildOrderController.hpp"
#include "game/buildings/Need_More_Land.hpp"
#include "game/buildings/Resource_Priority.hpp"
#include "game/data/CurrencyType.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/data/New_Building_Order.hpp"
#include "game/data/Object_Resources_Data.hpp"
#include "game/data/Unlock_List.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/units/Worker.hpp"
#include "game/world/Object_Resources.hpp"
#include "game/world/World_Controller.hpp"
#include "tests/support/New_Save.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil::build_order_fixture {

using BT = Object_Resources_Data::BuildingsType;
using DT = Object_Resources_Data::DecorationType;

// Suites take this class under their own alias, and the protected members are open to their test
// bodies.
class BuildOrderTest : public testing::EngineTest {
 protected:
  // The holder, settings, database and save come first, then the world object that uses them.
  BuildOrderTest() {
    holder_ = engine::GameObject::Create("Holder")->AddComponent<Scriptable_Object_Holder>();
    holder_->GameSetting = std::make_shared<Game_Settings>();
    holder_->GameDatabase = std::make_shared<Game_Database>();
    testing::GiveNewSave(*holder_, [this] { StepFrames(1); });
    World().farestDistance = 100.0f;
    Unlock_List::Data miner;
    // Must be the same key that UnlockMiner writes to the save, otherwise the unlock would not
    // match this row.
    miner.unlockFeature = std::string(Unlock_List::KeyOf(Unlock_List::UnlockType::Miner));
    holder_->GameDatabase->unlock_List.datas.push_back(miner);

    // Created inactive so that the order is assigned and all four components are attached before
    // any of them wakes.
    auto* o = engine::GameObject::Create("World", nullptr, false);
    controller_ = o->AddComponent<World_Controller>();
    controller_->_newBuildingOrder = &order_;
    order_controller_ = o->AddComponent<BuildOrderController>();
    priority_ = o->AddComponent<Resource_Priority>();
    land_ = o->AddComponent<Need_More_Land>();
    o->SetActive(true);
    controller_->SetEnabled(false);  // woken, but it never starts spawning
  }

  Save::Data& World() { return *holder_->SaveData(); }
  GameSettingData& Settings() { return holder_->GameSetting->gameSettingData; }
  // Appends without looking for an earlier entry, so a second call in one test leaves a duplicate.
  void UnlockMiner() {
    SaveStatic::Save()->unlockedFeatures.push_back(std::string(Unlock_List::KeyOf(Unlock_List::UnlockType::Miner)));
  }
  void Store(CurrencyType currency, int amount) { World().inventory.Store(currency)->SetStorageAmount(amount); }

  // Adds a row to the order data and creates no site. At most one flag is set, the one that
  // matches the kind.
  void Row(BT kind) {
    New_Building_Order::Data row;
    row.isHouse = kind == BT::Building;
    row.isFarm = kind == BT::Farm;
    row.isDecoration = kind == BT::Decoration;
    row.isStatue = kind == BT::Statue;
    order_.datas.push_back(row);
  }

  // A site appended to the slots (and its kind's list) at distance x from the world origin.
  Object_Resources* Slot(BT kind, DT material = DT::Wood, float x = 1.0f) {
    // The site now sits in two lists, its kind's and the slots, through two handles to the same
    // node.
    Object_Resources* site = Site(kind, material, x);
    controller_->_buildOrders.emplace_back(site);
    return site;
  }
  Object_Resources* Site(BT kind, DT material = DT::Wood, float x = 1.0f) {
    // Each row is allocated on its own because the node is given its raw address, which must hold
    // while the vector grows.
    rows_.push_back(std::make_unique<Object_Resources_Data>());
    rows_.back()->buildingsType = kind;
    rows_.back()->decorationType = material;
    // The size is read after the push, so ids run site_1, site_2 and so on. Rows are not removed,
    // so ids do not repeat within a test.
    const std::string uid = "site_" + std::to_string(rows_.size());
    auto* o = engine::GameObject::Create(uid);
    o->transform().SetPosition({x, 0.0f, 0.0f});
    auto* node = o->AddComponent<Object_Resources>();
    node->old_uid_v1 = uid;
    node->_maxHp = 10.0f;
    node->ObjectResourceData(rows_.back().get());
    List(kind).emplace_back(node);
    return node;
  }
  // Returns the controller's own list by reference, so appending to it changes the world. Kinds
  // without a case here, houses among them, go to the house list.
  std::vector<engine::Handle<Object_Resources>>& List(BT kind) {
    switch (kind) {
      case BT::Farm:
        return controller_->_farms;
      case BT::Decoration:
        return controller_->_decorations;
      case BT::Statue:
        return controller_->_statues;
      default:
        return controller_->_houses;
    }
  }
  // Takes 100 from a site that Site gave 10 hit points, so a single call completes it.
  static void Build(Object_Resources* site) { site->Gathering(100.0f, nullptr, false); }
  Worker* Builder(const std::string& name) { return engine::GameObject::Create(name)->AddComponent<Worker>(); }

  Scriptable_Object_Holder* holder_ = nullptr;
  New_Building_Order order_;
  World_Controller* controller_ = nullptr;
  BuildOrderController* order_controller_ = nullptr;
  Resource_Priority* priority_ = nullptr;
  Need_More_Land* land_ = nullptr;
  std::vector<std::unique_ptr<Object_Resources_Data>> rows_;
};

}  // namespace thornveil::build_order_fixture
