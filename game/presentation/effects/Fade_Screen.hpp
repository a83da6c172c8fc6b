#pragma once
// A full-screen colour that covers the screen around scene and world switches and clears again.
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Singleton.hpp"
#include "engine/ui/Image.hpp"

namespace thornveil {

class Fade_Screen : public engine::Component {
 public:
  enum class ColorType { black = 0, blue = 1 };

  // Several may exist; the last one created answers.
  static engine::InstanceSlot<Fade_Screen> Instance;

  engine::Handle<engine::Image> imgFadeScreen;
  engine::Color colorBlack{0.0f, 0.0f, 0.0f, 1.0f};
  engine::Color colorBlue{0.2f, 0.35f, 0.8f, 1.0f};

  // A fade out covers the screen, a fade in clears it; a time of 0 or less jumps to the end.
  // A second request in the direction already running is ignored.
  void Fade(bool isFadeOut, float maxFadeTimer);
  // Black or blue, alpha included; other values change nothing.
  void SetColor(ColorType colorType);

  bool IsFading() const { return _isFading; }

  void Awake() override;
  void Update() override;
  ~Fade_Screen() override { Instance.Release(this); }

 private:
  void SetAlpha(float alpha);

  float _fadeTimer = 0.0f;
  float _maxFadeTimer = 0.0f;
  bool _isFading = false;
  bool _isFadeOut = false;
  int _lerpA = 0;
  int _lerpB = 1;
};

}  // namespace thornveil
