#pragma once
// The invader spawner. So far only whether the camera may focus a spawned invader.
namespace thornveil {

class InvaderSpawner {
 public:
  static inline bool isReadyToFocus = false;
};

}  // namespace thornveil
