#pragma once
// One floating text of a world pop-up, with its icon and its time on screen.
#include <functional>
#include <string>

#include "engine/assets/Assets.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace thornveil {

class World_Pop_Up_Content : public engine::Component {
 public:
  static constexpr float TEXT_X_HAD_ICON = 1.0f;

  engine::Handle<engine::Text> _amountText;
  engine::Handle<engine::Image> img;

  void Show(const std::string& text, engine::SpritePtr sprite, float showTimer, std::function<void()> done);
  bool IsShowing() const { return showTimer_ > 0.0f; }

  void Update() override;

 private:
  float showTimer_ = 0.0f;
  std::function<void()> done_;
};

}  // namespace thornveil
