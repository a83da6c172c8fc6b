/*
 * Picks one of two scales from the main camera's aspect at each enable; with no camera the tall
 * scale is used.
 */
#include "game/presentation/hud/WideScreenSize.hpp"

#include "engine/render/Camera.hpp"
#include "game/data/SettingConst.hpp"

namespace thornveil {

bool WideScreenSize::IsWideScreen() {
  const engine::Camera* camera = engine::Camera::Main();
  return camera && !SettingConst::IsTallScreen(camera->Aspect());
}

void WideScreenSize::OnEnable() { transform().SetLocalScale(IsWideScreen() ? _wideScreenScale : _tallScreenScale); }

}  // namespace thornveil
