#pragma once
// An emitter of small sprites. Nothing is simulated: it only knows whether it plays and for how
// long, and the window draws a playing one as a single sprite tinted by its colour over
// lifetime. A system that does not loop stops by itself once its duration has passed; a
// duration of 0 or less is over at once.
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Object.hpp"
#include "engine/render/Gradient.hpp"

namespace thornveil::engine {

class ParticleSystem : public Component {
 public:
  float duration = 1.0f;
  bool loop = false;
  bool playOnAwake = false;
  // Counts real time instead of scaled time.
  bool useUnscaledTime = false;
  std::string spriteKey = "particle";
  // World units of the drawn stand-in at scale 1.
  float size = 0.5f;
  glm::vec4 startColor{1.0f};
  Gradient colorOverLifetime;
  int sortingOrder = 0;

  void Play();
  void Stop();
  void Clear() { time_ = 0.0f; }
  bool IsPlaying() const { return playing_; }
  // Seconds since the current play began.
  float ElapsedTime() const { return time_; }
  // The tint the stand-in sprite is drawn with now.
  glm::vec4 CurrentColor() const;
  // How many times Play was called (what tests check).
  int PlayCount() const { return playCount_; }

  void Awake() override;
  void Update() override;

 private:
  bool playing_ = false;
  float time_ = 0.0f;
  int playCount_ = 0;
};

}  // namespace thornveil::engine
