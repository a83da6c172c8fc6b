/*
 * Connects the units' hit code to this pool while it is awake: Awake fills a function slot on
 * WorkerSense, and OnDestroy empties it. A reflected hit takes one shot from the pool, loads it
 * with the damage and fires it from the struck unit at the attacker.
 */
#include "game/beasts/ReflectShieldProjectilePooling.hpp"

#include "game/beasts/ReflectShield.hpp"
#include "game/units/WorkerSense.hpp"

namespace thornveil {

namespace {
constexpr float STOP_DISTANCE = 1.0f;
}

void ReflectShieldProjectilePooling::Awake() {
  Pooling_Kind::Awake();
  // Captures nothing and looks the pool up on each call, so without one it returns false.
  WorkerSense::fireReflectShot = [](WorkerSense& from, WorkerSense& to, float damage) {
    ReflectShieldProjectilePooling* pool = Instance.Get();
    engine::GameObject* shot = pool ? pool->SpawnAndReturnObject(from.transform().Position(), 1.0f) : nullptr;
    ReflectShield* projectile = shot ? shot->GetComponent<ReflectShield>() : nullptr;
    if (!projectile) return false;
    projectile->Damage(damage);
    engine::GameObject& target = to.gameObject();
    projectile->Fire(from.transform().Position(), to.transform().Position(), WorkerSense::REFLECT_PROJECTILE_POWER,
                     true, false, nullptr, STOP_DISTANCE, &target, false, false);
    return true;
  };
}

void ReflectShieldProjectilePooling::OnDestroy() {
  if (Instance.Get() == this) WorkerSense::fireReflectShot = nullptr;
  Pooling_Kind::OnDestroy();
}

}  // namespace thornveil
