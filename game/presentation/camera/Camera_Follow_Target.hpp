#pragma once
// Keeps the map camera over a moving target (a tapped worker, the king). Sits on the camera
// object and moves only its x and z, after all other per-frame work.
#include <optional>

#include <glm/glm.hpp>

#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Singleton.hpp"

namespace thornveil {

class GameSettingData;

class Camera_Follow_Target : public engine::Component {
 public:
  static engine::InstanceSlot<Camera_Follow_Target> Instance;  // last created
  static constexpr float HEIGHT_OFFSET = 1.0f;
  static constexpr float BRING_INTO_VIEW_SECONDS = 1.0f;

  // The tuning values; the holder's when not set, defaults before they load.
  const GameSettingData* settingData = nullptr;

  void Follow(engine::GameObject* target, bool isFromRequestAccepted, bool isForce,
              std::optional<glm::vec3> offset = std::nullopt);
  void UnfollowTarget();
  // The player asked to see the target (the back-to-king control, an edge arrow): follows it, or,
  // under automatic orders where the camera follows nobody, glides to where following would go.
  void BringIntoView(engine::GameObject* target);
  void TickReduction();

  engine::GameObject* Target() const { return _target.Get(); }
  int FollowWorkerAfterOrderCount() const { return _followWorkerAfterOrderCount; }

  void Awake() override;
  void OnDestroy() override;
  ~Camera_Follow_Target() override { Instance.Release(this); }
  void LateUpdate() override;

 private:
  const GameSettingData& Settings() const;

  engine::Handle<engine::GameObject> _target;
  glm::vec3 _offset{0.0f};
  float _smoothTimer = 0.3f;
  glm::vec3 _velocity{0.0f};
  int _followWorkerAfterOrderCount = 0;
};

}  // namespace thornveil
