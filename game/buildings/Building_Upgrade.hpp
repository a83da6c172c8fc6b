#pragma once
// The level of a house: 0 wood, 1 stone, 2 marble.
#include "engine/core/Object.hpp"
#include "game/foundation/Save_Damaged_Resources.hpp"
#include "game/foundation/Scene_Events.hpp"

namespace thornveil {

class Worker;

class Building_Upgrade : public engine::Component {
 public:
  static constexpr int MAX_UPGRADE = 2;
  // A building was upgraded: red farmer bubbles ask again.
  static inline engine::Event<>& onUpgrade = Scene_Events::onBuildingUpgrade;
  int _upgradeCount = 0;
  // Set while the building may still be upgraded (level 1 or lower) and the work holder asked.
  bool _isMarkedUpgradable = false;
  // Seconds of hitting one upgrade takes at a hit rate of 1.
  float MaxTimer = 0.0f;

  int UpgradeCount() const { return _upgradeCount; }
  // The level comes back from the saved row's tier, kept within 0 to MAX_UPGRADE.
  void Load(const Save_Damaged_Resources::Data& damageSaveData);
  void MarkAsUpgradable();
  // A builder finished the upgrade pile: the building stands one level higher.
  void Upgrading(Worker* builder);
  // Draws the built site at its level; the level drawn last is what the site shows.
  void VisualizeUpgrade();
  int ShownUpgrade() const { return _shownUpgrade; }
  // A builder accepted the upgrade: it is under way from now on. The timer itself and its saved
  // row come with construction; isReset starts it over rather than going on with it.
  void SetupUpgradeTimerInSave(bool isReset);
  bool IsUpgradeTimerStarted() const { return _isUpgradeTimerStarted; }
  // The site's pile holds a record in use: builders are at work on it.
  bool IsUpgradeInProcess() const;

 private:
  int _shownUpgrade = -1;  // nothing drawn yet
  bool _isUpgradeTimerStarted = false;
};

}  // namespace thornveil
