#pragma once
// Fades the alpha of one object's sprites and images in or out, optionally removing the object
// once it has faded.
#include <vector>

#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Routine.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Image.hpp"

namespace thornveil {

class Fade_Animation : public engine::Component {
 public:
  std::vector<engine::Handle<engine::SpriteRenderer>> spriteRenderers;
  std::vector<engine::Handle<engine::Image>> _images;
  float fadeTimer = 1.0f;
  float fadeInTimer = 1.0f;
  float _maxAlpha = 1.0f;
  bool _isFadeOut = false;
  bool _isDestroyWhenDone = false;

  bool IsFadeOut() const { return _isFadeOut; }

  void PlayFadeIn(float timeBeforePlaying, bool isDestroyWhenDone);
  void PlayFadeOut(float timeBeforePlaying, bool isDestroyWhenDone);
  // Plays the other direction from the last one, and never removes the object.
  void PlayAuto(float timeBeforePlaying);

 private:
  void Play(float timeBeforePlaying);
  engine::Routine FadeRoutine(float timeBeforePlaying);
  void SetAlpha(float alpha);
  engine::RoutineHandle fade_;
};

}  // namespace thornveil
