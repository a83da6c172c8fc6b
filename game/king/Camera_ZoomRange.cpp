/*
 * Turns the explored share of the world into the touch camera's zoom limit by handing it the curve
 * of the claimed instance. The fog's refresh event repeats this for the camera on the same object,
 * using the king's discovery.
 */
#include "game/king/Camera_ZoomRange.hpp"

#include "engine/render/TouchCamera.hpp"
#include "game/king/King.hpp"
#include "game/world/Fog_Of_War_Revealer.hpp"
#include "game/world/King_Discovery.hpp"

namespace thornveil {

engine::InstanceSlot<Camera_ZoomRange> Camera_ZoomRange::Instance;

void Camera_ZoomRange::Awake() {
  Instance.ClaimIfEmpty(this);
  // The limit follows the explored share as the fog gives way.
  refresh_ = Fog_Of_War_Revealer::onRefreshZoomLimits().Subscribe([this] {
    // Another copy may have subscribed too, but only the one holding the slot reacts.
    if (Instance.Get() != this) return;
    if (engine::TouchCamera* touch = gameObject().GetComponent<engine::TouchCamera>()) SetupZoom(*touch);
  });
}
void Camera_ZoomRange::OnDestroy() {
  refresh_.Reset();
  Instance.Release(this);
}

void Camera_ZoomRange::SetupZoom(engine::TouchCamera& touchCamera, float exploredFraction) {
  Camera_ZoomRange* range = Instance.Get();
  if (!range) return;
  touchCamera.SetupZoom(range->camZoomCurve, exploredFraction);
}

void Camera_ZoomRange::SetupZoom(engine::TouchCamera& touchCamera) {
  King* king = King::Instance.Get();
  // Leaves the camera's limit as it was when there is no instance, king or discovery.
  if (!Instance || !king || !king->kingDiscovery) return;
  SetupZoom(touchCamera, king->kingDiscovery->GetDiscoveryPercentage());
}

}  // namespace thornveil
