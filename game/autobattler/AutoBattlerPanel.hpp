#pragma once
// The battle's panel. So far what the fighters' senses tell it: the fallen of each character on
// its card, and the boss's bar with its "HP / max HP" line; the battle switches it on for each
// placement.
#include <string>
#include <vector>

#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Singleton.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/units/WorkerSense.hpp"

namespace thornveil {

class AutoBattlerPanel : public engine::Component, public WorkerSense::BattlePanelLink {
 public:
  static inline engine::InstanceSlot<AutoBattlerPanel> Instance;

  // Set on the panel; each may be missing.
  engine::Handle<engine::Text> _bossHpText;
  engine::Handle<engine::Image> _bossHpFill;
  // What shows while the panel is on.
  engine::Handle<engine::GameObject> _panelObject;

  void SetStatus(bool isOn);
  bool IsOn() const { return _isOn; }
  // The cards come with the placement cards; nothing to build yet.
  void CreateCardFromSave() {}
  void SetupTrainingGroundCard() {}

  struct DeadAmount {
    const AutoBattlerData* character = nullptr;
    int amount = 0;
  };
  const std::vector<DeadAmount>& DeadAmounts() const { return _deadAmounts; }

  // The placement bar: placed and allowed units of each kind, and which limit to shake.
  struct PlacementBar {
    int normal = 0, maximumNormal = 0, special = 0, maximumSpecial = 0;
    bool isAnimateNormal = false, isAnimateSpecial = false;
  };
  void TextUpdate(int normal, int maximumNormal, int special, int maximumSpecial, bool isAnimateNormalUnitLimitation,
                  bool isAnimateSpecialUnitLimitation) {
    _placementBar = {
        normal, maximumNormal, special, maximumSpecial, isAnimateNormalUnitLimitation, isAnimateSpecialUnitLimitation};
  }
  const PlacementBar& GetPlacementBar() const { return _placementBar; }
  // The cards still to place, of either kind and of each; the placement cards fill them.
  int placeableAmount = 0, normalUnitLeft = 0, specialUnitLeft = 0;
  int GetPlaceableAmount() const { return placeableAmount; }
  int GetNormalUnitLeft() const { return normalUnitLeft; }
  int GetSpecialUnitLeft() const { return specialUnitLeft; }
  // A unit came during the round; the reinforcement offer looks whether all of it is placed.
  void CheckToShowReinforcementPanel() { ++reinforcementChecks; }
  int reinforcementChecks = 0;
  float BossHpFill() const { return _bossHpFillAmount; }
  const std::string& BossHpLine() const { return _bossHpLine; }

  // The last panel created is the battle's; it lends the senses itself.
  void Awake() override;
  void OnDestroy() override { Instance.Release(this); }

  // One more (or one fewer) fallen of the character on its card; none at 0.
  void DeadAmountUpdate(const AutoBattlerData& character, bool isDead) override;
  // Fills the boss bar by its share and reads hp and max hp as whole numbers, " / " between.
  void BossHpBarUpdate(const BossInventory::Data& bossData) override;
  // The cards come with the placement cards: a returned card is counted by character until then.
  void IncreaseAmount(const AutoBattlerData& character) override;
  const std::vector<const AutoBattlerData*>& ReturnedCards() const { return _returnedCards; }
  // The fight is over: the panel's timed steps stop and what it shows hides.
  void OnFightersEnded() override;

 private:
  std::vector<DeadAmount> _deadAmounts;
  std::vector<const AutoBattlerData*> _returnedCards;
  PlacementBar _placementBar;
  float _bossHpFillAmount = 0.0f;
  std::string _bossHpLine;
  bool _isOn = false;
};

}  // namespace thornveil
