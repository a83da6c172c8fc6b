#pragma once
// A world-0 game with automatic ordering on, the world's list of automatic orders, the pool of
// bubble objects and worker groups made by hand, each carrying its Auto_Order. The request panel
// is not there: opening a request records the group and the frame it happened on, and the
// panel's showing and hiding are raised by the tests.
#include <memory>
#include <string>
#include <vector>

#include "game/data/Game_Database.hpp"
#include "game/foundation/Debugger.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/king/Auto_Order.hpp"
#include "game/king/Auto_Order_List.hpp"
#include "game/king/Deck_Data.hpp"
#include "game/king/Request_Panel.hpp"
#include "game/king/Stamina.hpp"
#include "game/units/Work.hpp"
#include "game/units/Worker.hpp"
#include "game/units/WorkerGroupBubblePooling.hpp"
#include "game/units/Worker_Group.hpp"
#include "game/units/Worker_Group_Hover.hpp"
#include "game/units/Worker_Group_Work_Holder.hpp"
#include "tests/game/foundation/Play_Scene_Fixture.hpp"

namespace thornveil::testing {

class AutoOrderScene : public PlayScene {
 protected:
  struct Opened {
    Worker_Group* group;
    int frame;
    bool isAutoTap;
  };

  AutoOrderScene() {
    auto db = std::make_shared<Game_Database>();
    db->stamina_List.boxDatas = {5, 5, 5, 5, 5, 5, 5};
    holder_->GameDatabase = db;
    holder_->SetSave(RunningGame(0));
    Setting().isAutomaticOrder = true;
    WorkerGroupBubblePooling::Create(*engine::GameObject::Create("Pools"));
    Worker_Group_Hover::calculateCost = [](const Worker_Group_Hover&) {
      return Deck_Data::Cost{CurrencyType::Wood, 0};
    };
    Worker_Group_Hover::openRequest = [this](bool, bool isAutoTap, Worker_Group* g, const Deck_Data::Step&, int, bool,
                                             int, bool, int, const std::string&, bool, float) {
      opened_.push_back({g, frame_, isAutoTap});
    };
    list_ = engine::GameObject::Create("Auto_Order_List")->AddComponent<Auto_Order_List>();
  }

  GameSettingData& Setting() { return holder_->GameSetting->gameSettingData; }

  Worker_Group* Group(worker_group::Classes c) {
    auto* o = engine::GameObject::Create("Group " + std::to_string(++groups_), nullptr, false);
    auto* g = o->AddComponent<Worker_Group>();
    g->_work = o->AddComponent<Work>();
    g->_workerGroupWorkHolder = o->AddComponent<Worker_Group_Work_Holder>();
    g->_stamina = o->AddComponent<Stamina>();
    g->_workerGroupHover = o->AddComponent<Worker_Group_Hover>();
    o->AddComponent<Auto_Order>()->_workerGroup = g;
    o->SetActive(true);
    g->Initialize(c, worker_group::SubClasses::None, false, false);
    auto* w = engine::GameObject::Create("W" + std::to_string(groups_))->AddComponent<Worker>();
    w->transform().SetPosition({2.0f * groups_, 0, 5});
    w->classes = c;
    Save_Workers::Data record;
    record.uid = "WORKER_" + std::to_string(groups_);
    record.worker_Group_Type = c;
    w->SaveData(record);
    w->workerGroup = engine::Handle<Worker_Group>(g);
    g->AddWorkerToGroup(w);
    holder_->Save().GetWorldData(0)->stamina_Inventory.AddData(o->Name(), 5);
    return g;
  }

  static Auto_Order* AutoOrderOf(Worker_Group* g) { return g->gameObject().GetComponent<Auto_Order>(); }

  // The group's bubble offers a request, as the step runner has it do when the group is idle.
  static void Offer(Worker_Group* g) {
    g->_workerGroupHover->OnActionOrderRequested(Deck_Data::GetStep(Deck_Data::Action::Action, g->GetClasses()), 0,
                                                 false, -1, false, 0, "", false, false);
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      StepFrames(1);
      ++frame_;
    }
  }
  void Seconds(double s) { Frames(static_cast<int>(s * 60.0 + 0.5)); }

  std::vector<Worker_Group*> OpenedGroups() const {
    std::vector<Worker_Group*> out;
    for (const Opened& o : opened_) out.push_back(o.group);
    return out;
  }

  Auto_Order_List* list_ = nullptr;
  std::vector<Opened> opened_;
  int frame_ = 0;
  int groups_ = 0;
};

}  // namespace thornveil::testing
