#pragma once
// A rectangle in a colour, optionally showing a sprite, optionally filled only in part.
#include "engine/ui/Graphic.hpp"
#include "engine/assets/Assets.hpp"

namespace thornveil::engine {

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial };

class Image : public Graphic {
 public:
  SpritePtr sprite;
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  float fillAmount = 1.0f;  // only a Filled image uses it

  void SetFillAmount(float f) { fillAmount = f < 0 ? 0 : (f > 1 ? 1 : f); }
  const std::string& SpriteName() const;
  // The colour a sprite stands in with until art exists: stable per name, mid-toned so a
  // white label on it stays readable.
  static Color PlaceholderColor(const std::string& spriteName);
};

}  // namespace thornveil::engine
