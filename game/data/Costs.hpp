/*
 * Defines the cost table, its row layout and the action names used when rows are visited. A row
 * can be keyed by an action, a class or both, and the look-ups return the first match in datas, so
 * row order matters where keys repeat. The computing methods give zero or a default cost when no
 * row fits.
 */
#pragma once
// Request costs. A row is chosen by action first, then by class.
// thornveil:record
#include <vector>

#include "engine/json/Json.hpp"
#include "game/data/CurrencyType.hpp"
#include "game/king/Deck_Data.hpp"
#include "game/units/Worker_Group_Types.hpp"

namespace thornveil {

class Costs {
 public:
  // A new action also needs an entry in the EnumNames table at the end, which pairs each
  // enumerator with its text.
  enum class Action : int {
    None = 0,
    CleanUpStump = 1,
    BossFight = 2,
    RefillStamina = 3,
    RefillHealth = 4,
    ExploreDungeon = 5,
    ExplorePinkBean = 6,
    ExploreMuseum = 7,
    ExplorePortal = 8,
    HireExplorer = 9,
    MinerCutting = 10,
    WoodcutterCutting = 11,
    HunterHunting = 12,
    HarvesterCutting = 13,
    FarmerCutting = 14,
    DinoFighterHunting = 15,
    DinoGathererCutting = 16,
    DinoHarvesterCutting = 17
  };
  struct Data {
    int id = 0;
    worker_group::Classes classes = worker_group::Classes::Null;
    // None marks a row that is not tied to an action; GetCost and GetExpectedCollect then reach it
    // through its class.
    Action action = Action::None;
    CurrencyType currencyType = CurrencyType::Wood;
    int initialCost = 0;
    int additionalCost = 0;
    float expectedCollect = 0.0f;
    // When false, GetCost multiplies by 1 and the number of workers has no effect.
    bool isUseWorkerAmount = false;
    int resourcePerWorker = 0;
    // Added once per resource level by GetGatherValue: 5 per worker with a multiplier of 3 gives
    // 11 at level 2.
    int resourceLvMultiplier = 0;

    // Enum members go through Named and plain values through Field, so the visitor can treat the
    // two differently.
    template <class V>
    void Fields(V& v) {
      v.Field("id", id);
      v.Named("classes", classes);
      v.Named("action", action);
      v.Named("currencyType", currencyType);
      v.Field("initialCost", initialCost);
      v.Field("additionalCost", additionalCost);
      v.Field("expectedCollect", expectedCollect);
      v.Field("isUseWorkerAmount", isUseWorkerAmount);
      v.Field("resourcePerWorker", resourcePerWorker);
      v.Field("resourceLvMultiplier", resourceLvMultiplier);
    }
  };
  // Both overloads return a pointer into datas, or null; changing the vector can invalidate it.
  const Data* GetData(worker_group::Classes classes) const;
  const Data* GetData(Action action) const;
  float GetExpectedCollect(worker_group::Classes classes, Action action) const;
  Deck_Data::Cost GetCost(worker_group::Classes classes, Action action, float workerAmount, float gatheredValue) const;
  int GetGatherValue(worker_group::Classes classes, int resourceLevel) const;

  std::vector<Data> datas;

  template <class V>
  void Fields(V& v) {
    v.Field("datas", datas);
  }
};

}  // namespace thornveil

// Stands outside the namespace, after the class, because it needs the complete Action type. It
// must be declared before anything instantiates EnumNames for Action.
template <>
struct thornveil::engine::json::EnumNames<thornveil::Costs::Action> {
  using E = thornveil::Costs::Action;
  static constexpr std::pair<E, std::string_view> entries[] = {
      {E::None, "None"},
      {E::CleanUpStump, "CleanUpStump"},
      {E::BossFight, "BossFight"},
      {E::RefillStamina, "RefillStamina"},
      {E::RefillHealth, "RefillHealth"},
      {E::ExploreDungeon, "ExploreDungeon"},
      {E::ExplorePinkBean, "ExplorePinkBean"},
      {E::ExploreMuseum, "ExploreMuseum"},
      {E::ExplorePortal, "ExplorePortal"},
      {E::HireExplorer, "HireExplorer"},
      {E::MinerCutting, "MinerCutting"},
      {E::WoodcutterCutting, "WoodcutterCutting"},
      {E::HunterHunting, "HunterHunting"},
      {E::HarvesterCutting, "HarvesterCutting"},
      {E::FarmerCutting, "FarmerCutting"},
      {E::DinoFighterHunting, "DinoFighterHunting"},
      {E::DinoGathererCutting, "DinoGathererCutting"},
      {E::DinoHarvesterCutting, "DinoHarvesterCutting"},
  };
};
