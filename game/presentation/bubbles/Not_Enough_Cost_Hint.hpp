#pragma once
// A panel's timed not-enough line; any panel starting to hide takes it away.
#include <string>

#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Text.hpp"

namespace thornveil {

class Not_Enough_Cost_Hint : public engine::Component {
 public:
  engine::Handle<engine::GameObject> obj;
  engine::Handle<engine::Text> _text;

  void SetText(const std::string& text, float timer);
  void OnAnyPanelHide();

  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Routine Display(float timer);
  engine::RoutineHandle display_;
  engine::Subscription panelHidden_;
};

}  // namespace thornveil
