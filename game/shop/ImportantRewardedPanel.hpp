#pragma once
// A message panel with a title and a text.
#include <string>

#include "engine/core/Singleton.hpp"
#include "engine/ui/Text.hpp"
#include "game/presentation/Base_Panel.hpp"

namespace thornveil {

class ImportantRewardedPanel : public Base_Panel {
 public:
  static engine::InstanceSlot<ImportantRewardedPanel> Instance;

  engine::Handle<engine::Text> _titleText;
  engine::Handle<engine::Text> _descriptionText;

  void Setup(const std::string& title, const std::string& description);

  void Awake() override;
  void OnDestroy() override;
  ~ImportantRewardedPanel() override { Instance.Release(this); }
};

}  // namespace thornveil
