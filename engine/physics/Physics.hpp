#pragma once
// Physics queries over the current engine's active colliders. Every query answers its hits
// sorted by distance, then by object id: callers that pick "the first" rely on that order.
// The trigger pass (hooked into the frame's trigger phase) tells trigger contacts that began
// or ended since the last frame.
#include <limits>
#include <vector>

#include "engine/physics/Collider.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Layers.hpp"

namespace thornveil::engine {

class Engine;

struct RaycastHit {
  Collider* collider = nullptr;
  GameObject* gameObject = nullptr;
  float distance = 0.0f;
  glm::vec3 point{0.0f};
};

struct OverlapHit {
  Collider* collider = nullptr;
  float distance = 0.0f;
};

class Physics {
 public:
  static constexpr float INFINITE = std::numeric_limits<float>::infinity();

  static void Attach(Engine& engine);
  static void Detach(Engine& engine);

  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = INFINITE,
                                            LayerMask mask = Layers::DEFAULT_RAYCAST, bool hitTriggers = true);
  // The ray from the camera through a screen point.
  static std::vector<RaycastHit> RaycastAll(const Camera& camera, glm::vec2 screenPoint, float maxDistance = INFINITE,
                                            LayerMask mask = Layers::DEFAULT_RAYCAST, bool hitTriggers = true);
  static std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius,
                                              LayerMask mask = Layers::EVERYTHING, bool hitTriggers = true);
  static std::vector<Collider*> OverlapCapsule(const glm::vec3& point0, const glm::vec3& point1, float radius,
                                               LayerMask mask = Layers::EVERYTHING, bool hitTriggers = true);

  // Which layers meet in the trigger pass; every pair meets until told otherwise, and a run reset
  // restores that. Queries are not filtered: they name their own masks.
  static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layer1, int layer2);

  // Overlap queries answered since the process started, for the benchmarks' per-frame figures.
  static long long OverlapQueryCount();

  // Runs the trigger contacts once (the frame hook calls it).
  static void TriggerPass(Engine& engine);
  // A collider the trigger pass does not keep was enabled: its engine's pass meets it next frame.
  static void Enabled(Collider& collider);
};

}  // namespace thornveil::engine
