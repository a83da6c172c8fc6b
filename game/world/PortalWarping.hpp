#pragma once
// The portal's travel to another world.
namespace thornveil {

class PortalWarping {
 public:
  // True while a warp loads the next world; the loading screen takes the portal look.
  static inline bool isWarping = false;
};

}  // namespace thornveil
