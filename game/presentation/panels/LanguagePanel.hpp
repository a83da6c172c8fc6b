#pragma once
// The player's choice of language, one item per offered language in scene order.
#include <vector>

#include "engine/core/Event.hpp"
#include "engine/core/Singleton.hpp"
#include "game/presentation/panels/Base_Panel.hpp"
#include "game/presentation/panels/LanguageItem.hpp"

namespace thornveil {

class LanguagePanel : public Base_Panel {
 public:
  static engine::InstanceSlot<LanguagePanel> Instance;

  std::vector<engine::Handle<LanguageItem>> _languageItems;
  engine::Handle<engine::Button> _closeButton;

  void RefreshLanguageItems();
  void OnCloseButtonTap();
  void OnShowPanel() override;

  void Awake() override;
  void OnDestroy() override;
  ~LanguagePanel() override { Instance.Release(this); }

 private:
  engine::Subscription close_;
};

}  // namespace thornveil
