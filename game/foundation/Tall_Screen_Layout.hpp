#pragma once
// The splash and loading screens share one layout rule: on a screen narrower than 9:16 the
// canvas matches width and the logo and bottom block sit under their tall parents.
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/CanvasScaler.hpp"

namespace thornveil {

struct Tall_Screen_Layout {
  static constexpr float TALL_ASPECT = 0.5625f;
  static void Apply(const engine::Handle<engine::Camera>& camera, const engine::Handle<engine::CanvasScaler>& scaler,
                    const engine::Handle<engine::GameObject>& logo, const engine::Handle<engine::GameObject>& logoTallParent,
                    const engine::Handle<engine::GameObject>& logoNotTallParent,
                    const engine::Handle<engine::GameObject>& bottom,
                    const engine::Handle<engine::GameObject>& bottomTallParent,
                    const engine::Handle<engine::GameObject>& bottomNotTallParent);
};

}  // namespace thornveil
