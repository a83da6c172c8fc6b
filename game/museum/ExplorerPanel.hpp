#pragma once
// The dungeon part of the request panel's explorer sub-panel: the dungeon it is bound to, its
// energy group, the offer to skip the dungeon's rest for an ad, and the free button's caption.
// Whether the offer shows keeps the banner ad hidden while the request panel is open.
#include <string>

#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Text.hpp"
#include "game/king/Explorer_Panel_Link.hpp"

namespace thornveil {

class ExplorerPanel : public Explorer_Panel_Link {
 public:
  // Set while the offer to skip the dungeon's cooldown for an ad is on screen.
  bool isAdAboutToWatch = false;
  bool IsAdAboutToWatch() const override { return isAdAboutToWatch; }

  // Scene data.
  engine::Handle<engine::GameObject> objGroupEnergy, objSkipCooldown;
  engine::Handle<engine::Text> _skipCooldownTitleText, _skipCooldownSubTitleText, _skipCooldownDescriptionText;
  engine::Handle<engine::Text> _freeText;

  void SetupDungeon(Dungeon_Site* dungeon) override;
  Dungeon_Site* BoundDungeon() const;
  void SetActiveGroupEnergy(bool isActive) override;
  void SetupSkipCooldown(bool isSkipCooldown, const std::string& title, const std::string& subTitle,
                         const std::string& description) override;
  void DeplateStaminaDot() override {}
  void OnNoButtonTap() override;
  void SetFreeText(const std::string& text) override;
  // A declined offer, counted until the ad flow exists to report it.
  int declinedAdCount = 0;

  // Lets the request panel ask about the offer.
  void Awake() override;
  void OnDestroy() override;
  ~ExplorerPanel() override;

 private:
  engine::Handle<Dungeon_Site> _dungeon;
};

}  // namespace thornveil
