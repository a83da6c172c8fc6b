#pragma once
// A permanent fog hole carried by a node, beast or unit. Once revealable its hole sprite is
// drawn into the fog tiles and its trigger uncovers fog objects. When its object is shown the
// uid goes into the world's fog record, so the reveal comes back when the world loads; a node's
// or fixed place's distance from the origin raises the world's farthest explored distance.
#include <functional>
#include <string>

#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Routine.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace thornveil {

class Object_Resources;

class Fog_Of_War_Revealer : public engine::Component {
 public:
  using NoArg = void();
  // The tag of the colliders that uncover fog: tiles wake and fog objects show when one enters.
  static constexpr const char* REVEALER_TAG = "Worker";
  // A worker's hole across, in world units.
  static constexpr float WORKER_HOLE_SIZE = 5.0f;

  engine::Handle<engine::SpriteRenderer> spriteRenderer;
  engine::Handle<engine::Collider> m_collider;
  engine::Handle<Object_Resources> object_Resources;
  // Set for a beast's revealer: the beast's current uid (empty while it has none).
  std::function<std::string()> beast;
  bool isRevealable = false;

  // The saved reveal was found and applied (the hotspring listens).
  engine::Event<> onRevealable;
  // The farthest explored distance of the current world grew: the far-away marker rescales.
  static engine::Event<float>& onFarestDistanceChanged();
  // The map camera's zoom limits follow the explored share: asked to refresh them.
  static engine::Event<>& onRefreshZoomLimits();

  // A round hole of the given width on the fog-hole layer, a child of parent: the fog tiles'
  // cameras draw it, the map camera leaves it out.
  static engine::SpriteRenderer* AddHole(engine::GameObject& parent, float size);
  // A permanent revealer on root: its hole and, when triggerRadius > 0, a trigger tagged as a
  // revealer (off until revealable).
  static Fog_Of_War_Revealer* Attach(engine::GameObject& root, float holeSize, float triggerRadius);

  bool IsRevealable() const { return isRevealable; }
  // A change from false to true runs the world-init step; anything else only stores the flag.
  void IsRevealable(bool value);
  // The node's uid, else the beast's, else "NON_x_y_z" of the current position.
  std::string UID() const;
  bool IsRevealed() const { return _isRevealed; }

  void PermanentReveal();
  void DestroyCollider();
  // Zoom refresh, the saved-reveal check (once per life) and the hole and trigger switch.
  void WorldInit();

  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Routine PulseCollider();
  void OnResetFog();

  bool _isRevealed = false;
  engine::RoutineHandle pulse_;
  engine::Subscriptions subs_;
};

}  // namespace thornveil
