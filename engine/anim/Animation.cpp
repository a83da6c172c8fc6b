/*
 * Playback is only a clock that Play rewinds and Update advances by delta time until a non-looping
 * clip's length is reached.
 */
#include "engine/anim/Animation.hpp"

#include "engine/core/Engine.hpp"

namespace thornveil::engine {

void Animation::Awake() {
  if (playAutomatically) Play();
}

bool Animation::Play() {
  if (!clip) return false;
  // At 128 names the oldest 64 go, so the front erase runs once per 64 plays.
  if (history_.size() >= 2 * PLAY_HISTORY_KEPT)
    history_.erase(history_.begin(), history_.end() - static_cast<std::ptrdiff_t>(PLAY_HISTORY_KEPT));
  history_.push_back(clip->name);
  time_ = 0.0f;
  playing_ = clip->loop || clip->length > 0.0f;
  return true;
}

void Animation::Stop() {
  playing_ = false;
  time_ = 0.0f;
}

void Animation::Update() {
  if (!playing_) return;
  // The public clip may be cleared while playing.
  if (!clip) {
    playing_ = false;
    return;
  }
  time_ += static_cast<float>(Time::deltaTime());
  if (!clip->loop && time_ >= clip->length) playing_ = false;
}

}  // namespace thornveil::engine
