#pragma once
// Puts a currency's icon for the current world into an image, on enable and when the world starts.
#include <memory>

#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Image.hpp"
#include "game/data/IconWeight.hpp"
#include "game/data/Resources_Data.hpp"

namespace thornveil {

class Currency_Icon_Changer : public engine::Component {
 public:
  engine::Handle<engine::Image> imgs;
  std::shared_ptr<const Resources_Data> resources_Data;
  bool isRefreshOnEnable = false;
  icon_element::IconWeight iconWeight = icon_element::IconWeight::icon;

  void Refresh();
  void Start() override;
  void OnEnable() override;

 private:
  engine::Subscriptions subscriptions_;
};

}  // namespace thornveil
