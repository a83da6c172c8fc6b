#pragma once
// A row of stamina dots, one per box a group can hold: the boxes left are filled, green while
// the group is fresh, yellow when tired and red when spent. Spending and refilling play on the
// last filled dot. The request panel shows it, and so do the commander, explorer and free-gem
// panels.
#include <vector>

#include <glm/glm.hpp>

#include "engine/anim/Animator.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Image.hpp"

namespace thornveil {

class Request_Panel_Stamina_Dot : public engine::Component {
 public:
  // The dots' animator parameter: 0 still, 1 spend, 2 refill.
  static constexpr const char* KEY = "key";
  static constexpr int KEY_IDLE = 0;
  static constexpr int KEY_DEPLATE = 1;
  static constexpr int KEY_REFILL = 2;
  // Tiers up to this one are green, the next one yellow, any above red.
  static constexpr int GREEN_TIER_LIMIT = 2;
  static constexpr int YELLOW_TIER = 3;

  // Keeps the fill sprites the scene gave the dots.
  bool _isSkipColorChange = false;
  std::vector<engine::Handle<engine::GameObject>> objDots;
  std::vector<engine::Handle<engine::Image>> imgDotsFill;
  std::vector<engine::Handle<engine::Animator>> staminaDots;
  engine::SpritePtr staminaDotGreen;
  engine::SpritePtr staminaDotYellow;
  engine::SpritePtr staminaDotRed;

  // One dot shown per box of staminaMax, stamina of them filled; while simulating an accept
  // only the colours and scale change. With isSetKeyToLatestDot the last filled dot is reset
  // too, else it keeps playing what it played.
  void ShowStaminaDot(int stamina, int staminaMax, int staminaTier, bool isFromSimulateStaminaDecease,
                      bool isSetKeyToLatestDot);
  // The spend animation on the last filled dot (the first when none is filled).
  void DeplateStaminaDot();
  // The refill animation on the first empty dot (the last when all are filled).
  void RefillStaminaDot();

  int ShownStamina() const { return _stamina; }
  // The fill sprite of a tier.
  engine::SpritePtr FillSpriteOf(int staminaTier) const;

 private:
  void SetKey(int index, int key);

  int _stamina = 0;
  glm::vec3 _normalScale{1.0f};
};

}  // namespace thornveil
