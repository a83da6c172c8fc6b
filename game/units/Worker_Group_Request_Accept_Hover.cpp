#include "game/units/Worker_Group_Request_Accept_Hover.hpp"

#include "game/foundation/FollowObject.hpp"
#include "game/foundation/Game_Clock.hpp"
#include "game/foundation/Pooling_Returner.hpp"
#include "game/foundation/SceneLoadChecker.hpp"
#include "game/presentation/effects/ThumbsUpPooling.hpp"
#include "game/units/Worker.hpp"
#include "game/units/Worker_Group.hpp"

namespace thornveil {

void Worker_Group_Request_Accept_Hover::Show(float showTimer) {
  _showTimer = showTimer;
  if (!_thumbsUp)
    if (ThumbsUpPooling* pool = ThumbsUpPooling::Instance.Get())
      if (engine::GameObject* mark = pool->SpawnAndReturnObject(transform().Position(), 1.0f)) {
        FollowObject* follow = mark->GetComponent<FollowObject>();
        if (!follow) follow = mark->AddComponent<FollowObject>();
        const Worker_Group* group = worker_Group.Get();
        Worker* first = group ? group->FirstWorker() : nullptr;
        follow->SetFollowTarget(first ? &first->gameObject() : group ? &group->gameObject() : &gameObject());
        follow->SetUpdate(true);
        mark->transform().SetLocalScale(glm::vec3(1.0f));
        _thumbsUp = engine::Handle<engine::GameObject>(mark);
      }
  if (engine::GameObject* mark = _thumbsUp.Get()) {
    // This component gives it back itself: the pool's own timer would take it back early and
    // hand it to someone else while this group still shows it.
    if (auto* returner = mark->GetComponent<Pooling_Returner>()) returner->SetEnabled(false);
    mark->SetActive(true);
  }
  SetEnabled(bool(_thumbsUp));
}

void Worker_Group_Request_Accept_Hover::Update() {
  if (SceneLoadChecker::IsSwitchingScene()) {
    SetEnabled(false);
    return;
  }
  if (_showTimer > TIME_LEFT_TOLERANCE) {
    _showTimer -= Game_Clock::Delta();
    if (_showTimer > TIME_LEFT_TOLERANCE) return;
  }
  _showTimer = 0.0f;
  Hide();
}

void Worker_Group_Request_Accept_Hover::OnDestroy() {
  // A group ended while its mark shows (a temporary group rejoining) gives the mark back, so
  // none floats over an empty spot and the pool does not grow with every split.
  if (_thumbsUp) Hide();
}

void Worker_Group_Request_Accept_Hover::Hide() {
  SetEnabled(false);
  engine::GameObject* mark = _thumbsUp.Get();
  if (!mark) return;
  if (FollowObject* follow = mark->GetComponent<FollowObject>()) follow->SetUpdate(false);
  if (ThumbsUpPooling* pool = ThumbsUpPooling::Instance.Get()) pool->Return(mark);
  _thumbsUp = {};
}

}  // namespace thornveil
