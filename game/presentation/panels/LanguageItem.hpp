#pragma once
// One language of the language panel: its name written in that language, and a mark on the
// current one. Tapping it selects the language at once.
#include <functional>
#include <string>

#include "engine/core/Event.hpp"
#include "game/presentation/panels/Base_Item.hpp"

namespace thornveil {

class LanguageItem : public Base_Item {
 public:
  using OnLanguageChanged = std::function<void()>;
  static engine::Event<>& onLanguageChanged();

  engine::Handle<engine::Text> _text;
  std::string _language;
  std::string _languageCode;
  std::string _additionalText;
  engine::Handle<engine::GameObject> _selectedObject;

  void OnSelectButtonTap();
  void RefreshMyLanguageName();

  void Start() override;
  void OnDestroy() override { click_.Reset(); }

 private:
  engine::Subscription click_;
};

}  // namespace thornveil
