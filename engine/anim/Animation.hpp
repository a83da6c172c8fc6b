#pragma once
// The legacy clip player: plays one clip at a time on its object. A disabled player stands
// still. A clip that does not loop stops once its length has passed (a length of 0 or less is
// over at once); a looping one runs until stopped.
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.hpp"
#include "engine/core/Object.hpp"

namespace thornveil::engine {

class Animation : public Component {
 public:
  AnimationClipPtr clip;
  bool playAutomatically = false;

  // Plays clip from its start; false when there is none.
  bool Play();
  void Stop();
  bool IsPlaying() const { return playing_; }
  float ElapsedTime() const { return time_; }
  // Names of the clips started lately, oldest first (what tests check): at least the last
  // PLAY_HISTORY_KEPT; older ones are let go, so a long session does not gather them.
  const std::vector<std::string>& PlayHistory() const { return history_; }
  static constexpr std::size_t PLAY_HISTORY_KEPT = 64;

  void Awake() override;
  void Update() override;

 private:
  bool playing_ = false;
  float time_ = 0.0f;
  std::vector<std::string> history_;
};

}  // namespace thornveil::engine
