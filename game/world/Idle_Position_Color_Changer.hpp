#pragma once
// Tints a ground or idle-spot sprite with the current world's colours, at the world's start and
// whenever it is enabled.
#include <string>

#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"

namespace thornveil::engine {
class SpriteRenderer;
}

namespace thornveil {

class Idle_Position_Color_Changer : public engine::Component {
 public:
  enum class IdlePositionType : int {
    workerGroup = 0,
    wanderer = 1,
    specialWorker = 2,
    king = 3,
    building = 4,
    museum = 5,
    portal = 6,
    baseMapGround = 7,
    subMapGround = 8
  };

  IdlePositionType idlePositionType = IdlePositionType::baseMapGround;
  engine::Handle<engine::SpriteRenderer> spriteRenderer;  // the object's own when empty

  // world -1: the current world; a world without a colour leaves the sprite as it is.
  void RefreshColor(int world);
  void OnGameStart() { RefreshColor(-1); }
  void FetchSpriteRenderer();
  // The type a world file names ("workerGroup", "baseMapGround", ...); false for others.
  static bool TypeFromName(const std::string& name, IdlePositionType& out);

  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  engine::Subscription _onInit;
};

}  // namespace thornveil
