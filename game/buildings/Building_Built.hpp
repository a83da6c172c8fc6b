#pragma once
// The completion of a building site: its cost row, its construction pile, and the count of
// buildings of its kind standing in the world, which prices the next one.
#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/RunValue.hpp"
#include "engine/core/Routine.hpp"
#include "game/buildings/Building_Inventory.hpp"
#include "game/buildings/Built_Amounts.hpp"
#include "game/data/New_Building_Order.hpp"
#include "game/world/Building_Node_Part.hpp"

namespace thornveil {

class Object_Resources;
class Pile;
class Worker;

class Building_Built : public engine::Component, public Building_Node_Part {
 public:
  Building_Node_Part::Kind PartKind() const override { return Building_Node_Part::Kind::Built; }
  enum class Kind { House, Farm, Decoration, Statue };
  // Above the statue, where the camera settles on the first one built.
  static constexpr float ADDITIONAL_CAMARA_Z_POSITION = 4.0f;
  // What a completion's hit takes off a site: every site's hit points lie below it.
  static constexpr float COMPLETION_DAMAGE = 9999.0f;

  // A house was completed (its handlers still see it unbuilt); a farm was completed (built).
  static engine::Event<>& onHouseBuilt();
  static engine::Event<>& onFarmBuilt();

  New_Building_Order::CostData CostData{};
  engine::Handle<Pile> pile;

  // Buildings standing in the current world scene, by kind, kept in their record.
  static inline engine::RunValue<int>& houseBuiltAmount = Built_Amounts::house;
  static inline engine::RunValue<int>& farmBuiltAmount = Built_Amounts::farm;
  static inline engine::RunValue<int>& decorationBuiltAmount = Built_Amounts::decoration;
  static inline engine::RunValue<int>& statueBuiltAmount = Built_Amounts::statue;
  static void ResetBuiltAmounts();
  static int BuiltAmount(Kind kind);

  // Builders are working the construction pile (its saved state says so).
  bool IsPileUsing() const override;
  Pile* SitePile() const override;
  Building_Node_Part* SitePilePart() const override;
  const New_Building_Order::CostData* CostRow() const override { return &CostData; }
  void SetCostRow(const New_Building_Order::CostData& row) override { CostData = row; }
  // A site that comes back built from its save counts itself in.
  void OnNodeRestored(Object_Resources& node) override;
  Kind GetKind() const;
  void IncreaseBuiltAmount();
  // The last hit on the pile landed (no builder from the developer's build-all tool): the site
  // stands built.
  void OnFinishBuilding(Worker* worker);
  void OnHouseBuilt();
  void OnDecorationsBuilt();
  void OnStatueBuilt();
  void SetupFirstHouseUID();
  // The site's saved record in the current world, looked up by uid (null before the first order).
  Building_Inventory::Data* SaveData() const;
  // Hands the request prices a site's construction cost.
  void Awake() override;

 private:
  engine::Routine StatueFocus();
  engine::RoutineHandle _statueRoutine{};
};

}  // namespace thornveil
