/*
 * Declares a component that ties together the placeholder objects, the button, the list of extra
 * bars and the layout parts they sit in. Two fixed heights serve the collapsed and the expanded
 * state. The current bar is reached through a shared slot rather than by a search.
 */
#pragma once
// The HUD's resource rows: placeholders over currencies the player never had, and the extra rows
// that open and close under a drop-down.
#include <vector>

#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Singleton.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/RectTransform.hpp"

namespace thornveil {

class Resource_Bar : public engine::Component {
 public:
  static constexpr float COLLAPSE_HEIGHT = 153.0f;
  static constexpr float EXPANDED_HEIGHT = 250.0f;

  static inline engine::InstanceSlot<Resource_Bar> Instance;

  engine::Handle<engine::GameObject> stoneMystery, copperMystery, gemMystery, beanMystery;
  engine::Handle<engine::Button> btnOpenCloseAdditionalCurrencyBar;
  std::vector<engine::Handle<engine::GameObject>> objAdditionalCurrencyBars;
  engine::Handle<engine::GameObject> objDropdownClosed;
  engine::Handle<engine::Component> verticalLayoutGroup;
  engine::Handle<engine::RectTransform> rt;

  void Refresh();
  void SetActiveAdditionalCurrencyBar(bool isActive);
  void OnAdditionalCurrencyBarGain();
  void OnToggle();
  void OnWorldControllerInitial();

  void Awake() override;
  void Start() override;
  // Gives the shared slot back on destruction, so that Instance does not go on naming a bar that
  // no longer exists.
  void OnDestroy() override { Instance.Release(this); }

 private:
  engine::Subscriptions subscriptions_;
};

}  // namespace thornveil
