#pragma once
// Sits on the sprite object of the king's throne, the boar or a boss and reports when it
// leaves or enters the camera's view, so an arrow at the screen's edge can point to it.
#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/render/Renderer.hpp"

namespace thornveil {

class Beast;

class Sorting_Group_Auto_Turn_On_Off : public engine::Component, public engine::VisibilityListener {
 public:
  enum class Type { none = 0, kingThrone = 1, boar = 2, boss = 3 };
  using OnVisibilityChanged = engine::Event<Type, bool, engine::GameObject*>;

  static constexpr float MIN_DIST_TO_SPAWN_BOSS_INDICATOR = 12.0f;
  static constexpr float MIN_DIST_TO_SPAWN_KING_INDICATOR = 18.0f;

  static inline OnVisibilityChanged onVisibilityChanged;

  Sorting_Group_Auto_Turn_On_Off() = default;
  // The type is scene data, known before the component wakes.
  explicit Sorting_Group_Auto_Turn_On_Off(Type t, engine::GameObject* pointed = nullptr) : type(t), pointedObject(pointed) {}

  Type type = Type::none;
  // The object the arrow points to; this object when not set.
  engine::Handle<engine::GameObject> pointedObject;

  float MinDistanceToSpawn() const {
    return type == Type::kingThrone ? MIN_DIST_TO_SPAWN_KING_INDICATOR : MIN_DIST_TO_SPAWN_BOSS_INDICATOR;
  }
  engine::GameObject* Target() const { return pointedObject ? pointedObject.Get() : &gameObject(); }

  void Awake() override;
  void OnDestroy() override;
  void OnBecameVisible() override { Report(false); }
  void OnBecameInvisible() override { Report(true); }

 private:
  void Report(bool isInvisible);
  engine::Subscriptions bossEvents_;
};

}  // namespace thornveil
