#pragma once
// The request steps that groups and job seekers offer, and the price of an order.
// thornveil:record
#include <string>

#include "engine/json/Json.hpp"
#include "game/data/CurrencyType.hpp"
#include "game/units/Worker_Group_Types.hpp"

namespace thornveil {

struct Deck_Data {
  // The explorer trips the explorer page of the request panel offers.
  struct ExplorerRequestConst {
    static constexpr int EXPLORER_MUSEUM_REQUEST = 1;
    static constexpr int EXPLROER_DUNGEON_REQUEST = 2;
    static constexpr int EXPLORER_PORTAL_ENTRANCE_REQUEST = 3;
    static constexpr int EXPLORER_PINK_BEAN_REQUEST = 4;
  };

  enum class Action : int { Action = 0, NewWorker = 1, NewWorkerIAP = 2, Explore = 3, Merchant = 4, Wiseman = 5, Dailyman = 6, None = 7 };

  struct Step {
    Action action = Action::Action;
    std::string actionCode;  // "heal" marks a healing wiseman
    worker_group::Classes classes = worker_group::Classes::Miner;
    template <class V>
    void Fields(V& v) {
      v.Field("action", action).Field("actionCode", actionCode).Field("classes", classes);
    }
  };

  struct Cost {
    CurrencyType currencyType = CurrencyType::Wood;
    int costAmount = 0;
    template <class V>
    void Fields(V& v) {
      v.Field("currencyType", currencyType).Field("costAmount", costAmount);
    }
  };

  static Step GetStep(Action action, worker_group::Classes classes) {
    Step s;
    s.action = action;
    s.classes = classes;
    return s;
  }
};

}  // namespace thornveil
