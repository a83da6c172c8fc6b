#pragma once
// The ring that grows from a statue; workers it touches are told, with the class it is meant for.
#include <glm/glm.hpp>

#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"
#include "engine/physics/Collider.hpp"
#include "game/units/Worker_Group_Types.hpp"

namespace thornveil {

class PulseScaler : public engine::Component, public engine::TriggerListener {
 public:
  float speed = 1.0f;
  glm::vec3 startScale{0.09f, 0.05f, 0.09f};
  float endScale = 1.0f;
  glm::vec3 _animatedScale{0.0f};
  bool _isNoticeReceiver = false;
  worker_group::Classes _classes = worker_group::Classes::Null;
  bool _isAnimate = false;

  static engine::Event<engine::Collider*, worker_group::Classes>& onPulseHit();

  void Fire(bool isNoticeReceiver, worker_group::Classes classes);

  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace thornveil
