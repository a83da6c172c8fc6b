#pragma once
// One entry of a list or a reward row: an object with a picture, a line of text and a button.
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace thornveil {

class Base_Item : public engine::Component {
 public:
  engine::Handle<engine::GameObject> obj;
  engine::Handle<engine::Image> img;
  engine::Handle<engine::Text> _mainText;
  engine::Handle<engine::Button> btn;
  engine::Handle<engine::GameObject> _doubleAdsPayoutObject;

  engine::GameObject* Obj() const { return obj.Get(); }
  engine::Image* MainImage() const { return img.Get(); }
  engine::Text* MainText() const { return _mainText.Get(); }
  engine::Button* MainButton() const { return btn.Get(); }
  engine::GameObject* DoubleAdsPayoutObject() const { return _doubleAdsPayoutObject.Get(); }

  void Hide() {
    if (obj) obj->SetActive(false);
  }
};

}  // namespace thornveil
