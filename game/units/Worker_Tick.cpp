#include "game/units/Worker_Tick.hpp"

#include "game/foundation/FollowObject.hpp"
#include "game/foundation/Game_Clock.hpp"
#include "game/foundation/Pooling_Returner.hpp"
#include "game/foundation/SceneLoadChecker.hpp"
#include "game/presentation/effects/ThumbsUpPooling.hpp"

namespace thornveil {

void Worker_Tick::Awake() { SetEnabled(false); }

void Worker_Tick::Show(float delay) {
  _delayTimer = delay;
  _currentShowTimer = showTimer;
  if (!_thumbsUp && ThumbsUpPooling::Instance) {
    if (engine::GameObject* o = ThumbsUpPooling::Instance->SpawnAndReturnObject(transform().Position(), 1.0f)) {
      auto* follow = o->GetComponent<FollowObject>();
      if (!follow) follow = o->AddComponent<FollowObject>();
      follow->SetFollowTarget(&gameObject());
      follow->SetUpdate(true);
      o->transform().SetLocalScale(glm::vec3(1.0f));
      _thumbsUp = o;
    }
  }
  engine::GameObject* thumbsUp = _thumbsUp.Get();
  if (!thumbsUp) return;
  // The worker gives it back itself: the pool's own timer would take it back early and hand it
  // to someone else while this worker still shows it.
  if (auto* returner = thumbsUp->GetComponent<Pooling_Returner>()) returner->SetEnabled(false);
  thumbsUp->SetActive(true);
  SetEnabled(true);
}

void Worker_Tick::Update() {
  // A scene switch takes the thumbs-up away with the scene; nothing goes back to the pool.
  if (SceneLoadChecker::IsSwitchingScene()) {
    SetEnabled(false);
    return;
  }
  const float dt = Game_Clock::Delta();
  if (_delayTimer > 0.0f) {
    _delayTimer -= dt;
    return;
  }
  if (_currentShowTimer > 0.0f) {
    _currentShowTimer -= dt;
    return;
  }
  SetEnabled(false);
  Release();
}

void Worker_Tick::Release() {
  engine::GameObject* thumbsUp = _thumbsUp.Get();
  _thumbsUp.Reset();
  if (!thumbsUp) return;
  if (auto* follow = thumbsUp->GetComponent<FollowObject>()) follow->SetUpdate(false);
  if (ThumbsUpPooling::Instance) ThumbsUpPooling::Instance->Return(thumbsUp);
}

}  // namespace thornveil
