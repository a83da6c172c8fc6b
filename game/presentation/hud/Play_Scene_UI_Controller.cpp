/*
 * Takes one tall-screen reading in Awake and uses it for both the extra objects and the canvas
 * match.
 */
#include "game/presentation/hud/Play_Scene_UI_Controller.hpp"

#include "game/data/SettingConst.hpp"

namespace thornveil {

void Play_Scene_UI_Controller::Awake() {
  Instance.Claim(this);
  bool tall = SettingConst::IsTallScreen();
  for (auto& o : iPhoneObjects)
    if (o) o->SetActive(tall);
  if (mainCanvasScaler) mainCanvasScaler->matchWidthOrHeight = tall ? 0.0f : 1.0f;
}

}  // namespace thornveil
