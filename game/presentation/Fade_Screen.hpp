#pragma once
// A full-screen colour that fades in or out. So far the fade itself; colours come later.
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Image.hpp"

namespace thornveil {

class Fade_Screen : public engine::Component {
 public:
  engine::Handle<engine::Image> _image;

  // Fade-out covers the screen; a zero time jumps at once.
  void Fade(bool isFadeOut, float maxFadeTimer);
  bool IsCovering() const { return _isCovering; }

 private:
  engine::Routine FadeRoutine(bool isFadeOut, float maxFadeTimer);
  engine::RoutineHandle fade_;
  bool _isCovering = false;
};

}  // namespace thornveil
