#pragma once
// The dungeon part of the request panel's explorer sub-panel as the panel sees it: it shows the
// dungeon's floor and energy, the offer to skip its rest, and the free button's caption. The
// museum's explorer panel derives from it and the scene assembly hands it to the panel.
#include <string>

#include "engine/core/Object.hpp"

namespace thornveil {

class Dungeon_Site;

class Explorer_Panel_Link : public engine::Component {
 public:
  virtual void SetupDungeon(Dungeon_Site* dungeon) = 0;
  virtual void SetActiveGroupEnergy(bool isActive) = 0;
  // With isSkipCooldown the rest-skipping offer shows with these texts; without, it hides.
  virtual void SetupSkipCooldown(bool isSkipCooldown, const std::string& title, const std::string& subTitle,
                                 const std::string& description) = 0;
  virtual void DeplateStaminaDot() = 0;
  // The trip was declined; a skip offer on screen counts as turned down.
  virtual void OnNoButtonTap() = 0;
  virtual void SetFreeText(const std::string& text) = 0;
  virtual bool IsAdAboutToWatch() const = 0;
};

}  // namespace thornveil
