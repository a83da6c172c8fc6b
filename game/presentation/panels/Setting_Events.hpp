#pragma once
// The settings panel's static change events, apart from the panel so that sound and other
// listeners can subscribe without pulling in the panel.
#include "engine/core/Event.hpp"

namespace thornveil {

struct Setting_Events {
  static engine::Event<int>& onFollowSocialMedia();
  static engine::Event<float>& onSfxChanged();
  static engine::Event<float>& onBgmChanged();
  static engine::Event<bool>& onShakeChanged();
  static engine::Event<bool>& onNotificationChanged();
};

}  // namespace thornveil
