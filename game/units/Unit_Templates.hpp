#pragma once
// The scene objects of the units, built in code under their template keys: the plain worker and
// a plain visitor, each with its agent, movement, animation on a body sprite with its scaler,
// lunge and bounce, facing and plate;
// the worker also with its health-bar holder, injury, hit timer, culling, attack sound,
// thumbs-up, explorer flags, the trigger collider that names it and takes its taps, and the
// tap component that answers them.
#include <string>

namespace thornveil {

namespace engine {
class GameObject;
}

class Unit_Templates {
 public:
  static constexpr const char* WORKER_TEMPLATE = "template_worker";
  static constexpr const char* VISITOR_TEMPLATE = "template_visitor";
  // Placeholder art until the units' own exists.
  static constexpr const char* WORKER_SPRITE = "unit_worker";
  static constexpr const char* VISITOR_SPRITE = "unit_visitor";
  // Where the carried plate sits over the unit, up the screen.
  static constexpr float PLATE_HEIGHT = 1.5f;
  static constexpr float BODY_SIZE = 1.4f;
  // After-images per buff look, and the glow each look shows while it is on.
  static constexpr int TRAIL_SPRITE_COUNT = 3;
  static constexpr const char* STATUE_TRAIL_SPRITE = "effects/buff_glow_statue";
  static constexpr const char* CASTER_TRAIL_SPRITE = "effects/buff_glow_caster";
  // A worker's trigger collider is found by the beasts' area attacks on this layer.
  static constexpr int COLLIDER_LAYER = 8;
  static constexpr float COLLIDER_RADIUS = 0.5f;
  // The tap router's tag for a tap on a worker.
  static constexpr const char* WORKER_TAP_TAG = "WorkerTap";
  // Seconds a worker's thumbs-up stays once its delay is over.
  static constexpr float THUMBS_UP_SHOW_TIMER = 1.5f;

  static void RegisterTemplates();
  static void BuildWorker(engine::GameObject& root);
  static void BuildVisitor(engine::GameObject& root);
};

}  // namespace thornveil
