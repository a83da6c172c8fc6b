#pragma once
// An on/off switch made of two buttons and the objects of each state.
#include <functional>
#include <vector>

#include "engine/anim/Animator.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"

namespace thornveil {

class Base_Toggle : public engine::Component {
 public:
  using NoArg = std::function<void()>;

  std::vector<engine::Handle<engine::GameObject>> objsToggle;
  std::vector<engine::Handle<engine::GameObject>> objsToggleOn;
  std::vector<engine::Handle<engine::GameObject>> objsToggleOff;
  engine::Handle<engine::Button> btnOn;
  engine::Handle<engine::Button> btnOff;
  engine::Handle<engine::Animator> anim;
  engine::Handle<engine::Text> _toggleStatusText;

  engine::Animator* Animator() const { return anim.Get(); }
  engine::Text* ToggleStatusText() const { return _toggleStatusText.Get(); }

  // Subclasses store the new state first, then call these.
  virtual void OnToggleOnButtonTap();
  virtual void OnToggleOffButtonTap();
  virtual void RefreshToggleVisual() {}
  virtual void SetActiveToggle() {}
  virtual void RefreshToggleText() {}

  void Awake() override;
  void OnDestroy() override { buttons_.Clear(); }

 private:
  engine::Subscriptions buttons_;
};

}  // namespace thornveil
