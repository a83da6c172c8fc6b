/*
 * Ties a button to bringing the king back into the camera's view, and lets callers drop the
 * indicator that points to him. Both actions look up their singletons at each call and do nothing
 * when either is absent.
 */
#include "game/king/BackToKing.hpp"

#include "game/king/King.hpp"
#include "game/presentation/camera/Camera_Follow_Target.hpp"
#include "game/presentation/hud/TargetIndicatorController.hpp"

namespace thornveil {

engine::InstanceSlot<BackToKing> BackToKing::Instance;

void BackToKing::Awake() {
  Instance.Claim(this);
  if (btnBackToKing) click_ = btnBackToKing->AddListener([this] { GoBackNow(); });
}

void BackToKing::OnDestroy() {
  click_.Reset();
  Instance.Release(this);
}

void BackToKing::GoBackNow() {
  auto* follow = Camera_Follow_Target::Instance.Get();
  King* king = King::Instance.Get();
  if (follow && king) follow->BringIntoView(&king->gameObject());
}

void BackToKing::ForceHide() {
  auto* indicators = TargetIndicatorController::Instance.Get();
  King* king = King::Instance.Get();
  if (indicators && king) indicators->RemoveIndicator(&king->gameObject());
}

}  // namespace thornveil
