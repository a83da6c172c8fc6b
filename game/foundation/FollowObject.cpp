/*
 * Moves its object each update to a single target or, without one, to a group's centre. Setting
 * either source clears the other.
 */
#include "game/foundation/FollowObject.hpp"

#include "game/foundation/Center_Point_Group.hpp"

namespace thornveil {

void FollowObject::SetFollowTarget(engine::GameObject* target) {
  _followTarget = target;
  _followBaseObjects.clear();
}

void FollowObject::SetFollowBaseObjects(Members units) {
  _followBaseObjects = std::move(units);
  _followTarget.Reset();
}

void FollowObject::SetUpdate(bool isUpdate) {
  // The two setters do not enable the component, so after it switches itself off a caller must
  // enable it again.
  SetEnabled(isUpdate);
  if (!isUpdate) {
    _followTarget.Reset();
    _followBaseObjects.clear();
  }
}

void FollowObject::Update() {
  // A target already marked for destruction counts as gone.
  if (_followTarget && !_followTarget->IsDestroyPending()) {
    transform().SetPosition(_followTarget->transform().Position());
  } else if (!_followBaseObjects.empty()) {
    transform().SetPosition(Center_Point_Group::GetCenterPoint(&_followBaseObjects));
  } else {
    SetUpdate(false);
  }
}

}  // namespace thornveil
