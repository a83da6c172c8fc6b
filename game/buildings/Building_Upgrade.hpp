#pragma once
// The level of a house or farm: 0 wood, 1 stone, 2 marble. The level lives in the tier of the
// site's saved damage row; the building's picture follows the level and the house's beds.
#include "engine/assets/Assets.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/buildings/Building_Inventory.hpp"
#include "game/data/CurrencyType.hpp"
#include "game/foundation/Save_Damaged_Resources.hpp"
#include "game/foundation/Scene_Events.hpp"
#include "game/world/Building_Node_Part.hpp"

namespace thornveil {

class Object_Resources;
class Object_Resources_Group;
class Worker;

class Building_Upgrade : public engine::Component, public Building_Node_Part {
 public:
  Kind PartKind() const override { return Kind::Upgrade; }
  static constexpr int MIN_UPGRADE = 0;
  static constexpr int MAX_UPGRADE = MAX_BUILDING_LEVEL;
  // A building was upgraded: red farmer bubbles ask again.
  static inline engine::Event<>& onUpgrade = Scene_Events::onBuildingUpgrade;

  // The site; when unset, the site on this object.
  engine::Handle<Object_Resources> object_Resources;
  // The building's picture; may be missing.
  engine::Handle<engine::SpriteRenderer> spriteRenderer;
  // A farm's plots; none for a house.
  engine::Handle<Object_Resources_Group> object_Resources_Group;

  int _upgradeCount = 0;
  // Set while the building may still be upgraded (level 1 or lower) and the work holder asked.
  bool _isMarkedUpgradable = false;
  // Seconds of hitting one upgrade takes at a hit rate of 1.
  float MaxTimer = 0.0f;

  int UpgradeCount() const { return _upgradeCount; }
  int BuildingLevel() const override { return _upgradeCount; }
  float UpgradeMaxTimer() const override { return MaxTimer; }
  // The level comes back from the node's saved row, when it has one.
  void OnNodeRestored(Object_Resources& node) override;
  void UpgradeCount(int value);
  // The site's saved record in the current world, or null.
  Building_Inventory::Data* SaveData() const;
  // What a level upgrade's pile carries from a level: stone, then marble.
  static CurrencyType LevelMaterial(int level);

  // The level comes back from the saved row's tier, kept within 0 to MAX_UPGRADE.
  void Load(const Save_Damaged_Resources::Data& damageSaveData);
  // A building whose work ended keeps a row with its level, so it can be proposed later.
  void MarkAsUpgradable() override;
  // A builder finished the upgrade pile: the building stands one level higher.
  void Upgrading(Worker* builder);
  // Draws the built site at its level and beds; an unbuilt site shows nothing.
  void VisualizeUpgrade() override;
  int ShownUpgrade() const { return _shownUpgrade; }
  // The picture asked for last; null while nothing is drawn.
  const engine::AssetReference* ShownPicture() const { return _shownPicture; }
  // An upgrade was accepted and paid: the site's record and pile are set for beds (gems) or a
  // level (stone or marble).
  void SetupUpgradeTimerInSave(bool isBedUpgrade) override;
  bool IsUpgradeTimerStarted() const { return _isUpgradeTimerStarted; }
  // The site's pile holds a record in use: builders are at work on it.
  bool IsUpgradeInProcess() const;

 private:
  Object_Resources* Site() const;
  void StoreLevel();

  int _shownUpgrade = -1;  // nothing drawn yet
  const engine::AssetReference* _shownPicture = nullptr;
  bool _isUpgradeTimerStarted = false;
};

}  // namespace thornveil
