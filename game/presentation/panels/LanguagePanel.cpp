/*
 * Refreshes its items whenever it is shown and, through Instance, after an item is tapped, so the
 * selected mark leaves the old language and appears on the new one.
 */
#include "game/presentation/panels/LanguagePanel.hpp"

namespace thornveil {

using namespace engine;

InstanceSlot<LanguagePanel> LanguagePanel::Instance;

void LanguagePanel::Awake() {
  Base_Panel::Awake();
  Instance.Claim(this);
  if (_closeButton) close_ = _closeButton->AddListener([this] { OnCloseButtonTap(); });
}

void LanguagePanel::OnDestroy() {
  close_.Reset();
  Instance.Release(this);
  Base_Panel::OnDestroy();
}

void LanguagePanel::OnShowPanel() {
  Base_Panel::OnShowPanel();
  RefreshLanguageItems();
}

void LanguagePanel::OnCloseButtonTap() { HidePanel(); }

void LanguagePanel::RefreshLanguageItems() {
  for (auto& item : _languageItems)
    if (item) item->RefreshMyLanguageName();
}

}  // namespace thornveil
