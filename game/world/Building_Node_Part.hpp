#pragma once
// A building's component on a resource node: its completion, its level, its beds, its
// construction pile, or the mark of a hotspring or statue site. The node and the code that comes
// before the buildings reach a building only through these calls; each part answers the calls of
// its kind and leaves the others at their defaults.
#include "engine/core/Object.hpp"
#include "game/buildings/PileInventory.hpp"
#include "game/data/CurrencyType.hpp"
#include "game/data/New_Building_Order.hpp"

namespace thornveil {

class Object_Resources;
class Pile;
class Worker;
class Worker_Group;

class Building_Node_Part {
 public:
  enum class Kind { Built, Upgrade, Beds, Pile, Hotspring, Statue };
  // The highest building level: 0 wood, 1 stone, 2 marble.
  static constexpr int MAX_BUILDING_LEVEL = 2;

  virtual ~Building_Node_Part() = default;
  virtual Kind PartKind() const = 0;
  // The first part of the kind among the object's components, in the order a lookup by
  // component type would meet it.
  static Building_Node_Part* Find(const engine::GameObject& object, Kind kind);

  // The node came back from its saved row.
  virtual void OnNodeRestored(Object_Resources& node) { (void)node; }

  // --- completion (Built) ---
  virtual bool IsPileUsing() const { return false; }
  virtual Pile* SitePile() const { return nullptr; }
  virtual Building_Node_Part* SitePilePart() const { return nullptr; }
  virtual const New_Building_Order::CostData* CostRow() const { return nullptr; }
  virtual void SetCostRow(const New_Building_Order::CostData& row) { (void)row; }

  // --- level (Upgrade) ---
  virtual int BuildingLevel() const { return 0; }
  virtual float UpgradeMaxTimer() const { return 0.0f; }
  virtual void MarkAsUpgradable() {}
  virtual void VisualizeUpgrade() {}
  virtual void SetupUpgradeTimerInSave(bool isBedUpgrade) { (void)isBedUpgrade; }

  // --- beds (Beds) ---
  virtual int BedUpgradeCount() const { return 0; }
  virtual bool ResumeUpgrade(Worker_Group* builders) {
    (void)builders;
    return false;
  }
  virtual void BubbleReduction() {}

  // --- construction pile (Pile) ---
  virtual PileInventory* PileRecord() const { return nullptr; }
  virtual void SetupPile(CurrencyType currencyType) { (void)currencyType; }
  virtual void BeginPileConstruction(Worker* worker) { (void)worker; }
};

}  // namespace thornveil
