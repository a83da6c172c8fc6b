#pragma once
// The dungeon part of the request panel's explorer sub-panel. So far whether its rewarded-ad
// offer shows, which keeps the banner ad hidden while the request panel is open.
#include "engine/core/Object.hpp"

namespace thornveil {

class ExplorerPanel : public engine::Component {
 public:
  // Set while the offer to skip the dungeon's cooldown for an ad is on screen.
  bool isAdAboutToWatch = false;
  bool IsAdAboutToWatch() const { return isAdAboutToWatch; }

  // Lets the request panel ask about the offer.
  void Awake() override;
  void OnDestroy() override;
  ~ExplorerPanel() override;
};

}  // namespace thornveil
