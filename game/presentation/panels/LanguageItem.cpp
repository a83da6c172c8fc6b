/*
 * A tap sets the language, then has the panel refresh its items, then raises onLanguageChanged, so
 * listeners run with the new language already set.
 */
#include "game/presentation/panels/LanguageItem.hpp"

#include "engine/loc/Localization.hpp"
#include "game/foundation/Scene_Events.hpp"
#include "game/presentation/panels/LanguagePanel.hpp"

namespace thornveil {

using namespace engine;

Event<>& LanguageItem::onLanguageChanged() { return Scene_Events::onLanguageChanged; }

void LanguageItem::Start() {
  if (btn) click_ = btn->AddListener([this] { OnSelectButtonTap(); });
}

void LanguageItem::RefreshMyLanguageName() {
  // The lookup names the item's own language, not the current one: code "fr" reads the key
  // "lang_fr" in _language.
  if (_text) _text->SetText(Localization::GetTranslation("lang_" + _languageCode, _language) + _additionalText);
  if (_selectedObject) _selectedObject->SetActive(Localization::RememberedLanguage() == _language);
}

void LanguageItem::OnSelectButtonTap() {
  Localization::SetLanguageAndCode(_language, _languageCode);
  if (LanguagePanel::Instance) LanguagePanel::Instance->RefreshLanguageItems();
  onLanguageChanged().Raise();
}

}  // namespace thornveil
