/*
 * Picks one of two layouts from the aspect ratio, then sets the canvas scaler and moves the logo
 * and the bottom block under the matching parents. The camera's aspect is preferred, with the
 * device's as the fallback, and an empty scaler or object handle just skips its own step.
 */
#include "game/foundation/Tall_Screen_Layout.hpp"

#include "engine/device/Device.hpp"
#include "engine/ui/RectTransform.hpp"

namespace thornveil {

using namespace engine;

void Tall_Screen_Layout::Apply(const Handle<Camera>& camera, const Handle<CanvasScaler>& scaler,
                               const Handle<GameObject>& logo, const Handle<GameObject>& logoTallParent,
                               const Handle<GameObject>& logoNotTallParent, const Handle<GameObject>& bottom,
                               const Handle<GameObject>& bottomTallParent,
                               const Handle<GameObject>& bottomNotTallParent) {
  const float aspect = camera ? camera->Aspect() : Device::Aspect();
  // The comparison is strict: 1080 by 1920 gives exactly 0.5625 and is not tall, while 1080 by
  // 2400 gives 0.45 and is.
  const bool tall = aspect < TALL_ASPECT;
  if (scaler) scaler->matchWidthOrHeight = tall ? 0.0f : 1.0f;
  auto place = [&](const Handle<GameObject>& o, const Handle<GameObject>& tallParent,
                   const Handle<GameObject>& otherParent) {
    if (!o) return;
    const auto& parent = tall ? tallParent : otherParent;
    if (parent) o->SetParent(parent.Get(), false);
    // Runs even when the chosen parent is empty, so the object is then re-centred on its anchor
    // where it already hangs.
    if (auto* rt = o->GetComponent<RectTransform>()) rt->anchoredPosition = {0, 0};
  };
  place(logo, logoTallParent, logoNotTallParent);
  place(bottom, bottomTallParent, bottomNotTallParent);
}

}  // namespace thornveil
