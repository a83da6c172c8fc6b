#pragma once
// The scene objects of the units, built in code under their template keys: the plain worker and
// a plain visitor, each with its agent, movement, animation on a body sprite with its scaler,
// lunge and bounce, facing and plate;
// the worker also with its health-bar holder, injury, hit timer, culling, attack sound,
// thumbs-up, explorer flags, the trigger collider that names it and takes its taps, and the
// tap component that answers them.
#include <string>

#include <glm/glm.hpp>

namespace thornveil {

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine
class MaskSpriteUpdate;
class Object_Facing;
class SpriteOverlay;

class Unit_Templates {
 public:
  static constexpr const char* WORKER_TEMPLATE = "template_worker";
  static constexpr const char* VISITOR_TEMPLATE = "template_visitor";
  // The tinted copy of a unit's body laid over it (an invader's red, a fighter's marks).
  static constexpr const char* SPRITE_OVERLAY_TEMPLATE = "template_sprite_overlay";
  static constexpr glm::vec4 SPRITE_OVERLAY_COLOR{0.9f, 0.15f, 0.1f, 0.45f};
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
  // Off until set up: its own renderer copies the body's picture in the overlay's colour.
  static void BuildSpriteOverlay(engine::GameObject& root);
  // A copy of the database's overlay object (this one without a database) under the body's
  // sprite, its mask bound to the body and its facing; null when the template is not known.
  static SpriteOverlay* AttachSpriteOverlay(engine::SpriteRenderer& body, Object_Facing* facing,
                                            MaskSpriteUpdate** mask = nullptr);
};

}  // namespace thornveil
