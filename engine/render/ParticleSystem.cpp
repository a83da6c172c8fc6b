/*
 * Runs a clock from Play until the duration ends, or until Stop when looping, and derives the
 * colour from it.
 */
#include "engine/render/ParticleSystem.hpp"

#include <cmath>

#include "engine/core/Engine.hpp"

namespace thornveil::engine {

void ParticleSystem::Awake() {
  if (playOnAwake) Play();
}

void ParticleSystem::Play() {
  ++playCount_;
  time_ = 0.0f;
  playing_ = duration > 0.0f || loop;
}

void ParticleSystem::Stop() {
  playing_ = false;
  time_ = 0.0f;
}

glm::vec4 ParticleSystem::CurrentColor() const {
  // Wraps a loop's running clock: duration 2 at time 5 leaves 1, so the gradient is read at 0.5.
  float t = duration > 0.0f ? std::fmod(time_, duration) / duration : 1.0f;
  return startColor * colorOverLifetime.Evaluate(t);
}

void ParticleSystem::Update() {
  if (!playing_) return;
  time_ += static_cast<float>(useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
  if (loop) {
    if (duration <= 0.0f) time_ = 0.0f;
    return;
  }
  if (time_ >= duration) playing_ = false;
}

}  // namespace thornveil::engine
