/*
 * Sets the touch camera's input rule and, every frame, its zoom and pan limits for the scene mode
 * in force. Awake finds the touch camera on the same object and hooks into it; Update then lets
 * ApplyContextLimits save the camera's own limits on entering a battle or the museum interior, and
 * put them back on leaving.
 */
#include "game/presentation/camera/Player_Touch_Camera.hpp"

#include "engine/render/TouchCamera.hpp"
#include "game/foundation/Battle_Scene_Link.hpp"
#include "game/foundation/Scene_Modes.hpp"
#include "game/presentation/camera/Camera_Follow_Target.hpp"
#include "game/presentation/camera/Camera_Lerp_To_Target.hpp"
#include "game/presentation/camera/Camera_Lerp_Zoom.hpp"
#include "game/presentation/cutscenes/Cutscene.hpp"
#include "game/presentation/flow/Play_Scene_Controller.hpp"
#include "game/presentation/input/RapidTapFix.hpp"

namespace thornveil {

using namespace engine;

bool Player_Touch_Camera::IsInputIgnored() {
  return Cutscene::isUsing || (Scene_Modes::isMuseumUsing && !Scene_Modes::isMuseumInsideDragable) ||
         Play_Scene_Controller::isCameraZoomWorldSwitching || RapidTapFix::IsTapBlockingNow() ||
         Scene_Modes::isWentToAutoBattler;
}

void Player_Touch_Camera::Awake() {
  touch_ = gameObject().GetComponent<TouchCamera>();
  if (!touch_) return;
  touch_->isInputIgnored = [] { return IsInputIgnored(); };
  fingerDown_ = touch_->onFingerDown.Subscribe([] {
    if (auto* lerp = Camera_Lerp_To_Target::Instance.Get()) lerp->StopAll();
    if (auto* follow = Camera_Follow_Target::Instance.Get()) follow->UnfollowTarget();
  });
}

void Player_Touch_Camera::ApplyContextLimits() {
  bool battle = Scene_Modes::isWentToAutoBattler;
  bool museum = Scene_Modes::isMuseumUsing && Scene_Modes::isMuseumInsideDragable;
  if (!battle && !museum) {
    if (overridden_) {
      touch_->minZoom = ownMin_;
      touch_->SetMaxZoom(ownMax_);
      touch_->useBounds = ownBounds_;
      touch_->boundsMin = ownBoundsMin_;
      touch_->boundsMax = ownBoundsMax_;
      overridden_ = false;
    }
    return;
  }
  // Saved only on entry: a later frame would read back the imposed limits and lose the camera's
  // own.
  if (!overridden_) {
    ownMin_ = touch_->minZoom;
    ownMax_ = touch_->MaxZoom();
    ownBounds_ = touch_->useBounds;
    ownBoundsMin_ = touch_->boundsMin;
    ownBoundsMax_ = touch_->boundsMax;
    overridden_ = true;
  }
  touch_->unlimitedMaxZoom = false;
  touch_->useBounds = true;
  // Battle wins when both modes hold. Equal minimum and maximum leave one size, and that size is
  // asked for again each frame, so a controller that appears late replaces the 18 used without
  // one.
  if (battle) {
    auto* controller = Battle_Scene_Link::Current.Get();
    float high = controller ? controller->GetCameraHigh() : BATTLE_ZOOM_WITHOUT_CONTROLLER;
    touch_->minZoom = high;
    touch_->SetMaxZoom(high);
    touch_->boundsMin = touch_->boundsMax = {0.0f, 0.0f};
  } else {
    touch_->minZoom = Camera_Lerp_Zoom::MUSEUM_ZOOM;
    touch_->SetMaxZoom(Camera_Lerp_Zoom::MUSEUM_ZOOM);
    // Only x has room, from 8.5 to 243.5; both y bounds are 0.
    touch_->boundsMin = {MUSEUM_PAN_MIN_X, 0.0f};
    touch_->boundsMax = {MUSEUM_PAN_MAX_X, 0.0f};
  }
}

void Player_Touch_Camera::Update() {
  if (touch_) ApplyContextLimits();
}

}  // namespace thornveil
